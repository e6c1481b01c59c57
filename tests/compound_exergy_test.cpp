// A catalogue gas turbine in the exergy table, as the user drew it: the
// combined cycle against the standard environment. Its parts, named by the
// data set's &COMPND record, have no rows of their own; its row books what
// crosses its border and one loss, which is T0 times the entropy generated
// within that border, worked out here from the listing's pipe table (the
// states of the border pipes) and its energy balance (the shaft powers).
// The dummy steam cycle that carries the machine's power is neither the
// plant's input nor a loss of its own: the input is what the plant's own
// sources bring in (fuel, air, cooling water, from the table of exergy
// flows) and the power that drives its feed pump.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"
#include "shared/formats/result_codes.h"
#include "tests/plant_listing.h"

namespace compound_exergy_test {
namespace {

using corvane::end_to_end::last_numbers;

// A pipe's state at one end, from the listing's pipe table.
struct State {
  double m = 0, h = 0, s = 0;
};
struct PipeStates {
  State start, end;
};

// A row of the exergy table: TOTAL, POWER/HEAT, LOSSES and share.
struct ExergyRow {
  int number = 0, type = 0;
  std::string name;
  double total = 0, power = 0, loss = 0, share = 0;
};

// A pipe's total exergy flow at its start and its end and its chemical
// exergy flow, kW.
struct ExergyFlow {
  double start = 0, end = 0, chemical = 0;
};

struct GasTurbineExergy : corvane::end_to_end::Plant {
  // The combined cycle with the &ENVIRN record `environment` in place of
  // its own; the engine's exit status.
  int run_with(const std::string& environment) {
    start_over_with("combined-cycle");
    std::string data = text("INFILE1");
    const std::size_t at = data.find(" &ENVIRN"), end = data.find("&END", at);
    EXPECT_NE(at, std::string::npos);
    data.replace(at, end + 4 - at, environment);
    write("INFILE1", data);
    return run("-s");
  }
  // The combined cycle with the standard environment in place of its own.
  void run_with_environment() {
    ASSERT_EQ(run_with(" &ENVIRN DEFAUL='ENV1', HEAVAL=1 &END"), 0);
    ASSERT_TRUE(has_line("OUTFIL3", " Calculation finished normally"));
  }

  // The numbers of the record's list `key` in the data set's `group`.
  std::vector<int> record_list(const std::string& group, const std::string& key) const {
    const std::string data = text("INFILE1");
    const std::size_t at = data.find("&" + group), end = data.find("&END", at);
    std::vector<int> out;
    if (at == std::string::npos) return out;
    const std::string record = data.substr(at, end - at);
    std::size_t k = record.find(key + "=");
    if (k == std::string::npos) return out;
    std::istringstream in(record.substr(k + key.size() + 1));
    for (int n; in >> n;) {
      out.push_back(n);
      char comma = 0;
      if (!(in >> comma) || comma != ',') break;
    }
    return out;
  }

