// The library's shared state: the current mixture as the set-up and the
// component loader leave it, the result areas of the kernels, and the
// values kept from call to call, each with its value at load. It is one
// object so that a test (or a new run) restores everything at once with
// `REFMIX = RefmixState{}`.
//
// Per-component arrays hold slot k at index k - 1. Single-threaded: calls
// must not overlap.
#pragma once

#include <array>
#include <cstdint>

#include "engine/refmix/constants.h"
#include "engine/refmix/fluid_tables.h"

namespace vorcalc::refmix {

// An MBWR block (MBWR0 the reference fluid, MBWRF the fluid computed):
// bar, mol/L, K.
struct MbwrBlock {
  double Rm = 0;  // bar L/(mol K)
  double Pc = 0, rhoc = 0, Tc = 0;
  double Zc = 0;  // Pc/(Rm rhoc Tc)
  double omega = 0, M = 0;
  double gamma = 0;  // 1/rhoc^2
  std::array<double, 32> b{};
  double pt = 0, rhot = 0, Tt = 0;
};
inline constexpr double kMbwrGasConstant = 0.08314471;  // bar L/(mol K), of MBWR0 from load
// The shape-factor start estimate's constants, kept beside MBWR0.
inline constexpr double kShapeStart0 = 0.086853583565;
inline constexpr double kShapeStart1 = -0.55945094628;

// The component area: one value per slot of the current mixture.
struct ComponentArea {
  std::int32_t NC = 0;
  FluidList NFK{};
  std::array<ChemicalName, kMaxComponents> name{};
  ShortName last_short_name{};  // of the last component the transport set-up loaded
  std::array<double, kMaxComponents> PCK{}, DCK{}, TCK{}, WK{}, WMK{}, TBK{}, ZCK{};
  std::array<std::array<double, 7>, kMaxComponents> CP0K{};  // cal/(mol K), n-th times T^(n-1)
  std::array<double, kMaxComponents> HF0K{}, SF0K{};
  std::array<std::array<double, 15>, kMaxComponents> ECSK{};
  std::array<std::array<double, 7>, kMaxComponents> ETAK{}, TCNK{};
  std::array<std::int32_t, kMaxComponents> KCLSK{};
  std::array<double, kMaxComponents> SIGK{}, EPSK{};
  std::array<bool, kMaxComponents> LJOK{};
  std::array<std::array<double, 4>, kMaxComponents> TRNK{};
  std::array<double, kMaxComponents> SCLK{};
  std::array<double, kMaxComponents> F0K{}, H0K{};  // TCK/Tc0 and rhoc0 Zc0/(DCK ZCK)
};

// Model kinds of the set-up; any other value is treated as the CSD equation.
inline constexpr std::int32_t kModelCsd = 1;
inline constexpr std::int32_t kModelCorrespondingStates = 2;
inline constexpr std::int32_t kModelAmmonia = 3;

// Dipole data of one pair slot, read by the interaction estimates.
struct PairSlot {
  std::int32_t fluid = 0;
  double mu0 = 0, mu1 = 0, dE = 0;
};

// The mixture set-up area.
struct SetupArea {
  // Inputs the caller places before the set-up.
  std::int32_t model_kind = kModelCsd;
  std::int32_t reference_choice = 1;
  PairTable FIN0{}, FIN1{};
  Composition XMIX{};

