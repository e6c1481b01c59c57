// examples/absorption-chiller: a single-effect lithium bromide-water
// chiller through the engine program, its balances from the export file
// and its COP against an independent calculation.
//
// The independent calculation takes the states the data set fixes, the
// solution's from Patek and Klomfar's formulation (tests/libr_patek_klomfar.h)
// and the pure water's from IAPWS-IF97:
//
//   weak solution leaving the absorber     w = 0.56, 35 C
//   generator outlet                       90 C at 0.074 bar: water vapour at
//                                          90 C over the liquid in equilibrium
//   strong solution leaving the SHX        w_s, 55 C
//   condensate                             0.074 bar, 38 C
//   vapour leaving the evaporator          0.0087 bar, 6 C
//   chilled water                          10 kg/s, 2 bar, 12 -> 7 C
//
//   m_v = Q_e / (h_vap,evap - h_cond)      refrigerant
//   m_w = m_v / (1 - w / w_s)              weak solution, m_s = m_w - m_v
//   h2  = h1 + v dp / eta + (m_s / m_w) (h5 - h6)   weak solution leaving the SHX
//   Q_g = m_v h_vap(90 C) + m_s h5 - m_w h2         generator
//   COP = Q_e / Q_g
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/water_if97/region1.h"
#include "engine/water_if97/region2.h"
#include "engine/water_if97/region4.h"
#include "tests/libr_patek_klomfar.h"
#include "tests/plant_listing.h"

namespace {

using corvane::end_to_end::last_numbers;
using corvane::end_to_end::PatekKlomfar;
using corvane::end_to_end::Plant;

constexpr double kW = 0.56, kKelvin = 273.15;
constexpr double kHigh = 0.0074, kLow = 0.00087;  // MPa
constexpr double kEtaPump = 0.8;

const PatekKlomfar& patek_klomfar() {
  static const PatekKlomfar f(FIXTURES_DIR "/libr/patek_klomfar_2006.csv");
  return f;
}

// The cycle by the independent formulation, kW, kg/s, kJ/kg.
struct Cycle {
  double Qe, mv, ws, dh_pump, Qg, cop;
};
Cycle independent_cycle() {
  const PatekKlomfar& pk = patek_klomfar();
  const double Tg = 90.0 + kKelvin;
  Cycle c{};
  c.Qe = 10.0 * (vorcalc::H1PT(0.2, 12.0 + kKelvin) - vorcalc::H1PT(0.2, 7.0 + kKelvin));
  c.mv = c.Qe / (vorcalc::H2PT(kLow, 6.0 + kKelvin) - vorcalc::H1PT(kHigh, 38.0 + kKelvin));
  c.ws = pk.mass_fraction(pk.equilibrium(Tg, kHigh * 1e6));
  const double mw = c.mv / (1.0 - kW / c.ws), ms = mw - c.mv;
  const double T1 = 35.0 + kKelvin, h5 = pk.h(Tg, c.ws), h6 = pk.h(55.0 + kKelvin, c.ws);
  c.dh_pump = pk.v(T1, kW) * (kHigh - kLow) * 1000.0 / kEtaPump;
  const double h2 = pk.h(T1, kW) + c.dh_pump + ms / mw * (h5 - h6);
  c.Qg = c.mv * vorcalc::H2PT(kHigh, Tg) + ms * h5 - mw * h2;
  c.cop = c.Qe / c.Qg;
  return c;
}

// A pipe of the export file: its ends, mass flow, start temperature and
// enthalpy, and LiBr mass fraction.
struct Pipe {
  int from = 0, to = 0;
  double m = 0.0, T = 0.0, h = 0.0, w = 0.0;
};

// The export's comma-separated words of a line.
std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  for (std::string f; std::getline(in, f, ',');) out.push_back(f);
  return out;
}

