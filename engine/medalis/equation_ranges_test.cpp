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

class EquationRanges : public Server {
 protected:
  // The value and the reply.
  std::string ask(Method method, const char* spec, double v1, double v2, double& v) {
    String reply;
    (m->*method)(String(spec).get(), v1, v2, &v, reply.out());
    return reply.ansi();
  }
  // h(p,T) then T(p,h) over the fluid's range at pressures below, between
  // and above its saturation pressures: each T comes back within 1 mK, and
  // a T a kelvin beyond either end is refused, as is an h beyond the
  // enthalpy of either end. A reference equation serves every (p, T) in
  // its range; the library may refuse one near its critical point, which
  // it then refuses by name.
  void round_trips(const std::string& fluid, bool every_state = true) {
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
        const std::string reply = ask(&IMedalis::Enthalpy, "PT", p, t, h);
        if (!every_state && reply == "No state of \"" + fluid + "\" has these given values") continue;
        EXPECT_EQ(reply, "No errors");
        EXPECT_EQ(ask(&IMedalis::Temperature, "Ph", p, h, back), "No errors");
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

// The named blends at other compositions are mixtures of the refrigerant
// library, served from the highest of their components' lowest temperatures
// up to the lowest where a component's ideal-gas heat capacity stops
// rising (R407C at 0.3/0.3/0.4 by mole, whose enthalpy at 950 C came back
// 371 K off, up to R32's, 424.5 C).
// A free mixture is computed so too.
TEST_F(EquationRanges, BlendsAtOtherCompositionsComeBackFromTheirEnthalpyInTheirRange) {
  struct Blend {
    const char* model;
    const char* name;
    std::vector<double> fractions;
  };
  const Blend blends[] = {{"Blendaro", "R410A", {0.3, 0.7}},
                          {"Blendaro", "R407C", {0.3, 0.3, 0.4}},
                          {"Blendaro", "R404A", {0.3, 0.3, 0.4}},
                          {"Blendaro", "R507A", {0.7, 0.3}},
                          {"freeBlendaro", "R32/R134A", {0.5, 0.5}}};
  for (const Blend& b : blends) {
    use(b.model, std::vector<std::string>(b.fractions.size(), b.name), b.fractions);
    round_trips(b.name, false);
  }
  use("Blendaro", {"R407C", "R407C", "R407C"}, {0.3, 0.3, 0.4});
  double h = 0;
  EXPECT_EQ(ask(&IMedalis::Enthalpy, "PT", 1.0, 950.0, h),
            "Temperature 950 C is above the range of \"R407C\", computed up to 424.504 C");
}

// R13, a pure fluid of the library: its two phases by (p, q) come back from
// their enthalpy with their quality and temperature.
TEST_F(EquationRanges, TwoPhasesOfAPureLibraryFluidComeBackFromTheirEnthalpy) {
  use("Zerla", {"R13"});
  for (const double p : {2.0, 10.0, 30.0}) {
    for (const double q : {0.1, 0.5, 0.9}) {
      SCOPED_TRACE(std::to_string(p) + " bar " + std::to_string(q));
      double h = 0, t = 0, back = 0, quality = 0;
      ASSERT_EQ(ask(&IMedalis::Enthalpy, "Pq", p, q, h), "No errors");
      ASSERT_EQ(ask(&IMedalis::Temperature, "Pq", p, q, t), "No errors");
      ASSERT_EQ(ask(&IMedalis::VaporQual, "Ph", p, h, quality), "No errors");
      ASSERT_EQ(ask(&IMedalis::Temperature, "Ph", p, h, back), "No errors");
      EXPECT_NEAR(quality, q, 1e-4);
      EXPECT_NEAR(back, t, 1e-3);
    }
  }
}

// Every pair that gives a state outside its fluid's range is refused by
// name with the end of the range, as the server names the critical point
// to a two-phase request at or above it, for every property asked; among
// them states that were once answered with a state of another phase: R114 at
// the evaporator outlet of a refrigeration cycle at -15 C and 0.596 bar
// (its saturation there, -9.54 C, lies below its equation's range too),
// two phases of NH3 at 0.04 bar (-83.7 C), R113 at 0.02 bar (-41.3 C) and
// RC270 at 1.01325 bar (its normal boiling point, -31.5 C) and at -21 C.
// The ends are the papers': R114 and RC270 (273 K) from 0 C up, NH3 from
// its triple point, 195.49 K, R113 from 236.93 K; R134A up to 455 K and
// 70 MPa; R407C's pseudo-pure equation from 200 K up.
TEST_F(EquationRanges, OutsideItsRangeAFluidIsRefusedByNameForEveryPair) {
  struct Case {
    const char* model;
    const char* fluid;
    const char* spec;
    double v1, v2;
    const char* reply;
  };
  const Case cases[] = {
      {"Zerla", "R114", "PT", 0.596, -15.0, "Temperature -15 C is below the range of \"R114\", computed from 0 C up"},
      {"Zerla", "R114", "Ph", 0.596, 300.0, "Enthalpy 300 kJ/kg is below the range of \"R114\", computed from 0 C up"},
      {"Zerla", "R114", "Ph", 0.596, 150.0, "is below the range of \"R114\", computed from 0 C up"},
      {"Zerla", "R114", "Ps", 0.596, 1.5, "is below the range of \"R114\", computed from 0 C up"},
      {"Zerla", "R114", "Pq", 0.596, 0.9746, "Pressure 0.596 bar is below the range of \"R114\", computed from 0 C up"},
      {"Zerla", "R114", "Tq", -15.0, 0.9746, "Temperature -15 C is below the range of \"R114\", computed from 0 C up"},
      {"RefProp", "NH3", "Ph", 0.04, 500.0, "is below the range of \"NH3\", computed from -77.66 C up"},
      {"RefProp", "NH3", "Pq", 0.04, 0.5, "Pressure 0.04 bar is below the range of \"NH3\", computed from -77.66 C up"},
      {"Zerla", "R113", "Ph", 0.02, 150.0, "is below the range of \"R113\", computed from -36.22 C up"},
      {"Zerla", "R113", "PT", 0.02, -41.3, "Temperature -41.3 C is below the range of \"R113\", computed from -36.22 C up"},
      {"Zerla", "RC270", "Pq", 1.01325, 0.0, "is below the range of \"RC270\", computed from -0.15 C up"},
      {"Zerla", "RC270", "Tq", -21.0, 0.5, "Temperature -21 C is below the range of \"RC270\", computed from -0.15 C up"},
      {"Zerla", "R134A", "PT", 10.0, 200.0, "Temperature 200 C is above the range of \"R134A\", computed up to 181.85 C"},
      {"Zerla", "R134A", "Ph", 10.0, 700.0, "is above the range of \"R134A\", computed up to 181.85 C"},
      {"Zerla", "R134A", "Ps", 10.0, 3.0, "is above the range of \"R134A\", computed up to 181.85 C"},
      {"Zerla", "R134A", "PT", 800.0, 50.0, "Pressure 800 bar is above the range of \"R134A\", computed up to 700 bar"},
      {"Zerla", "R134A", "Ph", 800.0, 300.0, "Pressure 800 bar is above the range of \"R134A\", computed up to 700 bar"},
      {"Blendaro", "R407C", "PT", 0.2, -80.0, "Temperature -80 C is below the range of \"R407C\", computed from -73.15 C up"},
      {"Blendaro", "R407C", "Tq", -80.0, 0.5, "Temperature -80 C is below the range of \"R407C\", computed from -73.15 C up"},
      {"Blendaro", "R407C", "Ph", 10.0, 900.0, "is above the range of \"R407C\", computed up to 226.85 C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fluid) + " " + c.spec + " " + std::to_string(c.v1) + " " + std::to_string(c.v2));
    use(c.model, {c.fluid});
    for (const Method method : {&IMedalis::Temperature, &IMedalis::Enthalpy, &IMedalis::Density, &IMedalis::VaporQual}) {
      double v = 42.0;
      const std::string reply = ask(method, c.spec, c.v1, c.v2, v);
      EXPECT_NE(reply.find(c.reply), std::string::npos) << reply;
      EXPECT_EQ(v, 42.0);
    }
  }
}

}  // namespace
}  // namespace medalis
