// examples/refrigeration-r134a (R134A of the property server's Zerla) and
// refrigeration-r410a (R410A of its Blendaro) through the engine program:
// the cycle that the export file's states of the refrigerant's loop make
// (1 kg/s) against independent evaluations of the same cycle, and its
// saturated states against published tables.
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/medalis/equations/equations.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"
#include "tests/plant_listing.h"

namespace {

namespace fs = std::filesystem;

using corvane::end_to_end::Plant;

// A pipe's record of the export file: pressure (bar), temperature (C),
// enthalpy (kJ/kg), specific volume (m3/kg, the volume flow of its 1 kg/s),
// quality (%) and mass flow (kg/s), at its start.
struct Exported {
  double p = 0, t = 0, h = 0, v = 0, q = 0, m = 0;
};

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  for (std::string f; std::getline(in, f, ',');) out.push_back(f);
  return out;
}

struct Case;

struct ServerRefrigerant : Plant, ::testing::WithParamInterface<const Case*> {
  // Runs the data set without a display, to a normal end that counted no
  // warning and no error.
  void run_to_a_clean_end() {
    ASSERT_EQ(run("", "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"), 0) << text("OUTFIL3");
    EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
    EXPECT_NE(text("stderr.txt").find("Success\nWarnings:   0  Errors:   0\n"), std::string::npos)
        << text("stderr.txt");
  }
  // The pipes' records: a line of 18 fields that starts with the pipe's
  // number and the apparatus it leaves (an apparatus's record names its
  // kind there), and the line after it.
  std::vector<Exported> exported() const {
    std::vector<Exported> out(1);
    const std::vector<std::string> l = lines("OUTFIL4");
    for (std::size_t i = 0; i + 1 < l.size(); ++i) {
      const std::vector<std::string> a = Fields(l[i]);
      if (a.size() != 18 || std::stoi(a[0]) != static_cast<int>(out.size()) ||
          a[1].find_first_not_of(" 0123456789") != std::string::npos)
        continue;
      const std::vector<std::string> b = Fields(l[i + 1]);
      if (b.size() < 3) continue;
      out.push_back({std::stod(a[9]), std::stod(a[14]), std::stod(a[16]), std::stod(a[7]) / std::stod(a[5]),
                     std::stod(b[b.size() - 3]), std::stod(a[5])});
    }
    return out;
  }
  // The fields of an apparatus's record in the export file, found by its
  // kind (the first of that kind): its number, kind, type code, then its
  // power (kW, negative when it takes power) and its other figures.
  std::vector<std::string> apparatus(const std::string& kind) const {
    for (const std::string& l : lines("OUTFIL4")) {
      const std::vector<std::string> a = Fields(l);
      if (a.size() > 3 && a[1].starts_with(kind)) return a;
    }
    ADD_FAILURE() << "no record of a " << kind;
    return {};
  }
  // The heat-temperature profile of each side of exchanger `no` in the
  // export, as the front end reads it, against the export's own pipe
  // states: a side's points run from its cold end (the heated side's
  // inlet, the heating side's outlet) to its warm end, each at that pipe's
  // state where it meets the exchanger (p, T, h within the export's
  // rounding), and between them heat, enthalpy and temperature never fall.
  void profiles_follow_the_pipes(int no, int heated_in, int heated_out, int heating_in, int heating_out) const {
    using namespace corvane::nerida;
    TCalculationResults results;
    ASSERT_TRUE(results.ReadFile(dir / "OUTFIL4"));
    const auto value = [&](int kind, int number, int code, int index) {
      const TAResult* r = results.Get(kind, number);
      r = r ? r->Get(code, index) : nullptr;
      return r && r->Type() == kFloatResult ? double(static_cast<const TFloatResult*>(r)->value()) : NAN;
    };
    const TAResult* app = results.Get(lookup::kApparatus, no);
    ASSERT_NE(app, nullptr) << no;
    // The state of pipe k where it leaves (index 0) or enters (1) an apparatus.
    const auto pipe = [&](int k, int index) {
      return std::vector<double>{value(lookup::kPipe, k, 303, index), value(lookup::kPipe, k, 304, index),
                                 value(lookup::kPipe, k, 305, index)};
    };
    const struct {
      int code;
      std::vector<double> cold, warm;
    } sides[] = {{420, pipe(heated_in, 1), pipe(heated_out, 0)}, {421, pipe(heating_out, 0), pipe(heating_in, 1)}};
    for (int side = 0; side < 2; ++side) {
      SCOPED_TRACE("exchanger " + std::to_string(no) + " side " + std::to_string(side + 1));
      const TAResult* count = app->Get(419, side);
      ASSERT_NE(count, nullptr);
      const int n = static_cast<const TIntResult*>(count)->value();
      ASSERT_GE(n, 2);
      const auto point = [&](int i, int what) { return value(lookup::kApparatus, no, sides[side].code, 4 * i + what); };
      for (int what = 1; what <= 3; ++what) {  // T, p, h against the pipe's T, p, h
        const int field = what == 1 ? 1 : what == 2 ? 0 : 2;
        const double tolerance = 5e-3 + 1e-6 * std::fabs(sides[side].cold[field]);
        EXPECT_NEAR(point(0, what), sides[side].cold[field], tolerance) << "cold end, field " << what;
        EXPECT_NEAR(point(n - 1, what), sides[side].warm[field], tolerance) << "warm end, field " << what;
      }
      EXPECT_EQ(point(0, 0), 0.0);
      for (int i = 1; i < n; ++i) {
        EXPECT_GE(point(i, 0), point(i - 1, 0)) << "heat at point " << i;
        EXPECT_GE(point(i, 3), point(i - 1, 3) - 1e-3) << "enthalpy at point " << i;
        EXPECT_GE(point(i, 1), point(i - 1, 1) - 5e-3) << "temperature at point " << i;
      }
    }
  }
};

