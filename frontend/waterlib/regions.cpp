#include "waterlib/regions.h"

#include "water_ifc67/properties.h"
#include "water_ifc67/region1.h"
#include "water_ifc67/region2.h"
#include "water_ifc67/region3.h"
#include "water_ifc67/transport.h"
#include "waterlib/guard.h"

namespace corvane::vapo {

RegionCaches region_caches;
unsigned refusals = 0;

namespace {

namespace ifc67 = vorcalc::ifc67;

// This edition's zero points of the reduced enthalpy and entropy.
constexpr ifc67::AdditiveConstants kZero{1.0416781631075301e-8, -(-1.592689186543051e-6)};

struct Range {
  double lo, hi;
  bool outside(double x) const { return x < lo * 0.99999 || x > hi * 1.00001; }
};
constexpr Range kPressure{0.006112444, 1000.0};
constexpr Range kTemp1{0.01, 350.0};
constexpr Range kTemp2{0.01, 800.0};
constexpr Range kVolume3{0.001314782578, 0.008799105448};
constexpr Range kTemp3{350.0, 590.0};

// Evaluates `compute` and tells whether a guard refused meanwhile.
template <class Compute>
bool refused_during(Compute&& compute) {
  const unsigned before = refusals;
  compute();
  return refusals != before;
}

// A cached point that a guard refused signals the refusal again on every
// use, so each result read from it is marked.
void recall(bool refused) {
  if (refused) refuse();
}

template <class Props>
void take(RegionPoint& c, double first, double second, const Range& r1, const Range& r2,
          const char* name, int code, Props props) {
  if (first == c.first && second == c.second) {
    recall(c.refused);
    return;
  }
  c.first = first;
  c.second = second;
  c.cp_ready = false;
  if (r1.outside(first)) vapoerr(name, code, first, second);
  if (r2.outside(second)) vapoerr(name, code, first, second);
  c.refused = refused_during([&] {
    const ifc67::StateProps s = props(first, second);
    c.a = s.a;
    c.h = s.h;
    c.s = s.s;
  });
}

template <class CpOf>
double cached_cp(RegionPoint& c, CpOf cp_of) {
  if (!c.cp_ready) {
    c.cp_refused = refused_during([&] { c.cp = cp_of(c.first, c.second); });
    c.cp_ready = true;
  } else {
    recall(c.cp_refused);
  }
  return c.cp;
}

}  // namespace

void COMT1(double p, double t) {
  take(region_caches.reg1, p, t, kPressure, kTemp1, "COMT1", 12, [](double a, double b) {
    return ifc67::gibbs_props(ifc67::zeta1<VapoGuard, false>, a, b, kZero);
  });
}

void COMT2(double p, double t) {
  take(region_caches.reg2, p, t, kPressure, kTemp2, "COMT2", 12, [](double a, double b) {
    return ifc67::gibbs_props(ifc67::zeta2<VapoGuard, false>, a, b, kZero);
  });
}

void COMT3(double v, double t) {
  take(region_caches.reg3, v, t, kVolume3, kTemp3, "COMT3", 42, [](double a, double b) {
    return ifc67::helmholtz_props(ifc67::psi3<VapoGuard, false>, a, b, kZero);
  });
}

double v1(const double& p, const double& t) { COMT1(p, t); return region_caches.reg1.a; }
double h1(const double& p, const double& t) { COMT1(p, t); return region_caches.reg1.h; }
double s1(const double& p, const double& t) { COMT1(p, t); return region_caches.reg1.s; }
double u1(const double& p, const double& t) { return h1(p, t) - 100.0 * p * v1(p, t); }
double cp1(const double& p, const double& t) {
  COMT1(p, t);
  return cached_cp(region_caches.reg1, [](double a, double b) {
    return ifc67::gibbs_cp(ifc67::zeta1<VapoGuard, true>, a, b);
  });
}

double v2(const double& p, const double& t) { COMT2(p, t); return region_caches.reg2.a; }
double h2(const double& p, const double& t) { COMT2(p, t); return region_caches.reg2.h; }
double s2(const double& p, const double& t) { COMT2(p, t); return region_caches.reg2.s; }
double u2(const double& p, const double& t) { return h2(p, t) - 100.0 * p * v2(p, t); }
double cp2(const double& p, const double& t) {
  COMT2(p, t);
  return cached_cp(region_caches.reg2, [](double a, double b) {
    return ifc67::gibbs_cp(ifc67::zeta2<VapoGuard, true>, a, b);
  });
}

double p3(const double& v, const double& t) { COMT3(v, t); return region_caches.reg3.a; }
double h3(const double& v, const double& t) { COMT3(v, t); return region_caches.reg3.h; }
double s3(const double& v, const double& t) { COMT3(v, t); return region_caches.reg3.s; }
double u3(const double& v, const double& t) { return h3(v, t) - 100.0 * p3(v, t) * v; }
double cp3(const double& v, const double& t) {
  COMT3(v, t);
  return cached_cp(region_caches.reg3, [](double a, double b) {
    return ifc67::helmholtz_cp(ifc67::psi3<VapoGuard, true>, a, b);
  });
}

double viscosity(double v, double t) { return ifc67::viscosity<VapoGuard>(v, t); }
double conductivity(double v, double t) { return ifc67::conductivity(v, t); }

}  // namespace corvane::vapo
