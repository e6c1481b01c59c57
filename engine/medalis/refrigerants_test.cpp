// The server's refrigerants, free mixtures and named blends, through the
// interface as the engine's client calls it (engine units: bar, degrees
// Celsius, kJ/kg, kJ/(kg K)).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/medalis/equations/equations.h"
#include "engine/medalis/helmholtz.h"
#include "engine/medalis/server_fixture.h"
#include "engine/refmix/bubble_dew.h"
#include "engine/refmix/fluid_tables.h"
#include "engine/refmix/properties.h"
#include "engine/refmix/setmix.h"
#include "engine/refmix/state.h"

namespace medalis {
namespace {

class Refrigerants : public Server {};

bool has(const std::vector<std::string>& l, const std::string& name) {
  return std::ranges::find(l, name) != l.end();
}

// The library sets up 37 fluids on the CSD equation and on corresponding
// states and ammonia on its own; all 38 mix on the CSD equation. The seven
// whose records are estimated from the basic table come last, so that the
// fluids offered before them keep their positions, which documents save
// (R744 was the 31st of 32).
TEST_F(Refrigerants, ListsThePureFluidsThatSetUpAndTheMixturesOfThem) {
  const std::vector<std::string> estimated = {"R13B1", "R123A", "R134", "R143", "R245CB", "E134", "E245"};
  for (const char* model : {"Zerla", "RefProp"}) {
    SCOPED_TRACE(model);
    const auto pure = list(model);
    ASSERT_EQ(pure.size(), 39u);
    EXPECT_EQ(pure[0], "Water");
    EXPECT_EQ(pure[1], "R11");
    EXPECT_EQ(pure[30], "R744");
    EXPECT_EQ(pure[31], "NH3");
    EXPECT_EQ(std::vector<std::string>(pure.begin() + 32, pure.end()), estimated);
    for (const char* in : {"R134A", "R32", "I-C5"}) EXPECT_TRUE(has(pure, in)) << in;
  }
  const auto pairs = list("freeBlendaro");
  EXPECT_EQ(pairs.size(), 38u * 37u / 2u);
  EXPECT_TRUE(has(pairs, "R134/R245CB"));
  EXPECT_TRUE(has(pairs, "R32/R125"));
  EXPECT_TRUE(has(pairs, "R125/R134A"));
  for (const char* with_ammonia : {"R22/NH3", "R32/NH3", "R134A/NH3", "NH3/R13B1"})
    EXPECT_TRUE(has(pairs, with_ammonia)) << with_ammonia;
  EXPECT_EQ(list("Blendaro"), (std::vector<std::string>{"R410A", "R407C", "R404A", "R507A"}));
}

// A fluid with a reference equation takes only its transport from the
// library, which sets it up at the first such question rather than at the
// fluid's definition. Each of them sets up there (the pure fluids are
// among those the library lists; a blend answers its viscosity), so the
// server refuses none later than it did before.
TEST_F(Refrigerants, EveryFluidWithAReferenceEquationSetsUpInTheLibrary) {
  for (const char* model : {"Zerla", "RefProp"}) {
    const auto pure = list(model);
    for (const helmholtz::Equation* e : helmholtz::equations())
      EXPECT_TRUE(e->bubble != nullptr || has(pure, std::string(e->fluid))) << model << " " << e->fluid;
  }
  for (const helmholtz::Equation* e : helmholtz::equations()) {
    if (e->bubble == nullptr) continue;
    use("Blendaro", {std::string(e->fluid)});
    EXPECT_GT(get(&IMedalis::Viscosity, "PT", 1.0, 30.0), 0.0) << e->fluid;
  }
}

// Saturation states against published tables, within the library's own
// accuracy (pressure 0.5 %, enthalpy of vaporisation 2 %; the blends'
// bubble and dew temperatures 0.5 K):
//  R134a: Mechanical Engineers' Handbook, Vol. 4, Table 14 (saturated
//   R134a, pressure table), 3 and 10 bar: 0.59 and 39.41 C, hf 52.1 and
//   106.9, hg 250.1 and 270.9 kJ/kg.
//  R410A (0 C: bubble 800.71 kPa, dew 798.08 kPa) and R407C (0 C: 567.89
//   and 460.72 kPa): the bubble- and dew-point equations of Lemmon,
//   "Pseudo-pure fluid equations of state for the refrigerant blends R-410A,
//   R-404A, R-507A, and R-407C", Int. J. Thermophys. 24 (2003) 991.
TEST_F(Refrigerants, SaturationAgreesWithPublishedTables) {
  struct Row {
    double p, t, dh;  // bar, C, kJ/kg
  };
  for (const char* model : {"Zerla", "RefProp"}) {
    SCOPED_TRACE(model);
    use(model, {"R134A"});
    for (const Row& r : {Row{3.0, 0.59, 250.1 - 52.1}, Row{10.0, 39.41, 270.9 - 106.9}}) {
      EXPECT_NEAR(get(&IMedalis::Pressure, "Tq", r.t, 0.0), r.p, 0.005 * r.p);
      const double dh = get(&IMedalis::Enthalpy, "Tq", r.t, 1.0) - get(&IMedalis::Enthalpy, "Tq", r.t, 0.0);
      EXPECT_NEAR(dh, r.dh, 0.02 * r.dh);
    }
  }
  struct Blend {
    const char* name;
    double bubble, dew;  // bar at 0 C
  };
  for (const Blend& b : {Blend{"R410A", 8.0071, 7.9808}, Blend{"R407C", 5.6789, 4.6072}}) {
    SCOPED_TRACE(b.name);
    use("Blendaro", {b.name});
    EXPECT_NEAR(get(&IMedalis::Temperature, "Pq", b.bubble, 0.0), 0.0, 0.5);
    EXPECT_NEAR(get(&IMedalis::Temperature, "Pq", b.dew, 1.0), 0.0, 0.5);
    // Inside the glide the temperature climbs with the vapour.
    const double mid = get(&IMedalis::Temperature, "Pq", b.bubble, 0.5);
    EXPECT_GT(mid, get(&IMedalis::Temperature, "Pq", b.bubble, 0.0));
    EXPECT_LT(mid, get(&IMedalis::Temperature, "Pq", b.bubble, 1.0));
  }
}

// A state fixed by one pair gives back its own values from every other
// pair the engine sends: liquid, vapour and two phases of pure fluids,
// free mixtures and blends.
TEST_F(Refrigerants, StatesFromEveryPairTheEngineSendsAgree) {
  struct FluidCase {
    const char* model;
    std::vector<std::string> names;
    std::vector<double> conc;
  };
  const FluidCase fluids[] = {
      {"Zerla", {"R134A"}, {1.0}},      {"RefProp", {"R134A"}, {1.0}},         {"Zerla", {"NH3"}, {1.0}},
      {"RefProp", {"R290"}, {1.0}},     {"Blendaro", {"R410A"}, {1.0}},        {"Blendaro", {"R407C"}, {1.0}},
      {"freeBlendaro", {"R32/R134A", "XXXXXXXX"}, {0.3, 0.7}},
  };
  struct Given {
    const char* spec;
    double v1, v2;
  };
  const Given states[] = {{"PT", 10.0, -20.0}, {"PT", 2.0, 60.0}, {"Pq", 5.0, 0.4}};
  for (const FluidCase& f : fluids) {
    SCOPED_TRACE(f.names[0] + " of " + f.model);
    use(f.model, f.names, f.conc);
    for (const Given& g : states) {
      SCOPED_TRACE(std::string(g.spec) + " " + std::to_string(g.v1) + " " + std::to_string(g.v2));
      const double p = g.v1;
      const double t = g.spec[1] == 'T' ? g.v2 : get(&IMedalis::Temperature, g.spec, g.v1, g.v2);
      const double h = get(&IMedalis::Enthalpy, g.spec, g.v1, g.v2);
      const double v = get(&IMedalis::SpecVolume, g.spec, g.v1, g.v2);
      EXPECT_NEAR(get(&IMedalis::Temperature, "Ph", p, h), t, 0.01);
      EXPECT_NEAR(get(&IMedalis::SpecVolume, "Ph", p, h), v, 1e-3 * v);
      const double s = get(&IMedalis::Entropy, "Ph", p, h);
      EXPECT_NEAR(get(&IMedalis::Enthalpy, "Ps", p, s), h, 0.01);
      const double q = get(&IMedalis::VaporQual, "Ph", p, h);
      if (g.spec[1] == 'q') {
        EXPECT_NEAR(q, g.v2, 1e-3);
        EXPECT_NEAR(get(&IMedalis::Pressure, "Tq", t, g.v2), p, 1e-3 * p);
        EXPECT_NEAR(get(&IMedalis::Enthalpy, "Tq", t, g.v2), h, 0.05);
      } else {
        EXPECT_EQ(q, g.v1 == 10.0 ? 0.0 : 1.0);  // a single phase is all liquid or all vapour
        EXPECT_NEAR(get(&IMedalis::Entropy, "PT", p, t), s, 1e-4 * std::fabs(s) + 1e-6);
        EXPECT_GT(get(&IMedalis::HeatCapP, "PT", p, t), 0.5);
      }
    }
  }
}

// A pure fluid of the library gives back its saturated liquid and vapour
// from their pressure and enthalpy or entropy: quality 0 and 1 at the
// boiling temperature, as a condenser's saturated outlet is handed on.
// The flash and the search on (p, T) states used to miss them: R13 at 2
// bar and E134 at 4.18 bar had no state, E245's vapour at 9.46 bar came
// back as a liquid.
TEST_F(Refrigerants, SaturatedStatesComeBackFromTheirEnthalpyAndEntropy) {
  struct Case {
    const char* fluid;
    double p;  // bar
  };
  for (const Case& c : {Case{"R13", 2.0}, Case{"R13", 9.46}, Case{"E134", 4.18}, Case{"E134", 1.0},
                        Case{"E245", 9.46}, Case{"R13B1", 8.24}}) {
    SCOPED_TRACE(std::string(c.fluid) + " " + std::to_string(c.p));
    use("RefProp", {c.fluid});
    const double t = get(&IMedalis::Temperature, "Pq", c.p, 0.0);
    for (const double q : {0.0, 1.0}) {
      const double h = get(&IMedalis::Enthalpy, "Pq", c.p, q), s = get(&IMedalis::Entropy, "Pq", c.p, q);
      EXPECT_EQ(get(&IMedalis::VaporQual, "Ph", c.p, h), q);
      EXPECT_EQ(get(&IMedalis::VaporQual, "Ps", c.p, s), q);
      EXPECT_NEAR(get(&IMedalis::Temperature, "Ph", c.p, h), t, 1e-6);
      EXPECT_NEAR(get(&IMedalis::SpecVolume, "Ph", c.p, h), get(&IMedalis::SpecVolume, "Pq", c.p, q), 1e-9);
    }
    // Between them, the two phases in the share the enthalpy gives.
    const double hl = get(&IMedalis::Enthalpy, "Pq", c.p, 0.0), hv = get(&IMedalis::Enthalpy, "Pq", c.p, 1.0);
    EXPECT_NEAR(get(&IMedalis::VaporQual, "Ph", c.p, 0.75 * hl + 0.25 * hv), 0.25, 1e-9);
  }
}

// Viscosity and thermal conductivity of R134a against the ASHRAE Handbook,
// Fundamentals (thermophysical properties of refrigerants, after Huber,
// Laesecke and Perkins 2003 and Perkins, Laesecke and Nieto de Castro
// 1992): gas at 300 K and 100 kPa 11.9 uPa s and 14.0 mW/(m K); saturated
// liquid at 0 C 267 uPa s and 92.0 mW/(m K). Within 5 %.
TEST_F(Refrigerants, TransportOfOnePhaseAgreesWithPublishedTables) {
  use("Zerla", {"R134A"});
  EXPECT_NEAR(get(&IMedalis::Viscosity, "PT", 1.0, 26.85), 11.9e-6, 0.05 * 11.9e-6);
  EXPECT_NEAR(get(&IMedalis::ThermCond, "PT", 1.0, 26.85), 14.0e-6, 0.05 * 14.0e-6);
  EXPECT_NEAR(get(&IMedalis::Viscosity, "Tq", 0.0, 0.0), 267e-6, 0.05 * 267e-6);
  EXPECT_NEAR(get(&IMedalis::ThermCond, "Tq", 0.0, 0.0), 92.0e-6, 0.05 * 92.0e-6);
  double v = 42.0;
  String reply;
  m->Viscosity(String("Tq").get(), 0.0, 0.5, &v, reply.out());
  EXPECT_NE(reply.ansi(), "No errors");
  EXPECT_EQ(v, 42.0);
}

// A mixture is set by its name; one concentration stands for its own
// composition (equal mole shares of a free mixture, the blend's mass
// shares), one per component for the given mole fractions.
TEST_F(Refrigerants, MixturesGiveTheirComponentsBack) {
  const auto fluid = [&] {
    Array names(VarType::String, 10);
    Array conc(VarType::Double, 10);
    String model;
    std::int32_t count = 0;
    m->GetFluid(model.out(), &count, names.out(), conc.out());
    std::vector<std::pair<std::string, double>> out(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
      get_text(names.get(), i + 1, out[static_cast<std::size_t>(i)].first);
      get_double(conc.get(), i + 1, out[static_cast<std::size_t>(i)].second);
    }
    return out;
  };
  use("freeBlendaro", {"R32/R125/R134A"});
  EXPECT_EQ(fluid(), (std::vector<std::pair<std::string, double>>{
                         {"R32", 1.0 / 3.0}, {"R125", 1.0 / 3.0}, {"R134A", 1.0 / 3.0}}));
  use("freeBlendaro", {"R32/R134A", "XXXXXXXX"}, {0.3, 0.7});
  const auto given = fluid();
  ASSERT_EQ(given.size(), 2u);
  EXPECT_DOUBLE_EQ(given[0].second, 0.3);
  EXPECT_DOUBLE_EQ(given[1].second, 0.7);

  use("Blendaro", {"R410A"});
  const auto r410a = fluid();
  ASSERT_EQ(r410a.size(), 2u);
  const double m32 = r410a[0].second * vorcalc::refmix::kBasicTable[9].M;    // kg/kmol
  const double m125 = r410a[1].second * vorcalc::refmix::kBasicTable[16].M;  // kg/kmol
  EXPECT_NEAR(m32 / (m32 + m125), 0.5, 1e-9);  // half of the mass

  // What GetFluid gives back sets the same fluid again, as the engine
  // copies a pipe's fluid to its neighbours.
  for (const auto& [model, name] : {std::pair{"Blendaro", "R407C"}, std::pair{"freeBlendaro", "R32/R134A"}}) {
    use(model, {name});
    const double bubble = get(&IMedalis::Temperature, "Pq", 8.0, 0.0);
    std::vector<std::string> names;
    std::vector<double> conc;
    for (const auto& [n, c] : fluid()) {
      names.push_back(n);
      conc.push_back(c);
    }
    use(model, names, conc);
    EXPECT_EQ(get(&IMedalis::Temperature, "Pq", 8.0, 0.0), bubble) << name;
  }
}

// A fluid the server cannot set up is refused by its name, and the
// library's complaint goes into the reply, never into a file of the
// caller's folder.
TEST_F(Refrigerants, FluidsThatDoNotSetUpAreRefusedByName) {
  struct Case {
    const char* model;
    const char* name;
    std::vector<double> conc;
  };
  const Case cases[] = {
      {"Zerla", "Xenon", {1.0}},           {"freeBlendaro", "R32", {1.0}},
      {"freeBlendaro", "R32/R32", {1.0}},
      {"freeBlendaro", "R32/R125/R134A/R143A", {1.0}},
      {"freeBlendaro", "R32/R125", {0.2, 0.3, 0.5}},
      {"Blendaro", "R417A", {1.0}},        {"Blendaro", "R32/R125", {1.0}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(create(c.model), "No errors");
    std::vector<std::string> names(c.conc.size(), "XXXXXXXX");
    names[0] = c.name;
    const std::string reply = set(c.model, static_cast<std::int32_t>(c.conc.size()), names, c.conc);
    EXPECT_NE(reply.find(std::string("\"") + c.name + "\""), std::string::npos) << c.model << ": " << reply;
  }
  EXPECT_FALSE(std::filesystem::exists("fort.13"));
}

// R22/NH3 and R134A/NH3 on the CSD equation with the estimated interaction
// parameter, a case for each range of compositions and pressures the
// README names, measured by tools/free-mixture-states: where the liquid
// splits its two phases are the ammonia-rich liquid's with the vapour,
// from a vapour share that rises with the fluorocarbon's share, reaching
// below the feed's own bubble point, which is then none of its states;
// where the dew point lies at or below the bubble point there are none.
// A share the equation has comes back with that share, below the dew
// point, and from its enthalpy and entropy at its temperature, and at
// that temperature at its pressure; one it has not is refused by name, not
// answered with another share (the server's search gave 0.74 for 0.3 at
// 30 % R22 and 1 bar, and at 3 bar found no share from 0.62 to 0.76 that
// the equation has).
TEST_F(Refrigerants, AmmoniaMixtureTwoPhaseStatesAreFoundOrRefusedByName) {
  struct Case {
    const char* fluid;
    double share;  // the fluorocarbon's mole fraction
    double p, q;   // bar, the vapour's mass share
    bool found;
  };
  const Case cases[] = {
      {"R22/NH3", 0.1, 1.0, 0.1, false},   {"R22/NH3", 0.1, 1.0, 0.2, true},    {"R22/NH3", 0.1, 3.0, 0.0, true},
      {"R22/NH3", 0.15, 2.5, 0.2, false},  {"R22/NH3", 0.15, 6.0, 0.0, true},   {"R22/NH3", 0.2, 1.0, 0.4, false},
      {"R22/NH3", 0.2, 1.0, 0.5, true},    {"R22/NH3", 0.25, 3.0, 0.5, false},  {"R22/NH3", 0.25, 3.5, 0.5, true},
      {"R22/NH3", 0.3, 3.0, 0.0, false},   {"R22/NH3", 0.3, 3.0, 0.3, false},   {"R22/NH3", 0.3, 3.0, 0.7, true},
      {"R22/NH3", 0.3, 1.0, 0.5, false},   {"R22/NH3", 0.3, 1.0, 0.65, true},   {"R22/NH3", 0.35, 2.5, 0.7, false},
      {"R22/NH3", 0.4, 2.0, 0.7, false},   {"R22/NH3", 0.4, 2.0, 0.8, true},    {"R22/NH3", 0.45, 3.5, 0.8, false},
      {"R22/NH3", 0.45, 5.0, 0.5, false},  {"R22/NH3", 0.5, 1.5, 0.9, true},    {"R22/NH3", 0.5, 3.0, 0.5, false},
      {"R22/NH3", 0.5, 2.5, 0.5, false},   {"R22/NH3", 0.5, 3.5, 0.3, true},    {"R22/NH3", 0.55, 1.0, 0.0, true},
      {"R134A/NH3", 0.1, 1.0, 0.2, false}, {"R134A/NH3", 0.1, 5.0, 0.0, true},  {"R134A/NH3", 0.15, 3.0, 0.3, false},
      {"R134A/NH3", 0.2, 4.0, 0.5, false}, {"R134A/NH3", 0.2, 4.0, 0.6, true},  {"R134A/NH3", 0.25, 6.0, 0.7, false},
      {"R134A/NH3", 0.3, 3.0, 0.7, false}, {"R134A/NH3", 0.3, 3.0, 0.8, true},  {"R134A/NH3", 0.3, 6.0, 0.5, false},
      {"R134A/NH3", 0.35, 3.0, 0.5, false}, {"R134A/NH3", 0.35, 4.5, 0.5, true}, {"R134A/NH3", 0.4, 1.0, 0.0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fluid) + " " + std::to_string(c.share) + " at " + std::to_string(c.p) +
                 " bar, share " + std::to_string(c.q));
    use("freeBlendaro", {c.fluid, "XXXXXXXX"}, {c.share, 1 - c.share});
    if (!c.found) {
      double v = 42.0;
      String reply;
      m->Temperature(String("Pq").get(), c.p, c.q, &v, reply.out());
      EXPECT_EQ(reply.ansi(), std::string("No state of \"") + c.fluid + "\" has these given values");
      EXPECT_EQ(v, 42.0);
      continue;
    }
    const double t = get(&IMedalis::Temperature, "Pq", c.p, c.q);
    EXPECT_NEAR(get(&IMedalis::VaporQual, "Pq", c.p, c.q), c.q, 1e-4);
    EXPECT_LT(t, get(&IMedalis::Temperature, "Pq", c.p, 1.0));
    const double h = get(&IMedalis::Enthalpy, "Pq", c.p, c.q), s = get(&IMedalis::Entropy, "Pq", c.p, c.q);
    EXPECT_NEAR(get(&IMedalis::Temperature, "Ph", c.p, h), t, 1e-3);
    EXPECT_NEAR(get(&IMedalis::Temperature, "Ps", c.p, s), t, 1e-3);
    EXPECT_NEAR(get(&IMedalis::VaporQual, "Ph", c.p, h), c.q, 1e-4);
    EXPECT_NEAR(get(&IMedalis::Pressure, "Tq", t, c.q), c.p, 1e-4 * c.p);
  }
}

// The end of a throttle of the liquid from 15 bar and 0 C, as the README
// names where it is refused (measured by tools/free-mixture-states). One
// that is found keeps the liquid's enthalpy: within two phases its share
// gives it back (the share's tolerance times the heat of vaporisation).
TEST_F(Refrigerants, AmmoniaMixtureThrottleEndsAreFoundOrRefusedByName) {
  struct Case {
    const char* fluid;
    double share;  // the first component's mole fraction
    double p;      // bar, the throttle's end
    bool found;
  };
  const Case cases[] = {{"R22/NH3", 0.2, 1.5, true},    {"R22/NH3", 0.2, 2.0, false},   {"R22/NH3", 0.25, 1.0, true},
                        {"R22/NH3", 0.25, 1.5, false},  {"R22/NH3", 0.25, 6.0, false},  {"R22/NH3", 0.3, 1.0, false},
                        {"R22/NH3", 0.45, 6.0, false},  {"R22/NH3", 0.5, 3.0, false},   {"R22/NH3", 0.5, 3.5, true},
                        {"R22/NH3", 0.7, 3.0, true},    {"R134A/NH3", 0.15, 1.5, true}, {"R134A/NH3", 0.15, 2.0, false},
                        {"R134A/NH3", 0.2, 1.5, false}, {"R134A/NH3", 0.25, 1.0, false}, {"R134A/NH3", 0.3, 1.0, false},
                        {"R134A/NH3", 0.3, 5.5, false}, {"R134A/NH3", 0.35, 3.5, false}, {"R134A/NH3", 0.35, 4.5, true},
                        {"R134A/NH3", 0.5, 3.0, true},  {"R32/NH3", 0.5, 1.0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fluid) + " " + std::to_string(c.share) + " to " + std::to_string(c.p) + " bar");
    use("freeBlendaro", {c.fluid, "XXXXXXXX"}, {c.share, 1 - c.share});
    const double h = get(&IMedalis::Enthalpy, "PT", 15.0, 0.0);
    double t = 42.0;
    String reply;
    m->Temperature(String("Ph").get(), c.p, h, &t, reply.out());
    if (!c.found) {
      EXPECT_EQ(reply.ansi(), std::string("No state of \"") + c.fluid + "\" has these given values");
      EXPECT_EQ(t, 42.0);
      continue;
    }
    ASSERT_EQ(reply.ansi(), "No errors");
    const double q = get(&IMedalis::VaporQual, "Ph", c.p, h);
    ASSERT_GT(q, 0.0);
    EXPECT_NEAR(get(&IMedalis::Enthalpy, "Pq", c.p, q), h, 0.1);
    EXPECT_NEAR(get(&IMedalis::Temperature, "Pq", c.p, q), t, 1e-3);
    EXPECT_LT(t, 0.0);
  }
}

// A free binary's dew pressure at a temperature is its dew point: at 0.5 %
// below it the feed is all vapour, at 0.5 % above it some of it has
// condensed, and the dew temperature at that pressure is the one asked.
// The library's own dew point of a binary of ammonia may lie off its
// bubble line (R32/NH3 at 0.3/0.7 and -39.07 C gave 1.09 bar, where a
// quarter of the feed is liquid, for its dew point at 1 bar).
TEST_F(Refrigerants, DewPressureOfAFreeBinaryIsItsDewPoint) {
  struct Case {
    const char* fluid;
    double share;  // the first component's mole fraction
    double p;      // bar, where the dew temperature is taken
  };
  const Case cases[] = {{"R32/NH3", 0.05, 1.0},  {"R32/NH3", 0.3, 1.0},   {"R32/NH3", 0.5, 1.0},
                        {"R32/NH3", 0.3, 6.0},   {"R22/NH3", 0.7, 3.0},   {"R134A/NH3", 0.5, 2.0},
                        {"R32/R134A", 0.5, 5.0}, {"R22/R134A", 0.3, 2.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fluid) + " " + std::to_string(c.share) + " at " + std::to_string(c.p) + " bar");
    use("freeBlendaro", {c.fluid, "XXXXXXXX"}, {c.share, 1 - c.share});
    const double t = get(&IMedalis::Temperature, "Pq", c.p, 1.0);
    const double p = get(&IMedalis::Pressure, "Tq", t, 1.0);
    EXPECT_NEAR(p, c.p, 1e-4 * c.p);
    EXPECT_EQ(get(&IMedalis::VaporQual, "PT", 0.995 * p, t), 1.0);
    EXPECT_LT(get(&IMedalis::VaporQual, "PT", 1.005 * p, t), 0.999);
  }
}

// Given values where the library finds no state answer "no state" and
// leave the result as it was.
TEST_F(Refrigerants, ValuesWithoutAStateAnswerWithAProblem) {
  use("Blendaro", {"R410A"});
  struct Case {
    Method method;
    const char* spec;
    double v1, v2;
  };
  const Case cases[] = {{&IMedalis::Temperature, "Ph", 5.0, -5000.0}, {&IMedalis::Enthalpy, "Pq", 5.0, 1.5},
                        {&IMedalis::Pressure, "Tq", 120.0, 0.0},     {&IMedalis::Enthalpy, "hs", 300.0, 1.5},
                        {&IMedalis::HeatCapP, "Pq", 5.0, 0.5}};
  for (const Case& c : cases) {
    double v = 42.0;
    String reply;
    (m->*c.method)(String(c.spec).get(), c.v1, c.v2, &v, reply.out());
    EXPECT_NE(reply.ansi(), "No errors") << c.spec << " " << c.v2;
    EXPECT_NE(reply.ansi().find("R410A"), std::string::npos) << reply.ansi();
    EXPECT_EQ(v, 42.0) << c.spec;
  }
}
}  // namespace
}  // namespace medalis