using ServerRefrigerantRefused = Plant;
using ServerRefrigerantOwnEquations = ServerRefrigerant;
using ServerRefrigerantEstimated = ServerRefrigerant;
using ServerRefrigerantMixture = ServerRefrigerant;

struct Case {
  const char* example;
  // The cooling COP (evaporator duty over compressor power) and the
  // evaporator's and condenser's duties (kW for the 1 kg/s) of the same
  // cycle evaluated independently, with the tolerance (fraction).
  double cop, cop_tolerance, evaporator, condenser, duty_tolerance;
  // Published: the condensate's (pipe 6) temperature (C) at the plant's
  // high pressure, the evaporating refrigerant's (pipe 7) bubble
  // temperature at the low one, the band (K) above it that holds pipe 7
  // (a blend's glide), the tolerance (K); the condensate's specific volume
  // (m3/kg, 0: none).
  double condensing, evaporating, glide, tolerance, v_liquid;
};

// R134a: the cycle by Tillner-Roth and Baehr's equation (J. Phys. Chem.
// Ref. Data 23 (1994) 657) evaluated elsewhere, COP 4.3127; duties as the
// example kept them by the earlier MBWR equation (147.46 and 181.64 kW),
// which lies within 0.06 % of it. Saturation: Mechanical Engineers'
// Handbook, Vol. 4, Table 14 (saturated R134a, pressure table): 10 bar
// 39.41 C with vf 0.000871 m3/kg, 3 bar 0.59 C.
// R410A: the cycle by Lemmon and Jacobsen's mixture model of R32/R125
// evaluated elsewhere, COP 5.5607, duties 178.32 and 210.45 kW; Lemmon's
// pseudo-pure equation (Int. J. Thermophys. 24 (2003) 991) agrees with
// that model within 0.06 %. Its bubble pressures 1889.15 kPa at 30 C and
// 800.71 kPa at 0 C; the dew point at 0 C (798.08 kPa) lies 0.1 K from the
// bubble point.
const Case kCases[] = {
    {"refrigeration-r134a", 4.3127, 5e-4, 147.46, 181.64, 1e-3, 39.41, 0.59, 0.0, 0.2, 0.000871},
    {"refrigeration-r410a", 5.5607, 3e-3, 178.32, 210.45, 5e-3, 30.0, 0.0, 0.1, 0.02, 0.0},
};