struct AbsorptionChiller : Plant {
  std::map<int, Pipe> solution;  // the LiBr-H2O pipes by number
  void SetUp() override {
    Plant::SetUp();
    copy_example("absorption-chiller");
    ASSERT_EQ(run("-s"), 0);
    // A pipe's record is two lines; the second ends in its medium's name,
    // three further words and the mass fraction.
    const std::vector<std::string> export_lines = lines("OUTFIL4");
    for (std::size_t k = 0; k + 1 < export_lines.size(); ++k) {
      const auto first = fields(export_lines[k]), second = fields(export_lines[k + 1]);
      if (first.size() < 18 || second.size() < 5 || second[second.size() - 5].find("LIBR-H2O") == std::string::npos)
        continue;
      solution[std::stoi(first[0])] = {std::stoi(first[1]), std::stoi(first[2]), std::stod(first[5]),
                                       std::stod(first[14]), std::stod(first[16]), std::stod(second.back())};
    }
  }
  // Heat transmitted in apparatus `start`, kW, from the listing's table of
  // heat-exchanging equipment.
  double heat(const std::string& start) const {
    const std::string row = row_after(" HEAT EXCHANGING EQUIPMENT", start);
    EXPECT_FALSE(row.empty()) << start;
    return row.empty() ? NAN : last_numbers(row.substr(0, row.find_last_of("0123456789") + 1), 3)[0];
  }
};

// The chiller's data set with its pipes 2 and 6 swapped in the pipe table,
// or not, and MEDNR1 of the solution heat exchanger 9 as given (0: not
// given); the exit status, the pipe table's rows in order of their pipe
// numbers.
struct ExchangerSides : Plant {
  int run_with(bool swapped, int mednr1) {
    start_over_with("absorption-chiller");
    std::string data = text("INFILE1");
    if (swapped) {
      const std::string two = " 2 9 1 1 1\n", six = " 6 9 10 21 1\n";
      const std::size_t a = data.find(two), b = data.find(six);
      EXPECT_TRUE(a != std::string::npos && b != std::string::npos && a < b);
      data.replace(b, six.size(), two).replace(a, two.size(), six);
    }
    if (mednr1 != 0) data.replace(data.find("APNAME='SOLUTION HX',"), 21, "APNAME='SOLUTION HX', MEDNR1=" +
                                                                          std::to_string(mednr1) + ",");
    write("INFILE1", data);
    return run("-s");
  }
  std::vector<std::string> pipe_rows() const {
    std::vector<std::string> rows;
    for (const std::string& l : lines("OUTFIL1")) {
      std::istringstream head(l.substr(0, l.find('|')));
      if (int no = 0; l.find('|') != std::string::npos && head >> no) rows.push_back(l);
    }
    std::ranges::sort(rows, {}, [](const std::string& r) { return std::stoi(r); });
    return rows;
  }
};

// The solution heat exchanger's sides lie in one cycle: its side 1 is the
// pipes of MEDNR1's link code, whatever the order of the pipe table, and
// its TOUT2 fixes the same outlet (the hot water 6.8195 kg/s either way). A
// MEDNR1 that names neither side (3: neither a cycle nor a link code of its
// pipes) is refused by name, in either order.
TEST_F(ExchangerSides, ASideIsFoundFromTheDataSetNotFromThePipeOrder) {
  ASSERT_EQ(run_with(false, 0), 0);
  const std::vector<std::string> as_given = pipe_rows();
  ASSERT_EQ(as_given.size(), 20u);
  EXPECT_NE(as_given[12].find("   13  WATERSTM   |       6.8195 "), std::string::npos) << as_given[12];
  ASSERT_EQ(run_with(true, 0), 0);
  EXPECT_EQ(pipe_rows(), as_given);
  for (const bool swapped : {false, true}) {
    SCOPED_TRACE(swapped);
    EXPECT_EQ(run_with(swapped, 3), 1);
    EXPECT_EQ(errors(), std::vector<std::string>{
                            " 2.07 ERROR ---> APPARATUS NUMBER   9: MEDNR1 =  3 NAMES NEITHER OF ITS SIDES."});
  }
}

