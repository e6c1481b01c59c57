// The evaluator of the reference equations on its own: what it keeps
// between calls answers as a fresh evaluator of the same equation would,
// to the bit.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <vector>

#include "engine/medalis/equations/equations.h"
#include "engine/medalis/helmholtz.h"

namespace medalis::helmholtz {
namespace {

bool same_bits(const Saturation& a, const Saturation& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Saturations asked by turns at more temperatures and pressures than the
// evaluator keeps, some of them again after others pushed them out, and
// some where there is none (above the critical point): each answer is the
// one a fresh evaluator gives to that question alone. A pure fluid's and a
// pseudo-pure blend's saturations are found differently.
TEST(Evaluator, SaturationsAskedByTurnsAreThoseFoundAnew) {
  const std::vector<double> pressures{300, 500, 300, 800, 500, 6000, 1000, 1200, 300, 1500, 500, 6000};  // kPa
  const std::vector<double> temperatures{250, 270, 250, 280, 400, 290, 300, 310, 270, 250, 400};           // K
  for (const Equation* e : {&kR134a, &kR410A, &kNH3}) {
    SCOPED_TRACE(e->fluid);
    const EquationOfState asked(*e);
    for (const double p : pressures) {
      Saturation kept, fresh;
      const bool found = asked.saturation_p(p, kept);
      ASSERT_EQ(found, EquationOfState(*e).saturation_p(p, fresh)) << p << " kPa";
      EXPECT_TRUE(!found || same_bits(kept, fresh)) << p << " kPa";
    }
    for (const double T : temperatures) {
      Saturation kept, fresh;
      const bool found = asked.saturation_t(T, kept);
      ASSERT_EQ(found, EquationOfState(*e).saturation_t(T, fresh)) << T << " K";
      EXPECT_TRUE(!found || same_bits(kept, fresh)) << T << " K";
    }
  }
}

// Every equation is made, its saturation at the lowest temperature of its
// range found: the server would otherwise leave its fluid to the library.
TEST(Evaluator, EveryEquationHasItsSaturationAtTheLowestTemperature) {
  for (const Equation* e : equations()) {
    SCOPED_TRACE(e->fluid);
    try {
      const EquationOfState made(*e);
      EXPECT_EQ(made.lowest().liquid.T, e->Tmin);
      EXPECT_GT(made.lowest().liquid.rho, made.lowest().vapour.rho);
    } catch (const std::logic_error& x) {
      ADD_FAILURE() << x.what();
    }
  }
}

}  // namespace
}  // namespace medalis::helmholtz
