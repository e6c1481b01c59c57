// The results of tests/fixtures/export/small_plant.OUTFIL4 (a boiler,
// turbine, condenser and feed pump with a fuel source, stack, air and
// cooling water, written by the engine's export stage), looked up as the
// front end does.
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/exergy_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/outside/nerida/result_codes.h"

namespace corvane::nerida {
namespace {

std::string Fixture() {
  std::ifstream in(EXPORT_FIXTURE, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Load(TCalculationResults& r, const std::string& text) {
  std::istringstream in(text);
  return r.read(in);
}

class SmallPlant : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Load(results, Fixture())); }
  const TAResult* At(int kind, int number, int code, int index) const {
    const TAResult* item = results.Get(kind, number);
    return item ? item->Get(code, index) : nullptr;
  }
  float FloatAt(int kind, int number, int code, int index) const {
    const TAResult* r = At(kind, number, code, index);
    EXPECT_NE(r, nullptr) << kind << " " << number << " " << code << " " << index;
    return r && r->Type() == kFloatResult ? static_cast<const TFloatResult*>(r)->value() : NAN;
  }
  TCalculationResults results;
};

TEST_F(SmallPlant, CountsAndHeader) {
  EXPECT_TRUE(results.IsValid());
  EXPECT_EQ(results.Formulation(), 67);
  EXPECT_EQ(results.CompositionCount(), 3);
  EXPECT_EQ(results.FluidCount(), 1);
  EXPECT_EQ(results.PipeCount(), 10);
  EXPECT_EQ(results.ApparatusCount(), 9);
}

// Every lookup against the fixture's own fields.
TEST_F(SmallPlant, ValuesAreTheFieldsOfTheFile) {
  using namespace lookup;
  struct Case {
    int kind, number, code, index;
    float value;
  };
  const Case cases[] = {
      // pipe 2, record A and B
      {kPipe, 2, 300, 0, 10.0f},
      {kPipe, 2, 301, 1, 0.55508682f},
      {kPipe, 2, 302, 0, 239.88410f},
      {kPipe, 2, 302, 1, 265.46938f},
      {kPipe, 2, 303, 0, 0.05f},
      {kPipe, 2, 303, 1, 0.045f},
      {kPipe, 2, 311, 0, 772.97569f},
      {kPipe, 2, 312, 1, 0.003f},
      {kPipe, 2, 313, 0, 0.002f},
      {kPipe, 2, 304, 1, 32.9f},
      {kPipe, 2, 305, 0, 2200.0f},
      {kPipe, 2, 306, 0, 7.2144848f},
      {kPipe, 2, 306, 1, 7.2558195f},
      {kPipe, 2, 310, 0, 20951.0f},
      {kPipe, 2, 309, 0, 85.0f},
      {kPipe, 1, 334, 0, 0.0f},
      {kPipe, 1, 402, 0, 75.0f},  // the export's E2 - E1 is -75
      {kPipe, 1, 307, 0, 1250.0f},
      {kPipe, 1, 308, 1, 12400.0f},
      {kPipe, 1, 321, 0, 100.0f},
      {kPipe, 5, 333, 0, 25900.0f},
      {kPipe, 5, 309, 0, -8888.8f},
      {kPipe, 5, 331, 1, -8888.8f},
      // the boiler and its type part
      {kApparatus, 11, 322, 0, -23000.0f},
      {kApparatus, 11, 402, 0, -23586.075f},
      {kApparatus, 11, 403, 0, -26036.075f},
      {kApparatus, 11, 321, 0, -12000.0f},
      {kApparatus, 11, 404, 0, -8888.8f},  // an efficiency not given, as the listing's dash
      {kApparatus, 11, 408, 0, -25000.0f},
      {kApparatus, 11, 425, 0, 92.0f},
      {kApparatus, 11, 406, 0, -8888.8f},
      {kApparatus, 11, 427, 0, 12000.0f},
      {kApparatus, 11, 466, 0, kNotGiven},  // the boiler computes it itself
      // the turbine
      {kApparatus, 12, 471, 0, 12127.5f},
      {kApparatus, 12, 413, 0, 87.0f},
      {kApparatus, 12, 414, 0, 99.0f},
      {kApparatus, 12, 470, 0, 15.0f},
      // the condenser's heat, terminal differences and profile points
      {kApparatus, 13, 416, 0, 20.5f},
      {kApparatus, 13, 417, 0, 3.1f},
      {kApparatus, 13, 418, 0, 12.9f},
      {kApparatus, 13, 420, 0, 0.0f},
      {kApparatus, 13, 420, 1, 20.0013f},
      {kApparatus, 13, 420, 63, 125.0f},
      {kApparatus, 13, 421, 2, 0.05f},
      {kApparatus, 13, 472, 0, kNotGiven},
      // the feed pump
      {kApparatus, 14, 407, 0, -106.3f},
      {kApparatus, 14, 413, 0, 80.0f},
      {kApparatus, 14, 428, 0, 100.0f},  // no ETHAE: its 100 %
      {kApparatus, 14, 465, 0, 90.25f},
      // the fuel source: heat input, exergy, heating value
      {kApparatus, 15, 408, 0, 25000.0f},
      {kApparatus, 15, 488, 0, -25900.0f},
      {kApparatus, 15, 416, 0, 0.0f},
      // compositions and the generator
      {kComposition, 2, 202, 0, 28.30f},
      {kComposition, 2, 203, 0, 1000.0f},
      {kComposition, 2, 204, 0, 1100.0f},
      {kComposition, 2, 206, 0, 1216.124f},
      {kGenerator, 1, 484, 0, 11945.5875f},
      {kGenerator, 1, 486, 0, 99.5877f},
      {kGenerator, 1, 487, 0, 99.7526f},
      {kGenerator, 1, 428, 0, 98.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.number << " " << c.code << " " << c.index);
    EXPECT_FLOAT_EQ(FloatAt(c.kind, c.number, c.code, c.index), c.value);
  }
}

TEST_F(SmallPlant, IntegersAndTexts) {
  using namespace lookup;
  const auto integer = [&](int kind, int number, int code, int index) {
    const TAResult* r = At(kind, number, code, index);
    return r && r->Type() == kIntResult ? static_cast<const TIntResult*>(r)->value() : -99999;
  };
  const auto text = [&](int kind, int number, int code, int index) {
    const TAResult* r = At(kind, number, code, index);
    return r && r->Type() == kCharResult ? static_cast<const TCharResult*>(r)->value() : std::string("<none>");
  };
  EXPECT_EQ(integer(kPipe, 2, 16, 0), 2);
  EXPECT_EQ(integer(kPipe, 2, 327, 1), 12);
  EXPECT_EQ(integer(kPipe, 2, 328, 0), 13);
  EXPECT_EQ(integer(kPipe, 2, 329, 0), 1);
  EXPECT_EQ(integer(kPipe, 2, 330, 0), 2);
  EXPECT_EQ(text(kPipe, 2, 325, 0), "WATERSTM");
  EXPECT_EQ(integer(kPipe, 2, 326, 0), -1);
  EXPECT_EQ(text(kPipe, 6, 325, 1), "GASMIX");
  EXPECT_EQ(integer(kPipe, 6, 326, 0), 2);
  EXPECT_EQ(text(kApparatus, 13, 400, 0), "CONDENSER");
  EXPECT_EQ(integer(kApparatus, 13, 401, 0), 4);
  EXPECT_EQ(integer(kApparatus, 13, 16, 0), 13);
  // primary pipes: the export writes outlet then inlet
  EXPECT_EQ(integer(kApparatus, 13, 415, 0), 9);
  EXPECT_EQ(integer(kApparatus, 13, 415, 1), 10);
  EXPECT_EQ(integer(kApparatus, 13, 419, 0), 16);
  EXPECT_EQ(integer(kApparatus, 13, 419, 1), 16);
  EXPECT_EQ(integer(kApparatus, 13, 489, 0), 1);
  EXPECT_EQ(integer(kApparatus, 16, 419, 1), 0);
  EXPECT_EQ(integer(kComposition, 2, 200, 0), 4);
  EXPECT_EQ(text(kComposition, 2, 201, 3) == "<none>", true);  // a species is a combination
  const TAResult* species = At(kComposition, 2, 201, 3);
  ASSERT_NE(species, nullptr);
  EXPECT_EQ(static_cast<const TCharResult*>(species->Get(100, 0))->value(), "H2O");
  EXPECT_FLOAT_EQ(static_cast<const TFloatResult*>(species->Get(101, 0))->value(), 0.15f);
  EXPECT_EQ(text(kFluid, 1, 251, 0), "IF97");
  EXPECT_EQ(integer(kFluid, 1, 250, 0), 1);
  const TAResult* water = At(kFluid, 1, 252, 0);
  ASSERT_NE(water, nullptr);
  EXPECT_EQ(static_cast<const TCharResult*>(water->Get(100, 0))->value(), "Water");
}

TEST_F(SmallPlant, PipesInFileOrderAndAbsentValues) {
  for (int i = 0; i < results.PipeCount(); ++i) {
    const TAResult* p = results.Get(lookup::kPipeAt, i);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Index(), i + 1);
    EXPECT_EQ(p, results.Get(lookup::kPipe, i + 1));
  }
  EXPECT_EQ(results.Get(lookup::kPipeAt, results.PipeCount()), nullptr);
  EXPECT_EQ(results.Get(lookup::kPipeAt, -1), nullptr);
  EXPECT_EQ(results.Get(lookup::kPipe, 99), nullptr);
  EXPECT_EQ(results.Get(lookup::kGenerator, 2), nullptr);
  // The NaN entropy of pipe 4 is no value; its neighbour is.
  EXPECT_EQ(At(lookup::kPipe, 4, 306, 0), nullptr);
  EXPECT_NE(At(lookup::kPipe, 4, 306, 1), nullptr);
  EXPECT_EQ(At(lookup::kPipe, 4, 999, 0), nullptr);
  EXPECT_EQ(At(lookup::kApparatus, 12, 416, 0), nullptr);
}

