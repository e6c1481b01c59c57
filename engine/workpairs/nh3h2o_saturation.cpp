#include "workpairs/nh3h2o_saturation.h"

#include <cmath>

#include "runtime/numeric.h"
#include "workpairs/nh3h2o_potentials.h"
#include "workpairs/nh3h2o_pure.h"
#include "workpairs/nh3h2o_report.h"
#include "workpairs/nh3h2o_start.h"

namespace vorcalc {

namespace {

// Largest last step of a converged iteration, in Tr or pr.
constexpr double kStepTolerance = corvane::runtime::f32(0.00001);

// The mole fraction of ammonia of pure component i.
double pure_fraction(int i) { return i == kNH3H2OAmmonia ? 1.0 : 0.0; }

}  // namespace

// Newton on GG(pr) - GL(pr) = 0, whose pressure derivative is vG - vL.
void PSATI(const double& T, const int& i, double& p, int& n) {
  double Tr = T / 100.0, pr = 0.0;
  double yL = pure_fraction(i), yG = yL;
  EQSTRT(Tr, pr, yL, yG, kStartBubblePressure);
  double step = 0.0;
  for (n = 1; n <= nh3h2o::kStepLimit; ++n) {
    step = (GGIPT(Tr, pr, i) - GLIPT(Tr, pr, i)) / DGDPI(Tr, pr, i);
    pr -= step;
    if (std::fabs(step) <= kStepTolerance) break;
  }
  if (n > nh3h2o::kStepLimit) {
    nh3h2o::report_iteration_limit("(' PSATI: DPR = ',F8.6,' AFTER ',I2,' ITERATIONS')", step, n);
  }
  p = 10.0 * pr;
}

// Newton on GG(Tr) - GL(Tr) = 0, whose temperature derivative is sL - sG.
void TSATI(const double& p, const int& i, double& T, int& n) {
  double Tr = 0.0, pr = p / 10.0;
  double yL = pure_fraction(i), yG = yL;
  EQSTRT(Tr, pr, yL, yG, kStartBubbleTemperature);
  double step = 0.0;
  for (n = 1; n <= nh3h2o::kStepLimit; ++n) {
    step = (GGIPT(Tr, pr, i) - GLIPT(Tr, pr, i)) / DGDTI(Tr, pr, i);
    Tr -= step;
    if (std::fabs(step) <= kStepTolerance) break;
  }
  if (n > nh3h2o::kStepLimit) {
    nh3h2o::report_iteration_limit("(' TSATI: DTR = ',F8.6,' AFTER ',I2,' ITERATIONS')", step, n);
  }
  T = 100.0 * Tr;
}

}  // namespace vorcalc
