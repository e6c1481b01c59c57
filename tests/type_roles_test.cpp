// What each row of the apparatus-type table says a type does after the
// solve, held against a run of a small plant that holds the type: the way
// its power goes, the heat it takes from or gives to the surroundings, the
// way the pressure goes from its inlets to its outlets, the steam it
// condenses and the saturated streams it gives, the exergy it
// destroys where its entropy is judged, and its exergy efficiency worked out
// again from the listing's own exergy flows.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/cyccom.h"
#include "engine/passkit/apparatus_types.h"
#include "engine/water_if97/region4.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"
#include "shared/formats/apparatus.h"
#include "tests/engine_run.h"

namespace corvane::end_to_end {
namespace {

namespace ty = corvane::formats;
namespace code = nerida::code;
namespace lookup = nerida::lookup;
using vorcalc::ApparatusTypeRow;
using vorcalc::Exchange;
using vorcalc::ExergyRule;
using vorcalc::PressureWay;
using vorcalc::Shaft;

constexpr int kEnergyBalance = 322;  // what the flows give up (in - out), kW
constexpr int kHeatInput = 408;      // the fuel's heat, kW
constexpr int kSteamLine = 2;        // the link code of a steam inlet

// The standard environment, and the same with a trace of a reference
// species for each further element of standard coal (sulphur, chlorine,
// fluorine, silicon), so that the exergy of coal and of the gases made of
// it is defined.
constexpr const char* kStandardEnvironment = " &ENVIRN DEFAUL='ENV1', HEAVAL=1 &END\r\n";
constexpr const char* kCoalEnvironment =
    " &ENVIRN SPECIE='CO2', 'N2', 'O2', 'H2O', 'AR', 'SO2', 'HCL', 'HF', 'SIO2(S)',"
    " MOLFR=0.0003, 0.7565, 0.203, 0.0312, 0.009, 1E-8, 1E-8, 1E-8, 1E-8, TEMP=25.0, PRESS=1.01325, HEAVAL=1 &END\r\n";

// A row, and the plant that holds its type: a bundled example or a data
// set among the test fixtures, with the apparatus's number there and the
// DELE its data give. A plant without an environment of its own is run
// against the standard one, or one that defines every element of its
// fluids, so that its listing holds the exergies.
struct Case {
  int type;
  bool old_fuel_cell;
  const char* plant;
  int number;
  bool fixture = false;
  std::optional<double> dele = std::nullopt;
  const char* environment = kStandardEnvironment;
};

const Case kCases[] = {
    {ty::kBoiler, false, "steam-plant-exergy", 1},
    {ty::kReheater, false, "steam-plant-exergy", 3},
    {ty::kTurbine, false, "steam-plant-exergy", 2},
    {ty::kCondenser, false, "steam-plant-exergy", 5},
    {ty::kFlashedHeater, false, "steam-plant-exergy", 6},
    {ty::kHeatExchanger, false, "absorption-chiller", 9},
    {ty::kDeaerator, false, "steam-plant-exergy", 7},
    {ty::kPump, false, "steam-plant-exergy", 8},
    {ty::kNode, false, "water-junctions", 2},
    {ty::kSinkSource, false, "rankine", 4},
    {ty::kNodeWithEnergy, false, "node-with-energy", 3, true, -500.0},
    {ty::kHeatExchangerWithEnergy, false, "exergy", 5},
    {ty::kCombustor, false, "exergy", 3},
    {ty::kValve, false, "water-junctions", 3},
    {ty::kDrum, false, "absorption-chiller", 2},
    {ty::kReformer, false, "steam-reformer", 3},
    {ty::kFuelCell, true, "sofc-plant-old", 3},
    {ty::kFuelCell, false, "sofc-plant", 3},
    {ty::kMoistureSeparator, false, "coal-gasification", 6, false, std::nullopt, kCoalEnvironment},
    {ty::kGasifier, false, "coal-gasification", 4, false, std::nullopt, kCoalEnvironment},
    {ty::kParallelFlowSaturator, false, "humidification", 8},
    {ty::kSeparator, false, "coal-gasification", 8, false, std::nullopt, kCoalEnvironment},
    {ty::kReactor, false, "shift-reactor", 2},
    {ty::kSaturator, false, "humidification", 3},
    {ty::kCompressor, false, "air-compressor", 2},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.plant << ", apparatus " << c.number; }

const ApparatusTypeRow& row_of(const Case& c) {
  const bool model = vorcalc::NEWFCM;
  vorcalc::NEWFCM = !c.old_fuel_cell;
  const ApparatusTypeRow* row = vorcalc::apparatus_type(c.type);
  vorcalc::NEWFCM = model;
  return *row;
}

// A pipe at the apparatus, as the export file tells it.
struct Pipe {
  int number;
  double flow, p_start, p_end, T_start, T_end, x_start, x_end;
  int code;  // the connection at the apparatus
};

// One line of the listing's table of transmitted exergy.
struct ExergyLine {
  double total, power, loss;
  std::optional<double> eff1;
  double eff2;
};

// The exergy of a pipe's flow at its start and its end (kW), total,
// physical and chemical, from the listing's table of pipe flows.
struct PipeExergy {
  double total[2], physical[2], chemical;
};

std::vector<double> numbers(const std::string& text) {
  std::vector<double> v;
  std::istringstream in(text);
  for (double x; in >> x;) v.push_back(x);
  return v;
}

std::vector<std::string> cells(const std::string& line) {
  std::vector<std::string> out;
  std::string cell;
  for (const char ch : line) {
    if (ch == '|') {
      out.push_back(cell), cell.clear();
    } else {
      cell += ch;
    }
  }
  out.push_back(cell);
  return out;
}

class TypeRoles : public Engine, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    Engine::SetUp();
    const Case& c = GetParam();
    if (c.fixture) {
      for (const char* file : {"INFILE1", "INFILE3"})
        fs::copy_file(fs::path(FIXTURES_DIR) / c.plant / file, dir / file);
      fs::copy_file(fs::path(VORCALC_PROGRAM).parent_path() / "VANEGAS", dir / "INFILE2");
    } else {
      copy_example(c.plant);
    }
    std::string data = text("INFILE1");
    if (data.find("&ENVIRN") == std::string::npos) {
      data.insert(data.find(" @ EOF DS"), c.environment);
      write("INFILE1", data);
    }
    ASSERT_EQ(run("-s"), 0);
    ASSERT_TRUE(results_.ReadFile(dir / "OUTFIL4"));
    apparatus_ = dynamic_cast<nerida::TAResultCombination*>(results_.Get(lookup::kApparatus, c.number));
    ASSERT_NE(apparatus_, nullptr);
    for (int i = 0; i < results_.PipeCount(); ++i) {
      const auto* p = dynamic_cast<const nerida::TAResultCombination*>(results_.Get(lookup::kPipeAt, i));
      Pipe pipe{*p->IntOf(code::kNumber, 0),          *p->FloatOf(code::kMassFlow, 0),
                *p->FloatOf(code::kPressure, 0),     *p->FloatOf(code::kPressure, 1),
                *p->FloatOf(code::kTemperature, 0), *p->FloatOf(code::kTemperature, 1),
                *p->FloatOf(code::kQuality, 0),     *p->FloatOf(code::kQuality, 1),
                0};
      if (*p->IntOf(code::kToApparatus, 0) == c.number)
        pipe.code = *p->IntOf(code::kToCode, 0), inlets_.push_back(pipe);
      if (*p->IntOf(code::kFromApparatus, 0) == c.number)
        pipe.code = *p->IntOf(code::kFromCode, 0), outlets_.push_back(pipe);
    }
  }