// The system section: the environment, the apparatus lists, the drive
// train, the totals and the efficiencies; and the plant's numbers for the
// engine's.
TEST_F(SmallPlant, SystemSection) {
  using namespace code;
  const auto* system = dynamic_cast<const TAResultCombination*>(results.Get(lookup::kSystem, 0));
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(*system->IntOf(kEnvironmentCount, 0), 2);
  const auto* oxygen = dynamic_cast<const TAResultCombination*>(system->Get(kEnvironmentComponent, 1));
  ASSERT_NE(oxygen, nullptr);
  EXPECT_EQ(*oxygen->TextOf(kName, 0), "O2");
  EXPECT_FLOAT_EQ(*oxygen->FloatOf(kFraction, 0), 0.21f);
  const struct {
    int code, index;
    float value;
  } floats[] = {
      {kEnvironmentPressure, 0, 1.01325f}, {kEnvironmentTemperature, 0, 15.0f}, {kHeatInput, 0, 50000.0f},
      {kExergyInput, 0, 37900.0f},         {kGrossPower, 0, 11945.5875f},       {kHeatDelivered, 0, 0.0f},
      {kAuxiliaryPower, 0, 106.3f},        {kEnergyEfficiency, 0, 23.891175f},  {kEnergyEfficiency, 3, 23.678575f},
      {kExergyEfficiency, 1, 31.238226f},
  };
  for (const auto& f : floats) {
    ASSERT_NE(system->FloatOf(f.code, f.index), nullptr) << f.code;
    EXPECT_FLOAT_EQ(*system->FloatOf(f.code, f.index), f.value) << f.code;
  }
  const struct {
    int code, index, value;
  } integers[] = {{kSupplier, 0, 11}, {kSupplier, 1, 15}, {kOtherSource, 1, 18}, {kSink, 0, 16},
                  {kAuxiliaryDrive, 0, 14}};
  for (const auto& i : integers) {
    ASSERT_NE(system->IntOf(i.code, i.index), nullptr) << i.code;
    EXPECT_EQ(*system->IntOf(i.code, i.index), i.value) << i.code;
  }
  EXPECT_EQ(system->Get(kSupplier, 2), nullptr);
  EXPECT_EQ(system->Get(kHeatConsumer, 0), nullptr);
  const auto* train = dynamic_cast<const TAResultCombination*>(system->Get(kDriveTrain, 0));
  ASSERT_NE(train, nullptr);
  EXPECT_EQ(*train->IntOf(kMember, 0), 12);
  EXPECT_EQ(*train->IntOf(kTrainGenerator, 0), 1);
  EXPECT_FLOAT_EQ(*train->FloatOf(kTrainPower, 0), 11945.5875f);

  // The plant's numbers: apparatus 11 is its 111, generator 1 its 7.
  results.Renumber({[](int n) { return n; }, [](int n) { return n + 100; }, [](int n) { return n + 6; }});
  EXPECT_EQ(*system->IntOf(kSupplier, 0), 111);
  EXPECT_EQ(*system->IntOf(kAuxiliaryDrive, 0), 114);
  EXPECT_EQ(*train->IntOf(kMember, 0), 112);
  EXPECT_EQ(*train->IntOf(kTrainGenerator, 0), 7);
}