TEST_F(AbsorptionChiller, RunsToTheEnd) {
  EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
  // The drum's liquid has no fraction of its own before the first
  // iteration; that warning is the only message.
  for (const std::string& l : errors()) EXPECT_NE(l.find("WARNING 2 IN"), std::string::npos) << l;
  // Nor does the package refuse a state on the way.
  for (const std::string& l : lines("OUTFIL3")) EXPECT_EQ(l.find("Warning:"), std::string::npos) << l;
  EXPECT_EQ(solution.size(), 12u);
}

// LiBr and water balance over every apparatus of the solution cycle, to
// the export's eight digits.
TEST_F(AbsorptionChiller, LithiumBromideAndWaterBalance) {
  std::map<int, double> libr, water, scale;
  for (const auto& [no, p] : solution) {
    for (const auto& [apparatus, sign] : {std::pair{p.to, 1.0}, std::pair{p.from, -1.0}}) {
      libr[apparatus] += sign * p.m * p.w;
      water[apparatus] += sign * p.m * (1.0 - p.w);
      scale[apparatus] = std::max(scale[apparatus], p.m);
    }
  }
  EXPECT_EQ(libr.size(), 10u);
  for (const auto& [apparatus, s] : scale) {
    SCOPED_TRACE(apparatus);
    EXPECT_NEAR(libr[apparatus], 0.0, 2e-8 * s);
    EXPECT_NEAR(water[apparatus], 0.0, 2e-8 * s);
  }
  // The vapour and the condensate are pure water; the drum's liquid
  // carries all the LiBr.
  for (int no : {4, 8, 9, 10}) EXPECT_EQ(solution[no].w, 0.0) << no;
  EXPECT_NEAR(solution[5].m * solution[5].w, solution[3].m * kW, 1e-7);
}

// The formulation as read meets figures computed from the paper's
// equations elsewhere: the vapour pressure and density of a 50 % solution
// at 30 C (tests of the engine's package) and 50 C (3.486 kPa, an
// implementation's documented check), and an enthalpy rise.
TEST(PatekKlomfarFormulation, MeetsFiguresComputedFromThePaper) {
  const PatekKlomfar& pk = patek_klomfar();
  ASSERT_TRUE(pk.complete());
  const double x = pk.mole_fraction(0.5);
  // Those figures took the water terms from other water formulations:
  // they agree within 3e-4 in pressure and 2e-5 in density.
  EXPECT_NEAR(pk.pressure(303.15, x), 1133.4, 0.3);
  EXPECT_NEAR(pk.pressure(323.15, x), 3486.0, 1.0);
  EXPECT_NEAR(pk.density(303.15, x) * pk.molar_mass(x), 1530.28, 0.03);
  EXPECT_NEAR(pk.enthalpy(373.15, x) - pk.enthalpy(303.15, x), 4636.02, 0.01);
  // Without LiBr: pure water's saturation line and saturated liquid of
  // IAPWS-IF97, which the paper's short fits of water meet within 1e-4 and
  // 0.15 kJ/kg.
  for (const double T : {308.15, 363.15}) {
    SCOPED_TRACE(T);
    EXPECT_NEAR(pk.pressure(T, 0.0) / 1e6, vorcalc::PS4T(T), 1e-4 * vorcalc::PS4T(T));
    EXPECT_NEAR(pk.h(T, 0.0), vorcalc::H1PT(vorcalc::PS4T(T), T), 0.15);
  }
}

// The drum parts the generator's two-phase outlet into water vapour and
// the liquid in equilibrium at one temperature; the vapour is superheated
// 50 K above water's saturation at the high pressure. The engine's package
// and the independent formulation differ by up to 3 % in vapour pressure,
// which is 0.004 in the equilibrium fraction here.
TEST_F(AbsorptionChiller, DrumGivesOffItsVapourAtTheSolutionsTemperature) {
  EXPECT_NEAR(solution[4].T, solution[5].T, 0.01);
  EXPECT_NEAR(solution[4].T, solution[3].T, 0.01);
  EXPECT_GT(solution[4].T, vorcalc::TS4P(kHigh) - kKelvin + 49.0);
  EXPECT_NEAR(solution[4].h, vorcalc::H2PT(kHigh, solution[4].T + kKelvin), 1.0);
  EXPECT_NEAR(solution[5].w, independent_cycle().ws, 0.005);
}

