#include "frontend/waterlib/regions.h"

#include "engine/water_ifc67/region_cache.h"
#include "engine/water_ifc67/transport.h"
#include "frontend/waterlib/guard.h"

namespace corvane::vapo {

RegionCaches region_caches;
unsigned refusals = 0;

namespace {

namespace ifc67 = vorcalc::ifc67;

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

// This library's edition of the region routines: its zero points of the
// reduced enthalpy and entropy, its guards and reports, and the refusals
// each point met.
struct VapoRegions {
  using Guard = VapoGuard;
  static constexpr ifc67::AdditiveConstants kZero{1.0416781631075301e-8, -(-1.592689186543051e-6)};
  static constexpr const char* kNames[3] = {"COMT1", "COMT2", "COMT3"};
  static void report(const char* name, int code, double first, double second) {
    vapoerr(name, code, first, second);
  }
  static RegionCaches& cache() { return region_caches; }
  template <class Compute>
  static void fresh(RegionPoint& c, Compute&& compute) {
    c.refused = refused_during(compute);
  }
  template <class Compute>
  static void fresh_cp(RegionPoint& c, Compute&& compute) {
    c.cp_refused = refused_during(compute);
  }
  static void reused(const RegionPoint& c) { recall(c.refused); }
  static void reused_cp(const RegionPoint& c) { recall(c.cp_refused); }
};

using Regions = ifc67::RegionFunctions<VapoRegions>;

}  // namespace

void COMT1(double p, double t) { Regions::reg1(p, t); }
void COMT2(double p, double t) { Regions::reg2(p, t); }
void COMT3(double v, double t) { Regions::reg3(v, t); }

double v1(const double& p, const double& t) { return Regions::v1(p, t); }
double h1(const double& p, const double& t) { return Regions::h1(p, t); }
double s1(const double& p, const double& t) { return Regions::s1(p, t); }
double u1(const double& p, const double& t) { return Regions::u1(p, t); }
double cp1(const double& p, const double& t) { return Regions::cp1(p, t); }

double v2(const double& p, const double& t) { return Regions::v2(p, t); }
double h2(const double& p, const double& t) { return Regions::h2(p, t); }
double s2(const double& p, const double& t) { return Regions::s2(p, t); }
double u2(const double& p, const double& t) { return Regions::u2(p, t); }
double cp2(const double& p, const double& t) { return Regions::cp2(p, t); }

double p3(const double& v, const double& t) { return Regions::p3(v, t); }
double h3(const double& v, const double& t) { return Regions::h3(v, t); }
double s3(const double& v, const double& t) { return Regions::s3(v, t); }
double u3(const double& v, const double& t) { return Regions::u3(v, t); }
double cp3(const double& v, const double& t) { return Regions::cp3(v, t); }

double viscosity(double v, double t) { return ifc67::viscosity<VapoGuard>(v, t); }
double conductivity(double v, double t) { return ifc67::conductivity(v, t); }

}  // namespace corvane::vapo
