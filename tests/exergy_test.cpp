// The exergy examples through the engine program, their listings checked
// against hand calculations; their exergy tables are kept byte for byte by
// the golden test. examples/steam-plant-exergy: the steam plant with the
// first predefined environment (25 deg C, 1.01325 bar) and the fuel exergy
// of boiler and reheater.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"
#include "shared/formats/messages.h"
#include "tests/plant_listing.h"

namespace {

using corvane::end_to_end::Plant;

// The words of a line with the table rules '|' taken out.
std::vector<std::string> words(std::string line) {
  for (char& c : line)
    if (c == '|') c = ' ';
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The exergy tables of an example's listing.
struct ExergyListing : Plant {
  // The first row of pipe `no` in the pipe table: h, s and exergy at its
  // start.
  std::vector<double> pipe_state(int no) const {
    bool table = false;
    for (const std::string& l : lines("OUTFIL1")) {
      if (l.starts_with(" DATA FOR ALL PIPES")) table = true;
      if (!table) continue;
      const auto w = words(l);
      if (w.size() >= 11 && w[0] == std::to_string(no) && w[1] == "WATERSTM")
        return {std::stod(w[7]), std::stod(w[8]), std::stod(w[9])};
    }
    ADD_FAILURE() << "no row of pipe " << no;
    return {NAN, NAN, NAN};
  }
  // Total exergy flow (kW) of pipe `no` at its start (j = 1) or its end
  // (j = 2), and its chemical part, from the exergy flows.
  std::vector<double> exergy_flow(int no, int j = 1) const {
    bool flows = false, next = false;
    for (const std::string& l : lines("OUTFIL1")) {
      if (l.starts_with(" ENERGY AND EXERGY FLOWS FOR ALL PIPES")) flows = true;
      const auto w = words(l);
      if (flows && next && w.size() == 4) return {std::stod(w[2]), NAN};
      next = flows && w.size() == 8 && w[0] == std::to_string(no);
      if (next && j == 1) return {std::stod(w[5]), std::stod(w[7])};
    }
    ADD_FAILURE() << "no row of pipe " << no;
    return {NAN, NAN};
  }
  // The rows of the apparatus exergy table by apparatus number: TOT, W,
  // LOSS, and the texts of efficiencies 1 and 2; the pipes' rows (TOT,
  // LOSS) under `pipe_rows`, the environment section's under `environment`.
  std::map<int, std::vector<double>> apparatus, environment, pipe_rows;
  // An apparatus's TOT from its pipes' states, sum m h - T0 sum m s, the
  // row under its own; where the listing prints none the two agree to
  // 1e-6 of the whole and this is its TOT.
  std::map<int, double> from_states;
  // The apparatus whose balance from the states the listing prints, marked
  // "1)", under its row.
  std::set<int> balance_rows;
  std::map<int, std::vector<std::string>> efficiencies;
  // The share column's text of every row of the apparatus, pipes and
  // environment section, and of the totals. A figure the listing gives as
  // "-" reads NaN.
  std::map<int, std::string> apparatus_share, pipe_share, environment_share;
  std::string total_share;
  std::vector<double> total;
  std::vector<std::string> table;
  // The line under the table: the whole the shares are of, kW.
  double whole = NAN;
  void read_exergy_table() {
    apparatus.clear(), environment.clear(), pipe_rows.clear(), from_states.clear(), efficiencies.clear();
    balance_rows.clear();
    apparatus_share.clear(), pipe_share.clear(), environment_share.clear(), total_share.clear();
    total.clear(), table.clear();
    whole = NAN;
    for (const std::string& l : lines("OUTFIL1"))
      if (const std::size_t at = l.find(" is a share of "); at != std::string::npos) {
        const auto w = words(l.substr(l.find('=', at) + 1));
        whole = w[0] == "-" ? NAN : std::stod(w[0]);
      }
    bool in_table = false, env = false;
    int last = 0;  // the apparatus whose row came last
    for (const std::string& l : lines("OUTFIL1")) {
      if (l.find("TRANSMITTED EXERGY, EXERGY LOSSES AND EXERGY EFFICIENCIES") != std::string::npos) in_table = true;
      if (!in_table) continue;
      table.push_back(l);
      if (l.find("MEDIUM TO/FROM ENVIRONMENT") != std::string::npos) env = true;
      // The columns between the rules: number, name and type | TOT | W |
      // LOSS | ...; a name may hold a blank.
      std::vector<std::string> cells;
      for (std::size_t from = l.find('|'); from != std::string::npos;) {
        const std::size_t to = l.find('|', from + 1);
        if (to == std::string::npos) break;
        cells.push_back(l.substr(from + 1, to - from - 1));
        from = to;
      }
      if (cells.size() < 4) continue;
      const auto head = words(cells[0]);
      const auto number = [&](std::size_t c) {
        const auto w = words(cells[c]);
        return w.empty() || w[0] == "-" ? NAN : std::stod(w[0]);
      };
      const std::string share = cells.size() >= 5 && !words(cells[4]).empty() ? words(cells[4])[0] : "";
      if (head.size() == 1 && head[0] == "TOTAL:") {
        total = {number(1), number(2), number(3)};
        total_share = share;
        break;
      }
      if (head.empty() && last != 0) from_states[last] = number(1), balance_rows.insert(last);
      last = 0;
      if (head.size() == 2 && head[1] == "PIPE") {
        pipe_rows[std::stoi(head[0])] = {number(1), number(3)};
        pipe_share[std::stoi(head[0])] = share;
      }
      if (head.size() < 3 || !std::isdigit(static_cast<unsigned char>(head[0][0]))) continue;
      (env ? environment : apparatus)[std::stoi(head[0])] = {number(1), number(2), number(3)};
      if (!env) last = std::stoi(head[0]), from_states[last] = number(1);
      (env ? environment_share : apparatus_share)[std::stoi(head[0])] = share;
      if (!env && cells.size() >= 7) efficiencies[std::stoi(head[0])] = {words(cells[5])[0], words(cells[6])[0]};
    }
  }
};

struct SteamPlantExergy : ExergyListing {
  void SetUp() override {
    ExergyListing::SetUp();
    copy_example("steam-plant-exergy");
    ASSERT_EQ(run("-s"), 0);
  }
};

TEST_F(SteamPlantExergy, PipeExergiesFollowFromTheStates) {
  // Water at the environment state, 25 deg C and 0.101325 MPa, from the
  // IAPWS-IF97 tables: h0 = 104.93 kJ/kg, s0 = 0.3672 kJ/(kg K); T0 =
  // 298.15 K. Live steam (pipe 3) at 10 MPa and 500 deg C: h = 3375.1,
  // s = 6.5995, so e = (3375.1 - 104.93) - 298.15 (6.5995 - 0.3672)
  // = 1412.0 kJ/kg.
  //
  //  pipe | what                      | check
  //  -----+---------------------------+------------------------------------
  //    3  | live steam                | h, s as the tables; e = 1412.0
  //    1  | cooling water, 2 bar 20 C | e = h - h0 - T0 (s - s0) from its row
  //    4  | bleed to the HP heater    | the same from its row
  //    9  | exhaust to the condenser  | the same from its row
  const double h0 = 104.93, s0 = 0.3672, T0 = 298.15;
  const auto live = pipe_state(3);
  EXPECT_NEAR(live[0], 3375.1, 0.5);
  EXPECT_NEAR(live[1], 6.5995, 0.001);
  EXPECT_NEAR(live[2], 1412.0, 0.5);
  for (const int no : {1, 3, 4, 9}) {
    SCOPED_TRACE(no);
    const auto r = pipe_state(no);
    // The row's h (2 decimals) and s (4 decimals) carry at most 0.02 kJ/kg.
    EXPECT_NEAR(r[2], (r[0] - h0) - T0 * (r[1] - s0), 0.05);
  }
  // Water carries no chemical exergy: the last column of every inlet row of
  // the exergy flows.
  bool flows = false;
  int rows = 0;
  for (const std::string& l : lines("OUTFIL1")) {
    if (l.starts_with(" ENERGY AND EXERGY FLOWS FOR ALL PIPES")) flows = true;
    if (l.find("ENVIRONMENTAL CONDITIONS") != std::string::npos) flows = false;
    const auto w = words(l);
    if (!flows || w.size() != 8 || w[1] != "WATERSTM") continue;
    ++rows;
    EXPECT_EQ(w[7], "0.00") << l;
  }
  EXPECT_EQ(rows, 17);
}

TEST_F(SteamPlantExergy, EveryBalanceCloses) {
  read_exergy_table();
  ASSERT_EQ(total.size(), 3u);
  // The loss from the states equals the loss from the pipe exergies for
  // every apparatus and pipe: no second row, no remark.
  for (const std::string& l : table) EXPECT_EQ(l.find("1)"), std::string::npos) << l;
  // Fuel exergy of boiler and reheater: EXFUEL x DELM, DELM their heat over
  // LHV; the environment section lists it as TOT = W = -X, and the
  // cooling water's exergy that source 11 brings in likewise.
  ASSERT_TRUE(environment.count(1) && environment.count(3) && environment.count(11));
  for (const int no : {1, 3, 11}) EXPECT_EQ(environment[no][1], environment[no][0]);
  EXPECT_EQ(environment[11][2], 0.0);
  const double fuel = -(environment[1][0] + environment[3][0] + environment[11][0]);
  // Input minus loss is what the turbines deliver and the pumps take:
  //   4487.18 + 9040.07 - 6.56 - 162.94 = 13357.75 kW.
  double power = 0.0;
  for (const int no : {2, 4, 8, 9}) power += apparatus.at(no)[1];
  EXPECT_NEAR(power, 13357.75, 0.05);
  EXPECT_NEAR(fuel - total[2], power, 1e-3 * power);
  // The pipe and apparatus rows add up to nothing transmitted overall.
  EXPECT_NEAR(total[0], 0.0, 0.05);
}

TEST_F(SteamPlantExergy, WithoutFuelExergyTheRiseOfTheSteamIsTheInput) {
  // Boiler and reheater without EXFUEL and LHV: each is named by warning
  // 1.174, and the exergy their steam gains is the plant's input, so the
  // balance still closes on the power of turbines and pumps.
  std::string data = text("INFILE1");
  for (std::size_t at; (at = data.find(", EXFUEL=51500.0, LHV=47000.0")) != std::string::npos;)
    data.erase(at, std::string_view(", EXFUEL=51500.0, LHV=47000.0").size());
  write("INFILE1", data);
  ASSERT_EQ(run("-s"), 0);
  int named = 0;
  for (const std::string& l : lines("OUTFIL3"))
    named += l.starts_with(" 1.174 Warning ---> namelists &ENVIRN and &APDATA: apparatus no.");
  EXPECT_EQ(named, 2);
  read_exergy_table();
  ASSERT_TRUE(environment.count(1) && environment.count(3));
  // Not in the apparatus section; under the environment TOT = W, no loss.
  EXPECT_FALSE(apparatus.count(1) || apparatus.count(3));
  EXPECT_EQ(environment[1][0], environment[1][1]);
  EXPECT_EQ(environment[1][2], 0.0);
  const double input = -(environment[1][0] + environment[3][0] + environment[11][0]);
  EXPECT_NEAR(input - total[2], 13360.18, 1e-3 * 13360.18);
}

TEST_F(SteamPlantExergy, ExportHoldsTheListedExergiesAndTheEnvironment) {
  const auto live = pipe_state(3);
  bool environment = false, pipe = false;
  for (const std::string& l : lines("OUTFIL4")) {
    if (l.starts_with("  5,CO2     ,0.300000E-03,N2      ,0.756500E+00,O2      ,0.203000E+00,"
                      "H2O     ,0.312000E-01,AR      ,0.900000E-02,   1.01325,  25.00"))
      environment = true;
    // Pipe 3's record: its specific exergy at both ends as the listing.
    std::string s = l;
    for (char& c : s)
      if (c == ',') c = ' ';
    std::istringstream in(s);
    int matches = 0;
    for (std::string w; in >> w;) {
      char* end = nullptr;
      const double v = std::strtod(w.c_str(), &end);
      if (*end == '\0' && std::fabs(v - live[2]) < 0.006) ++matches;
    }
    pipe = pipe || matches == 2;
  }
  EXPECT_TRUE(environment);
  EXPECT_TRUE(pipe);
}

}  // namespace

namespace {

// examples/exergy: 1 kg/s of methane burnt in 20.55 kg/s of air (LAMBDA
// 1.2), both from sources at 1.1 bar and 25 deg C; the flue gas raises
// steam at 50 bar from 100 to 400 deg C in heat exchanger 5; the first
// predefined environment.
//
// By hand (R T0 = 8.3143 x 298.15 = 2478.91 kJ/kmol):
//   methane: 830173 kJ/kmol (Gibbs energies of formation, see the stage's
//     unit test) / 16.04246 kg/kmol = 51749 kJ/kg, so 51749 kW;
//   air (N2 0.79, O2 0.21) against N2 0.7565, O2 0.203:
//     R T0 (0.79 ln(0.79/0.7565) + 0.21 ln(0.21/0.203)) = 102.5 kJ/kmol,
//     / 28.850 kg/kmol = 3.553 kJ/kg, times 20.553 kg/s = 73.0 kW;
//   water from IAPWS-IF97 tables, h0 = 104.93 kJ/kg, s0 = 0.3672 kJ/(kg K):
//     pipe 5, 5 MPa 100 C: h 422.72, s 1.3030: e = 38.78 kJ/kg
//     pipe 6, 5 MPa 400 C: h 3196.7, s 6.6483: e = 1219.06 kJ/kg.
// The plant delivers no power: what the heat exchanger's water takes up of
// the fuel's exergy leaves as steam, the product its production function
// names; the rest is lost, in the flame, the heat exchanger and with the
// flue gas.
struct BurnerExergy : ExergyListing {
  void SetUp() override {
    ExergyListing::SetUp();
    copy_example("exergy");
    ASSERT_EQ(run("-s"), 0);
  }
};

TEST_F(BurnerExergy, ChemicalExergiesAndTheBalances) {
  EXPECT_NEAR(exergy_flow(1)[1], 51749.0, 0.005 * 51749.0);
  EXPECT_NEAR(exergy_flow(2)[1], 73.0, 0.5);
  EXPECT_EQ(exergy_flow(5)[1], 0.0);
  EXPECT_EQ(exergy_flow(6)[1], 0.0);
  EXPECT_NEAR(pipe_state(5)[2], 38.78, 0.1);
  EXPECT_NEAR(pipe_state(6)[2], 1219.06, 0.5);
  read_exergy_table();
  ASSERT_EQ(total.size(), 3u);
  // The heat exchanger loses what the flue gas gives up and the water does
  // not take; between different media there is no second row.
  ASSERT_TRUE(apparatus.count(5));
  EXPECT_NEAR(apparatus[5][2], (exergy_flow(3)[0] - exergy_flow(4)[0]) - (exergy_flow(6)[0] - exergy_flow(5)[0]),
              0.05);
  for (const std::string& l : table) {
    if (l.find("HEAT EXCHR") != std::string::npos) {
      EXPECT_EQ(l.find("1)"), std::string::npos) << l;
    }
  }
  // The sources' exergy, the fuel's (1), the air's (2) and the feed
  // water's (6), is the input (TOT = W = -input), the whole the line under
  // the table names. The steam that sink 7 takes, pipe 6's exergy flow at
  // its end, is delivered (W = TOT), not lost: the total loss is the input
  // less that product, 52646.01 - 20551.38 = 32094.63 kW.
  double input = 0.0;
  for (const int no : {1, 2, 6}) {
    ASSERT_TRUE(environment.count(no));
    EXPECT_NEAR(environment[no][1], environment[no][0], 0.01);
    input -= environment[no][0];
  }
  EXPECT_NEAR(whole, input, 0.01);
  ASSERT_TRUE(environment.count(7));
  EXPECT_NEAR(environment[7][0], exergy_flow(6, 2)[0], 0.01);
  EXPECT_EQ(environment[7][1], environment[7][0]);
  EXPECT_EQ(environment[7][2], 0.0);
  EXPECT_NEAR(total[2], input - environment[7][1], 0.01);
  // The flue gas leaving to sink 4 is lost.
  ASSERT_TRUE(environment.count(4));
  EXPECT_EQ(environment[4][1], 0.0);
  EXPECT_EQ(environment[4][2], environment[4][0]);
}

// The number a message of the run's messages file carries, from its head
// (" 1.162 WARNING ---> NAMELIST &ENVIRN"); the numbers a listing's remarks
// name ("(warning 1.162)", "Check for warning 1.162").
std::vector<std::string> message_numbers(const std::vector<std::string>& lines, const std::string& head) {
  std::vector<std::string> numbers;
  for (const std::string& l : lines)
    if (l.find(head) != std::string::npos) numbers.push_back(words(l)[0]);
  return numbers;
}
std::vector<std::string> named_warnings(const std::vector<std::string>& lines) {
  std::vector<std::string> numbers;
  for (const std::string& l : lines)
    for (std::size_t at = l.find("warning "); at != std::string::npos; at = l.find("warning ", at + 1)) {
      std::string number = words(l.substr(at + 8))[0];
      if (number.ends_with(")")) number.pop_back();
      numbers.push_back(number);
    }
  return numbers;
}

// The exergy example burning a coal given as a gas mixture of solid carbon,
// hydrogen, oxygen, nitrogen and water (mole fractions 0.629, 0.264, 0.032,
// 0.005, 0.070; 10.512 kg/kmol). By hand, with the element exergies of the
// methane above (kJ/kmol: C 410515.5, H2 235188.8, O2 3952.8, N2 691.6,
// H2O vapour 8594.9), the water condensing at 25 deg C down to what the gas
// holds saturated (0.00972 kmol) and the gases' mixing, R T0 sum y ln x
// over the gas phase (-421.6):
//   (0.629 x 410515.5 + 0.264 x 235188.8 + 0.032 x 3952.8 + 0.005 x 691.6
//    + 0.00972 x 8594.9 - 421.6) / 10.512 = 30450 kJ/kg.
// The carbon's exergy is most of it: the flame then loses exergy, it makes
// none, and what the fuel brings is the plant's input.
TEST_F(ExergyListing, SolidCarbonBringsItsChemicalExergy) {
  start_over_with("exergy");
  std::string data = text("INFILE1");
  const std::string methane = "SPECIE='CH4', MOLFR=1.0";
  data.replace(data.find(methane), methane.size(),
               "SPECIE='C(S)', 'H2', 'O2', 'N2', 'H2O', MOLFR=0.629, 0.264, 0.032, 0.005, 0.070");
  write("INFILE1", data);
  ASSERT_EQ(run("-s"), 0);
  EXPECT_NEAR(exergy_flow(1)[1], 30450.0, 0.005 * 30450.0);
  read_exergy_table();
  ASSERT_TRUE(apparatus.count(3) && efficiencies.count(3));
  EXPECT_GT(apparatus[3][2], 0.0);
  for (const std::string& t : efficiencies[3]) EXPECT_LE(std::stod(t), 100.0);
  for (const auto* shares : {&apparatus_share, &environment_share})
    for (const auto& [no, t] : *shares) EXPECT_LE(std::stod(t), 100.0) << no;
  EXPECT_NEAR(whole, -environment.at(1)[0] - environment.at(2)[0] - environment.at(6)[0], 0.02);
}

// Reference species of sulphur, chlorine, fluorine and silicon, a trace of
// each, added to an environment of five (a &ENVIRN record's further
// species): with them an environment defines every element of the
// standard coal.
const std::string kTraces = "SPECIE(6)='SO2', 'HCL', 'HF', 'SIO2(S)', MOLFR(6)=1.0E-6, 1.0E-6, 1.0E-6, 1.0E-6";

// The exergy example with its methane replaced by the standard coal, as a
// gas mixture or as a fuel, and the first predefined environment with
// `trace` added.
std::string with_standard_coal(std::string data, const std::string& medium, const std::string& trace = "") {
  const std::string methane = "TYPE='GASMIX', SPECIE='CH4', MOLFR=1.0";
  data.replace(data.find(methane), methane.size(), "TYPE='" + medium + "', DEFAUL='STANCOAL'");
  const std::string environment = "DEFAUL='ENV1', HEAVAL=1";
  if (!trace.empty()) data.replace(data.find(environment), environment.size(), environment + ", " + trace);
  return data;
}

// The words of the exergy part (TOTAL, THERMO-MECH., CHEMICAL and any
// mark after them) of the start and end rows of every pipe in the
// listing's table of exergy flows, by pipe number.
std::map<int, std::pair<std::vector<std::string>, std::vector<std::string>>> pipe_exergy_rows(
    const std::vector<std::string>& listing) {
  std::map<int, std::pair<std::vector<std::string>, std::vector<std::string>>> rows;
  bool table = false;
  int pipe = 0;
  for (const std::string& l : listing) {
    if (l.starts_with(" ENERGY AND EXERGY FLOWS FOR ALL PIPES")) table = true;
    if (l.find("ENVIRONMENTAL CONDITIONS") != std::string::npos) break;
    std::vector<std::string> cells;
    for (std::size_t from = 0, to; table && (to = l.find('|', from)) != std::string::npos; from = to + 1)
      cells.push_back(l.substr(from, to - from));
    if (cells.size() < 3 || words(cells[1]).empty() || !std::isdigit(static_cast<unsigned char>(words(cells[1])[0][0])))
      continue;
    const auto head = words(cells[0]);
    if (!head.empty()) pipe = std::stoi(head[0]);
    (head.empty() ? rows[pipe].second : rows[pipe].first) = words(cells[2]);
  }
  return rows;
}

// Whether a listing's cell is a figure.
bool figure(const std::string& cell) {
  char* end = nullptr;
  std::strtod(cell.c_str(), &end);
  return !cell.empty() && *end == '\0';
}

// The exergy example burning the standard coal against the first
// predefined environment, which has no chlorine, fluorine, sulphur or
// silicon: each is named by a warning of its own, the coal's and the flue
// gas's components that hold one count with no chemical exergy, and the
// run goes on with every figure: the exergy table's, the table of exergy
// flows', the table of all pipes', the system efficiencies' and the
// export's. No loss is negative, no share or efficiency passes 100 %, the
// shares add up to the total's, and the balance rows' remark sends the
// reader to the warning by the number it carries.
TEST_F(ExergyListing, AnElementTheEnvironmentLacksCountsNoExergy) {
  start_over_with("exergy");
  ASSERT_EQ(run("-s"), 0);
  // Without coal every balance closes: no row from the states, no remark
  // that names a warning.
  EXPECT_TRUE(named_warnings(lines("OUTFIL1")).empty());
  start_over_with("exergy");
  write("INFILE1", with_standard_coal(text("INFILE1"), "GASMIX"));
  ASSERT_EQ(run("-s"), 0);

  const std::string number(corvane::formats::kUndefinedElementWarning);
  const std::vector<std::string> messages = lines("OUTFIL3");
  std::vector<std::string> named;
  for (std::size_t i = 0; i + 3 < messages.size(); ++i) {
    if (messages[i] != " " + number + " WARNING ---> NAMELIST &ENVIRN") continue;
    const std::string& element = messages[i + 1];
    ASSERT_TRUE(element.starts_with("                    THE ELEMENT ") && element.ends_with("IS NOT DEFINED")) << element;
    named.push_back(words(element.substr(32, 8))[0]);
    EXPECT_EQ(messages[i + 2], "                    THE EXERGY OF COMPONENTS CONTAINING THIS ELEMENT ");
    EXPECT_EQ(messages[i + 3], "                    IS ASSUMED TO BE ZERO");
  }
  EXPECT_EQ(named, (std::vector<std::string>{"CL", "F", "S", "SI"}));
  EXPECT_EQ(message_numbers(messages, "WARNING ---> NAMELIST &ENVIRN").size(), 4u);
  // With coal the components the warning names leave the balance from the
  // states apart from the exergy balance: the balance rows send the reader
  // to the warning.
  EXPECT_EQ(named_warnings(lines("OUTFIL1")), std::vector<std::string>{number});
  // No figure is marked as resting on an exergy the run could not define.
  for (const std::string& l : lines("OUTFIL1")) {
    EXPECT_EQ(l.find("2) |"), std::string::npos) << l;
    EXPECT_EQ(l.find("Not defined"), std::string::npos) << l;
  }

  // The table of exergy flows: total, thermo-mechanical and chemical
  // exergy at the start, total and thermo-mechanical at the end.
  const auto rows = pipe_exergy_rows(lines("OUTFIL1"));
  ASSERT_EQ(rows.size(), 6u);
  for (const auto& [pipe, row] : rows) {
    SCOPED_TRACE(pipe);
    ASSERT_EQ(row.first.size(), 3u);
    ASSERT_EQ(row.second.size(), 2u);
    for (const auto* cells : {&row.first, &row.second})
      for (const std::string& cell : *cells) EXPECT_TRUE(figure(cell)) << cell;
  }
  // The exergy column of the table of all pipes, at the start rows.
  bool all_pipes = false;
  int listed = 0;
  for (const std::string& l : lines("OUTFIL1")) {
    all_pipes = (all_pipes || l.starts_with(" DATA FOR ALL PIPES")) && !l.starts_with(" ENERGY AND EXERGY FLOWS");
    const auto w = words(l);
    if (!all_pipes || w.size() < 10 || !std::isdigit(static_cast<unsigned char>(w[0][0])) || w[1].size() < 2) continue;
    ++listed;
    EXPECT_TRUE(figure(w[9])) << l;
  }
  EXPECT_EQ(listed, 6);
  // The coal source's exergy in the system efficiencies is what pipe 1
  // carries from it.
  bool absorbed = false;
  for (const std::string& l : lines("OUTFIL1"))
    if (l.find("| ABSORBED    ||   1  SINK/SOURCE") != std::string::npos) {
      absorbed = true;
      const auto w = words(l);
      ASSERT_GE(w.size(), 6u) << l;
      EXPECT_NEAR(std::stod(w.back()), exergy_flow(1)[0], 0.01) << l;
    }
  EXPECT_TRUE(absorbed);

  read_exergy_table();
  ASSERT_EQ(total.size(), 3u);
  for (const double t : total) EXPECT_TRUE(std::isfinite(t));
  EXPECT_TRUE(std::isfinite(whole));
  ASSERT_TRUE(apparatus.count(3) && apparatus.count(5));
  int shares = 0;
  double share_sum = 0.0;
  for (const auto* section : {&apparatus, &environment})
    for (const auto& [no, row] : *section) {
      SCOPED_TRACE(no);
      for (const double v : row) EXPECT_TRUE(std::isfinite(v));
      EXPECT_GE(row[2], -0.005);
    }
  for (const auto* section : {&apparatus_share, &pipe_share, &environment_share})
    for (const auto& [no, t] : *section) {
      ASSERT_TRUE(figure(t)) << no << ": " << t;
      EXPECT_LE(std::stod(t), 100.0) << no;
      share_sum += std::stod(t), ++shares;
    }
  ASSERT_TRUE(figure(total_share)) << total_share;
  EXPECT_NEAR(std::stod(total_share), share_sum, 0.005 * (shares + 1));
  for (const auto& [no, texts] : efficiencies)
    for (const std::string& t : texts) {
      ASSERT_TRUE(figure(t)) << no << ": " << t;
      EXPECT_LE(std::stod(t), 100.0) << no;
    }

  // The export gives every pipe's specific exergy and exergy flow at both
  // ends and its chemical exergy flow, and every apparatus's exergy in
  // less out, as the listing's TOTAL.
  corvane::nerida::TCalculationResults results;
  ASSERT_TRUE(results.ReadFile(dir / "OUTFIL4"));
  const auto exported = [&](int lookup, int no, int code, int end) {
    const auto* r = results.Get(lookup, no);
    const auto* value = r ? r->Get(code, end) : nullptr;
    return value && value->Type() == corvane::nerida::kFloatResult
               ? static_cast<const corvane::nerida::TFloatResult*>(value)->value()
               : NAN;
  };
  for (const auto& [pipe, row] : rows)
    for (const auto& [code, end] : {std::pair{307, 0}, {307, 1}, {308, 0}, {308, 1}, {333, 0}})
      EXPECT_TRUE(corvane::nerida::IsGiven(exported(corvane::nerida::lookup::kPipe, pipe, code, end)))
          << pipe << ": " << code << " " << end;
  for (const auto* section : {&apparatus, &environment})
    for (const auto& [no, row] : *section)
      EXPECT_NEAR(exported(corvane::nerida::lookup::kApparatus, no, 321, 0), row[0], 0.01) << no;
}

// The standard coal given as a gas mixture holds the chemical exergy its
// species hold (as a fuel, with its heating value, it is priced by the
// estimate from that: below): at 1 kg/s the chemical exergy flow of pipe
// 1, against an independent sum of standard chemical exergies at the first
// predefined environment (25 deg C, 1.01325 bar; CO2 0.0003, N2 0.7565, O2
// 0.203, H2O 0.0312, AR 0.009) with a trace of 1e-6 of SO2, HCl, HF and
// SiO2(s) added, and at that environment alone, where
// sulphur, chlorine, fluorine and silicon are no elements of it and the
// species holding them (S, CL2, F2, SIO2(S)) count with none.
//
// The independent sum, by mole of the coal (C(S) 0.6063, H2 0.2545, O2
// 0.0306, N2 0.005, S 0.0051, CL2 0.0005, F2 0.0001, H2O 0.0675, SIO2(S)
// 0.0304): an element's exergy from its reference species j of the
// environment, -R T0 ln x_j = dG_j + the exergies of j's elements, and a
// species' exergy as its elements' plus its own Gibbs energy of formation
// dG. Gibbs energies of formation at 298.15 K, kJ/mol, from the NIST-JANAF
// Thermochemical Tables (M. W. Chase, 4th edition, J. Phys. Chem. Ref. Data
// Monograph 9, 1998): CO2 -394.389, H2O gas -228.582, H2O liquid -237.141,
// SO2 -300.125, HCl -95.300, HF -274.646, SiO2 (alpha quartz) -856.288,
// S gas 236.689 (the species file's "S" is sulphur vapour); the elements'
// own 0. The coal's moisture counts as liquid water, the environment being
// all but saturated with water at 25 deg C. R = 8.314462618 J/(mol K);
// molar masses from the standard atomic weights. This gives 25731.0 kJ/kg
// with the traces and 25403.4 kJ/kg without the four species (C 410.55,
// H2 235.20, S 567.11, SIO2(S) 34.25 kJ/mol; for comparison, the standard
// chemical exergies of Szargut, Morris and Steward, Exergy Analysis of
// Thermal, Chemical and Metallurgical Processes (1988), against their own
// standard environment, give C 410.26 and H2 236.09). The engine's sum
// counts what the coal's gases lose by mixing besides (about -0.4 kJ/mol,
// -0.13 %).
TEST_F(ExergyListing, TheStandardCoalAsAGasMixtureHoldsWhatItsSpeciesHold) {
  const double RT0 = 8.314462618e-3 * 298.15;
  const auto single = [](float x) { return static_cast<double>(x); };
  const double ln_trace = std::log(1e-6);
  const double dG_CO2 = -394.389, dG_H2O_gas = -228.582, dG_H2O_liquid = -237.141, dG_SO2 = -300.125,
               dG_HCl = -95.300, dG_HF = -274.646, dG_SiO2 = -856.288, dG_S_gas = 236.689;
  const double O2 = -RT0 * std::log(single(0.203F)), N2 = -RT0 * std::log(single(0.7565F));
  const double C = -RT0 * std::log(single(0.0003F)) - dG_CO2 - O2;
  const double H2 = -RT0 * std::log(single(0.0312F)) - dG_H2O_gas - O2 / 2.0;
  const double S = -RT0 * ln_trace - dG_SO2 - O2;
  const double Cl2 = 2.0 * (-RT0 * ln_trace - dG_HCl) - H2, F2 = 2.0 * (-RT0 * ln_trace - dG_HF) - H2;
  const double Si = -RT0 * ln_trace - dG_SiO2 - O2;
  struct Species {
    double y, M, exergy;
    bool foreign;  // holds an element the first environment lacks
  };
  const std::vector<Species> coal = {
      {0.6063, 12.011, C, false},
      {0.2545, 2.016, H2, false},
      {0.0306, 31.998, O2, false},
      {0.005, 28.014, N2, false},
      {0.0051, 32.06, S + dG_S_gas, true},
      {0.0005, 70.90, Cl2, true},
      {0.0001, 37.997, F2, true},
      {0.0675, 18.015, dG_H2O_liquid + H2 + O2 / 2.0, false},
      {0.0304, 60.083, dG_SiO2 + Si + O2, true},
  };
  const auto independent = [&](bool foreign_counted) {
    double exergy = 0.0, mass = 0.0;
    for (const Species& s : coal) {
      mass += s.y * s.M;
      if (foreign_counted || !s.foreign) exergy += s.y * s.exergy;
    }
    return 1000.0 * exergy / mass;  // kJ/kg
  };
  std::map<bool, double> by_environment;
  for (const bool traces : {true, false}) {
    SCOPED_TRACE(traces ? "with the traces" : "alone");
    start_over_with("exergy");
    write("INFILE1", with_standard_coal(text("INFILE1"), "GASMIX", traces ? kTraces : ""));
    ASSERT_EQ(run("-s"), 0);
    EXPECT_EQ(message_numbers(lines("OUTFIL3"), "WARNING ---> NAMELIST &ENVIRN").size(), traces ? 0u : 4u);
    const double expected = independent(traces), chemical = exergy_flow(1)[1];
    EXPECT_NEAR(chemical, expected, 0.005 * expected);
    by_environment[traces] = chemical;
    // A gas mixture is no fuel: no note on an estimate's error.
    for (const std::string& l : lines("OUTFIL1")) EXPECT_EQ(l.find("MAXIMUM FAULT"), std::string::npos);
  }
  // The four species hold 1.3 % of the coal's exergy, sulphur most of it.
  const double foreign = independent(true) - independent(false);
  EXPECT_NEAR(by_environment[true] - by_environment[false], foreign, 0.05 * foreign);
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// The first predefined environment (25 deg C, 1.01325 bar) added to a data
// set that has none, as the front end writes it for a new plant.
std::string with_environment(std::string data) {
  if (data.find("&ENVIRN") != std::string::npos) return data;
  const std::string record = " &ENVIRN DEFAUL='ENV1', HEAVAL=1 &END\r\n";
  const std::size_t end = data.find(" @ EOF");
  return end == std::string::npos ? data + record : data.insert(end, record);
}

// examples/shift-reactor with the first predefined environment. Reactor 5
// takes 8000 kW from outside (DELE -8000). Heat reaches its gas only from a
// source at least as hot as the gas, so it is counted at the hottest of the
// reactor's pipes, the feed at 700 deg C:
//   (1 - 298.15 / 973.15) x 8000 kW = 5548.99 kW of exergy brought in,
// transmitted to the reactor (POWER/HEAT -5548.99). Its loss is what the
// gas brings in, plus the heat's exergy, less what the gas takes out, all
// read from the listing's exergy flows and pipe table.
struct ReactorExergy : ExergyListing {
  void SetUp() override {
    ExergyListing::SetUp();
    copy_example("shift-reactor");
    write("INFILE1", with_environment(text("INFILE1")));
    ASSERT_EQ(run("-s"), 0);
    read_exergy_table();
  }
};

TEST_F(ReactorExergy, HeatTakenInFromOutsideIsCountedWithItsExergy) {
  const auto states = pipes();
  ASSERT_EQ(states.size(), 5u);
  const double hottest = std::max(states[3].t_end, states[4].t);
  EXPECT_NEAR(hottest, 700.0, 1e-3);
  const double heat = 8000.0 * (1.0 - 298.15 / (hottest + 273.15));
  EXPECT_NEAR(heat, 5548.99, 0.01);
  const double in = exergy_flow(3, 2)[0], out = exergy_flow(4, 1)[0];
  ASSERT_TRUE(apparatus.count(5) && efficiencies.count(5));
  EXPECT_NEAR(apparatus[5][0], in - out, 0.02);
  EXPECT_NEAR(apparatus[5][1], -heat, 0.01);
  EXPECT_NEAR(apparatus[5][2], in - out + heat, 0.03);
  EXPECT_GT(apparatus[5][2], 0.0);
  EXPECT_NEAR(std::stod(efficiencies[5][1]), 100.0 * out / (in + heat), 0.006);
  // The shift reactor takes no heat: nothing transmitted but its flows.
  ASSERT_TRUE(apparatus.count(2));
  EXPECT_EQ(apparatus[2][1], 0.0);
  EXPECT_NEAR(apparatus[2][2], exergy_flow(1, 2)[0] - exergy_flow(2, 1)[0], 0.02);
  // Nothing is delivered as power: the gases' exergy from the sources and
  // the heat's are all lost, in the reactors and with the gases to the sinks.
  ASSERT_TRUE(environment.count(1) && environment.count(4) && total.size() == 3);
  EXPECT_NEAR(total[2], -(environment[1][0] + environment[4][0]) + heat, 0.05);
}

// examples/exergy with its combustor heated from outside (DELE -2E4). The
// heat's exergy, at the hottest of its pipes (the flame), is its
// POWER/HEAT (taken in) and joins its loss; it is exergy absorbed as much
// as the fuel's chemical exergy spent, so efficiency 1, the physical exergy
// the gas gains over the chemical exergy spent and the heat's, and
// efficiency 2, what leaves over what enters with the heat, lie within
// 100 % beside the positive loss (efficiency 1 once left the heat out and
// read 102.53 %). All from the listing's exergy flows and pipe table.
TEST_F(ExergyListing, ACombustorHeatedFromOutsideCountsTheHeatInItsEfficiencies) {
  start_over_with("exergy");
  std::string data = text("INFILE1");
  const std::string combustor = "TYPE=13, LAMBDA=1.2, DELP=0.05";
  data.replace(data.find(combustor), combustor.size(), combustor + ", DELE=-2E4");
  write("INFILE1", data);
  ASSERT_EQ(run("-s"), 0);
  read_exergy_table();
  const auto states = pipes();
  ASSERT_GE(states.size(), 4u);
  const double hottest = std::max({states[1].t_end, states[2].t_end, states[3].t});
  const double heat = 20000.0 * (1.0 - 298.15 / (hottest + 273.15));
  // Fuel (pipe 1) and air (2) in, flue gas (3) out: total and chemical
  // exergy flows, the physical the difference.
  const double chemical_in = exergy_flow(1)[1] + exergy_flow(2)[1], chemical_out = exergy_flow(3)[1];
  const double in = exergy_flow(1, 2)[0] + exergy_flow(2, 2)[0], out = exergy_flow(3)[0];
  const double physical_gain = (out - chemical_out) - (in - chemical_in);
  ASSERT_TRUE(apparatus.count(3) && efficiencies.count(3));
  EXPECT_NEAR(apparatus[3][1], -heat, 0.01);
  EXPECT_NEAR(apparatus[3][2], in - out + heat, 0.03);
  EXPECT_GT(apparatus[3][2], 0.0);
  const double eff1 = std::stod(efficiencies[3][0]), eff2 = std::stod(efficiencies[3][1]);
  EXPECT_NEAR(eff1, 100.0 * physical_gain / (chemical_in - chemical_out + heat), 0.01);
  EXPECT_NEAR(eff2, 100.0 * out / (in + heat), 0.01);
  for (const double e : {eff1, eff2}) {
    EXPECT_GT(e, 0.0);
    EXPECT_LE(e, 100.0);
  }
}

// An environment of the reference species of the first predefined one at
// T0 (deg C) and p0 (bar) holding the mole fraction `water` of H2O, the dry
// rest in its proportions; the fractions add up to 1.
std::string environment_record(double T0, double water, double p0 = 1.01325) {
  const double dry = 1.0 - 0.0003 - 0.009 - water, n2 = dry * 0.7565 / (0.7565 + 0.203);
  std::ostringstream r;
  r.precision(10);
  r << " &ENVIRN SPECIE='CO2','N2','O2','H2O','AR', MOLFR=0.0003," << n2 << ',' << dry - n2 << ',' << water
    << ",0.009, TEMP=" << T0 << ", PRESS=" << p0 << ", HEAVAL=1 &END\r\n";
  return r.str();
}

// The example's data set with its environment replaced by `record`.
std::string with_environment(std::string data, const std::string& record) {
  if (const std::size_t at = data.find(" &ENVIRN"); at != std::string::npos)
    data.erase(at, data.find("&END", at) + 4 - at + (data.find("&END", at) + 4 < data.size() ? 2 : 0));
  const std::size_t end = data.find(" @ EOF");
  return end == std::string::npos ? data + record : data.insert(end, record);
}

// The standard coal given as a fuel, with its heating value, is priced by
// the estimate from that: 0.9775 LHV + 2410 kJ/kg, LHV (24.6100 MJ/kg) as
// the listing's table of heating values gives it, within 0.0065 LHV + 69 =
// 228.965 kJ/kg as the note under the table of exergy flows says; at 1
// kg/s 26,466.27 kW whatever the environment: the first and second
// predefined ones, the first with reference species of every element of
// the coal, and one of the user's at 50 deg C and 0.9 bar.
TEST_F(ExergyListing, TheStandardCoalAsAFuelIsPricedByItsHeatingValue) {
  const std::string first = " &ENVIRN DEFAUL='ENV1', HEAVAL=1 &END\r\n";
  const std::string environments[] = {first, " &ENVIRN DEFAUL='ENV1', HEAVAL=1, " + kTraces + " &END\r\n",
                                      " &ENVIRN DEFAUL='ENV2', HEAVAL=1 &END\r\n",
                                      environment_record(50.0, 0.1215, 0.9)};
  for (const std::string& record : environments) {
    SCOPED_TRACE(record);
    start_over_with("exergy");
    write("INFILE1", with_environment(with_standard_coal(text("INFILE1"), "FUEL"), record));
    ASSERT_EQ(run("-s"), 0);
    double lhv = NAN;
    bool heating_values = false;
    for (const std::string& l : lines("OUTFIL1")) {
      heating_values = heating_values || l.starts_with(" HEATING VALUES OF FLUIDS");
      const auto w = words(l);
      if (heating_values && w.size() == 5 && w[0] == "1") {
        lhv = 1000.0 * std::stod(w[1]);
        break;
      }
    }
    EXPECT_NEAR(lhv, 24610.0, 0.05);
    const double chemical = exergy_flow(1)[1];
    EXPECT_NEAR(chemical, 26466.27, 0.005);
    EXPECT_NEAR(chemical, 0.9775 * lhv + 2410.0, 0.9775 * 0.05 + 0.005);
    EXPECT_TRUE(has_line("OUTFIL1", " MAXIMUM FAULT OF CALCULATED EXERGY OF FUEL:      228.965 (kJ/kg) FOR PIPE    1"));
    EXPECT_NEAR(0.0065 * lhv + 69.0, 228.965, 0.0065 * 0.05);
  }
}

// The pipe lines of a data set's text: number, from, to.
std::vector<std::array<int, 3>> pipe_lines(const std::string& data) {
  std::vector<std::array<int, 3>> out;
  static const std::regex line(R"(^\s*(\d+)\s+(\d+)\s+(\d+)\s+\d+\s+\d+\s*$)");
  std::istringstream in(data);
  for (std::string l; std::getline(in, l);)
    if (std::smatch m; std::regex_match(l, m, line)) out.push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3])});
  return out;
}