// The auxiliary consumers of the data set, each by its name and power; a
// drive train without a generator keeps its shaft power.
TEST(CalculationResults, AuxiliaryConsumersAndATrainWithoutGenerator) {
  std::string text = Fixture();
  const auto replace = [&](const std::string& from, const std::string& to) {
    ASSERT_NE(text.find(from), std::string::npos) << from;
    text.replace(text.find(from), from.size(), to);
  };
  replace("  1,   12,    1,0.995877E+02,0.997526E+02,0.985000E+02,", "  1,   12, 0,");
  replace("  0\r\n0.1063000000E+03",
          "  2\r\nFAN             ,0.5000000E+02\r\nLIGHTS          ,0.1250000E+02\r\n0.1063000000E+03");
  TCalculationResults r;
  ASSERT_TRUE(Load(r, text));
  const auto* system = dynamic_cast<const TAResultCombination*>(r.Get(lookup::kSystem, 0));
  ASSERT_NE(system, nullptr);
  const auto* train = dynamic_cast<const TAResultCombination*>(system->Get(code::kDriveTrain, 0));
  ASSERT_NE(train, nullptr);
  EXPECT_EQ(*train->IntOf(code::kTrainGenerator, 0), 0);
  EXPECT_FLOAT_EQ(*train->FloatOf(code::kTrainPower, 0), 11945.5875f);
  EXPECT_EQ(r.Get(lookup::kGenerator, 1), nullptr);
  const auto* lights = dynamic_cast<const TAResultCombination*>(system->Get(code::kAuxiliaryConsumer, 1));
  ASSERT_NE(lights, nullptr);
  EXPECT_EQ(*lights->TextOf(code::kName, 0), "LIGHTS");
  EXPECT_FLOAT_EQ(*lights->FloatOf(code::kAuxiliaryConsumerPower, 0), 12.5f);
  EXPECT_EQ(system->Get(code::kAuxiliaryConsumer, 2), nullptr);
}