  double value(int result_code) const {
    const float* v = apparatus_->FloatOf(result_code, 0);
    EXPECT_NE(v, nullptr) << result_code;
    return v != nullptr ? *v : 0.0;
  }

  // The apparatus's line in the table of transmitted exergy, and its fuel's
  // exergy from the part on what passes to or from the environment.
  std::optional<ExergyLine> exergy_line(double& fuel) const {
    std::optional<ExergyLine> line;
    bool environment = false, table = false;
    for (const std::string& l : lines("OUTFIL1")) {
      if (l.find("TRANSMITTED EXERGY, EXERGY LOSSES") != std::string::npos) table = true;
      if (!table) continue;
      if (l.find("MEDIUM TO/FROM ENVIRONMENT") != std::string::npos) environment = true;
      if (l.find("TOTAL:") != std::string::npos) break;
      const std::vector<std::string> c = cells(l);
      if (c.size() < 6) continue;
      const std::vector<double> head = numbers(c[1]);
      if (head.empty() || head.front() != GetParam().number) continue;
      const double total = numbers(c[2]).at(0), power = numbers(c[3]).at(0);
      if (environment) {
        fuel = -power;
      } else if (c.size() >= 8) {
        const std::vector<double> eff1 = numbers(c[6]);
        line = ExergyLine{total, power, numbers(c[4]).at(0), eff1.empty() ? std::nullopt : std::optional(eff1[0]),
                          numbers(c[7]).at(0)};
      }
    }
    return line;
  }