// The largest error of the standard coal's estimated chemical exergy,
// 0.0065 LHV + 69 kJ/kg at its LHV of 24,610 kJ/kg.
constexpr double kCoalExergyFault = 0.0065 * 24610.0 + 69.0;

// What an apparatus destroys, T0 times the entropy its flows make (its
// exergy-table row from the pipes' states), is what the exergy its pipes
// bring in less what they take out says it loses, whatever the
// environment: a pipe's chemical and physical exergy rest on one state of
// its fluid at T0 and p0, and the elements' exergies cancel over any
// reaction. Against a dry environment the water a reaction makes or takes
// is worth some 60 kJ/mol as liquid; the reactors, fuel cells, the
// combustor, the reformer and the saturators of the examples, from 1 to
// 50 deg C and water from none (1E-12) to about saturation (plants whose
// pipes carry only gases down to -50 deg C), and the shift reactor at
// 60 deg C. Saturated H2O: 0.0065 at 1 deg C, 0.0313 at 25, 0.1219 at 50.
// A fuel (TYPE 'FUEL') has no entropy of a state, its model's being a
// fixed figure, so where one meets a gas mixture among an apparatus's
// pipes the listing prints no row from the states beside the exergy
// balance: the exergy example's combustor burning the standard coal
// (1 kg/s) or its methane or an oil declared as fuels, the coal
// gasification's gasifier (10 kg/s). Where the standard coal burns, against
// an environment that defines every element of it, the loss lies within
// the coal's flow times its estimate's largest error of T0 times the
// entropy its flows make by the listing's pipe table (its h and s).
TEST_F(ExergyListing, EveryApparatusLosesTheExergyItsEntropyMakes) {
  struct Case {
    const char* example;
    double T0, water;
    std::vector<int> apparatus;    // the ones that must be in the table
    std::set<int> coal = {};       // the apparatus that burn the standard coal
    std::string fuel = "";         // the exergy example's methane as this medium
  };
  constexpr int kBurner = 3;  // the exergy example's combustor
  const Case cases[] = {
      {"shift-reactor", 25.0, 1e-12, {2, 5}},   {"shift-reactor", 60.0, 0.0312, {2, 5}},
      {"shift-reactor", 1.0, 0.0064, {2, 5}},   {"shift-reactor", 50.0, 0.1215, {2, 5}},
      {"shift-reactor", -50.0, 1e-12, {2, 5}},  {"sofc-plant", -50.0, 1e-12, {3}},
      {"sofc-plant", 1.0, 1e-12, {3}},          {"sofc-plant", 25.0, 0.0312, {3}},
      {"sofc-plant", 50.0, 0.1215, {3}},        {"sofc-plant-old", -50.0, 1e-12, {3}},
      {"sofc-plant-old", 50.0, 1e-12, {3}},     {"steam-reformer", -50.0, 1e-12, {3}},
      {"steam-reformer", 1.0, 0.0064, {3}},     {"steam-reformer", 50.0, 1e-12, {3}},
      {"exergy", 1.0, 1e-12, {3}},              {"exergy", 25.0, 1e-12, {3}},
      {"exergy", 50.0, 0.1215, {3}},            {"humidification", 25.0, 1e-12, {3, 8}},
      {"humidification", 50.0, 0.1215, {3, 8}},
      {"exergy", 25.0, 0.0312, {3, 5}, {3}},
      {"exergy", 1.0, 0.0064, {3, 5}, {3}},
      {"coal-gasification", 25.0, 0.0312, {4, 6, 8}, {4}},
      {"exergy", 25.0, 0.0312, {3, 5}, {}, "TYPE='FUEL', SPECIE='CH4', MOLFR=1.0, LHV=50000.0"},
      {"exergy", 25.0, 0.0312, {3, 5}, {}, "TYPE='FUEL', SPECIE='C', 'H2', MASSFR=0.86, 0.14, LHV=42000.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.example) + " at " + std::to_string(c.T0) + " C, H2O " + std::to_string(c.water) + " " +
                 c.fuel);
    start_over_with(c.example);
    std::string data = text("INFILE1"), record = environment_record(c.T0, c.water);
    if (!c.coal.empty()) {
      if (data.find("STANCOAL") == std::string::npos) data = with_standard_coal(data, "FUEL");
      record.insert(record.find(" TEMP="), " " + kTraces + ",");
    }
    if (!c.fuel.empty()) {
      const std::string methane = "TYPE='GASMIX', SPECIE='CH4', MOLFR=1.0";
      data.replace(data.find(methane), methane.size(), c.fuel);
    }
    write("INFILE1", with_environment(data, record));
    ASSERT_EQ(run("-s"), 0);
    ASSERT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
    read_exergy_table();
    const auto states = pipes();
    const double T0K = c.T0 + 273.15;
    for (const int no : c.apparatus) EXPECT_TRUE(apparatus.contains(no)) << "apparatus " << no;
    for (const auto& [no, row] : apparatus) {
      if (c.coal.contains(no)) {
        double destroyed = 0.0, coal = 0.0;
        for (const auto& [pipe, from, to] : pipe_lines(text("INFILE1"))) {
          const auto& p = states.at(static_cast<std::size_t>(pipe));
          if (to == no) destroyed += p.m * (p.h_end - T0K * p.s_end), coal += p.medium == "FUEL" ? p.m : 0.0;
          if (from == no) destroyed -= p.m * (p.h - T0K * p.s);
        }
        EXPECT_GT(coal, 0.0) << "apparatus " << no;
        EXPECT_LE(std::fabs(row[0] - destroyed), coal * kCoalExergyFault) << "apparatus " << no;
        continue;
      }
      if (!c.fuel.empty() && no == kBurner) continue;
      const double destroyed = from_states.at(no);
      EXPECT_NEAR(row[0], destroyed, std::max(0.005 * std::fabs(destroyed), 1.0)) << "apparatus " << no;
    }
    bool remark = false;
    for (const std::string& l : lines("OUTFIL1"))
      remark = remark || l.find("1) Remark: Calculated with exergy balance.") != std::string::npos;
    EXPECT_TRUE(balance_rows.empty());
    EXPECT_FALSE(remark);
  }
}