// The fixture's text up to the line that starts with `line`.
std::string Before(const std::string& file, const std::string& line) {
  const std::size_t at = file.find("\r\n" + line);
  EXPECT_NE(at, std::string::npos) << line;
  return file.substr(0, at + 2);
}

// A run with exergy values closes the file with the exergy table's
// booking: the sinks of the plant's product, the exergy brought in and
// the total loss, renumbered with the plant's numbers; a file written
// before the booking was added ends with the efficiencies and has none,
// and a booking that lists more sinks than it holds is damaged.
TEST(CalculationResults, TheExergyBookingFollowsTheEfficiencies) {
  const std::string file = Fixture();
  TCalculationResults booked;
  ASSERT_TRUE(Load(booked, file));
  const auto* whole = dynamic_cast<const TAResultCombination*>(booked.Get(lookup::kSystem, 0));
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(whole->Get(code::kExergyProduct, 0), nullptr);
  EXPECT_FLOAT_EQ(*whole->FloatOf(code::kExergyBroughtIn, 0), 38006.3f);
  EXPECT_FLOAT_EQ(*whole->FloatOf(code::kExergyLost, 0), 25878.8f);

  const std::string old = Before(file, "  0,0.3800630000E+05");
  TCalculationResults before;
  ASSERT_TRUE(Load(before, old));
  const auto* plain = dynamic_cast<const TAResultCombination*>(before.Get(lookup::kSystem, 0));
  ASSERT_NE(plain, nullptr);
  for (const int c : {code::kExergyProduct, code::kExergyBroughtIn, code::kExergyLost, code::kExergyRow})
    EXPECT_EQ(plain->Get(c, 0), nullptr) << c;

  TCalculationResults r;
  ASSERT_TRUE(Load(r, old + "  2,   16,   17,0.3790000000E+05,0.2500000000E+05\r\n"));
  const auto* system = dynamic_cast<const TAResultCombination*>(r.Get(lookup::kSystem, 0));
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(*system->IntOf(code::kExergyProduct, 0), 16);
  EXPECT_EQ(*system->IntOf(code::kExergyProduct, 1), 17);
  EXPECT_EQ(system->Get(code::kExergyProduct, 2), nullptr);
  EXPECT_FLOAT_EQ(*system->FloatOf(code::kExergyBroughtIn, 0), 37900.0f);
  EXPECT_FLOAT_EQ(*system->FloatOf(code::kExergyLost, 0), 25000.0f);
  r.Renumber({[](int n) { return n; }, [](int n) { return n + 100; }, [](int n) { return n; }});
  EXPECT_EQ(*system->IntOf(code::kExergyProduct, 1), 117);

  TCalculationResults damaged;
  EXPECT_FALSE(Load(damaged, old + "  3,   16,   17,0.3790000000E+05,0.2500000000E+05\r\n"));
}