  // Every pipe's exergy flow from the listing's table of pipe flows.
  std::map<int, PipeExergy> pipe_exergies() const {
    std::map<int, PipeExergy> out;
    const std::vector<std::string> all = lines("OUTFIL1");
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
      const std::vector<std::string> first = cells(all[i]), second = cells(all[i + 1]);
      if (first.size() != 4 || second.size() != 4) continue;
      const std::vector<double> head = numbers(first[0]), start = numbers(first[2]), end = numbers(second[2]);
      if (head.size() != 1 || start.size() != 3 || end.size() != 2 || !numbers(second[0]).empty()) continue;
      out[static_cast<int>(head[0])] = PipeExergy{{start[0], end[0]}, {start[1], end[1]}, start[2]};
    }
    return out;
  }

  nerida::TCalculationResults results_;
  nerida::TAResultCombination* apparatus_ = nullptr;
  std::vector<Pipe> inlets_, outlets_;
};

// The scale of what passes through the apparatus: the largest energy
// balance that still counts as none is a small part of it.
double tolerance_of(double energy_through) { return 0.5 + 1e-5 * std::fabs(energy_through); }

TEST_P(TypeRoles, ThePowerAndTheHeatGoTheWayTheRowSays) {
  const Case& c = GetParam();
  const ApparatusTypeRow& row = row_of(c);
  const double balance = value(kEnergyBalance);
  switch (vorcalc::power_role(row)) {
    case Shaft::Gives: EXPECT_GT(balance, 0.0) << "its flows give up the power it gives"; break;
    case Shaft::Takes: EXPECT_LT(balance, 0.0) << "its flows take up the power it takes"; break;
    case Shaft::None: break;
  }
  if (row.fired) {
    // The flows take up the fuel's heat, less what the firing loses; both
    // are written as what the flows give up.
    EXPECT_LT(balance, 0.0);
    EXPECT_LE(value(kHeatInput), balance);
  }
  if (row.exchange == Exchange::Closed) {
    double through = 0.0;
    for (const Pipe& p : inlets_) through += p.flow;
    EXPECT_NEAR(balance, c.dele.value_or(0.0), tolerance_of(1e3 * through))
        << "nothing but its DELE crosses its boundary";
  }
}

// The rows whose apparatus a stream passes through: every one but the
// sink or source at the plant's border, with one pipe.
class StreamRoles : public TypeRoles {};

TEST_P(StreamRoles, ThePressureGoesFromInletsToOutletsTheWayTheRowSays) {
  const ApparatusTypeRow& row = row_of(GetParam());
  ASSERT_FALSE(inlets_.empty() || outlets_.empty()) << "no stream passes through";
  double lowest_in = 1e30, highest_in = -1e30, lowest_out = 1e30, highest_out = -1e30;
  for (const Pipe& p : inlets_) lowest_in = std::min(lowest_in, p.p_end), highest_in = std::max(highest_in, p.p_end);
  for (const Pipe& p : outlets_)
    lowest_out = std::min(lowest_out, p.p_start), highest_out = std::max(highest_out, p.p_start);
  constexpr double kSame = 1e-6;  // bar
  switch (row.pressure) {
    case PressureWay::Free: break;
    case PressureWay::Losses: EXPECT_LE(highest_out, highest_in + kSame); break;
    case PressureWay::Throttles: EXPECT_LE(highest_out, lowest_in + kSame); break;
    case PressureWay::Expands: EXPECT_LT(highest_out, lowest_in); break;
    case PressureWay::Compresses: EXPECT_GT(lowest_out, highest_in); break;
  }
}