// Streams at the plant's border that carry negative exergy: the steam
// plant's cooling water and the fuel cell's air at 1 to 2 bar against an
// environment at 1000 bar (inside its range), and the compressor's air
// against an environment whose fractions add up to 1.24 (warning 1.170),
// which holds more of every species than the air. A source whose stream
// brings negative exergy is a loss (the plant makes it good), a sink whose
// stream takes negative exergy out brings exergy in: with the others
// (brought in by a source, lost by a sink, no product among them) every
// row's TOTAL is the exergy the plant transmits by that stream (from the
// exergy flows), a negative one under POWER/HEAT, a positive one under
// LOSSES. So no row loses less than nothing, the TOTAL row's loss is the
// sum of the rows' and the input less the power given off (the whole the
// shares are of being the exergy brought in by these rows, the fuel and
// the drives), it is positive and no share passes 100 % (the cooling water
// source once stood +48,928.55 kW delivered, the total loss -24,729.51 kW).
TEST_F(ExergyListing, AStreamOfNegativeExergyAtTheBorderIsNeverDelivered) {
  const std::string high_pressure =
      " &ENVIRN PRESS=1000.0, TEMP=25.0, HEAVAL=1, SPECIE='AR', 'CO2', 'H2O', 'N2', 'O2', "
      "MOLFR=0.009, 0.0003, 0.0312, 0.7565, 0.203 &END\r\n";
  const std::string overfull =
      " &ENVIRN TEMP=15.0, PRESS=1.01325, HEAVAL=1, SPECIE='N2', 'O2', 'AR', 'CO2', 'H2O', "
      "MOLFR=0.9565, 0.243, 0.009, 0.0003, 0.0312 &END\r\n";
  struct Border {
    int pipe;
    bool sink;
  };
  struct Case {
    const char* example;
    const std::string& environment;
    std::map<int, Border> border;  // the one-pipe sinks and sources by number
    std::vector<int> negative;     // those whose stream carries negative exergy
  };
  const Case cases[] = {
      {"steam-plant-exergy", high_pressure, {{11, {1, false}}, {12, {2, true}}}, {11, 12}},
      {"sofc-plant", high_pressure, {{1, {1, false}}, {2, {2, false}}, {4, {3, true}}, {5, {4, true}}}, {2, 5}},
      {"air-compressor", overfull, {{1, {1, false}}, {3, {2, true}}}, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example);
    start_over_with(c.example);
    write("INFILE1", with_environment(text("INFILE1"), c.environment));
    ASSERT_EQ(run("-s"), 0);
    ASSERT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
    if (&c.environment == &overfull) {
      EXPECT_EQ(message_numbers(lines("OUTFIL3"), "WARNING ---> ENVIRONMENTAL DEFINITION"),
                std::vector<std::string>{"1.170"});
    }
    read_exergy_table();
    ASSERT_EQ(total.size(), 3u);
    for (const auto& [no, b] : c.border) {
      SCOPED_TRACE("sink or source " + std::to_string(no));
      const double flow = b.sink ? exergy_flow(b.pipe, 2)[0] : exergy_flow(b.pipe, 1)[0];
      const double transmitted = b.sink ? flow : -flow;
      EXPECT_EQ(flow < 0.0, std::ranges::find(c.negative, no) != c.negative.end()) << flow;
      ASSERT_TRUE(environment.count(no));
      const auto& row = environment[no];
      EXPECT_NEAR(row[0], transmitted, 0.01);
      EXPECT_EQ(row[1], transmitted < 0.0 ? row[0] : 0.0);
      EXPECT_EQ(row[2], transmitted < 0.0 ? 0.0 : row[0]);
    }
    double input = 0.0, given_off = 0.0, losses = 0.0;
    int rows = 0;
    for (const auto* section : {&apparatus, &environment})
      for (const auto& [no, row] : *section) {
        EXPECT_GE(row[2], -0.005) << no;
        (row[1] < 0.0 ? input : given_off) += std::fabs(row[1]);
        losses += row[2], ++rows;
      }
    for (const auto& [no, row] : pipe_rows) {
      EXPECT_GE(row[1], -0.005) << "pipe " << no;
      losses += row[1], ++rows;
    }
    EXPECT_NEAR(whole, input, 0.005 * rows);
    EXPECT_GT(total[2], 0.0);
    EXPECT_NEAR(total[2], losses, 0.005 * rows + 0.005);
    EXPECT_NEAR(total[2], input - given_off, 0.005 * rows + 0.005);
    double shares = 0.0;
    for (const auto* section : {&apparatus_share, &pipe_share, &environment_share})
      for (const auto& [no, t] : *section) {
        ASSERT_TRUE(figure(t)) << no << ": " << t;
        EXPECT_GE(std::stod(t), 0.0) << no;
        EXPECT_LE(std::stod(t), 100.0) << no;
        shares += std::stod(t);
      }
    ASSERT_TRUE(figure(total_share)) << total_share;
    EXPECT_LE(std::stod(total_share), 100.0);
    EXPECT_NEAR(std::stod(total_share), shares, 0.005 * rows + 0.005);
    EXPECT_NEAR(std::stod(total_share), 100.0 * total[2] / whole, 0.006);
    // The export's booking record: no sink delivers, and the input and the
    // total loss are the listing's.
    corvane::nerida::TCalculationResults results;
    ASSERT_TRUE(results.ReadFile(dir / "OUTFIL4"));
    const auto* system =
        dynamic_cast<const corvane::nerida::TAResultCombination*>(results.Get(corvane::nerida::lookup::kSystem, 0));
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(system->IntsOf(corvane::nerida::code::kExergyProduct).empty());
    const auto booked = [&](int code) {
      const float* value = system->FloatOf(code, 0);
      return value ? static_cast<double>(*value) : NAN;
    };
    EXPECT_NEAR(booked(corvane::nerida::code::kExergyBroughtIn), whole, 0.005 + 1e-6 * whole);
    EXPECT_NEAR(booked(corvane::nerida::code::kExergyLost), total[2], 0.005 + 1e-6 * total[2]);
  }
}

