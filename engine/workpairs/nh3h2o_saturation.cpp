#include "engine/workpairs/nh3h2o_saturation.h"

#include <cmath>

#include "platform/runtime/numeric.h"
#include "engine/workpairs/nh3h2o_potentials.h"
#include "engine/workpairs/nh3h2o_pure.h"
#include "engine/workpairs/nh3h2o_report.h"
#include "engine/workpairs/nh3h2o_start.h"

namespace vorcalc {

namespace {

// Largest last step of a converged iteration, in Tr or pr.
constexpr double kStepTolerance = corvane::runtime::f32(0.00001);

// The mole fraction of ammonia of pure component i.
double pure_fraction(int i) { return i == kNH3H2OAmmonia ? 1.0 : 0.0; }

// Newton on GG - GL = 0 of pure i in x, which is Tr or pr itself, with
// the derivative `slope` of GG - GL by x; returns the last step, and n as
// the count of steps (51 when 50 did not converge).
double settle(double& Tr, double& pr, double& x, double (*slope)(const double&, const double&, const int&), int i,
              int& n) {
  double step = 0.0;
  for (n = 1; n <= nh3h2o::kStepLimit; ++n) {
    step = (GGIPT(Tr, pr, i) - GLIPT(Tr, pr, i)) / slope(Tr, pr, i);
    x -= step;
    if (std::fabs(step) <= kStepTolerance) break;
  }
  return step;
}

}  // namespace

// The pressure derivative of GG - GL is vG - vL.
void PSATI(const double& T, const int& i, double& p, int& n) {
  double Tr = T / 100.0, pr = 0.0;
  double yL = pure_fraction(i), yG = yL;
  EQSTRT(Tr, pr, yL, yG, kStartBubblePressure);
  const double step = settle(Tr, pr, pr, DGDPI, i, n);
  if (n > nh3h2o::kStepLimit) {
    nh3h2o::report_iteration_limit("(' PSATI: DPR = ',F8.6,' AFTER ',I2,' ITERATIONS')", step, n);
  }
  p = 10.0 * pr;
}

// The temperature derivative of GG - GL is sL - sG.
void TSATI(const double& p, const int& i, double& T, int& n) {
  double Tr = 0.0, pr = p / 10.0;
  double yL = pure_fraction(i), yG = yL;
  EQSTRT(Tr, pr, yL, yG, kStartBubbleTemperature);
  const double step = settle(Tr, pr, Tr, DGDTI, i, n);
  if (n > nh3h2o::kStepLimit) {
    nh3h2o::report_iteration_limit("(' TSATI: DTR = ',F8.6,' AFTER ',I2,' ITERATIONS')", step, n);
  }
  T = 100.0 * Tr;
}

}  // namespace vorcalc
