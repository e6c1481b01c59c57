// The region state routines of the library with their last-point caches,
// and the property equations built on them: region 1 and 2 at (p, T),
// region 3 at (v, T). Each property equation runs its state routine first,
// so consecutive properties of one state share one evaluation. Units: bar,
// °C, m3/kg, kJ/kg, kJ/(kg K); viscosity Pa s, conductivity W/(m K).
#pragma once

namespace corvane::vapo {

// The last point of one region and what the equations read there.
struct RegionPoint {
  double first = -999.0;   // p (regions 1, 2) or v (region 3)
  double second = -999.0;  // T
  double a = 0.0;          // v (regions 1, 2) or p (region 3)
  double h = 0.0;
  double s = 0.0;
  double cp = 0.0;
  bool cp_ready = false;
  bool refused = false;     // a guard refused while the point was evaluated
  bool cp_refused = false;  // ... while its heat capacity was
};

struct RegionCaches {
  RegionPoint reg1, reg2, reg3;
};

extern RegionCaches region_caches;

// COMT1, COMT2 (p, T) and COMT3 (v, T): a new point is range-checked
// (reported through vapoerr, evaluated all the same) and stored.
void COMT1(double p, double t);
void COMT2(double p, double t);
void COMT3(double v, double t);

double v1(const double& p, const double& t);
double h1(const double& p, const double& t);
double s1(const double& p, const double& t);
double u1(const double& p, const double& t);
double cp1(const double& p, const double& t);

double v2(const double& p, const double& t);
double h2(const double& p, const double& t);
double s2(const double& p, const double& t);
double u2(const double& p, const double& t);
double cp2(const double& p, const double& t);

double p3(const double& v, const double& t);
double h3(const double& v, const double& t);
double s3(const double& v, const double& t);
double u3(const double& v, const double& t);
double cp3(const double& v, const double& t);

double viscosity(double v, double t);
double conductivity(double v, double t);

}  // namespace corvane::vapo