// A reference species at fraction 0 is one the environment does not hold.
// Without water, hydrogen is an element the environment lacks (warning
// 1.162 names it) and every component holding it counts with no chemical
// exergy: the methane of the exergy example's fuel pipe 1 among them. The
// plants of the examples whose gases hold hydrogen end normally, every
// figure of the listing and the export a number.
TEST_F(ExergyListing, AnEnvironmentWithoutWaterLacksHydrogen) {
  const std::string dry =
      " &ENVIRN TEMP=25.0, PRESS=1.01325, SPECIE='AR','CO2','H2O','N2','O2', "
      "MOLFR=0.0093,0.0003,0.0,0.7808,0.2096 &END\r\n";
  for (const char* example : {"sofc-plant", "sofc-plant-old", "steam-reformer", "exergy", "coal-gasification",
                              "humidification", "shift-reactor"}) {
    SCOPED_TRACE(example);
    start_over_with(example);
    write("INFILE1", with_environment(text("INFILE1"), dry));
    ASSERT_EQ(run("-s"), 0);
    EXPECT_TRUE(has_line("OUTFIL3", " Calculation finished normally"));
    EXPECT_TRUE(has_line("OUTFIL3", "                    THE ELEMENT H       IS NOT DEFINED"));
    static const std::regex no_number(R"((^|[^A-Za-z])[-+]?(nan|inf)([^A-Za-z]|$)|\*{4})", std::regex::icase);
    for (const char* file : {"OUTFIL1", "OUTFIL4"})
      for (const std::string& l : lines(file)) EXPECT_FALSE(std::regex_search(l, no_number)) << file << ": " << l;
    if (std::string(example) == "exergy") {
      EXPECT_EQ(exergy_flow(1)[1], 0.0);
    }
  }
}