// The exergy table's rows close the file after the booking, each as the
// engine's writer put it there (the fixture's turbine, pipe 1 with its
// "1)" row and the stack's stream lost at the border, booked so), the
// marker where the listing prints "-"; renumbered, a pipe's number as a
// pipe's, the others as apparatus. A file written before the rows were
// added ends with the booking and has none; a row count beyond the file, a
// section the table has not, or a row short of a field is damaged.
TEST(CalculationResults, TheExergyRowsCloseTheFile) {
  const std::string file = Fixture();
  TCalculationResults r;
  ASSERT_TRUE(Load(r, file));
  const auto* system = dynamic_cast<const TAResultCombination*>(r.Get(lookup::kSystem, 0));
  ASSERT_NE(system, nullptr);
  struct Row {
    int section, number;
    const char* name;
    int type;
    float total, power, loss, share, efficiency1, efficiency2, balance;
    int booking;
  };
  const float share = 100.0f / 38006.3f;
  const Row rows[] = {
      {1, 12, "TURBINE", 3, 13247.5f, 12127.5f, 1120.0f, 1120.0f * share, 91.0f, 95.0f, kNotGiven, 0},
      {2, 1, "PIPE", 0, 100.0f, 0.0f, 100.0f, 100.0f * share, kNotGiven, kNotGiven, 100.5f, 0},
      {3, 16, "STACK", 10, 1500.0f, 0.0f, 1500.0f, 1500.0f * share, kNotGiven, kNotGiven, kNotGiven, 2},
  };
  const auto row = [&](int i) { return dynamic_cast<const TAResultCombination*>(system->Get(code::kExergyRow, i)); };
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const Row& want = rows[i];
    const TAResultCombination* got = row(i);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(*got->IntOf(code::kExergySection, 0), want.section);
    EXPECT_EQ(*got->IntOf(code::kNumber, 0), want.number);
    EXPECT_EQ(*got->TextOf(code::kName, 0), want.name);
    EXPECT_EQ(*got->IntOf(code::kApparatusType, 0), want.type);
    const std::pair<int, float> values[] = {
        {code::kExergyTotal, want.total},          {code::kExergyPowerHeat, want.power},
        {code::kExergyRowLoss, want.loss},         {code::kExergyShare, want.share},
        {code::kExergyEfficiency1, want.efficiency1}, {code::kExergyEfficiency2, want.efficiency2},
        {code::kExergyBalanceTotal, want.balance}};
    for (const auto& [c, v] : values) EXPECT_FLOAT_EQ(*got->FloatOf(c, 0), v) << c;
    ASSERT_NE(got->IntOf(code::kExergyBooking, 0), nullptr);
    EXPECT_EQ(*got->IntOf(code::kExergyBooking, 0), want.booking);
  }
  EXPECT_EQ(row(3), nullptr);

  r.Renumber({[](int n) { return n + 20; }, [](int n) { return n + 100; }, [](int n) { return n; }});
  EXPECT_EQ(*row(0)->IntOf(code::kNumber, 0), 112);
  EXPECT_EQ(*row(1)->IntOf(code::kNumber, 0), 21);
  EXPECT_EQ(*row(2)->IntOf(code::kNumber, 0), 116);

  TCalculationResults before;
  ASSERT_TRUE(Load(before, Before(file, "    3")));
  const auto* booked = dynamic_cast<const TAResultCombination*>(before.Get(lookup::kSystem, 0));
  ASSERT_NE(booked, nullptr);
  EXPECT_FLOAT_EQ(*booked->FloatOf(code::kExergyBroughtIn, 0), 38006.3f);
  EXPECT_EQ(booked->Get(code::kExergyRow, 0), nullptr);

  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string s = file;
    s.replace(s.find(from), from.size(), to);
    return s;
  };
  for (const std::string& text : {replaced("\r\n    3\r\n", "\r\n    4\r\n"), replaced("\r\n 3,   16,", "\r\n 5,   16,"),
                                  replaced("0.9500000000E+02,-.8888800000E+04", "0.9500000000E+02"),
                                  replaced("-.8888800000E+04, 2", "-.8888800000E+04, 5")}) {
    TCalculationResults damaged;
    EXPECT_FALSE(Load(damaged, text));
  }
}

