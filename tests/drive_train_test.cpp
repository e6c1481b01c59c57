// Turbine-driven feed pumps: examples/feed-pump-turbine (the drive train's
// surplus 0) and examples/feed-pump-turbine-surplus (0.1 MW to a generator
// of its own) through the engine program, checked by hand from the
// listing and the export file.
#include <cctype>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/plant_listing.h"

namespace drive_train_test {
namespace {

using corvane::end_to_end::Plant;

// ETHAM of drive turbine 13 and feed pump 9, ETAGEN of the second example's
// generator 2, as the data sets give them.
constexpr double kTurbineEtham = 0.98, kPumpEtham = 0.97, kPumpEtham8 = 0.95, kEtagen2 = 0.96;

std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  for (std::string f; std::getline(in, f, ',');) out.push_back(f);
  return out;
}

struct DriveTrain : Plant {
  // Runs `example` with the water formulation `formulation` (&CYCLE IF).
  void calculate(const std::string& example, int formulation) {
    for (const char* file : {"INFILE1", "INFILE2", "INFILE3", "OUTFIL1", "OUTFIL3", "OUTFIL4"})
      std::filesystem::remove(dir / file);
    copy_example(example);
    std::string data = text("INFILE1");
    data.replace(data.find("IF=97"), 5, "IF=" + std::to_string(formulation));
    write("INFILE1", data);
    ASSERT_EQ(run("-s"), 0);
    EXPECT_EQ(last_line("OUTFIL3"), " Calculation finished normally");
    EXPECT_EQ(errors(), std::vector<std::string>{});
  }
  // The energy balance (kW) of apparatus `no` in the export file.
  double balance(int no) const {
    for (const std::string& l : lines("OUTFIL4")) {
      const std::vector<std::string> f = fields(l);
      if (f.size() > 3 && f[1].find_first_not_of(' ') != std::string::npos &&
          std::isalpha(static_cast<unsigned char>(f[1][0])) && std::atoi(f[0].c_str()) == no)
        return std::stod(f[3]);
    }
    ADD_FAILURE() << "no apparatus record " << no;
    return NAN;
  }
  // The export file's drive-train record that starts with these members:
  // its fields after them (generator number or 0, ..., power).
  std::vector<std::string> group(std::vector<int> members) const {
    for (const std::string& l : lines("OUTFIL4")) {
      const std::vector<std::string> f = fields(l);
      if (f.size() < members.size() + 2 || std::atoi(f[0].c_str()) != static_cast<int>(members.size())) continue;
      bool same = true;
      for (std::size_t k = 0; k < members.size(); ++k) same = same && std::atoi(f[k + 1].c_str()) == members[k];
      if (same) return {f.begin() + static_cast<long>(members.size()) + 1, f.end()};
    }
    return {};
  }
  // The rows of the listing's table of motors and generators.
  std::vector<std::string> motors() const {
    std::vector<std::string> out;
    bool table = false;
    for (const std::string& l : lines("OUTFIL1")) {
      if (l == " MOTORS AND GENERATORS ") table = true;
      else if (table && l.starts_with(" HEAT EXCHANGING EQUIPMENT")) break;
      else if (table && l.size() > 5 && std::isdigit(static_cast<unsigned char>(l[4]))) out.push_back(l);
    }
    return out;
  }
};

// The drive turbine gives the pump what it takes: 0.98 e13 = -e9 / 0.97.
// The system efficiency is the generator's power less motor-driven pump
// 8's (-e8 / 0.95) over the heat of boiler 1 and reheater 3; the driven
// pump is no auxiliary consumer, the drive turbine no generator power.
TEST_F(DriveTrain, FeedPumpTurbineCarriesThePump) {
  for (const int formulation : {97, 67}) {
    SCOPED_TRACE(formulation);
    calculate("feed-pump-turbine", formulation);
    const double turbine = kTurbineEtham * balance(13), pump = -balance(9) / kPumpEtham;
    EXPECT_GT(pump, 100.0);
    EXPECT_NEAR(turbine, pump, 1e-4 * pump);

    const double heat = table_value("      | ABSORBED    ||") + table_value("      | POWER       ||");
    const double generator = table_value("      | DELIVERED   ||   1     GENERATOR");
    const double aux = -balance(8) / kPumpEtham8;
    EXPECT_NEAR(table_value("      | CONSUMPTION ||"), aux, 0.01);
    EXPECT_NEAR(table_value("      | EFFICIENCIES||      GROSS"), 100.0 * generator / heat, 0.001);
    EXPECT_NEAR(table_value("      |             ||      NET"), 100.0 * (generator - aux) / heat, 0.001);

    // No motor for pump 9: the table holds the generator and pump 8.
    const std::vector<std::string> rows = motors();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].starts_with("    1    GENERATOR")) << rows[0];
    EXPECT_TRUE(rows[1].starts_with("    8    PUMP")) << rows[1];

    // The train in the export: turbine 13 and pump 9, no generator, no
    // power left over.
    const std::vector<std::string> train = group({13, 9});
    ASSERT_EQ(train.size(), 2u);
    EXPECT_EQ(std::atoi(train[0].c_str()), 0);
    EXPECT_NEAR(std::stod(train[1]), 0.0, 1e-6);
  }
}

// SURPMW 0.1 MW on generator 2 (ETAGEN 0.96), which drive turbine 13 alone
// turns: the train's shaft surplus is 100 / 0.96 = 104.1667 kW, the
// generator's share of the plant's power 100 kW.
TEST_F(DriveTrain, SurplusGoesToTheGenerator) {
  for (const int formulation : {97, 67}) {
    SCOPED_TRACE(formulation);
    calculate("feed-pump-turbine-surplus", formulation);
    const double surplus = kTurbineEtham * balance(13) + balance(9) / kPumpEtham;
    EXPECT_NEAR(surplus, 100.0 / kEtagen2, 1e-4 * 100.0);
    EXPECT_TRUE(has_line("OUTFIL1", " EFFICIENCY OF GENERATOR(S)     : ETAGEN = 0.960"));
    EXPECT_TRUE(has_line("OUTFIL1", " RIGHTHANDSIDE OF ENERGY EQUATION NR  5 SET TO  0.1042E+03"));

    // The data set gives generator 2 first, as the front end writes it.
    EXPECT_NEAR(table_value("      | DELIVERED   ||   2     GENERATOR"), 100.0, 0.005);
    const double generator1 = table_value("      | GROSS POWER ||   1     GENERATOR");
    EXPECT_NEAR(table_value("      | NET POWER   ||"), generator1 + 100.0 + balance(8) / kPumpEtham8, 0.02);
    const std::vector<std::string> train = group({13, 9});
    ASSERT_EQ(train.size(), 5u);
    EXPECT_EQ(std::atoi(train[0].c_str()), 2);
    EXPECT_NEAR(std::stod(train[3]), 100.0 * kEtagen2, 1e-6);
    EXPECT_NEAR(std::stod(train[4]), 100.0, 1e-4);
    const std::vector<std::string> main = group({2, 4});
    ASSERT_EQ(main.size(), 5u);
    EXPECT_NEAR(std::stod(main[4]), generator1, 0.005);
  }
}

}  // namespace
}  // namespace drive_train_test