// Water below its triple point is ice, and below its triple-point pressure
// vapour the water and steam equations do not take: a plant with water or
// steam pipes is refused at such an environment (1.175, the first such pipe
// named), rather than its water counted from outside the equations' range
// (cooling water at 100 bar and 20 deg C was once -2,641,301 kJ/kg at
// 0.001 bar). No results, no export.
TEST_F(ExergyListing, AnEnvironmentWhereWaterHasNoStateIsRefused) {
  struct Case {
    const char* example;
    double T0, p0;
    const char* reason;
    int pipe;
  };
  const Case cases[] = {
      {"coal-gasification", 25.0, 1.0e-3, "BELOW THE TRIPLE-POINT PRESSURE OF WATER (0.00612 BAR)", 10},
      {"coal-gasification", -50.0, 1.0e-9, "BELOW THE TRIPLE POINT OF WATER (0.01 C), WHERE IT WOULD BE ICE", 10},
      {"rankine", -50.0, 1.01325, "BELOW THE TRIPLE POINT OF WATER (0.01 C), WHERE IT WOULD BE ICE", 1},
      {"rankine", 25.0, 2000.0, "OUTSIDE THE RANGE OF THE WATER AND STEAM EQUATIONS", 1},
      {"refrigeration-r22", -1.0, 1.01325, "BELOW THE TRIPLE POINT OF WATER (0.01 C), WHERE IT WOULD BE ICE", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.example) + " at " + std::to_string(c.T0) + " C, " + std::to_string(c.p0) + " bar");
    start_over_with(c.example);
    write("INFILE1", with_environment(text("INFILE1"), environment_record(c.T0, 1e-12, c.p0)));
    EXPECT_EQ(run("-s"), 1);
    const auto messages = lines("OUTFIL3");
    const auto head = std::ranges::find(messages, " 1.175 ERROR ---> NAMELIST &ENVIRN");
    ASSERT_GE(messages.end() - head, 4) << "no error 1.175";
    EXPECT_TRUE(head[1].starts_with("                  THE WATER AND STEAM EQUATIONS GIVE NO STATE OF WATER"));
    EXPECT_EQ(head[2], std::string(18, ' ') + c.reason);
    EXPECT_EQ(head[3], std::string(18, ' ') + "PIPE" + (c.pipe < 10 ? "    " : "   ") + std::to_string(c.pipe) +
                           " CARRIES WATER OR STEAM, WHOSE EXERGY WOULD REST ON THAT STATE");
    EXPECT_FALSE(fs::exists(dir / "OUTFIL4"));
  }
  // Just above the triple point the water has its state.
  start_over_with("rankine");
  write("INFILE1", with_environment(text("INFILE1"), environment_record(0.01, 0.006)));
  EXPECT_EQ(run("-s"), 0);
}