// A file written before the rows carried their booking: every row one
// field shorter. It reads as the rows did then, figures and all, and has
// no booking; the table shows it, and the exergy diagram books its border
// rows by their figures.
TEST(CalculationResults, RowsWithoutTheirBookingReadAsBefore) {
  std::string file = Fixture();
  for (const char* booking : {",-.8888800000E+04, 0\r\n", ",0.1005000000E+03, 0\r\n", ",-.8888800000E+04, 2\r\n"}) {
    const std::string with = booking, without = with.substr(0, with.size() - 5) + "\r\n";
    const std::size_t at = file.find(with);
    ASSERT_NE(at, std::string::npos) << booking;
    file.replace(at, with.size(), without);
  }
  TCalculationResults r;
  ASSERT_TRUE(Load(r, file));
  const std::vector<TExergyRow> rows = ExergyRows(r);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2].Name, "STACK");
  EXPECT_FLOAT_EQ(static_cast<float>(rows[2].Loss), 1500.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(*rows[1].BalanceTotal), 100.5f);
  for (const TExergyRow& row : rows) EXPECT_FALSE(row.Booking.has_value()) << row.Name;

  TCalculationResults booked;
  ASSERT_TRUE(Load(booked, Fixture()));
  const std::vector<TExergyRow> carried = ExergyRows(booked);
  ASSERT_EQ(carried.size(), 3u);
  EXPECT_EQ(carried[0].Booking, formats::BorderBooking::None);
  EXPECT_EQ(carried[2].Booking, formats::BorderBooking::Lost);
}

