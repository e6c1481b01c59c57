#include "engine/water_if97/region2.h"

#include <array>

#include "engine/water_if97/gas.h"

namespace vorcalc {
namespace {

using if97::Term;

// IAPWS-IF97 Table 10: ideal-gas part, n0 tau^J0.
constexpr std::array<Term, 9> kIdeal{{
    {0, 0, -0.96927686500217e1},
    {0, 1, 0.10086655968018e2},
    {0, -5, -0.56087911283020e-2},
    {0, -4, 0.71452738081455e-1},
    {0, -3, -0.40710498223928},
    {0, -2, 0.14240819171444e1},
    {0, -1, -0.43839511319450e1},
    {0, 2, -0.28408632460772},
    {0, 3, 0.21268463753307e-1},
}};

// IAPWS-IF97 Table 11: residual part, n pi^I (tau - 0.5)^J.
constexpr std::array<Term, 43> kResidual{{
    {1, 0, -0.17731742473213e-2},
    {1, 1, -0.17834862292358e-1},
    {1, 2, -0.45996013696365e-1},
    {1, 3, -0.57581259083432e-1},
    {1, 6, -0.50325278727930e-1},
    {2, 1, -0.33032641670203e-4},
    {2, 2, -0.18948987516315e-3},
    {2, 4, -0.39392777243355e-2},
    {2, 7, -0.43797295650573e-1},
    {2, 36, -0.26674547914087e-4},
    {3, 0, 0.20481737692309e-7},
    {3, 1, 0.43870667284435e-6},
    {3, 3, -0.32277677238570e-4},
    {3, 6, -0.15033924542148e-2},
    {3, 35, -0.40668253562649e-1},
    {4, 1, -0.78847309559367e-9},
    {4, 2, 0.12790717852285e-7},
    {4, 3, 0.48225372718507e-6},
    {5, 7, 0.22922076337661e-5},
    {6, 3, -0.16714766451061e-10},
    {6, 16, -0.21171472321355e-2},
    {6, 35, -0.23895741934104e2},
    {7, 0, -0.59059564324270e-17},
    {7, 11, -0.12621808899101e-5},
    {7, 25, -0.38946842435739e-1},
    {8, 8, 0.11256211360459e-10},
    {8, 36, -0.82311340897998e1},
    {9, 13, 0.19809712802088e-7},
    {10, 4, 0.10406965210174e-18},
    {10, 10, -0.10234747095929e-12},
    {10, 14, -0.10018179379511e-8},
    {16, 29, -0.80882908646985e-10},
    {16, 50, 0.10693031879409},
    {18, 57, -0.33662250574171},
    {20, 20, 0.89185845355421e-24},
    {20, 35, 0.30629316876232e-12},
    {20, 48, -0.42002467698208e-5},
    {21, 21, -0.59056029685639e-25},
    {22, 53, 0.37826947613457e-5},
    {23, 39, -0.12768608934681e-14},
    {24, 26, 0.73087610595061e-28},
    {24, 40, 0.55414715350778e-16},
    {24, 58, -0.94369707241210e-6},
}};

// The metastable-vapour ideal-gas part is that of region 2 with its own
// n0_1 and n0_2 (IAPWS-IF97, footnote to Table 10).
constexpr std::array<Term, 9> metastable_ideal() {
  std::array<Term, 9> t = kIdeal;
  t[0].n = -0.96937268393049e1;
  t[1].n = 0.10087275970006e2;
  return t;
}
constexpr std::array<Term, 9> kMetastableIdeal = metastable_ideal();

// IAPWS-IF97 Table 16: metastable-vapour residual part, n pi^I (tau - 0.5)^J.
constexpr std::array<Term, 13> kMetastableResidual{{
    {1, 0, -0.73362260186506e-2},
    {1, 2, -0.88223831943146e-1},
    {1, 5, -0.72334555213245e-1},
    {1, 11, -0.40813178534455e-2},
    {2, 1, 0.20097803380207e-2},
    {2, 7, -0.53045921898642e-1},
    {2, 16, -0.76190409086970e-2},
    {3, 4, -0.63498037657313e-2},
    {3, 16, -0.86043093028588e-1},
    {4, 7, 0.75321581522770e-2},
    {4, 10, -0.79238375446139e-2},
    {5, 9, -0.22888160778447e-3},
    {5, 10, -0.26456501482810e-2},
}};

constexpr if97::GasRegion kRegion2{kIdeal, kResidual, 540.0, 0.5};
constexpr if97::GasRegion kMetastable{kMetastableIdeal, kMetastableResidual, 540.0, 0.5};

}  // namespace

double TAU2(double T) { return 540.0 / T; }

double GAM2I(double pi, double tau) { return if97::ideal<kRegion2, if97::kF>(pi, tau).f; }
double GAM2IP(double pi, double tau) { return if97::ideal<kRegion2, if97::kFx>(pi, tau).fx; }
double GAM2IT(double pi, double tau) { return if97::ideal<kRegion2, if97::kFy>(pi, tau).fy; }
double GAM2IPP(double pi, double tau) { return if97::ideal<kRegion2, if97::kFxx>(pi, tau).fxx; }
double GAM2ITT(double pi, double tau) { return if97::ideal<kRegion2, if97::kFyy>(pi, tau).fyy; }
double GAM2IPT(double, double) { return 0.0; }
double GAM2R(double pi, double tau) { return if97::residual<kRegion2, if97::kF>(pi, tau).f; }
double GAM2RP(double pi, double tau) { return if97::residual<kRegion2, if97::kFx>(pi, tau).fx; }
double GAM2RT(double pi, double tau) { return if97::residual<kRegion2, if97::kFy>(pi, tau).fy; }
double GAM2RPP(double pi, double tau) { return if97::residual<kRegion2, if97::kFxx>(pi, tau).fxx; }
double GAM2RTT(double pi, double tau) { return if97::residual<kRegion2, if97::kFyy>(pi, tau).fyy; }
double GAM2RPT(double pi, double tau) { return if97::residual<kRegion2, if97::kFxy>(pi, tau).fxy; }

double PVRT2(double pi, double tau) { return if97::pvrt<kRegion2>(pi, tau); }
double HRT2(double pi, double tau) { return if97::hrt<kRegion2>(pi, tau); }
double S2DIM(double pi, double tau) { return if97::sr<kRegion2>(pi, tau); }
double U2DIM(double pi, double tau) { return if97::urt<kRegion2>(pi, tau); }
double CPR2(double pi, double tau) { return if97::cpr<kRegion2>(pi, tau); }
double CVR2(double pi, double tau) { return if97::cvr<kRegion2>(pi, tau); }
double KAP2(double pi, double tau) { return if97::kap<kRegion2>(pi, tau); }
double WR2PT(double pi, double tau) { return if97::w2rt<kRegion2>(pi, tau); }

double V2PT(double p, double T) { return if97::gas_v<kRegion2>(p, T); }
double H2PT(double p, double T) { return if97::gas_h<kRegion2>(p, T); }
double U2PT(double p, double T) { return if97::gas_u<kRegion2>(p, T); }
double S2PT(double p, double T) { return if97::gas_s<kRegion2>(p, T); }
double CP2PT(double p, double T) { return if97::gas_cp<kRegion2>(p, T); }
double CV2PT(double p, double T) { return if97::gas_cv<kRegion2>(p, T); }
double W2PT(double p, double T) { return if97::gas_w<kRegion2>(p, T); }
double KAP2PT(double p, double T) { return if97::gas_kap<kRegion2>(p, T); }
double GAM2MI(double pi, double tau) { return if97::ideal<kMetastable, if97::kF>(pi, tau).f; }
double GAM2MIP(double pi, double tau) { return if97::ideal<kMetastable, if97::kFx>(pi, tau).fx; }
double GAM2MIT(double pi, double tau) { return if97::ideal<kMetastable, if97::kFy>(pi, tau).fy; }
double GAM2MIPP(double pi, double tau) { return if97::ideal<kMetastable, if97::kFxx>(pi, tau).fxx; }
double GAM2MITT(double pi, double tau) { return if97::ideal<kMetastable, if97::kFyy>(pi, tau).fyy; }
double GAM2MIPT(double, double) { return 0.0; }
double GAM2MR(double pi, double tau) { return if97::residual<kMetastable, if97::kF>(pi, tau).f; }
double GAM2MRP(double pi, double tau) { return if97::residual<kMetastable, if97::kFx>(pi, tau).fx; }
double GAM2MRT(double pi, double tau) { return if97::residual<kMetastable, if97::kFy>(pi, tau).fy; }
double GAM2MRPP(double pi, double tau) { return if97::residual<kMetastable, if97::kFxx>(pi, tau).fxx; }
double GAM2MRTT(double pi, double tau) { return if97::residual<kMetastable, if97::kFyy>(pi, tau).fyy; }
double GAM2MRPT(double pi, double tau) { return if97::residual<kMetastable, if97::kFxy>(pi, tau).fxy; }

double PVRT2M(double pi, double tau) { return if97::pvrt<kMetastable>(pi, tau); }
double URT2M(double pi, double tau) { return if97::urt<kMetastable>(pi, tau); }
double S2MDIM(double pi, double tau) { return if97::sr<kMetastable>(pi, tau); }
double HRT2M(double pi, double tau) { return if97::hrt<kMetastable>(pi, tau); }
double CPR2M(double pi, double tau) { return if97::cpr<kMetastable>(pi, tau); }
double CVR2M(double pi, double tau) { return if97::cvr<kMetastable>(pi, tau); }
double KAP2M(double pi, double tau) { return if97::kap<kMetastable>(pi, tau); }
double WR2MPT(double pi, double tau) { return if97::w2rt<kMetastable>(pi, tau); }

double V2MPT(double p, double T) { return if97::gas_v<kMetastable>(p, T); }
double H2MPT(double p, double T) { return if97::gas_h<kMetastable>(p, T); }
double U2MPT(double p, double T) { return if97::gas_u<kMetastable>(p, T); }
double S2MPT(double p, double T) { return if97::gas_s<kMetastable>(p, T); }
double CP2MPT(double p, double T) { return if97::gas_cp<kMetastable>(p, T); }
double CV2MPT(double p, double T) { return if97::gas_cv<kMetastable>(p, T); }
double W2MPT(double p, double T) { return if97::gas_w<kMetastable>(p, T); }
double KAP2MPT(double p, double T) { return if97::gas_kap<kMetastable>(p, T); }
}  // namespace vorcalc