// Air (N2 0.79, O2 0.21, 28.850 kg/kmol) at 25 deg C throttled from 0.8 to
// 0.5 bar, 1 kg/s. Below the surroundings' pressure an ideal gas carries
// negative flow exergy, R T0 ln(p / p0) with R T0 = 8.3143 x 298.15 /
// 28.850 = 85.924 kJ/kg: -20.307 kJ/kg at 0.8 bar and -60.690 at 0.5 bar,
// besides the chemical 3.553 kJ/kg (see the burner above). Outgoing over
// incoming exergy (-57.14 / -16.75) is then no share of anything: it is not
// given, while the loss, the 40.38 kW the throttle destroys, is.
TEST_F(ExergyListing, AThrottleBelowTheSurroundingsPressureHasNoOutgoingShare) {
  write("INFILE1",
        "Air throttled below the surroundings' pressure\r\n"
        " &CYCLE NAPP=3, NLIN=2, IF=97 &END\r\n"
        " &SYSTEM SYSTYP='OPEN' &END\r\n"
        " &APDATA NO=1, TYPE=10, POUT=0.8, TOUT=25.0 &END\r\n"
        " &APDATA NO=2, TYPE=14, DELP=0.3, RMASS=1.0 &END\r\n"
        " &APDATA NO=3, TYPE=10 &END\r\n"
        " 1 1 2 1 1\r\n"
        " 2 2 3 1 1\r\n"
        " &MEDIUM PIPE=1, TYPE='GASMIX', SPECIE='N2', 'O2', MOLFR=0.79, 0.21 &END\r\n"
        " &ENVIRN DEFAUL='ENV1', HEAVAL=1 &END\r\n"
        " @ EOF DS\r\n");
  write("INFILE3", "THROTTLE\r\n");
  fs::copy_file(fs::path(VORCALC_PROGRAM).parent_path() / "VANEGAS", dir / "INFILE2");
  ASSERT_EQ(run("-s"), 0);
  const double in = exergy_flow(1, 2)[0], out = exergy_flow(2, 1)[0];
  EXPECT_NEAR(in, -20.307 + 3.553, 0.02);
  EXPECT_NEAR(out, -60.690 + 3.553, 0.02);
  read_exergy_table();
  ASSERT_TRUE(apparatus.count(2) && efficiencies.count(2));
  EXPECT_NEAR(apparatus[2][2], in - out, 0.01);
  EXPECT_EQ(efficiencies[2], (std::vector<std::string>{"-", "-"}));
}

