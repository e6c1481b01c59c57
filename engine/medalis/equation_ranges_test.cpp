// The ranges the server's fluids are computed in: a state outside its
// fluid's range is refused by name, whatever pair gives it, and every state
// inside comes back from its enthalpy.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/medalis/equations/equations.h"
#include "engine/medalis/server_fixture.h"

namespace medalis {
namespace {

using Method = HResult (IMedalis::*)(Bstr, double, double, double*, Bstr*);

class EquationRanges : public Server {
 protected:
  void use(const char* model, const std::vector<std::string>& names, const std::vector<double>& conc = {1.0}) {
    ASSERT_EQ(create(model), "No errors");
    ASSERT_EQ(set(model, static_cast<std::int32_t>(conc.size()), names, conc), "No errors") << names[0];
  }
  // The value and the reply.
  std::string ask(Method method, const char* spec, double v1, double v2, double& v) {
    String reply;
    (m->*method)(String(spec).get(), v1, v2, &v, reply.out());
    return reply.ansi();
  }
  double constant(HResult (IMedalis::*method)(double*, Bstr*)) {
    double v = 0;
    String reply;
    (m->*method)(&v, reply.out());
    EXPECT_EQ(reply.ansi(), "No errors");
    return v;
  }
  // h(p,T) then T(p,h) over the fluid's range at pressures below, between
  // and above its saturation pressures: each T comes back within 1 mK, and
  // a T a kelvin beyond either end is refused, as is an h beyond the
  // enthalpy of either end.
  void round_trips(const std::string& fluid) {
    const double tmin = constant(&IMedalis::Tmin), tmax = constant(&IMedalis::Tmax);
    const double pc = constant(&IMedalis::Pcrit);
    double p_low = 0;
    ASSERT_EQ(ask(&IMedalis::Pressure, "Tq", tmin, 1.0, p_low), "No errors") << fluid;
    for (const double p : {0.5 * p_low, 2 * p_low, 0.3 * pc, 0.9 * pc, 1.5 * pc}) {
      const int steps = 24;
      double h_min = 0, h_max = 0;
      for (int i = 0; i <= steps; ++i) {
        const double t = tmin + (tmax - tmin) * i / steps;
        SCOPED_TRACE(fluid + " " + std::to_string(p) + " bar " + std::to_string(t) + " C");
        double h = 0, back = 0;
        ASSERT_EQ(ask(&IMedalis::Enthalpy, "PT", p, t, h), "No errors");
        ASSERT_EQ(ask(&IMedalis::Temperature, "Ph", p, h, back), "No errors");
        EXPECT_NEAR(back, t, 1e-3);
        (i == 0 ? h_min : h_max) = h;
      }
      SCOPED_TRACE(fluid + " " + std::to_string(p) + " bar");
      double v = 0;
      EXPECT_NE(ask(&IMedalis::Enthalpy, "PT", p, tmin - 1, v).find("is below the range of \"" + fluid), std::string::npos);
      EXPECT_NE(ask(&IMedalis::Enthalpy, "PT", p, tmax + 1, v).find("is above the range of \"" + fluid), std::string::npos);
      const double margin = 0.01 * std::abs(h_max - h_min);
      EXPECT_NE(ask(&IMedalis::Temperature, "Ph", p, h_min - margin, v).find("is below the range of \"" + fluid),
                std::string::npos);
      EXPECT_NE(ask(&IMedalis::Temperature, "Ph", p, h_max + margin, v).find("is above the range of \"" + fluid),
                std::string::npos);
    }
  }
};

TEST_F(EquationRanges, EveryFluidWithAnEquationComesBackFromItsEnthalpyInItsRange) {
  for (const helmholtz::Equation* e : helmholtz::equations()) {
    const std::string fluid(e->fluid);
    use(e->bubble != nullptr ? "Blendaro" : "Zerla", {fluid});
    round_trips(fluid);
  }
}

}  // namespace
}  // namespace medalis