TEST_P(ServerRefrigerant, LoopAgreesWithIndependentCyclesAndPublishedTables) {
  const Case& c = *GetParam();
  copy_example(c.example);
  ASSERT_EQ(run("-s"), 0);
  EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
  EXPECT_EQ(errors(), std::vector<std::string>{});
  EXPECT_EQ(text("OUTFIL3").find("Warning"), std::string::npos);

  const std::vector<Exported> pipes = exported();
  ASSERT_EQ(pipes.size(), 9u);
  // Compressor 5 <- 8, condenser 6 <- 5, valve 7 <- 6, evaporator 8 <- 7.
  const double evaporator = pipes[8].h - pipes[7].h, condenser = pipes[5].h - pipes[6].h;
  const double compressor = pipes[5].h - pipes[8].h;
  EXPECT_NEAR(evaporator / compressor, c.cop, c.cop_tolerance * c.cop);
  EXPECT_NEAR(evaporator, c.evaporator, c.duty_tolerance * c.evaporator);
  EXPECT_NEAR(condenser, c.condenser, c.duty_tolerance * c.condenser);

  EXPECT_EQ(pipes[6].q, 0.0);  // the condensate saturated
  EXPECT_GT(pipes[7].q, 0.0);  // the throttled refrigerant evaporating
  EXPECT_LT(pipes[7].q, 100.0);
  EXPECT_NEAR(pipes[6].t, c.condensing, c.tolerance);
  EXPECT_GE(pipes[7].t, c.evaporating - c.tolerance);
  EXPECT_LE(pipes[7].t, c.evaporating + c.glide + c.tolerance);
  if (c.v_liquid > 0) {
    EXPECT_NEAR(pipes[6].v, c.v_liquid, 0.01 * c.v_liquid);
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, ServerRefrigerant, ::testing::Values(&kCases[0], &kCases[1]),
                         [](const ::testing::TestParamInfo<const Case*>& info) {
                           return std::string(info.param->example).substr(std::string("refrigeration-").size());
                         });

// The refrigeration cycle with R114, whose equation (Platzer, Polt and
// Maurer, 1990) is published from 0 C up, and its evaporator outlet at -15 C
// and 0.596 bar (fixture r114-below-range): the throttled refrigerant, whose
// saturation at that pressure lies at -9.54 C, and the evaporator's outlet
// are outside the range. The server refuses them by name with the range's
// end, and the run fails instead of ending normally with a vapour's density
// for a liquid state.
TEST_F(ServerRefrigerantRefused, StateBelowTheEquationsRangeFailsTheRun) {
  for (const char* file : {"INFILE1", "INFILE3"})
    fs::copy_file(fs::path(FIXTURES_DIR) / "r114-below-range" / file, dir / file);
  fs::copy_file(fs::path(VORCALC_PROGRAM).parent_path() / "VANEGAS", dir / "INFILE2");
  EXPECT_EQ(run("-s"), 1);
  const std::string messages = text("OUTFIL3");
  EXPECT_NE(messages.find(" ERROR ---> THE FLUID-PROPERTY SERVER HAS NO "), std::string::npos) << messages;
  EXPECT_NE(messages.find("OF Zerla R114: P =     0.596"), std::string::npos) << messages;
  EXPECT_NE(messages.find("is below the range of \"R114\", computed from 0 C up"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Execution inhibited"), std::string::npos);
  EXPECT_EQ(messages.find("Calculation finished normally"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "OUTFIL4"));
}

// The value of `key` in the record of the apparatus of `type` ("TYPE=29, ").
void set_value(std::string& data, const std::string& type, const std::string& key, const std::string& value) {
  const std::size_t at = data.find(key, data.find(type)) + key.size();
  data.replace(at, data.find(',', at) - at, value);
}

// A condenser above the refrigerant's critical pressure (R134a 40.59 bar:
// Tillner-Roth and Baehr, J. Phys. Chem. Ref. Data 23 (1994) 657; R410A
// 49.01 bar: Lemmon 2003, above) has no saturated liquid to give. The
// server refuses the request, and the run fails with an error naming the
// fluid and the given pressure instead of taking the refused value as a
// state; it leaves no export. The valve brings the pressure back to that of
// the evaporator.
TEST_F(ServerRefrigerantRefused, NoStateAboveTheCriticalPressureFailsTheRun) {
  struct Case {
    const char* example;
    const char* pout;  // of the compressor
    const char* delp;  // of the valve
    const char* fluid;  // as the error names it, with the pressure
  };
  const Case cases[] = {
      {"refrigeration-r134a", "45.0", "42.0", "OF Zerla R134A: P =    45.000"},
      {"refrigeration-r134a", "200.0", "197.0", "OF Zerla R134A: P =   200.000"},
      {"refrigeration-r410a", "500.0", "492.0", "OF Blendaro R32, R125: P =   500.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fluid);
    SetUp();
    copy_example(c.example);
    std::string data = text("INFILE1");
    set_value(data, "TYPE=29", "POUT=", c.pout);
    set_value(data, "TYPE=14", "DELP=", c.delp);
    write("INFILE1", data);
    EXPECT_EQ(run("-s"), 1);
    const std::string messages = text("OUTFIL3");
    EXPECT_NE(messages.find(" ERROR ---> THE FLUID-PROPERTY SERVER HAS NO "), std::string::npos) << messages;
    EXPECT_NE(messages.find(c.fluid), std::string::npos) << messages;
    EXPECT_NE(messages.find("Execution inhibited"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "OUTFIL4"));
  }
}

// A pure fluid of RefProp takes its viscosity and thermal conductivity from
// the refrigerant library's corresponding-states model and every other
// property from its reference equation. R32's own MBWR equation, fitted to
// that reference equation, is in the library's tables, so nothing of it is
// approximated for want of coefficients and the run names nothing: no
// warning, for R32 of RefProp in two pipes, as for R134A of RefProp and R32
// of Zerla; the cycle (R32 condensing at 30 bar, near 49 C, and evaporating
// at 8 bar, near 0 C) ends normally.
TEST_F(ServerRefrigerantOwnEquations, NothingIsNamedForAFluidOnItsOwnEquations) {
  struct Case {
    const char* fluid;  // MODEL and SPECIE of pipes 5 and 7
    const char* pout;   // of the compressor
    const char* delp;   // of the valve
  };
  const Case cases[] = {
      {"MODEL='RefProp', SPECIE='R32'", "30.0", "22.0"},
      {"MODEL='RefProp', SPECIE='R134A'", "10.0", "7.0"},
      {"MODEL='Zerla', SPECIE='R32'", "30.0", "22.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fluid);
    SetUp();
    copy_example("refrigeration-r134a");
    std::string data = text("INFILE1");
    data.replace(data.find("MODEL='Zerla', SPECIE='R134A'"), 29, c.fluid);
    data.replace(data.find(" &PROFUN"), 0, std::string(" &MEDIUM PIPE=7, TYPE='FLUIDPR', ") + c.fluid + " &END\n");
    set_value(data, "TYPE=29", "POUT=", c.pout);
    set_value(data, "TYPE=14", "DELP=", c.delp);
    write("INFILE1", data);
    ASSERT_NO_FATAL_FAILURE(run_to_a_clean_end());
    EXPECT_EQ(text("OUTFIL3").find("WARNING"), std::string::npos) << text("OUTFIL3");
  }
}

// Ammonia in free mixtures with R22, R32 and R134A (equal mole shares, on
// the CSD equation with the estimated interaction parameter of each pair),
// as the working fluid of the R134A example's loop turned into a vapour
// cycle: compressed from 2 to 10 bar, cooled to 40 C by water, throttled
// back to 2 bar and heated to 45 C by warmer water (every state a vapour,
// 16 K and more above its dew point). Each run ends normally without a
// warning, its energy and entropy balances closed (the run's end checks
// them), the throttle keeps its enthalpy and cools the gas, and the loop
// agrees with the components' own reference equations mixed as ideal
// gases at their partial pressures: the heating's enthalpy rise at 2 bar
// within 1 %, the compressor's work (isentropic efficiency 0.75) within
// 2 % (at 10 bar the gases mix less ideally).
TEST_F(ServerRefrigerantMixture, AmmoniaMixturesRunAVapourCycle) {
  namespace hz = medalis::helmholtz;
  struct Case {
    const char* fluid;
    const hz::Equation& other;
  };
  const Case cases[] = {{"R22/NH3", hz::kR22}, {"R32/NH3", hz::kR32}, {"R134A/NH3", hz::kR134a}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fluid);
    SetUp();
    copy_example("refrigeration-r134a");
    std::string data = text("INFILE1");
    const auto swap = [&data](const std::string& from, const std::string& to) {
      data.replace(data.find(from), from.size(), to);
    };
    swap("MODEL='Zerla', SPECIE='R134A'", std::string("MODEL='freeBlendaro', SPECIE='") + c.fluid + "'");
    swap("NPRODF=1", "NPRODF=2");
    // The condenser becomes a gas cooler, an exchanger with its outlet given.
    swap("TYPE=4, DELP1=0.0, TOUT1=35.0, DELP2=0.0, SATCOD=0.0",
         "TYPE=12, DELP1=0.0, TOUT1=35.0, DELP2=0.0, TOUT2=40.0");
    swap(" 5 1 2 2 3\n", " 5 1 2 12 3\n");
    swap(" &PROFUN", " &PROFUN POWER=0.0, IPAPP=2 &END\n &PROFUN");
    swap("TYPE=14, DELP=7.0", "TYPE=14, DELP=8.0");
    swap("TOUT1=5.0, DELP2=0.0, TOUT2=7.0", "TOUT1=45.0, DELP2=0.0, TOUT2=50.0");
    swap("POUT=2.0, TOUT=25.0", "POUT=2.0, TOUT=10.0");
    swap("POUT=2.0, TOUT=12.0", "POUT=2.0, TOUT=60.0");
    write("INFILE1", data);
    ASSERT_NO_FATAL_FAILURE(run_to_a_clean_end());

    const std::vector<Exported> pipes = exported();
    ASSERT_EQ(pipes.size(), 9u);
    // Compressor 5 <- 8, gas cooler 6 <- 5, valve 7 <- 6, heater 8 <- 7.
    for (int k = 5; k <= 8; ++k) EXPECT_EQ(pipes[k].q, 100.0) << k;
    EXPECT_NEAR(pipes[6].t, 40.0, 0.01);
    EXPECT_NEAR(pipes[8].t, 45.0, 0.01);
    EXPECT_NEAR(pipes[7].h, pipes[6].h, 0.01);
    EXPECT_LT(pipes[7].t, pipes[6].t);

    // The reference: each component an ideal-gas share of the mixture at
    // its partial pressure, h and s per mole (J/mol, J/(mol K)).
    const hz::EquationOfState nh3(hz::kNH3), other(c.other);
    const double M = 0.5 * (c.other.M + hz::kNH3.M);  // g/mol
    const auto state = [&](double T, double p_kPa) {
      hz::Point sum;
      for (const hz::EquationOfState* e : {&other, &nh3}) {
        const hz::Point pt = e->point(T, e->vapour_density(T, 0.5 * p_kPa));
        sum.h += 0.5 * pt.h;
        sum.s += 0.5 * pt.s;
      }
      return sum;
    };
    const double T7 = pipes[7].t + 273.15, T8 = pipes[8].t + 273.15;
    const hz::Point in = state(T8, 200.0);
    const double rise = (in.h - state(T7, 200.0).h) / M;
    EXPECT_NEAR(pipes[8].h - pipes[7].h, rise, 0.01 * rise);
    double lo = T8, hi = T8 + 300;  // the isentropic outlet at 10 bar
    while (hi - lo > 1e-6) {
      const double T = 0.5 * (lo + hi);
      (state(T, 1000.0).s < in.s ? lo : hi) = T;
    }
    const double work = (state(lo, 1000.0).h - in.h) / M / 0.75;
    EXPECT_NEAR(pipes[5].h - pipes[8].h, work, 0.02 * work);
  }
}

// Free mixtures as the working fluid of the R134A example's refrigeration
// cycle, ammonia's with R22, R32 and R134A and two of fluorocarbons
// (R32/R125, R22/R134A): compressed to a pressure at which the mixture
// condenses above the cooling water's 35 C, condensed to its bubble
// point, throttled to 3 bar into its two phases and evaporated by the
// chilled water to the outlet temperature set, above the dew point
// (superheated) or inside the glide (two phases). Each run ends normally
// without a warning; the valve keeps the enthalpy; every apparatus's
// energy balance closes on the export's pipe records (the listing's pipe
// table to eight digits) within 0.01 % of its heat or power; each
// exchanger's heat-temperature profile runs between its pipes' states (a
// wet compressor outlet's condensation ran on to the dew point: R22/NH3
// evaporating to -21 C, 46.68 C and 504.36 kJ/kg against the pipe's 42.53
// C and 464.62). The two ends
// of a superheated cycle's refrigeration effect are held against the
// components' own reference equations mixed ideally (on the server's
// reference state): the vapour at 3 bar as ideal gases at their partial
// pressures within 1.5 % of the effect (unlike molecules attract otherwise
// than like ones: 0.1 to 1.2 % measured), the condensate as the ideal
// solution of the saturated liquids at its temperature, within 2 % for the
// fluorocarbons (0.1 and 1.5 % measured) and 10 % with ammonia (2.0 to 9.6
// % measured: the liquid's heat of mixing, which the CSD equation's
// estimated interaction parameter gives and the ideal solution leaves out).
TEST_F(ServerRefrigerantMixture, FreeMixturesRunTheRefrigerationCycle) {
  namespace hz = medalis::helmholtz;
  struct Case {
    const char* fluid;
    double share;  // the first component's mole fraction
    const hz::Equation &first, &second;
    double high;      // bar
    double outlet;    // the evaporator's outlet, C
    bool superheated;
    // The tolerances (shares of the refrigeration effect) of the
    // superheated vapour's and the condensate's enthalpies against the
    // ideal mixture's.
    double vapour, liquid;
  };
  const Case cases[] = {{"R22/NH3", 0.7, hz::kR22, hz::kNH3, 20.0, 7.0, true, 0.015, 0.1},
                        {"R22/NH3", 0.7, hz::kR22, hz::kNH3, 20.0, -21.0, false, 0, 0},
                        {"R32/NH3", 0.5, hz::kR32, hz::kNH3, 22.0, 7.0, true, 0.015, 0.1},
                        {"R32/NH3", 0.5, hz::kR32, hz::kNH3, 22.0, -21.0, false, 0, 0},
                        {"R134A/NH3", 0.5, hz::kR134a, hz::kNH3, 18.0, 7.0, true, 0.015, 0.1},
                        {"R134A/NH3", 0.5, hz::kR134a, hz::kNH3, 18.0, -14.0, false, 0, 0},
                        {"R32/R125", 0.5, hz::kR32, hz::kR125, 30.0, 7.0, true, 0.015, 0.02},
                        {"R22/R134A", 0.5, hz::kR22, hz::kR134a, 20.0, 7.0, true, 0.015, 0.02}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fluid) + " to " + std::to_string(c.outlet) + " C");
    SetUp();
    copy_example("refrigeration-r134a");
    std::string data = text("INFILE1");
    const auto swap = [&data](const std::string& from, const std::string& to) {
      data.replace(data.find(from), from.size(), to);
    };
    swap("MODEL='Zerla', SPECIE='R134A'", std::string("MODEL='freeBlendaro', SPECIE='") + c.fluid +
                                              "', MOLFR=" + std::to_string(c.share) + "," +
                                              std::to_string(1 - c.share));
    swap("POUT=10.0, ETHAI", "POUT=" + std::to_string(c.high) + ", ETHAI");
    swap("DELP=7.0", "DELP=" + std::to_string(c.high - 3.0));
    swap("TOUT1=5.0, DELP2=0.0, TOUT2=7.0", "TOUT1=" + std::to_string(c.outlet) + ", DELP2=0.0, TOUT2=7.0");
    write("INFILE1", data);
    ASSERT_NO_FATAL_FAILURE(run_to_a_clean_end());

    const std::vector<Exported> pipes = exported();
    ASSERT_EQ(pipes.size(), 9u);
    // Compressor 5 <- 8, condenser 6 <- 5 (water 2 <- 1), valve 7 <- 6,
    // evaporator 8 <- 7 (water 4 <- 3).
    EXPECT_EQ(pipes[6].q, 0.0);
    EXPECT_GT(pipes[7].q, 0.0);
    EXPECT_LT(pipes[7].q, 100.0);
    EXPECT_NEAR(pipes[8].p, 3.0, 1e-9);
    EXPECT_NEAR(pipes[8].t, c.outlet, 1e-6);
    if (c.superheated) {
      EXPECT_EQ(pipes[8].q, 100.0);
    } else {
      EXPECT_GT(pipes[8].q, pipes[7].q);
      EXPECT_LT(pipes[8].q, 100.0);
    }
    const auto heat = [&pipes](int in, int out) { return pipes[in].m * (pipes[in].h - pipes[out].h); };
    EXPECT_NEAR(pipes[7].h, pipes[6].h, 1e-4 * (pipes[8].h - pipes[7].h));
    EXPECT_NEAR(heat(5, 6), heat(2, 1), 1e-4 * heat(5, 6));
    EXPECT_NEAR(heat(8, 7), heat(3, 4), 1e-4 * heat(8, 7));
    EXPECT_NEAR(heat(5, 8), -std::stod(apparatus("COMPRESSOR").at(3)), 1e-4 * heat(5, 8));
    // The condenser heats the cooling water (1 to 2) with the refrigerant
    // (5 to 6), the evaporator the refrigerant (7 to 8) with the chilled
    // water (3 to 4).
    profiles_follow_the_pipes(2, 1, 2, 5, 6);
    profiles_follow_the_pipes(4, 7, 8, 3, 4);
    if (!c.superheated) continue;

    // The reference, per mole of the mixture (J/mol): the vapour as ideal
    // gases at their partial pressures, the condensate as the ideal
    // solution of the saturated liquids at its temperature.
    const hz::EquationOfState first(c.first), second(c.second);
    const double x[] = {c.share, 1 - c.share};
    const hz::EquationOfState* eos[] = {&first, &second};
    double vapour = 0, liquid = 0, M = 0;
    for (int i = 0; i < 2; ++i) {
      const double T = pipes[8].t + 273.15, p = 100.0 * pipes[8].p * x[i];  // kPa
      vapour += x[i] * eos[i]->point(T, eos[i]->vapour_density(T, p)).h;
      hz::Saturation sat;
      ASSERT_TRUE(eos[i]->saturation_t(pipes[6].t + 273.15, sat));
      liquid += x[i] * sat.liquid.h;
      M += x[i] * eos[i]->equation().M;
    }
    const double effect = pipes[8].h - pipes[7].h;
    EXPECT_NEAR(pipes[8].h, vapour / M, c.vapour * effect);
    EXPECT_NEAR(pipes[6].h, liquid / M, c.liquid * effect);
  }
}

// The seven fluids whose records are estimated from their critical
// constants, each as RefProp's fluid of the R134A cycle (pipes 5 to 8; the
// property server computes them by corresponding states on R134A), its
// compressor and valve set to condense at 46 C and evaporate at -3 C by
// the estimated vapour pressure (tools/refmix-estimate). Each run ends
// normally, with its energy and entropy balances closed (the run's end
// checks them), the throttle keeps its enthalpy, the temperatures come out
// within 1 K of the estimate's, and the run names the approximation once
// in a counted warning, though two pipes are given the fluid.
TEST_F(ServerRefrigerantEstimated, EachRunsACycleAndIsNamedOnce) {
  struct Case {
    const char* fluid;
    const char* pout;  // bar: the estimate's vapour pressure at 46 C
    const char* delp;  // bar: down to its vapour pressure at -3 C
  };
  const Case cases[] = {{"R13B1", "26.1", "18.4"}, {"R123A", "1.74", "1.48"}, {"R134", "9.46", "7.44"},
                        {"R143", "4.24", "3.48"},  {"R245CB", "8.24", "6.43"}, {"E134", "4.18", "3.5"},
                        {"E245", "1.84", "1.59"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fluid);
    SetUp();
    copy_example("refrigeration-r134a");
    const std::string fluid = std::string("MODEL='RefProp', SPECIE='") + c.fluid + "'";
    std::string data = text("INFILE1");
    data.replace(data.find("MODEL='Zerla', SPECIE='R134A'"), 29, fluid);
    data.replace(data.find(" &PROFUN"), 0, " &MEDIUM PIPE=7, TYPE='FLUIDPR', " + fluid + " &END\n");
    set_value(data, "TYPE=29", "POUT=", c.pout);
    set_value(data, "TYPE=14", "DELP=", c.delp);
    write("INFILE1", data);
    ASSERT_EQ(run("", "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"), 0) << text("OUTFIL3");
    EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
    EXPECT_NE(text("stderr.txt").find("Success\nWarnings:   1  Errors:   0\n"), std::string::npos)
        << text("stderr.txt");
    const std::vector<std::string> l = lines("OUTFIL3");
    const auto at = std::ranges::find_if(l, [](const std::string& s) { return s.find("WARNING") != s.npos; });
    ASSERT_NE(at, l.end());
    EXPECT_EQ(std::vector<std::string>(at, at + 5),
              (std::vector<std::string>{
                  " 1.48 WARNING ---> NAMELIST &MEDIUM: PIPE =    5",
                  "                 FLUID " + std::string(c.fluid) +
                      " OF RefProp: ITS PROPERTIES ARE APPROXIMATED FROM ITS CRITICAL CONSTANTS AND NORMAL BOILING "
                      "POINT,",
                  "                 NO MEASURED OR PUBLISHED DATA OF IT BEING AT HAND; ON FLUIDS WITH REFERENCE "
                  "EQUATIONS THE STATES SO COMPUTED",
                  "                 KEPT WITHIN 16.0 % IN VAPOUR PRESSURE, 9.6 % IN LIQUID DENSITY, 16.1 % IN VAPOUR "
                  "DENSITY, 5.6 % IN ENTHALPY OF VAPORISATION",
                  "                 AND 12.5 % IN IDEAL-GAS HEAT CAPACITY FROM 0.5 TO 0.9 TC"}));

    const std::vector<Exported> pipes = exported();
    ASSERT_EQ(pipes.size(), 9u);
    EXPECT_NEAR(pipes[7].h, pipes[6].h, 0.01);  // the valve throttles
    EXPECT_EQ(pipes[6].q, 0.0);                 // the condensate saturated
    EXPECT_GT(pipes[7].q, 0.0);                 // the throttled fluid evaporating
    EXPECT_LT(pipes[7].q, 100.0);
    EXPECT_NEAR(pipes[6].t, 46.0, 1.0);
    EXPECT_NEAR(pipes[7].t, -3.0, 1.0);
  }
}

// R13B1 of RefProp near its critical point and as plain superheated gas,
// and R143 a few kelvin below its critical temperature, where the server's
// search once closed on a numerical step of the fluid's enthalpy (0.06 to
// 0.34 kJ/kmol, its densities converged only to 1e-4 of the pressure) and
// took it for the fluid boiling: the R134A cycle condensing at 35 C (0.906
// Tc; the estimate's vapour pressure 20.545 bar; the cooling water leaves
// at 30 C) and evaporating at -3 C, and a valve throttling each gas to 4.5 bar. Each run ends normally, the
// valve keeps the enthalpy, the throttled gas stays superheated and cools.
TEST_F(ServerRefrigerantEstimated, NearCriticalAndSuperheatedStatesAreFound) {
  SetUp();
  copy_example("refrigeration-r134a");
  std::string data = text("INFILE1");
  const std::string fluid = "MODEL='RefProp', SPECIE='R13B1'";
  data.replace(data.find("MODEL='Zerla', SPECIE='R134A'"), 29, fluid);
  set_value(data, "TYPE=29", "POUT=", "20.545");
  set_value(data, "TYPE=14", "DELP=", "12.845");
  set_value(data, "TYPE=4", "TOUT1=", "30.0");
  write("INFILE1", data);
  ASSERT_EQ(run("", "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"), 0) << text("OUTFIL3");
  EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
  std::vector<Exported> pipes = exported();
  ASSERT_EQ(pipes.size(), 9u);
  EXPECT_NEAR(pipes[7].h, pipes[6].h, 0.01);
  EXPECT_EQ(pipes[6].q, 0.0);
  EXPECT_GT(pipes[7].q, 0.0);
  EXPECT_LT(pipes[7].q, 100.0);

  struct Case {
    const char* fluid;
    const char* tout;  // C, at 5 bar
  };
  for (const Case& c : {Case{"R13B1", "60.0"}, Case{"R143", "150.0"}}) {
    SCOPED_TRACE(c.fluid);
    SetUp();
    copy_example("potassium-throttle");
    write("INFILE1", std::string(c.fluid) + " throttled from 5 bar to 4.5 bar\n"
                     " &CYCLE NAPP=3, NLIN=2, IF=97 &END\n &SYSTEM SYSTYP='OPEN' &END\n"
                     " &APDATA NO=1, TYPE=10, POUT=5.0, TOUT=" + c.tout + " &END\n"
                     " &APDATA NO=2, TYPE=14, DELP=0.5, RMASS=1.0 &END\n &APDATA NO=3, TYPE=10 &END\n"
                     " 1 1 2 1 1\n 2 2 3 1 1\n"
                     " &MEDIUM PIPE=1, TYPE='FLUIDPR', MODEL='RefProp', SPECIE='" + c.fluid + "' &END\n @ EOF DS\n");
    ASSERT_EQ(run("", "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"), 0) << text("OUTFIL3");
    EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
    pipes = exported();
    ASSERT_EQ(pipes.size(), 3u);
    EXPECT_NEAR(pipes[1].p, 5.0, 1e-9);
    EXPECT_NEAR(pipes[2].p, 4.5, 1e-9);
    EXPECT_NEAR(pipes[2].h, pipes[1].h, 0.01);
    EXPECT_LT(pipes[2].t, pipes[1].t);
    EXPECT_EQ(pipes[2].q, 100.0);
  }
}

}  // namespace