// Every bundled example, with the first predefined environment where it
// has none: no apparatus or pipe gains exergy (a loss below 0 beyond the
// listing's last digit: a fuel pipe's physical exergy at 25 deg C differs
// by 0.01 kW between its ends), no efficiency and no share passes 100 %,
// and the TOTAL row's loss and share are the sums of the rows' (each
// printed to 0.005).
TEST_F(ExergyListing, NoBundledExampleGainsExergyOrPassesAHundredPerCent) {
  int tables = 0;
  for (const auto& folder : fs::directory_iterator(EXAMPLES_DIR)) {
    if (!fs::exists(folder.path() / "INFILE1")) continue;
    const std::string name = folder.path().filename().string();
    SCOPED_TRACE(name);
    start_over_with(name);
    write("INFILE1", with_environment(text("INFILE1")));
    ASSERT_EQ(run("-s"), 0);
    read_exergy_table();
    tables += !total.empty();
    for (const auto& [no, row] : apparatus) EXPECT_FALSE(row[2] < -0.01) << "apparatus " << no;
    for (const auto& [no, row] : pipe_rows) EXPECT_GE(row[1], -0.01) << "pipe " << no;
    for (const auto& [no, texts] : efficiencies)
      for (const std::string& t : texts) EXPECT_TRUE(t == "-" || std::stod(t) <= 100.0) << "apparatus " << no << ": " << t;
    if (total.empty()) continue;
    double losses = 0.0, shares = 0.0;
    int rows = 0;
    for (const auto* section : {&apparatus, &pipe_rows, &environment})
      for (const auto& [no, row] : *section) losses += row.back(), ++rows;
    for (const auto* section : {&apparatus_share, &pipe_share, &environment_share})
      for (const auto& [no, t] : *section) {
        EXPECT_TRUE(t == "-" || std::stod(t) <= 100.0) << no << ": " << t;
        if (t != "-") shares += std::stod(t);
      }
    if (!std::isnan(total[2])) {
      EXPECT_NEAR(total[2], losses, 0.005 * rows + 0.005);
    }
    if (total_share != "-") {
      EXPECT_LE(std::stod(total_share), 100.0);
      EXPECT_NEAR(std::stod(total_share), shares, 0.005 * rows + 0.005);
    }
  }
  EXPECT_GE(tables, 25);
}

