// The range in which the property interface evaluates IAPWS-IF97: in the
// p-T plane 0.000611657 MPa <= p <= 100 MPa for 273.15 K <= T <= 1073.15 K
// and p <= 10 MPa up to 2273.15 K, all bounds inclusive. Each pair of given
// variables has its test, in MPa, K, m3/kg, kJ/kg, kJ/(kg K); the tests of
// pairs without p or T solve the border states that bound the given value
// (a border state without a solution contributes 0).
#pragma once

#include <string_view>

#include "platform/runtime/text.h"
#include "engine/water_if97/limits.h"
#include "engine/water_if97/pairs.h"
#include "engine/water_if97/solvers.h"

namespace vorcalc {

// Inline: every (p, T) request of the engine asks it first.
inline bool RNGPT(double p, double T) {
  return C97PMIN() <= p && p <= C97PMAX() && C97TMIN() <= T && T <= C97T5MX() && (T <= C97T25() || p <= C97P5MX());
}
bool RNGPX(double p, double x);
bool RNGTX(double T, double x);
bool RNGVX(double v, double x, double tol);
bool RNGPV(double p, double v);
bool RNGPH(double p, double h);
bool RNGPS(double p, double s);
bool RNGPU(double p, double u);
bool RNGSX(double s, double x, double tol);
bool RNGTV(double T, double v, double tol);
bool RNGTH(double T, double h, double tol);
bool RNGTS(double T, double s, double tol);
bool RNGTU(double T, double u, double tol);
bool RNGVH(double v, double h, double tol);
bool RNGVS(double v, double s, double tol);
bool RNGVU(double v, double u, double tol);
bool RNGHS(double h, double s, double tol);
bool RNGSU(double s, double u, double tol);

// "No Errors" when the pair that the codes name is in range, otherwise
// "Values of independents are not in range" (also for a pair that is none
// of the 18).
void IF97RNG(std::string_view code1, double value1, std::string_view code2, double value2, double tol,
             corvane::runtime::Text<80>& message);

// The test of one pair, the values in the order the codes gave them.
bool in_range(const if97::PairOf& pair, double value1, double value2, double tol);
// The same, with the top of the isobar's range in `top` where the test of a
// pair with p evaluated it.
bool in_range(const if97::PairOf& pair, double value1, double value2, double tol, IsobarTop& top);

}  // namespace vorcalc
