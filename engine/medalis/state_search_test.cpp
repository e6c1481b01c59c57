// The states the server finds from an enthalpy or entropy at a pressure:
// every fluid it offers, over a table of states across its range, comes
// back to the temperature whose state gives the value asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/marker.h"
#include "engine/medalis/server_fixture.h"

namespace medalis {
namespace {

// The library's search closes on an enthalpy within 1e-3 kJ/kmol and an
// entropy within 1e-5 kJ/(kmol K); a reference equation's search closer.
constexpr double kEnthalpyTolerance = 1e-3, kEntropyTolerance = 1e-5;

class StateSearch : public Server {
 protected:
  // The (p, T) states of the table, C and bar, for a fluid of critical
  // point tc, pc served from tmin up to tmax: a subcooled liquid and a
  // superheated vapour at the saturation pressure of 0.7 Tc (or 15 K above
  // the range's lowest temperature) and the vapour at the range's highest
  // temperature (twice Tc where the range has no end); near the critical
  // point at 0.9, 0.95 and 0.99 Tc, the liquid and vapour half a kelvin
  // either side of saturation and the fluid at 1.02 and 1.1 Pc. With each
  // saturation pressure, the two phases at a vapour share of 0.3 and 0.7;
  // at the lowest also the saturated liquid and vapour (a mixture's bubble
  // and dew points, where its phases' search starts).
  // A mixture's critical point is the pseudo-critical point of its
  // composition, which may lie above its bubble line's end (R410A at
  // 0.3/0.7 by mole has none at 0.99 Tc): there only the fluid above Pc.
  struct Point {
    double p, t;
  };
  void table(bool mixture, double tc, double pc, double tmin, double tmax, std::vector<Point>& one,
             std::vector<Point>& two) {
    const double kelvin = 273.15;
    const double low = std::max(0.7 * (tc + kelvin) - kelvin, tmin + 15);
    const double high = tmax == vorcalc::kNotGiven ? 2 * (tc + kelvin) - kelvin : tmax;
    const double p_low = get(&IMedalis::Pressure, "Tq", low, 0.0);
    one = {{p_low, low - 10}, {p_low, low + 20}, {p_low, high}};
    two = {{p_low, 0.0}, {p_low, 0.3}, {p_low, 0.7}, {p_low, 1.0}};
    for (const double share : {0.9, 0.95, 0.99}) {
      const double t = share * (tc + kelvin) - kelvin;
      double p = 0;
      String reply;
      m->Pressure(String("Tq").get(), t, 0.0, &p, reply.out());
      one.insert(one.end(), {{1.02 * pc, t}, {1.1 * pc, t}});
      if (reply.ansi() == "No errors") {
        one.insert(one.end(), {{p, t - 0.5}, {p, t + 0.5}});
        two.insert(two.end(), {{p, 0.3}, {p, 0.7}});
      } else {
        EXPECT_TRUE(mixture && share == 0.99) << reply.ansi();
      }
    }
  }

  // Each state's enthalpy and entropy asked back at its pressure: the
  // temperature found gives the value within the search's tolerance; two
  // phases come back at their saturation temperature and vapour share, and
  // with the value asked within that tolerance.
  void states_come_back(const std::string& fluid, bool mixture = false) {
    const double tc = constant(&IMedalis::Tcrit), pc = constant(&IMedalis::Pcrit);
    const double tmin = constant(&IMedalis::Tmin), tmax = constant(&IMedalis::Tmax);
    const double kmol = 1000 * constant(&IMedalis::Mmol);  // kg/kmol
    std::vector<Point> one, two;
    table(mixture, tc, pc, tmin, tmax, one, two);
    for (const Point& x : one) {
      SCOPED_TRACE(fluid + " " + std::to_string(x.p) + " bar " + std::to_string(x.t) + " C");
      const double h = get(&IMedalis::Enthalpy, "PT", x.p, x.t), s = get(&IMedalis::Entropy, "PT", x.p, x.t);
      const double by_h = get(&IMedalis::Temperature, "Ph", x.p, h);
      EXPECT_NEAR(get(&IMedalis::Enthalpy, "PT", x.p, by_h), h, kEnthalpyTolerance / kmol);
      const double by_s = get(&IMedalis::Temperature, "Ps", x.p, s);
      EXPECT_NEAR(get(&IMedalis::Entropy, "PT", x.p, by_s), s, kEntropyTolerance / kmol);
    }
    for (const Point& x : two) {
      SCOPED_TRACE(fluid + " " + std::to_string(x.p) + " bar, vapour share " + std::to_string(x.t));
      const double t = get(&IMedalis::Temperature, "Pq", x.p, x.t);
      for (const char* spec : {"Ph", "Ps"}) {
        const Method value = spec[1] == 'h' ? &IMedalis::Enthalpy : &IMedalis::Entropy;
        const double v = get(value, "Pq", x.p, x.t);
        EXPECT_NEAR(get(&IMedalis::Temperature, spec, x.p, v), t, 1e-3);
        EXPECT_NEAR(get(&IMedalis::VaporQual, spec, x.p, v), x.t, 1e-4);
        EXPECT_NEAR(get(value, spec, x.p, v), v, (spec[1] == 'h' ? kEnthalpyTolerance : kEntropyTolerance) / kmol);
      }
    }
  }
};

// Every pure fluid of both models (those on their reference equations, the
// library's, the seven whose records are estimated) and every named blend,
// at its own composition and at another; free mixtures, ammonia's with
// R22, R32 and R134A among them.
TEST_F(StateSearch, EveryFluidComesBackFromItsEnthalpyAndEntropyAcrossItsRange) {
  for (const char* model : {"Zerla", "RefProp"}) {
    for (const std::string& fluid : list(model)) {
      if (fluid == "Water") continue;
      use(model, {fluid});
      states_come_back(std::string(model) + " " + fluid);
    }
  }
  for (const std::string& blend : list("Blendaro")) {
    use("Blendaro", {blend});
    states_come_back("Blendaro " + blend);
  }
  struct Mixture {
    const char* model;
    const char* name;
    std::vector<double> fractions;
  };
  const Mixture mixtures[] = {{"Blendaro", "R410A", {0.3, 0.7}},
                              {"Blendaro", "R407C", {0.3, 0.3, 0.4}},
                              {"freeBlendaro", "R32/R134A", {0.5, 0.5}},
                              {"freeBlendaro", "R32/R125", {0.5, 0.5}},
                              {"freeBlendaro", "R22/NH3", {0.7, 0.3}},
                              {"freeBlendaro", "R32/NH3", {0.3, 0.7}},
                              {"freeBlendaro", "R134A/NH3", {0.7, 0.3}},
                              {"freeBlendaro", "R22/R134A", {0.5, 0.5}}};
  for (const Mixture& x : mixtures) {
    use(x.model, std::vector<std::string>(x.fractions.size(), x.name), x.fractions);
    states_come_back(std::string(x.name) + " at other fractions", true);
  }
}

}  // namespace
}  // namespace medalis