// Plants driven by a stream, with the first predefined environment: the
// hot water of the absorption chiller (source 11, pipe 13) and of the
// ammonia-water loop (source 5, pipe 3), besides the cooling and chilled
// water their other sources bring. Every stream that enters is exergy
// brought in, and so is the power that drives their pumps from outside;
// every stream that leaves takes its exergy away unused, but for the
// chiller's products: the chilled water (pipe 20 to sink 18) and the
// absorber's cooling water (pipe 18 to sink 16), taken through the
// evaporator and the absorber's cooler that its production functions name,
// their exergy raised there. What the plant destroys is T0 times the
// entropy it makes, here the entropy its streams carry out less what they
// carry in (no heat crosses the border, a shaft's power carries none). The
// R22 cycle is driven by its compressor alone, its product the chilled
// water (pipe 4 to sink 8) of the evaporator its production function
// names. All
// three are summed from the listing's pipe table (mass flows, entropies
// and exergies, kept to their last digits); the exergy table's TOTAL row,
// its products and its shares of the input must agree with them.
TEST_F(ExergyListing, AStreamThatDrivesThePlantIsItsInput) {
  struct Case {
    const char* example;
    std::vector<int> in, out;  // the pipes that enter and that leave the plant
    std::map<int, int> products;  // the sinks that take the products, by pipe
  };
  const Case cases[] = {{"absorption-chiller", {13, 15, 17, 19}, {14, 16, 18, 20}, {{18, 16}, {20, 18}}},
                        {"ammonia-water-loop", {1, 3}, {2, 4}, {}},
                        {"refrigeration-r22", {1, 3}, {2, 4}, {{4, 8}}}};
  constexpr double T0 = 25.0 + 273.15;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example);
    start_over_with(c.example);
    write("INFILE1", with_environment(text("INFILE1")));
    ASSERT_EQ(run("-s"), 0);
    read_exergy_table();
    ASSERT_EQ(total.size(), 3u);
    // Pipe k's mass flow and its entropy and exergy at its start and end.
    std::map<int, std::array<double, 5>> pipes;
    bool table = false;
    int pipe = 0;
    for (const std::string& l : lines("OUTFIL1")) {
      if (l.starts_with(" DATA FOR ALL PIPES")) table = true;
      if (table && l == "1") break;  // the table's page ends
      const std::size_t bar1 = l.find('|'), bar2 = bar1 == std::string::npos ? bar1 : l.find('|', bar1 + 1);
      if (!table || bar2 == std::string::npos) continue;
      const auto head = words(l.substr(0, bar1)), flows = words(l.substr(bar1 + 1, bar2 - bar1 - 1));
      const auto state = words(l.substr(bar2 + 1));
      if (state.size() < 5 || !std::isdigit(static_cast<unsigned char>(state[0][0]))) continue;
      if (!head.empty()) {
        pipe = std::stoi(head[0]);
        pipes[pipe] = {std::stod(flows[0]), std::stod(state[3]), std::stod(state[4]), NAN, NAN};
      } else if (pipe != 0) {
        pipes[pipe][3] = std::stod(state[3]), pipes[pipe][4] = std::stod(state[4]);
      }
    }
    // The listing's rounding: 5 figures of a flow, 4 decimals of an
    // entropy, 2 of an exergy.
    double entropy_made = 0.0, brought = 0.0, taken = 0.0, delivered = 0.0, tolerance = 0.05, input_tolerance = 0.0;
    const auto rounding = [&](const std::array<double, 5>& r, double s, double x) {
      return r[0] * (T0 * 0.5e-4 + 0.5e-2) + 5e-5 * r[0] * (T0 * std::fabs(s) + std::fabs(x));
    };
    for (const int k : c.in) {
      const auto& r = pipes.at(k);
      entropy_made -= r[0] * r[1], brought += r[0] * r[2];
      tolerance += rounding(r, r[1], r[2]), input_tolerance += rounding(r, 0.0, r[2]);
    }
    for (const int k : c.out) {
      const auto& r = pipes.at(k);
      entropy_made += r[0] * r[3];
      (c.products.contains(k) ? delivered : taken) += r[0] * r[4];
      tolerance += rounding(r, r[3], r[4]);
    }
    // The power of the pumps and the compressor (POWER/HEAT below 0,
    // printed to 0.005 kW).
    double drives = 0.0;
    for (const auto& [no, row] : apparatus)
      if (row[1] < 0.0) drives -= row[1], input_tolerance += 0.005;
    const double input = brought + drives;
    const double destroyed = T0 * entropy_made;
    ASSERT_GT(destroyed, 0.0);
    ASSERT_GT(input, destroyed + taken + delivered - tolerance);  // the rest is the loop's net power
    EXPECT_NEAR(whole, input, input_tolerance + 0.005);
    // A product is delivered: W = TOT, no loss.
    for (const auto& [k, sink] : c.products) {
      SCOPED_TRACE("sink " + std::to_string(sink));
      ASSERT_TRUE(environment.count(sink));
      EXPECT_NEAR(environment[sink][0], pipes.at(k)[0] * pipes.at(k)[4], rounding(pipes.at(k), 0.0, pipes.at(k)[4]));
      EXPECT_EQ(environment[sink][1], environment[sink][0]);
      EXPECT_EQ(environment[sink][2], 0.0);
    }
    // What the apparatus and the pipes lose is what the plant destroys.
    double rows = 0.0;
    for (const auto& [no, row] : apparatus) rows += row[2];
    for (const auto& [no, row] : pipe_rows) rows += row[1];
    EXPECT_NEAR(rows, destroyed, tolerance);
    // The TOTAL row: lost by destruction and by the streams that leave
    // but the products, and its share of the input; the input less the
    // products and the power the turbines give (the loop's drives a
    // generator).
    EXPECT_NEAR(total[2], destroyed + taken, tolerance);
    EXPECT_NEAR(total[0], 0.0, 0.02);
    double shafts = 0.0;
    for (const auto& [no, row] : apparatus)
      if (row[1] > 0.0) shafts += row[1];
    EXPECT_NEAR(total[2], input - delivered - shafts, tolerance + input_tolerance);
    EXPECT_NEAR(std::stod(total_share), 100.0 * (destroyed + taken) / input,
                100.0 * (tolerance / input + (destroyed + taken) * input_tolerance / (input * input)) + 0.006);
    for (const auto& [no, row] : apparatus) {
      SCOPED_TRACE("apparatus " + std::to_string(no));
      EXPECT_NEAR(std::stod(apparatus_share[no]), 100.0 * row[2] / input,
                  100.0 * (0.005 / input + std::fabs(row[2]) * input_tolerance / (input * input)) + 0.006);
    }
  }
}

}  // namespace
