#include "engine/refmix/csdmix.h"

#include <cmath>

#include "engine/refmix/state.h"

namespace vorcalc::refmix {

namespace {

// The cube root of the combining rule for b is taken as this power, not 1/3.
constexpr double kCombiningPower = 0.33333;
// One third in single precision, in the ideal-gas entropy's cubic term.
constexpr double kThird = 0.3333333432674408;
constexpr double kPairReference = 273.15;  // K, of the interaction parameters

}  // namespace

void CSDMIX(const std::int32_t& IQ, const double& T, const Composition& X, double& AMIX,
            double& BMIX) {
  SetupArea& s = REFMIX.SETUP;
  CsdResults& r = REFMIX.CSD;
  const int nc = component_count();
  if (nc < 1) {
    AMIX = 0;
    BMIX = 0;
    if (IQ >= 1) r.DADT = r.DBDT = 0;
    if (IQ >= 2) r.D2ADT2 = r.D2BDT2 = 0;
    return;
  }

  for (int i = 0; i < nc; ++i) {
    const CsdRecord& c = s.csd[i];
    r.AI[i] = c.a0 * std::exp(c.a1 * T + c.a2 * T * T);
    r.BI[i] = std::fabs(c.b0 + c.b1 * T + c.b2 * T * T);
  }

  // Sums over the diagonal and over the pairs j < i, which count twice.
  double a = 0, b = 0, dadt = 0, d2adt2 = 0;
  double a_pairs = 0, b_pairs = 0, dadt_pairs = 0, d2adt2_pairs = 0;
  for (int i = 0; i < nc; ++i) {
    const CsdRecord& ci = s.csd[i];
    const double ax = X[i] * X[i] * r.AI[i];
    const double dl = ci.a1 + 2.0 * ci.a2 * T;
    a += ax;
    b += X[i] * X[i] * r.BI[i];
    dadt += dl * ax;
    d2adt2 += ax * (dl * dl + 2.0 * ci.a2);
    for (int j = 0; j < i; ++j) {
      const CsdRecord& cj = s.csd[j];
      const double f0 = s.FIJ0(j + 1, i + 1);
      const double f1 = s.FIJ1(j + 1, i + 1);
      const double xxg = X[i] * X[j] * std::sqrt(r.AI[i] * r.AI[j]);
      const double axij = (1.0 - (f0 + f1 * (T - kPairReference))) * xxg;
      const double bij = std::pow(
          (std::pow(r.BI[i], kCombiningPower) + std::pow(r.BI[j], kCombiningPower)) / 2.0, 3);
      a_pairs += axij;
      b_pairs += X[i] * X[j] * bij;
      // d ln sqrt(ai aj)/dT; the factor 1 - f_ij(T) is differentiated with it.
      const double dlij = (ci.a1 + cj.a1) / 2.0 + (ci.a2 + cj.a2) * T;
      const double daxij = dlij * axij - f1 * xxg;
      dadt_pairs += daxij;
      d2adt2_pairs += (ci.a2 + cj.a2) * axij + dlij * daxij - f1 * dlij * xxg;
    }
  }
  AMIX = a + 2.0 * a_pairs;
  BMIX = b + 2.0 * b_pairs;
  if (IQ < 1) return;

  r.DADT = dadt + 2.0 * dadt_pairs;
  double dbdt = 0;  // linear in the mole fractions, not the derivative of the combining rule
  for (int i = 0; i < nc; ++i) dbdt += X[i] * (s.csd[i].b1 + 2.0 * s.csd[i].b2 * T);
  r.DBDT = dbdt;

  if (IQ >= 2) {
    r.D2ADT2 = d2adt2 + 2.0 * d2adt2_pairs;
    double d2bdt2 = 0;
    for (int i = 0; i < nc; ++i) {
      const CsdRecord& c = s.csd[i];
      r.CP0I[i] = c.c0 + c.c1 * T + c.c2 * T * T + c.c3 * T * T * T;
      d2bdt2 += 2.0 * c.b2 * X[i];
    }
    r.D2BDT2 = d2bdt2;
  }

  if (IQ <= 3) {
    for (int i = 0; i < nc; ++i) {
      const CsdRecord& c = s.csd[i];
      const double t0 = s.TREF[i];
      r.H0I[i] =
          c.c0 * T + c.c1 * T * T / 2.0 + c.c2 * T * T * T / 3.0 + c.c3 * T * T * T * T / 4.0;
      r.S0I[i] = (c.c0 - RGAS) * std::log(T / t0) + c.c1 * (T - t0) +
                 c.c2 * (T * T - t0 * t0) / 2.0 + c.c3 * (T * T * T - t0 * t0 * t0) * kThird;
    }
  }
}

}  // namespace vorcalc::refmix