  // Written by the set-up.
  bool ready = false;  // a set-up succeeded: there is a current mixture
  std::int32_t NC = 0;
  double TOLH = 0, TOLS = 0;
  std::int32_t ammonia = 0;  // 1 when the model kind is the ammonia equation
  double Tc1 = 0, Pc1 = 0, Vc1 = 0;  // critical point of the first fluid (K, kPa, m3/kmol)
  std::array<PairSlot, kMaxComponents> pair_slot{};
  // MW(1) holds ammonia's molar mass before any set-up.
  std::array<double, kMaxComponents> MW{17.03026}, TREF{}, VREF{}, HOFF{}, SOFF{};
  std::array<CsdRecord, kMaxComponents> csd{};
  PairTable FIJ0{}, FIJ1{};
  // The pseudo-critical point; Tc* also starts the next set-up's search.
  double Tc_star = 0, Pc_star = 0, Vc_star = 0;
  double Tb_mix = 0;
};

// What CSDMIX leaves for its callers.
struct CsdResults {
  std::array<double, kMaxComponents> AI{}, BI{}, CP0I{}, H0I{}, S0I{};
  double DADT = 0, DBDT = 0, D2ADT2 = 0, D2BDT2 = 0;
};

// The corresponding-states area: shape factors of the components and of
// the mixture, and the ratios by which the MBWR routines reduce a state.
struct EcsArea {
  std::array<double, kMaxComponents> FK{}, HK{}, FTK{}, HTK{}, FRK{}, HRK{}, SQF{}, CBH{};
  std::array<bool, kMaxComponents> CMPOUT{};
  // Pair factors k_ij and l_ij, packed lower triangle: pair (i, j), j <= i,
  // at index i(i-1)/2 + j (1-based).
  std::array<double, 15> KFIJ{}, LHIJ{};
  double FX = 0, HX = 0, FTX = 0, HTX = 0, FRX = 0, HRX = 0;
  double FREF = 0, HREF = 0;
  // Constants of the component last handled: Tc, Pc, rhoc, scale, Zc.
  std::array<double, 5> CMPLST{};
};

// Index of the pair of 0-based slots i and j in KFIJ and LHIJ.
constexpr int pair_index(int i, int j) {
  return i >= j ? i * (i + 1) / 2 + j : j * (j + 1) / 2 + i;
}

// Results of the MBWR equation at the last state.
struct MbwrResults {
  double PMB = 0, DPDTMB = 0, DPDDMB = 0, CVRMB = 0;
  double DPDTX = 0, DPDDX = 0, HRESX = 0, SRESX = 0, CVRESX = 0, CPRESX = 0;
};

// Power caches and sums of the ammonia equation's last evaluation.
struct AmmoniaArea {
  std::array<double, 7> DTPOW{};   // dtau^k, k = 0..6
  std::array<double, 12> RHPOW{};  // rho^k, k = -2..9 at index k + 2
  double QA = 0, QAD = 0, QADD = 0, QAT = 0, QATT = 0, QATD = 0;
  double RHOA = 0;  // g/cm3, the last density found
};

// Temperature terms of an MBWR pressure function (MBWRPD on MBWR0,
// MBWROW on MBWRF) for the temperature T they were computed at (-1: none):
// a1..a15, c_n = a_n/((n-1) R_m T) for n = 2..9, and e0..e5 of the
// exponential terms' integral.
struct MbwrPressureTerms {
  double T = -1.0;
  std::array<double, 15> a{};
  std::array<double, 8> c{};
  std::array<double, 6> e{};
};

// MBWREF's terms for the reduced temperature T0 (-1: none): a1..a15 and
// their derivatives for p and dp/dT, and the coefficients of the residual
// functions U0, S0 and cv/R_m as sums over density, their polynomial part
// (rho^(n-1), n = 2..9) and their exponential part (constant minus
// exp(-gamma rho^2) times a polynomial in rho^2).
struct MbwrefTerms {
  double T0 = -1.0;
  std::array<double, 15> a{}, da{};
  std::array<double, 8> u_poly{}, s_poly{}, cv_poly{};
  std::array<double, 6> u_exp{}, s_exp{}, cv_exp{};
  double u_const = 0, s_const = 0, cv_const = 0;
};

// The start line of a pure-fluid saturation routine: ln p = A + B/T.
struct SaturationStart {
  double A = 0, B = 0;
};

// The kept values of the MBWR routines: temperature caches, saturation
// start lines and the densities that start the next density search.
struct MbwrKept {
  MbwrefTerms mbwref;
  MbwrPressureTerms mbwrpd, mbwrow;
  SaturationStart sat0, satf;
  double rhof_last = 0, rhofr_last = 0, dcst_last = 0;  // mol/L
};

// BUBLP's values kept from call to call: the start of its pseudo-critical
// search and the last temperatures with a negative and a non-negative
// residual.
struct BublpKept {
  double Tc_start = 360.0;  // K
  double T_neg = 9999.0, T_pos = -999.0;
};

// Where the state searches from pressure with entropy (SPSTAT) and with
// enthalpy (PHFLSH) start their pseudo-critical searches: each its own last
// Tc*, 0 at load (read as 300 K).
struct StateSearchKept {
  double spstat_Tc_start = 0, phflsh_Tc_start = 0;  // K
};

// What the transport set-up leaves for the transport routine, per slot:
// the liquid-density limit (mol/L), the fitted viscosity mass and its fit
// temperature (0: no fit).
struct TransportArea {
  bool ready = false;  // a set-up succeeded for the current components
  std::array<double, kMaxComponents> L{}, M_eta{}, T_eta{};
};

struct RefmixState {
  std::int32_t IPRINT = 0;
  std::int32_t ISPEC = 0;

  ComponentArea CMP;
  MbwrBlock MBWR0{.Rm = kMbwrGasConstant};
  MbwrBlock MBWRF;
  SetupArea SETUP;
  CsdResults CSD;
  EcsArea ECS;
  MbwrResults MBWR;
  AmmoniaArea NH3;
  MbwrKept KEPT;
  BublpKept BUBLP;
  StateSearchKept SEARCH;
  TransportArea TRN;
  double own_M = 0;  // kg/kmol, the molar mass HCVCPW's own-equation branch keeps for HCPOWN

  // KIJEST's tables of all fluid pairs: an estimate is stored as the
  // estimate minus 10, a fitted value as it is.
  FluidPairTable F0TAB{}, F1TAB{};
  // CP0MIX's mixture coefficients C0..C6 of its last call.
  std::array<double, 7> CP0MIX_C{};
};

extern RefmixState REFMIX;

// A set-up has succeeded and its mixture is current; the entries compute
// nothing without one.
inline bool mixture_ready() { return REFMIX.SETUP.ready; }

// NC of the current mixture as a loop bound: the set-up writes 1..5; the
// bound keeps every per-component array safe whatever the area holds.
inline int component_count() {
  const std::int32_t nc = REFMIX.SETUP.NC;
  return nc < 0 ? 0 : (nc > kMaxComponents ? kMaxComponents : nc);
}

}  // namespace vorcalc::refmix
