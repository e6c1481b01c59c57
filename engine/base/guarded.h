// Guarded elementary functions: where a model could meet an argument
// outside the function's domain during the iteration, these warn (one
// line on the message file, one counted warning) and go on with a
// substitute value, so that an iteration straying briefly into a bad
// region can recover.
#pragma once

namespace vorcalc {

double SAFLN(const double& x);   // ln|x|, warns for x <= 0
double SAFLOG(const double& x);  // log10|x|, warns for x <= 0
double SAFSQR(const double& x);  // sqrt|x|, warns for x < 0
double SAFPOW(const double& x);  // e^x, or 1 with a warning for x > 225

}  // namespace vorcalc