  // The data set's pipe lines: number, from, to.
  std::vector<std::array<int, 3>> pipe_lines() const {
    std::vector<std::array<int, 3>> out;
    static const std::regex line(R"(^(\d+)\t(\d+)\t(\d+)\s+\d+\s+\d+\s*$)");
    for (const std::string& l : lines("INFILE1"))
      if (std::smatch m; std::regex_match(l, m, line))
        out.push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3])});
    return out;
  }

  // Every pipe's states from the listing's pipe table.
  std::map<int, PipeStates> pipe_states() const {
    std::map<int, PipeStates> out;
    int last = 0;
    bool table = false;
    for (const std::string& l : lines("OUTFIL1")) {
      if (l.find("EXERGY    QUALITY") != std::string::npos) table = true;
      if (l.find("ENERGY AND EXERGY FLOWS") != std::string::npos) table = false;
      const std::size_t bar = l.find('|'), bar2 = bar == std::string::npos ? bar : l.find('|', bar + 1);
      if (!table || bar2 == std::string::npos) continue;
      std::istringstream head(l.substr(0, bar)), flows(l.substr(bar + 1)), state(l.substr(bar2 + 1));
      double p = 0, t = 0;
      State s;
      if (int no = 0; head >> no) {
        double mole = 0;
        flows >> s.m >> mole;
        state >> p >> t >> s.h >> s.s;
        out[no].start = s, last = no;
      } else if (last != 0) {
        state >> p >> t >> s.h >> s.s;
        s.m = out[last].start.m;
        out[last].end = s, last = 0;
      }
    }
    return out;
  }

  // Each pipe's exergy flows from the table of energy and exergy flows:
  // its start's row, the end's row under it.
  std::map<int, ExergyFlow> exergy_flows() const {
    std::map<int, ExergyFlow> out;
    static const std::regex start(
        R"(^\s+(\d+)\s+\S+\s+\|(?:\s+-?\d+\.\d+){3}\s+\|\s+(-?\d+\.\d+)\s+-?\d+\.\d+\s+(-?\d+\.\d+))");
    static const std::regex end(R"(^\s+\|(?:\s+-?\d+\.\d+){2}\s+\|\s+(-?\d+\.\d+))");
    int last = 0;
    for (const std::string& l : lines("OUTFIL1")) {
      std::smatch m;
      if (std::regex_search(l, m, start)) {
        last = std::stoi(m[1]);
        out[last] = {std::stod(m[2]), NAN, std::stod(m[3])};
      } else if (last != 0 && std::regex_search(l, m, end)) {
        out[last].end = std::stod(m[1]);
        last = 0;
      }
    }
    return out;
  }

  // The compound's shaft power, kW: the energy balances (MW) of its parts
  // that give or take power, the dummy turbine and the compressor.
  double shaft_power(const std::set<int>& inside) const {
    double shaft = 0;
    for (const int part : {13, 19}) {
      EXPECT_TRUE(inside.contains(part));
      shaft += energy_balance(part).at(0) * 1000;
    }
    return shaft;
  }

  // T0 (kelvin) times the entropy generated within the border of the
  // apparatus `inside`: what its border pipes bring of h - T0 s, by the
  // listing's pipe table, less what they take out and the power (the heat
  // its parts give off leaves at T0 and carries no exergy).
  double entropy_made(const std::set<int>& inside, double T0) const {
    const std::map<int, PipeStates> state = pipe_states();
    double made = -shaft_power(inside);
    for (const auto& [pipe, from, to] : pipe_lines()) {
      EXPECT_TRUE(state.contains(pipe)) << pipe;
      if (!state.contains(pipe)) continue;
      const auto available = [&](const State& s) { return s.m * (s.h - T0 * s.s); };
      if (inside.contains(to) && !inside.contains(from)) made += available(state.at(pipe).end);
      if (inside.contains(from) && !inside.contains(to)) made -= available(state.at(pipe).start);
    }
    return made;
  }

  // The exergy table's rows (apparatus and the exchange with the
  // environment), its TOTAL row and the input the shares are of.
  std::vector<ExergyRow> exergy_rows(ExergyRow& whole, double& input) const {
    static const std::regex row(
        R"(^\s+\|\s*(\d+)  (.{12})\s+(\d+)\s+\|\s+(-?\d+\.\d+) \|\s+(-?\d+\.\d+) \|\s+(-?\d+\.\d+) \|\s*(-?\d+\.\d+(?:E[-+]\d+)?)\s)");
    static const std::regex total(R"(TOTAL:\s+\|\s+(-?\d+\.\d+) \|\s+(-?\d+\.\d+) \|\s+(-?\d+\.\d+) \|\s+(-?\d+\.\d+))");
    static const std::regex share(R"(share of TOT.EX.INPUT =\s+(\d+\.\d+) kJ/s)");
    std::vector<ExergyRow> out;
    for (const std::string& l : lines("OUTFIL1")) {
      std::smatch m;
      if (std::regex_search(l, m, row)) {
        out.push_back({std::stoi(m[1]), std::stoi(m[3]), m[2].str(), std::stod(m[4]), std::stod(m[5]),
                       std::stod(m[6]), std::stod(m[7])});
      } else if (std::regex_search(l, m, total)) {
        whole = {0, 0, "TOTAL", std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])};
      } else if (std::regex_search(l, m, share)) {
        input = std::stod(m[1]);
      }
    }
    return out;
  }
};