// The pump raises the weak solution's enthalpy by v dp / eta.
TEST_F(AbsorptionChiller, PumpTakesPower) {
  const double dh = solution[1].h - solution[12].h;
  EXPECT_GT(dh, 0.0);
  EXPECT_NEAR(dh, independent_cycle().dh_pump, 0.02 * independent_cycle().dh_pump);
}

// The cycle's duties and its COP, by the listing's table of heat-exchanging
// equipment: evaporator duty over generator duty plus pump power. The
// solution flows hang on the strong fraction (the weak flow on
// 1 / (1 - w / w_s), 6 % for its 0.004); the balances above check them.
TEST_F(AbsorptionChiller, CoefficientOfPerformance) {
  const Cycle c = independent_cycle();
  const double evaporator = heat("    5    EVAPORATOR"), generator = heat("    1    GENERATOR");
  const double pump = solution[1].m * (solution[1].h - solution[12].h) / kEtaPump;
  const double cop = evaporator / (generator + pump);
  EXPECT_NEAR(cop, c.cop, 0.005 * c.cop);
  EXPECT_NEAR(evaporator, c.Qe, 0.001 * c.Qe);
  EXPECT_NEAR(generator, c.Qg, 0.005 * c.Qg);
  EXPECT_NEAR(solution[4].m, c.mv, 1e-3 * c.mv);
  // Heat in and out: generator and evaporator against condenser and
  // absorber, within what the pump adds.
  const double rejected = heat("    3    CONDENSER") + heat("    7    ABSORB COOL");
  EXPECT_NEAR(generator + evaporator, rejected, 1e-3 * rejected);
}

}  // namespace

// With the exergy evaluation (a valid &ENVIRN) the chiller's hot, cooling
// and chilled water bring 308.97 kW of exergy in (the listing's exergy
// flows of pipes 13, 15, 17 and 19: 293.93 + 0.53 + 1.30 + 13.22 kW, and
// the pump's 0.01 kW besides), and every loss is a share of that.
struct AbsorptionChillerExergy : Plant {
  void SetUp() override {
    Plant::SetUp();
    copy_example("absorption-chiller");
    std::string data = text("INFILE1");
    const std::size_t end = data.find(" @ EOF DS");
    ASSERT_NE(end, std::string::npos);
    data.insert(end, " &ENVIRN DEFAUL='ENV1', HEAVAL=1 &END\n");
    write("INFILE1", data);
    ASSERT_EQ(run("-s"), 0);
  }
  // The cells between the bars of the first listing row that holds `start`.
  std::vector<std::string> cells(const std::string& start) const {
    std::vector<std::string> out;
    for (const std::string& l : lines("OUTFIL1")) {
      if (l.find(start) == std::string::npos) continue;
      for (std::size_t from = l.find('|'), to; (to = l.find('|', from + 1)) != std::string::npos; from = to)
        out.push_back(l.substr(from + 1, to - from - 1));
      break;
    }
    return out;
  }
};

TEST_F(AbsorptionChillerExergy, LossSharesAreOfTheExergyBroughtIn) {
  EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
  const std::string listing = text("OUTFIL1");
  EXPECT_EQ(listing.find("****"), std::string::npos);
  // 7.67 / 308.97 = 2.48 %.
  EXPECT_NE(listing.find("|   3  CONDENSER       4      |          7.67 |          0.00 |          7.67 |     2.48     |"),
            std::string::npos);
}

