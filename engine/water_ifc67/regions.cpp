#include "engine/water_ifc67/regions.h"

#include "engine/water_ifc67/boundary.h"
#include "engine/water_ifc67/control.h"
#include "engine/water_ifc67/guard.h"
#include "engine/water_ifc67/region_cache.h"
#include "engine/water_ifc67/transport.h"

namespace vorcalc {

VapoCache VAPOCACHE;

namespace {

// The engine's edition of the region routines: its own additive constants
// of the reduced enthalpy and entropy, its guards, its reports, and a count
// of the new points evaluated.
struct EngineRegions {
  using Guard = ifc67::EngineGuard;
  static constexpr ifc67::AdditiveConstants kZero{1.041659047737673e-08, 1.592682542006834e-06};
  static constexpr const char* kNames[3] = {"VAPOREG1", "VAPOREG2", "VAPOREG3"};
  static void report(const char* name, int code, double first, double second) {
    VAPOERR(name, code, first, second);
  }
  static VapoCache& cache() { return VAPOCACHE; }
  template <class Compute>
  static void fresh(VapoPoint& c, Compute&& compute) {
    ++c.evaluations;
    compute();
  }
  template <class Compute>
  static void fresh_cp(VapoPoint&, Compute&& compute) {
    compute();
  }
  static void reused(VapoPoint&) {}
  static void reused_cp(VapoPoint&) {}
};

using Regions = ifc67::RegionFunctions<EngineRegions>;

}  // namespace

void VAPOREG1(const double& p, const double& t) { Regions::reg1(p, t); }
void VAPOREG2(const double& p, const double& t) { Regions::reg2(p, t); }
void VAPOREG3(const double& v, const double& t) { Regions::reg3(v, t); }

double VAPOV1(const double& p, const double& t) { return Regions::v1(p, t); }
double VAPOH1(const double& p, const double& t) { return Regions::h1(p, t); }
double VAPOS1(const double& p, const double& t) { return Regions::s1(p, t); }
double VAPOU1(const double& p, const double& t) { return Regions::u1(p, t); }
double VAPOCP1(const double& p, const double& t) { return Regions::cp1(p, t); }

double VAPOV2(const double& p, const double& t) { return Regions::v2(p, t); }
double VAPOH2(const double& p, const double& t) { return Regions::h2(p, t); }
double VAPOS2(const double& p, const double& t) { return Regions::s2(p, t); }
double VAPOCP2(const double& p, const double& t) { return Regions::cp2(p, t); }

double VAPOP3(const double& v, const double& t) { return Regions::p3(v, t); }
double VAPOH3(const double& v, const double& t) { return Regions::h3(v, t); }
double VAPOS3(const double& v, const double& t) { return Regions::s3(v, t); }
double VAPOCP3(const double& v, const double& t) { return Regions::cp3(v, t); }

double VAPODV(const double& v, const double& t) { return ifc67::viscosity<ifc67::EngineGuard>(v, t); }
double VAPOTC(const double& v, const double& t) { return ifc67::conductivity(v, t); }

double VAPOPL(const double& t) { return ifc67::boundary_pressure(t); }
double VAPOTL(const double& p) { return ifc67::boundary_temperature<ifc67::EngineGuard>(p); }

}  // namespace vorcalc