// The export gives a quality in per cent, 0 for a liquid and 100 for a
// vapour; a gas mixture has none.
TEST_P(TypeRoles, SteamCondensesAndOutletsLeaveSaturatedTheWayTheRowSays) {
  const ApparatusTypeRow& row = row_of(GetParam());
  if (row.leaves_saturated) {
    for (const Pipe& p : outlets_) {
      EXPECT_GE(p.x_start, 0.0) << p.number;
      EXPECT_LE(p.x_start, 100.0) << p.number;
    }
  }
  if (!row.condenses_steam) return;
  // Steam (link code 2) arrives and leaves as water.
  const auto steam = std::ranges::find(inlets_, kSteamLine, &Pipe::code);
  ASSERT_NE(steam, inlets_.end());
  EXPECT_GT(steam->x_end, 0.0);
  EXPECT_TRUE(std::ranges::any_of(outlets_, [](const Pipe& p) { return p.x_start == 0.0; }));
  if (!row.exchanges_heat) return;
  // The terminal difference at the steam's end is taken from the steam at
  // most at its saturation temperature (IAPWS-IF97, region 4), against the
  // water leaving side 1 (link code 1) in counter flow.
  const auto water = std::ranges::find(outlets_, 1, &Pipe::code);
  ASSERT_NE(water, outlets_.end());
  const double saturated = vorcalc::TS4P(steam->p_end / 10.0) - 273.15;
  EXPECT_NEAR(value(code::kHighTerminalDifference), std::min(steam->T_end, saturated) - water->T_start, 0.05);
}

// A model with a name of its own gives it to an apparatus its data set
// leaves unnamed, as the plants here do.
TEST_P(TypeRoles, AnUnnamedApparatusTakesItsModelsName) {
  const ApparatusTypeRow& row = row_of(GetParam());
  if (row.name.empty()) return;  // the name the type shares with the front end
  const std::string* name = apparatus_->TextOf(code::kApparatusName, 0);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(*name, row.name);
}

// The pipes at the apparatus parted into two streams whose mass flows
// balance each.
struct Sides {
  std::vector<Pipe> in[2], out[2];
};
std::optional<Sides> two_streams(const std::vector<Pipe>& inlets, const std::vector<Pipe>& outlets) {
  const std::size_t n = inlets.size() + outlets.size();
  for (std::uint32_t mask = 1; mask + 1 < (1u << n); mask += 2) {  // the first inlet on side 0
    Sides s;
    double net[2] = {0.0, 0.0};
    for (std::size_t i = 0; i < n; ++i) {
      const int side = (mask >> i) & 1u ? 0 : 1;
      if (i < inlets.size()) {
        s.in[side].push_back(inlets[i]), net[side] += inlets[i].flow;
      } else {
        s.out[side].push_back(outlets[i - inlets.size()]), net[side] -= outlets[i - inlets.size()].flow;
      }
    }
    const bool streams = !s.in[1].empty() && !s.out[0].empty() && !s.out[1].empty();
    if (streams && std::fabs(net[0]) < 1e-4 && std::fabs(net[1]) < 1e-4) return s;
  }
  return std::nullopt;
}