TEST(CalculationResults, EmptyOrDamagedFilesGiveNoResults) {
  const std::string good = Fixture();
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    s.replace(s.find(from), from.size(), to);
    return s;
  };
  const std::string cases[] = {
      "",
      "\r\n",
      replaced("          10\r\n", "          11\r\n"),         // more pipes than the file holds
      replaced("          10\r\n", "          -1\r\n"),
      replaced("          10\r\n", "************\r\n"),
      replaced("          10\r\n", "  2147483647\r\n"),
      replaced("           3\r\n", "           4\r\n"),         // compositions
      replaced("   2,   4,N2", "   2,   5,N2"),                   // species count beyond the record
      replaced("   2,   4,N2", "   2,  -4,N2"),
      replaced("   1,IF97        ,   1,", "   1,IF97        ,  99,"),
      replaced("           9\r\n", "          10\r\n"),         // apparatus
      replaced(",   16, 0.000000E+00, 0.200013E+02", ",   19, 0.000000E+00, 0.200013E+02"),  // beyond 18 points
      replaced(" 0.12900000E+02, 1\r\n", " 0.12900000E+02, 1, 7\r\n"),  // a field too many
      replaced("  1,  1\r\n", "  9,  1\r\n"),                    // drive trains
      replaced("  1,   12,    1,", "  1,   12,"),
      replaced("  0\r\n0.1063000000E+03", "  3\r\nFAN             ,0.5000000E+02\r\n0.1063000000E+03"),  // consumers
      replaced("  1,   14\r\n", "  1,   14,   15\r\n"),
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text.substr(0, 40));
    TCalculationResults r;
    EXPECT_FALSE(Load(r, text));
    EXPECT_FALSE(r.IsValid());
    EXPECT_EQ(r.Count(), 0u);
    EXPECT_EQ(r.PipeCount(), 0);
    EXPECT_EQ(r.Get(lookup::kPipeAt, 0), nullptr);
  }
}

// Every cut of the file is damaged but those that leave what an older
// file ended with (the efficiencies, the exergy booking; the blanks that
// open the next line read as no record) and those within the last number
// of such a line, which no field width tells from a shorter number, or
// after the file's last, the last row's booking, a single digit: a cut
// before it leaves a blank field, no booking; none crashes.
TEST(CalculationResults, EveryTruncationIsRefused) {
  const std::string good = Fixture();
  const std::size_t efficiencies = Before(good, "  0,0.3800630000E+05").size(), booking = Before(good, "    3").size();
  const auto last_number = [&](std::size_t next_line, std::size_t n) {
    return n > good.rfind(',', next_line - 2) && n < next_line;
  };
  for (std::size_t n = 0; n < good.size(); ++n) {
    const bool readable = (n >= efficiencies && n < efficiencies + 3) || (n >= booking && n < booking + 5) ||
                          last_number(efficiencies, n) || last_number(booking, n) || n + 2 >= good.size();
    TCalculationResults r;
    EXPECT_EQ(Load(r, good.substr(0, n)), readable) << n;
  }
  TCalculationResults lf;
  std::string unix_ends;
  for (char c : good)
    if (c != '\r') unix_ends += c;
  EXPECT_TRUE(Load(lf, unix_ends));
}

TEST(CalculationResults, ReadingAgainReplacesTheResults) {
  TCalculationResults r;
  ASSERT_TRUE(Load(r, Fixture()));
  EXPECT_FALSE(Load(r, "garbage\r\n"));
  EXPECT_EQ(r.Count(), 0u);
  EXPECT_TRUE(Load(r, Fixture()));
  EXPECT_EQ(r.PipeCount(), 10);
  EXPECT_FALSE(r.ReadFile("no-such-export-file"));
  EXPECT_FALSE(r.IsValid());
}

}  // namespace
}  // namespace corvane::nerida