TEST_F(GasTurbineExergy, OneRowBooksWhatCrossesItsBorderAndTheEntropyItGenerates) {
  ASSERT_NO_FATAL_FAILURE(run_with_environment());
  const std::vector<int> parts = record_list("COMPND", "PARTS"), number = record_list("COMPND", "NO");
  ASSERT_FALSE(parts.empty());
  ASSERT_EQ(number.size(), 1u);
  const std::set<int> inside(parts.begin(), parts.end());
  const std::map<int, ExergyFlow> flow = exergy_flows();
  ExergyRow whole;
  double input = 0;
  const std::vector<ExergyRow> rows = exergy_rows(whole, input);

  // One row of TYPE 30 for the gas turbine, none for its parts.
  int machines = 0;
  ExergyRow machine;
  for (const ExergyRow& r : rows) {
    EXPECT_FALSE(inside.contains(r.number) && r.type != 30) << "a row of its own for part " << r.number;
    if (r.type == 30) ++machines, machine = r;
  }
  ASSERT_EQ(machines, 1);
  EXPECT_EQ(machine.number, number[0]);
  EXPECT_EQ(machine.name, "Gas Turbine ");

  // The plant's sources: apparatus that pipes leave and none enters.
  double brought = 0;
  std::set<int> entered;
  for (const auto& [pipe, from, to] : pipe_lines()) entered.insert(to);
  for (const auto& [pipe, from, to] : pipe_lines())
    if (!entered.contains(from) && !inside.contains(from)) brought += flow.at(pipe).start;
  EXPECT_NEAR(machine.power, shaft_power(inside), 1.0);
  const double generated = entropy_made(inside, 298.15);
  EXPECT_NEAR(machine.loss, generated, 5e-3 * generated);
  EXPECT_NEAR(machine.total - machine.power, machine.loss, 0.02);

  // The input: the plant's sources and the feed pump's drive.
  const double drives = table_value("      | AUX.POWER   ||");
  EXPECT_NEAR(input, brought + drives, 0.05);
  for (const ExergyRow& r : rows) {
    EXPECT_GE(r.share, 0.0) << r.number;
    EXPECT_LE(r.share, 100.0) << r.number;
  }
  double shares = 0, losses = 0;
  for (const ExergyRow& r : rows) shares += r.share, losses += r.loss;
  EXPECT_NEAR(whole.share, shares, 0.01 * static_cast<double>(rows.size()));
  EXPECT_NEAR(whole.loss, losses, 0.01 * static_cast<double>(rows.size()));
  EXPECT_NEAR(whole.share, 100 * whole.loss / input, 0.01);
}