TEST_P(StreamRoles, TheExergyEfficiencyFollowsTheRowsRule) {
  const ApparatusTypeRow& row = row_of(GetParam());
  double fuel = 0.0;
  const std::optional<ExergyLine> line = exergy_line(fuel);
  ASSERT_TRUE(line) << "no line in the table of transmitted exergy";
  constexpr double kPrinted = 0.02;  // per cent: the two places the table keeps
  // The line's total is what the flows give up, plus the fuel's exergy for
  // a fired apparatus; its power is the power given (taken when negative).
  const Shaft power = vorcalc::power_role(row);
  // A type whose entropy is judged and that takes no heat from outside
  // destroys exergy; it makes none.
  if (row.entropy_judged && (row.exchange == Exchange::Closed || row.exchange == Exchange::Shaft)) {
    EXPECT_GE(line->loss, -0.01);
  }
  if (power != Shaft::None || row.fired) {
    ASSERT_TRUE(line->eff1.has_value());
  }
  if (power == Shaft::Gives) {
    EXPECT_NEAR(*line->eff1, 100.0 * line->power / line->total, kPrinted + 100.0 * 0.01 / line->total);
    return;
  }
  if (power == Shaft::Takes) {
    EXPECT_NEAR(*line->eff1, 100.0 * line->total / line->power, kPrinted + 100.0 * 0.01 / std::fabs(line->power));
    return;
  }
  if (row.fired) {
    ASSERT_GT(fuel, 0.0);
    EXPECT_NEAR(*line->eff1, 100.0 * (fuel - line->total) / fuel, kPrinted);
    return;
  }
  const std::map<int, PipeExergy> x = pipe_exergies();
  // What enters at the pipes' ends and leaves at their starts, of a set of
  // pipes.
  const auto entering = [&](const std::vector<Pipe>& pipes) {
    double s = 0.0;
    for (const Pipe& p : pipes) s += x.at(p.number).total[1];
    return s;
  };
  const auto leaving = [&](const std::vector<Pipe>& pipes) {
    double s = 0.0;
    for (const Pipe& p : pipes) s += x.at(p.number).total[0];
    return s;
  };
  const double in = entering(inlets_), out = leaving(outlets_);
  // Heat taken in from outside (DELE below 0) brings its exergy, counted at
  // the hottest of the pipes' temperatures, the coolest source that warms
  // them all, against the standard environment's 25 deg C. It is power or
  // heat transmitted to the apparatus, and incoming exergy.
  double heat = 0.0;
  if (const std::optional<double> dele = GetParam().dele; dele && *dele < 0.0) {
    double hottest = -273.15;
    for (const Pipe& p : inlets_) hottest = std::max(hottest, p.T_end);
    for (const Pipe& p : outlets_) hottest = std::max(hottest, p.T_start);
    heat = -*dele * (1.0 - 298.15 / (hottest + 273.15));
    EXPECT_NEAR(line->power, -heat, 0.01);
    EXPECT_GT(line->loss, 0.0);
  }
  if (row.exergy == ExergyRule::Transmitted) {
    EXPECT_FALSE(line->eff1.has_value()) << "no efficiency of its own";
    EXPECT_NEAR(line->eff2, 100.0 * out / (in + heat), 0.05);
    return;
  }
  // Efficiency 1 is delivered over absorbed exergy, given only where the
  // absorbed is positive and the delivered not negative (a condenser's
  // cooling water that crosses the surroundings' temperature loses exergy
  // as it is heated); within the rounding of the listing's flows the test
  // cannot tell which.
  const double rounding = 0.01 * static_cast<double>(inlets_.size() + outlets_.size());
  const auto practical = [&](double delivered, double absorbed) {
    if (absorbed > rounding && delivered > rounding) {
      ASSERT_TRUE(line->eff1.has_value());
      const double eff1 = *line->eff1;
      EXPECT_NEAR(eff1, 100.0 * delivered / absorbed, 0.05 + 0.01 * std::fabs(eff1) / 100.0);
    } else if (absorbed < -rounding || delivered < -rounding) {
      EXPECT_FALSE(line->eff1.has_value()) << "no share of a positive absorbed exergy";
    }
  };
  switch (row.exergy) {
    case ExergyRule::HeatTransfer: {
      const std::optional<Sides> s = two_streams(inlets_, outlets_);
      ASSERT_TRUE(s.has_value());
      double gain[2];
      for (int i = 0; i < 2; ++i) gain[i] = leaving(s->out[i]) - entering(s->in[i]);
      // Side 1 is the one heated: of the two it is the one whose exergy
      // rises the more.
      const int heated = gain[0] > gain[1] ? 0 : 1;
      practical(gain[heated], -gain[1 - heated]);
      break;
    }
    case ExergyRule::Combustor: {
      double physical = 0.0, chemical = 0.0;
      for (const Pipe& p : inlets_) physical -= x.at(p.number).physical[1], chemical += x.at(p.number).chemical;
      for (const Pipe& p : outlets_) physical += x.at(p.number).physical[0], chemical -= x.at(p.number).chemical;
      practical(physical, chemical);
      break;
    }
    case ExergyRule::Drum: {
      // The main stream passes through its connections 1; what it gives up
      // goes to the streams at the others.
      double main = 0.0, other = 0.0;
      for (const Pipe& p : inlets_) (p.code == 1 ? main : other) -= x.at(p.number).total[1];
      for (const Pipe& p : outlets_) (p.code == 1 ? main : other) += x.at(p.number).total[0];
      practical(other, -main);
      break;
    }
    case ExergyRule::Deaerator: {
      // The inflows colder than the outflow are heated to it by the others.
      const double hot = outlets_.front().T_start;
      double cold = 0.0, cold_mass = 0.0;
      for (const Pipe& p : inlets_)
        if (p.T_end < hot) cold += x.at(p.number).total[1], cold_mass += p.flow;
      const Pipe& o = outlets_.back();
      const double mixed = cold_mass * x.at(o.number).total[0] / o.flow;
      practical(mixed - cold, in - out - cold + mixed);
      break;
    }
    default:
      // The reformer's and the gasifier's figures need the sides of their
      // reactions, which the listing does not tell; they are given.
      break;
  }
}