// The evaporator works below the surroundings' temperature: the chilled
// water gains exergy as it is cooled, and the refrigerant gives exergy up as
// it is heated. Its practical efficiency is what the water gains over what
// the refrigerant gives, both read from the listing's exergy flows.
TEST_F(AbsorptionChillerExergy, AnEvaporatorDeliversTheExergyTheChilledWaterGains) {
  // Exergy flow, kW, at the start (inlet row) and end (the row below) of
  // every pipe.
  std::map<int, std::array<double, 2>> flow;
  int pipe = 0;
  bool table = false;
  for (const std::string& l : lines("OUTFIL1")) {
    if (l.starts_with(" ENERGY AND EXERGY FLOWS FOR ALL PIPES")) table = true;
    if (l.find("ENVIRONMENTAL CONDITIONS") != std::string::npos) table = false;
    const std::size_t bar1 = l.find('|'), bar2 = bar1 == std::string::npos ? bar1 : l.find('|', bar1 + 1);
    if (!table || bar2 == std::string::npos) continue;
    std::istringstream head(l.substr(0, bar1)), exergy(l.substr(bar2 + 1));
    double e = 0.0;
    if (!(exergy >> e)) continue;
    if (int no = 0; head >> no)
      pipe = no, flow[pipe][0] = e;
    else
      flow[pipe][1] = e;
  }
  // Pipes 9 and 10 carry the refrigerant in and out, 19 and 20 the water.
  const double water_gain = flow[20][0] - flow[19][1], refrigerant_loss = flow[9][1] - flow[10][0];
  ASSERT_GT(water_gain, 0.0);
  ASSERT_GT(refrigerant_loss, water_gain);
  const std::vector<std::string> evaporator = cells("|   5  EVAPORATOR");
  ASSERT_GE(evaporator.size(), 6u);
  // Flows of two decimals: the quotient within 0.1 per cent.
  EXPECT_NEAR(std::stod(evaporator[5]), 100.0 * water_gain / refrigerant_loss, 0.1);
}

// Where streams of different mass fractions meet (the absorber) or part
// (the drum), no energy appears and the exergy lost is the entropy made,
// T0 (sum of m s out - sum of m s in), worked out here from the listing's
// pipe table: 0.48 kW in the absorber, none in the ideal drum.
TEST_F(AbsorptionChillerExergy, MixingAndPartingSolutionsMakeNoEnergyAndLoseTheEntropyMade) {
  // Mass flow and entropy of every pipe, from its start row in the pipe table.
  std::map<int, std::array<double, 2>> ms;
  bool table = false;
  for (const std::string& l : lines("OUTFIL1")) {
    if (l.starts_with(" DATA FOR ALL PIPES")) table = true;
    if (l.starts_with(" ENERGY AND EXERGY FLOWS")) table = false;
    const std::size_t bar1 = l.find('|'), bar2 = bar1 == std::string::npos ? bar1 : l.find('|', bar1 + 1);
    if (!table || bar2 == std::string::npos) continue;
    std::istringstream head(l.substr(0, bar1)), flows(l.substr(bar1 + 1)), state(l.substr(bar2 + 1));
    int no = 0;
    double m = 0.0, p = 0.0, T = 0.0, h = 0.0, s = 0.0;
    if (head >> no && flows >> m && state >> p >> T >> h >> s) ms[no] = {m, s};
  }
  const double T0 = 298.15;
  const auto entropy_made = [&](std::initializer_list<int> in, std::initializer_list<int> out) {
    double made = 0.0;
    for (const int k : out) made += ms[k][0] * ms[k][1];
    for (const int k : in) made -= ms[k][0] * ms[k][1];
    return T0 * made;
  };
  struct Case {
    const char* row;
    int no;
    double loss;
  };
  const Case cases[] = {
      {"|   6  ABSORBER", 6, entropy_made({7, 10}, {11})},
      {"|   2  DRUM", 2, entropy_made({3}, {4, 5})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const std::vector<std::string> row = cells(c.row);
    ASSERT_GE(row.size(), 3u);
    // Entropies of four decimals on flows of about 1 kg/s.
    EXPECT_NEAR(std::stod(row[1]), c.loss, 0.1);
    EXPECT_GT(std::stod(row[1]), -0.05);
    // Both definitions of total energy agree with the enthalpy flows.
    const std::vector<double> energy = energy_balance(c.no);
    ASSERT_EQ(energy.size(), 3u);
    EXPECT_EQ(energy[1], energy[0]);
    EXPECT_EQ(energy[2], energy[0]);
  }
}