// The export gives the front end the gas turbine's row as the listing
// books it: TOTAL is the sum of the exergy losses (321) of its parts and
// inner pipes, POWER/HEAT its dummy turbine's power (471) and its
// compressor's (407, negative), LOSSES the difference.
TEST_F(GasTurbineExergy, TheExportsPartsSumToTheListingsRow) {
  ASSERT_NO_FATAL_FAILURE(run_with_environment());
  namespace nerida = corvane::nerida;
  namespace code = corvane::formats::code;
  nerida::TCalculationResults results;
  ASSERT_TRUE(results.ReadFile(dir / "OUTFIL4"));
  const auto value = [&](int kind, int number, int c) {
    const nerida::TAResult* owner = results.Get(kind, number);
    const nerida::TAResult* r = owner ? owner->Get(c, 0) : nullptr;
    EXPECT_TRUE(r && r->Type() == nerida::kFloatResult) << number << " " << c;
    return r && r->Type() == nerida::kFloatResult ? static_cast<const nerida::TFloatResult*>(r)->value() : NAN;
  };
  const std::vector<int> parts = record_list("COMPND", "PARTS");
  const std::set<int> inside(parts.begin(), parts.end());
  double total = 0;
  for (const int part : parts) total += value(nerida::lookup::kApparatus, part, code::kExergyLoss);
  for (const auto& [pipe, from, to] : pipe_lines())
    if (inside.contains(from) && inside.contains(to)) total += value(nerida::lookup::kPipe, pipe, code::kExergyLoss);
  const double power = value(nerida::lookup::kApparatus, 19, code::kTurbinePower) +
                       value(nerida::lookup::kApparatus, 13, code::kMachinePower);
  ExergyRow whole;
  double input = 0;
  for (const ExergyRow& r : exergy_rows(whole, input)) {
    if (r.type != 30) continue;
    // Figures of two decimals, and floats of eight digits of flows up to
    // 449,000 kW, a few hundredths each.
    EXPECT_NEAR(total, r.total, 0.5);
    EXPECT_NEAR(power, r.power, 0.05);
    EXPECT_NEAR(total - power, r.loss, 0.5);
  }
}

// The shipped combined cycle, its &COMPND record as the front end writes
// it, at every environment the engine takes, those that lack an element
// of its streams among them: dry air and air without CO2 or H2O or both
// (a reference species at fraction 0 is one the environment lacks), air
// of oxygen and nitrogen only, the predefined ones, 60 deg C and 0.5 bar.
// Each lacking element is named by warning 1.162 and the components that
// hold it count with no chemical exergy: the methane the combustor burns
// where hydrogen or carbon is lacking. The gas turbine's row is then what
// its border pipes carry in less what they carry out by the table of
// exergy flows, the fuel's chemical exergy missing from it, so its loss
// falls short of T0 times the entropy its flows make, which the pipe
// table's states give; where the environment defines every element the
// two agree. The run ends normally with its export.
TEST_F(GasTurbineExergy, TheShippedRecordIsTakenAtEveryEnvironment) {
  struct Case {
    std::string record;
    double T0;                      // deg C
    std::set<std::string> lacking;  // the elements warning 1.162 names
  };
  const std::string head = " &ENVIRN PRESS=1.01325, TEMP=25.0, HEAVAL=1, ";
  const std::string air = head + "SPECIE='AR','CO2','H2O','N2','O2', MOLFR=0.0093,";
  const std::string standard = " &ENVIRN SPECIE='CO2','N2','O2','H2O','AR', MOLFR=0.0003,0.7565,0.203,0.0312,0.009";
  const Case cases[] = {
      {head + "SPECIE='AR','CO2','N2','O2', MOLFR=0.0093,0.0003,0.7808,0.2096 &END", 25.0, {"H"}},
      {air + "0.0003,0.0,0.7808,0.2096 &END", 25.0, {"H"}},
      {air + "0.0,0.0312,0.7567,0.2028 &END", 25.0, {"C"}},
      {air + "0.0,0.0,0.7811,0.2096 &END", 25.0, {"C", "H"}},
      {head + "SPECIE='N2','O2', MOLFR=0.79,0.21 &END", 25.0, {"AR", "C", "H"}},
      {" &ENVIRN DEFAUL='ENV1', HEAVAL=1 &END", 25.0, {}},
      {" &ENVIRN DEFAUL='ENV2', HEAVAL=1 &END", 15.0, {}},
      {standard + ", TEMP=60.0, PRESS=1.01325, HEAVAL=1 &END", 60.0, {}},
      {standard + ", TEMP=25.0, PRESS=0.5, HEAVAL=1 &END", 25.0, {}},
  };
  constexpr int kFuelPipe = 17;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    ASSERT_EQ(run_with(c.record), 0);
    EXPECT_TRUE(has_line("OUTFIL3", " Calculation finished normally"));
    EXPECT_TRUE(std::filesystem::exists(dir / "OUTFIL4"));
    std::set<std::string> named;
    static const std::regex element(R"(^\s+THE ELEMENT (\S+)\s+IS NOT DEFINED)");
    for (const std::string& l : lines("OUTFIL3"))
      if (std::smatch m; std::regex_search(l, m, element)) named.insert(m[1]);
    EXPECT_EQ(named, c.lacking);

    const std::map<int, ExergyFlow> flow = exergy_flows();
    ASSERT_TRUE(flow.contains(kFuelPipe));
    if (c.lacking.contains("C") || c.lacking.contains("H"))
      EXPECT_EQ(flow.at(kFuelPipe).chemical, 0.0);
    else
      EXPECT_GT(flow.at(kFuelPipe).chemical, 1e5);

    const std::vector<int> parts = record_list("COMPND", "PARTS");
    const std::set<int> inside(parts.begin(), parts.end());
    double in = 0, out = 0;
    for (const auto& [pipe, from, to] : pipe_lines()) {
      if (inside.contains(to) && !inside.contains(from)) in += flow.at(pipe).end;
      if (inside.contains(from) && !inside.contains(to)) out += flow.at(pipe).start;
    }
    ExergyRow whole;
    double input = 0;
    std::vector<ExergyRow> machines;
    for (const ExergyRow& r : exergy_rows(whole, input))
      if (r.type == 30) machines.push_back(r);
    ASSERT_EQ(machines.size(), 1u);
    const ExergyRow& machine = machines[0];
    EXPECT_NEAR(machine.total, in - out, 0.05);
    EXPECT_NEAR(machine.loss, machine.total - machine.power, 0.02);
    const double generated = entropy_made(inside, 273.15 + c.T0);
    EXPECT_GT(generated, 0.0);
    if (c.lacking.empty())
      EXPECT_NEAR(machine.loss, generated, 5e-3 * generated);
    else
      EXPECT_LT(machine.loss, generated);
  }
}