// The TYPEs of the apparatus in the order the run stores them: the
// listing's last echo of the apparatus data, after input's renumbering.
std::vector<int> stored_types(const std::vector<std::string>& listing, int apparatus) {
  std::vector<int> types;
  for (const std::string& l : listing)
    if (l.find(" APNO=") == 0)
      if (const std::size_t at = l.find(" TYPE ="); at != std::string::npos) types.push_back(std::stoi(l.substr(at + 7)));
  if (types.size() < 2 * static_cast<std::size_t>(apparatus)) return {};
  return {types.end() - apparatus, types.end()};
}

// Input moves the types with a rank to the front, in rank order; the
// others follow them.
TEST_P(TypeRoles, InputStoresTheTypeWhereTheRowSays) {
  const std::vector<int> types = stored_types(lines("OUTFIL1"), results_.ApparatusCount());
  ASSERT_FALSE(types.empty()) << "the listing echoes the apparatus data before and after renumbering";
  const auto rank = [](int type) { return vorcalc::trait_of(type, &ApparatusTypeRow::stored_first); };
  const int own = rank(GetParam().type);
  const auto first = std::ranges::find(types, GetParam().type);
  ASSERT_NE(first, types.end());
  for (auto t = types.begin(); t != types.end(); ++t) {
    const int other = rank(*t);
    // Before it only types of a lower rank; after it, those of its own or
    // a higher rank, and the types without one.
    if (t < first) {
      if (own != 0) {
        EXPECT_TRUE(other != 0 && other < own) << *t << " before " << GetParam().type;
      }
    } else if (own == 0) {
      EXPECT_EQ(other, 0) << *t << " after " << GetParam().type;
    } else {
      EXPECT_TRUE(other == 0 || other >= own) << *t << " after " << GetParam().type;
    }
  }
}

std::string Named(const ::testing::TestParamInfo<Case>& info) {
  std::string name;
  for (const char ch : ty::default_apparatus_name(info.param.type))
    if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
  return name + (info.param.old_fuel_cell ? "_old" : "") + "_" + std::to_string(info.param.type);
}

INSTANTIATE_TEST_SUITE_P(EveryRow, TypeRoles, ::testing::ValuesIn(kCases), Named);

std::vector<Case> streams_pass() {
  std::vector<Case> cases;
  std::ranges::copy_if(kCases, std::back_inserter(cases), [](const Case& c) { return c.type != ty::kSinkSource; });
  return cases;
}
INSTANTIATE_TEST_SUITE_P(EveryRowAStreamPasses, StreamRoles, ::testing::ValuesIn(streams_pass()), Named);

// Every built row has its plant here, the fuel cell once per model.
TEST(TypeRolesCases, EveryRowHasAPlant) {
  std::size_t rows = 0;
  for (int type = 1; type <= ty::kLastApparatusType; ++type) {
    if (vorcalc::apparatus_type(type) == nullptr) continue;
    rows += type == ty::kFuelCell ? 2 : 1;
    const auto cases = std::count_if(std::begin(kCases), std::end(kCases), [&](const Case& c) { return c.type == type; });
    EXPECT_EQ(cases, type == ty::kFuelCell ? 2 : 1) << type;
  }
  EXPECT_EQ(rows, std::size(kCases));
}

}  // namespace
}  // namespace corvane::end_to_end