// Every &COMPND record the engine takes books its compound soundly: a loss
// not below 0, a share of the plant's input within 0 to 100 % and
// efficiencies not above 100 %. A record that cannot is refused by 1.031,
// naming what is wrong: its number (not given, not above 0, above the
// 9999 its table's field shows, an apparatus's or another compound's), its
// parts (0, none, one the data set lacks, one of another compound), a sink
// or source among them whose stream enters or leaves the plant, a border
// that no pipe crosses (the gas turbine split in two, its dummy cycle on
// its own), and, once the
// exergy is booked, a loss below 0 (the dummy cycle with the compressor
// but without the expander whose heat its power stands for): by its row,
// or, where the environment lacks an element of its streams (dry air, no
// hydrogen) and so its row's loss is short of their exergy, by its pipes'
// states. The cases of the combined cycle (against the first predefined
// environment unless named) and of the exergy example, whose feed-water
// source 6 and fuel source 1 are the plant's border.
TEST_F(GasTurbineExergy, EveryRecordTakenBooksSoundlyAndTheOthersAreRefused) {
  struct Case {
    const char* example;
    const char* records;
    const char* head;     // the error's first line, "" where the record is taken
    const char* finding;  // the start of its second line
    const char* environment = " &ENVIRN DEFAUL='ENV1', HEAVAL=1 &END";
  };
  const char* dry_air =
      " &ENVIRN PRESS=1.01325, TEMP=25.0, HEAVAL=1, SPECIE='AR','CO2','N2','O2', MOLFR=0.0093,0.0003,0.7808,0.2096 &END";
  const std::string gas_turbine = "PARTS=13, 15, 16, 17, 18, 19, 20";
  const Case cases[] = {
      {"combined-cycle", " &COMPND\tNO=1, APNAME='Gas Turbine', PARTS=13, 15, 16, 17, 18, 19, 20  &END", "", ""},
      {"combined-cycle", " &COMPND\tNO=1, APNAME='Expansion', PARTS=16, 18, 19, 20  &END", "", ""},
      {"combined-cycle",
       " &COMPND\tNO=1, APNAME='Gas', PARTS=13, 15, 16, 17  &END\r\n &COMPND\tNO=21, APNAME='Dummy', PARTS=18, 19, 20  &END",
       " 1.031 ERROR ---> NAMELIST &COMPND, RECORD  2: NO=21", "NO PIPE CROSSES ITS BORDER"},
      {"combined-cycle",
       " &COMPND\tNO=1, APNAME='Gas', PARTS=13, 15, 16, 17, 18  &END\r\n &COMPND\tNO=21, APNAME='Dummy', PARTS=19, 20  &END",
       " 1.031 ERROR ---> NAMELIST &COMPND, RECORD  1: NO=1",
       "SINK/SOURCE 18: ITS PIPE 20 RUNS TO APPARATUS 19 OUTSIDE THE COMPOUND"},
      {"combined-cycle", " &COMPND\tNO=1, APNAME='Gas Turbine', PARTS=0, 13, 15, 16, 17, 18, 19, 20  &END",
       " 1.031 ERROR ---> NAMELIST &COMPND, RECORD  1: NO=1", "PARTS(1) = 0 IS NO APPARATUS NUMBER"},
      {"combined-cycle", " &COMPND\tNO=1, APNAME='Gas Turbine'  &END",
       " 1.031 ERROR ---> NAMELIST &COMPND, RECORD  1: NO=1", "PARTS NAMES NO APPARATUS"},
      {"combined-cycle",
       " &COMPND\tNO=1, APNAME='Gas Turbine', PARTS=13, 15, 16, 17, 18, 19, 20  &END\r\n"
       " &COMPND\tNO=1, APNAME='Steam', PARTS=7, 8, 9  &END",
       " 1.031 ERROR ---> NAMELIST &COMPND, RECORD  2: NO=1", "ANOTHER COMPOUND HAS THIS NUMBER"},
      {"combined-cycle", " &COMPND\tNO=0, APNAME='Gas Turbine', PARTS=13, 15, 16, 17, 18, 19, 20  &END",
       " 1.031 ERROR ---> NAMELIST &COMPND, RECORD  1: NO=0", "NO IS NOT ABOVE 0"},
      {"combined-cycle", " &COMPND\tNO=-1, APNAME='Gas Turbine', PARTS=13, 15, 16, 17, 18, 19, 20  &END",
       " 1.031 ERROR ---> NAMELIST &COMPND, RECORD  1: NO=-1", "NO IS NOT ABOVE 0"},
      // The exergy tables print the number in four columns.
      {"combined-cycle", " &COMPND\tNO=10000, APNAME='Gas Turbine', PARTS=13, 15, 16, 17, 18, 19, 20  &END",
       " 1.031 ERROR ---> NAMELIST &COMPND, RECORD  1: NO=10000", "NO IS ABOVE 9999"},
      {"combined-cycle", " &COMPND\tNO=9999, APNAME='Gas Turbine', PARTS=13, 15, 16, 17, 18, 19, 20  &END", "", ""},
      {"combined-cycle", " &COMPND\tAPNAME='Gas Turbine', PARTS=13, 15, 16, 17, 18, 19, 20  &END",
       " 1.031 ERROR ---> NAMELIST &COMPND, RECORD  1: NO=NOT GIVEN", "NO IS NOT GIVEN"},
      {"combined-cycle", " &COMPND\tNO=13, APNAME='Gas Turbine', PARTS=15, 16  &END",
       " 1.031 ERROR ---> NAMELIST &COMPND, RECORD  1: NO=13", "APPARATUS 13 HAS THE COMPOUND'S NUMBER"},
      {"combined-cycle", " &COMPND\tNO=1, APNAME='Gas Turbine', PARTS=13, 99  &END",
       " 1.031 ERROR ---> NAMELIST &COMPND, RECORD  1: NO=1", "APPARATUS 99 IS NOT SPECIFIED IN NAMELIST &APDATA"},
      {"combined-cycle",
       " &COMPND\tNO=1, APNAME='Gas Turbine', PARTS=13, 15  &END\r\n &COMPND\tNO=30, APNAME='Other', PARTS=15  &END",
       " 1.031 ERROR ---> NAMELIST &COMPND, RECORD  2: NO=30", "APPARATUS 15 IS A PART OF A COMPOUND ALREADY"},
      {"combined-cycle", " &COMPND\tNO=1, APNAME='Drive', PARTS=13, 18, 19, 20  &END",
       " 1.031 ERROR ---> NAMELIST &COMPND, RECORD  1: NO=1", "ITS ROW BOOKS A LOSS OF -95703.04 KW"},
      {"combined-cycle", " &COMPND\tNO=1, APNAME='Drive', PARTS=13, 18, 19, 20  &END",
       " 1.031 ERROR ---> NAMELIST &COMPND, RECORD  1: NO=1", "ITS PIPES' STATES GIVE A LOSS OF -95703.05 KW", dry_air},
      {"exergy", " &COMPND NO=8, APNAME='CMP', PARTS=6 &END\r\n", " 1.031 ERROR ---> NAMELIST &COMPND, RECORD  1: NO=8",
       "SINK/SOURCE 6: ITS PIPE 5 RUNS TO APPARATUS 5 OUTSIDE THE COMPOUND"},
      {"exergy", " &COMPND NO=8, APNAME='CMP', PARTS=1, 5, 7 &END\r\n",
       " 1.031 ERROR ---> NAMELIST &COMPND, RECORD  1: NO=8",
       "SINK/SOURCE 1: ITS PIPE 1 RUNS TO APPARATUS 3 OUTSIDE THE COMPOUND"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.records);
    start_over_with(c.example);
    std::string data = text("INFILE1");
    if (const std::size_t at = data.find(" &ENVIRN"); std::string(c.example) == "combined-cycle")
      data.replace(at, data.find("&END", at) + 4 - at, c.environment);
    if (const std::size_t at = data.find(" &COMPND"); at != std::string::npos)
      data.replace(at, data.find("&END", at) + 4 - at, c.records);
    else
      data.insert(data.find(" &ENVIRN"), c.records);
    write("INFILE1", data);
    const int status = run("-s");
    const std::vector<std::string> messages = lines("OUTFIL3");
    if (*c.head != '\0') {
      EXPECT_EQ(status, 1);
      const auto head = std::ranges::find(messages, std::string(c.head));
      ASSERT_LT(head + 1, messages.end()) << "no error " << c.head;
      EXPECT_TRUE(head[1].starts_with(std::string(18, ' ') + c.finding)) << head[1];
      EXPECT_FALSE(has_line("OUTFIL3", " Calculation finished normally"));
      continue;
    }
    ASSERT_EQ(status, 0);
    ExergyRow whole;
    double input = 0;
    int compounds = 0;
    for (const ExergyRow& r : exergy_rows(whole, input)) {
      if (r.type != 30) continue;
      ++compounds;
      EXPECT_GE(r.loss, 0.0);
      EXPECT_GE(r.share, 0.0);
      EXPECT_LE(r.share, 100.0);
    }
    EXPECT_EQ(compounds, 1);
    // Its efficiencies, the last two fields of its row ("-" where not given).
    for (const std::string& l : lines("OUTFIL1")) {
      if (l.find(" 30      |") == std::string::npos) continue;
      std::vector<std::string> fields;
      std::istringstream row(l);
      for (std::string f; std::getline(row, f, '|');) fields.push_back(f);
      ASSERT_GE(fields.size(), 3u) << l;
      for (std::size_t i = fields.size() - 2; i < fields.size(); ++i)
        if (std::istringstream e(fields[i]); fields[i].find('-') == std::string::npos) {
          double v = 0;
          ASSERT_TRUE(e >> v) << l;
          EXPECT_LE(v, 100.0) << l;
        }
    }
  }
}

}  // namespace
}  // namespace compound_exergy_test
