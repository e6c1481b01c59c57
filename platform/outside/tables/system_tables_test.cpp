// The tables of the plant as a whole against the listings of real runs,
// cell by cell: the system efficiencies of the steam plant with and
// without exergy and of plants with a turbine-driven pump, a fuel cell and
// no power at all, the exergy values of the steam plant with exergy, the
// compositions, heating values and applied fluids of the exergy example;
// which of them a run makes, and their saved form.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/outside/tables/standard_tables.h"
#include "platform/outside/tables/system_tables.h"
#include "platform/outside/tables/test_plant.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/opstream.h"

namespace corvane::tables {
namespace {

using testing::TPlant;

std::string Golden(const char* example) { return std::string(GOLDEN_DIR) + "/" + example + "/OUTFIL4"; }

struct TCase {
  const char* Example;
  int Contents;
  QStringList Headers;
  std::vector<QStringList> Rows;
};

// Each table as the listing of its run shows it; a row's label is the
// listing's two words of the block, a total stands on its own row. The
// results keep the export's values in single precision: a total or a
// power that the listing rounds down from a hair above the half (the
// steam plant's 34275.12 and 13087.20 kW) can show one digit higher.
const TCase Cases[] = {
    {"steam-plant",
     Contents::SystemEfficiencies,
     {"", "No", "Apparatus", "Type", "Energy", "Totals"},
     {{"Absorbed power", "1", "BOILER", "1", "29364.49", ""},
      {"", "3", "REHEATER", "2", "4910.63", ""},
      {"", "", "", "", "", "34275.13"},
      {"Gross power delivered", "1", "GENERATOR", "", "13256.71", ""},
      {"", "", "", "", "", "13256.71"},
      {"Auxiliary power consumption", "8", "PUMP", "8", "6.56", ""},
      {"", "9", "PUMP", "8", "162.94", ""},
      {"", "", "", "", "", "169.50"},
      {"Net power delivered", "", "", "", "", "13087.21"},
      {"Gross efficiency", "", "", "", "38.677 %", ""},
      {"Net efficiency", "", "", "", "38.183 %", ""}}},
    {"steam-plant-exergy",
     Contents::SystemEfficiencies,
     {"", "No", "Apparatus", "Type", "Energy", "Totals", "Exergy", "Exergy totals"},
     {{"Absorbed power", "1", "BOILER", "1", "29364.49", "", "32175.98", ""},
      {"", "3", "REHEATER", "2", "4910.63", "", "5380.80", ""},
      {"", "", "", "", "", "34275.13", "", "37556.79"},
      {"Gross power delivered", "1", "GENERATOR", "", "13256.71", "", "13256.71", ""},
      {"", "", "", "", "", "13256.71", "", "13256.71"},
      {"Auxiliary power consumption", "8", "PUMP", "8", "6.56", "", "6.56", ""},
      {"", "9", "PUMP", "8", "162.94", "", "162.94", ""},
      {"", "", "", "", "", "169.50", "", "169.50"},
      {"Net power delivered", "", "", "", "", "13087.21", "", "13087.21"},
      {"Gross efficiency", "", "", "", "38.677 %", "", "35.298 %", ""},
      {"Net efficiency", "", "", "", "38.183 %", "", "34.846 %", ""}}},
    // A turbine that drives a feed pump and no generator: the pump's
    // power and the turbine's, which the gross power leaves as it is.
    {"feed-pump-turbine",
     Contents::SystemEfficiencies,
     {"", "No", "Apparatus", "Type", "Energy", "Totals"},
     {{"Absorbed power", "1", "BOILER", "1", "29426.70", ""},
      {"", "3", "REHEATER", "2", "4803.15", ""},
      {"", "", "", "", "", "34229.84"},
      {"Gross power delivered", "1", "GENERATOR", "", "13052.74", ""},
      {"", "9", "PUMP", "8", "-159.92", ""},
      {"", "13", "TURBINE", "3", "159.92", ""},
      {"", "", "", "", "", "13052.74"},
      {"Auxiliary power consumption", "8", "PUMP", "8", "6.57", ""},
      {"", "", "", "", "", "6.57"},
      {"Net power delivered", "", "", "", "", "13046.17"},
      {"Gross efficiency", "", "", "", "38.133 %", ""},
      {"Net efficiency", "", "", "", "38.113 %", ""}}},
    // The fuel cell delivers the power.
    {"sofc-plant",
     Contents::SystemEfficiencies,
     {"", "No", "Apparatus", "Type", "Energy", "Totals"},
     {{"Absorbed power", "1", "SINK/SOURCE", "10", "4699.50", ""},
      {"", "", "", "", "", "4699.50"},
      {"Gross power delivered", "3", "FUEL CELL", "21", "2375.88", ""},
      {"", "", "", "", "", "2375.88"},
      {"Net power delivered", "", "", "", "", "2375.88"},
      {"Gross efficiency", "", "", "", "50.556 %", ""},
      {"Net efficiency", "", "", "", "50.556 %", ""}}},
    // A pump that takes 5 W: its consumption and the total, to the
    // listing's two decimals.
    {"absorption-chiller",
     Contents::SystemEfficiencies,
     {"", "No", "Apparatus", "Type", "Energy", "Totals"},
     {{"Auxiliary power consumption", "8", "PUMP", "8", "0.01", ""}, {"", "", "", "", "", "0.01"}}},
    // A fuel source alone: no power, so no efficiency.
    {"exergy",
     Contents::SystemEfficiencies,
     {"", "No", "Apparatus", "Type", "Energy", "Totals", "Exergy", "Exergy totals"},
     {{"Absorbed power", "1", "SINK/SOURCE", "10", "50027.25", "", "51773.91", ""},
      {"", "", "", "", "", "50027.25", "", "51773.91"}}},
    {"steam-plant-exergy",
     Contents::ExergyValues,
     {"No", "Apparatus", "Type", "Total", "Power/heat", "Losses", "Share of the exergy input", "Exergy efficiency 1",
      "Exergy efficiency 2"},
     {{"1", "BOILER", "1", "17604.74", "0.00", "17604.74", "46.49", "45.29", "48.96"},
      {"3", "REHEATER", "2", "2685.82", "0.00", "2685.82", "7.09", "50.09", "82.99"},
      {"2", "TURBINE", "3", "4918.36", "4487.18", "431.18", "1.14", "91.23", "97.45"},
      {"4", "TURBINE", "3", "10531.38", "9040.07", "1491.31", "3.94", "85.84", "88.62"},
      {"5", "CONDENSER", "4", "1366.01", "0.00", "1366.01", "3.61", "-", "10.74"},
      {"6", "FL. HEATER", "5", "312.91", "0.00", "312.91", "0.83", "61.70", "66.06"},
      {"10", "FL. HEATER", "5", "158.05", "0.00", "158.05", "0.42", "87.51", "94.29"},
      {"7", "DEAERATOR", "7", "54.86", "0.00", "54.86", "0.14", "87.05", "95.15"},
      {"8", "PUMP", "8", "-5.06", "-6.56", "1.49", "0.00", "77.24", "95.72"},
      {"9", "PUMP", "8", "-133.15", "-162.94", "29.80", "0.08", "81.71", "97.60"},
      {"13", "PIPE", "", "40.97", "", "40.97", "0.11", "", ""},
      {"17", "PIPE", "", "23.92", "", "23.92", "0.06", "", ""},
      {"", "Medium to/from environment", "", "", "", "", "", "", ""},
      {"1", "BOILER", "1", "-32175.98", "-32175.98", "0.00", "0.00", "", ""},
      {"3", "REHEATER", "2", "-5380.80", "-5380.80", "0.00", "0.00", "", ""},
      {"11", "SINK/SOURCE", "10", "-138.17", "-138.17", "0.00", "0.00", "", ""},
      {"12", "SINK/SOURCE", "10", "136.14", "0.00", "136.14", "0.36", "", ""},
      {"", "Total", "", "-0.00", "-24337.21", "24337.21", "64.27", "", ""}}},
    // The sources take their exergy in, the fuel's and the others'; the
    // flue gas leaving loses its exergy to the environment, the steam
    // raised (sink 7) is the product, delivered.
    {"exergy",
     Contents::ExergyValues,
     {"No", "Apparatus", "Type", "Total", "Power/heat", "Losses", "Share of the exergy input", "Exergy efficiency 1",
      "Exergy efficiency 2"},
     {{"5", "HEAT EXCHR+E", "12", "13862.30", "0.00", "13862.30", "26.33", "58.94", "61.93"},
      {"3", "COMBUSTOR", "13", "16234.78", "0.00", "16234.78", "30.84", "67.96", "68.77"},
      {"", "Medium to/from environment", "", "", "", "", "", "", ""},
      {"2", "SINK/SOURCE", "10", "-218.09", "-218.09", "0.00", "0.00", "", ""},
      {"4", "SINK/SOURCE", "10", "1997.56", "0.00", "1997.56", "3.79", "", ""},
      {"1", "SINK/SOURCE", "10", "-51773.91", "-51773.91", "0.00", "0.00", "", ""},
      {"6", "SINK/SOURCE", "10", "-654.01", "-654.01", "0.00", "0.00", "", ""},
      {"7", "SINK/SOURCE", "10", "20551.38", "20551.38", "0.00", "0.00", "", ""},
      {"", "Total", "", "0.00", "-32094.63", "32094.63", "60.96", "", ""}}},
    {"exergy",
     Contents::Compositions,
     {"Pipe", "Medium", "CH4", "N2", "O2", "H2", "H2O", "CO", "CO2", "Molar mass"},
     {{"1", "GASMIX", "1.0000", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000", "16.04"},
      {"2", "GASMIX", "0.0000", "0.7900", "0.2100", "0.0000", "0.0000", "0.0000", "0.0000", "28.85"},
      {"3", "GASMIX", "0.0000", "0.7260", "0.0328", "0.0004", "0.1604", "0.0009", "0.0795", "27.80"},
      {"4", "GASMIX", "0.0000", "0.7260", "0.0328", "0.0004", "0.1604", "0.0009", "0.0795", "27.80"}}},
    {"exergy",
     Contents::HeatingValues,
     {"Pipe", "Medium", "LHV", "HHV", "LHV without water", "HHV without water"},
     {{"1", "GASMIX", "50.0273", "55.5112", "50.0273", "55.5112"},
      {"2", "GASMIX", "0.0000", "0.0000", "0.0000", "0.0000"},
      {"3", "GASMIX", "0.0128", "0.0134", "0.0143", "0.0150"},
      {"4", "GASMIX", "0.0128", "0.0134", "0.0143", "0.0150"}}},
    {"exergy",
     Contents::AppliedFluids,
     {"Fluid", "Model", "Component", "Concentration"},
     {{"1", "IF97", "Water", "1.00000000"}}},
};

TEST(SystemTables, ShowTheListingsValuesCellByCell) {
  for (const TCase& c : Cases) {
    const TSystemContents* contents = FindSystemContents(c.Contents);
    ASSERT_NE(contents, nullptr);
    SCOPED_TRACE(std::string(c.Example) + ": " + contents->StandardTitle);
    nerida::TCalculationResults results;
    ASSERT_TRUE(results.ReadFile(Golden(c.Example)));
    const TTableGrid grid = contents->Grid(results);
    EXPECT_EQ(grid.Headers, c.Headers);
    ASSERT_EQ(grid.Rows.size(), c.Rows.size());
    for (std::size_t r = 0; r < c.Rows.size(); ++r) EXPECT_EQ(grid.Rows[r], c.Rows[r]) << "row " << r;
  }
}

// Under the exergy values stands what the shares are of, with the amount
// the listing gives ("EX.LOSS [%] is a share of TOT.EX.INPUT = 52646.01
// kJ/s"). Results read from an export written before it carried the
// table's rows show the headings and a line that says to run again, not a
// table worked out anew.
TEST(SystemTables, TheExergyValuesSayWhatTheSharesAreOfAndAnOlderExportHasNoRows) {
  const TSystemContents* contents = FindSystemContents(Contents::ExergyValues);
  ASSERT_NE(contents, nullptr);
  nerida::TCalculationResults results;
  ASSERT_TRUE(results.ReadFile(Golden("exergy")));
  TTableGrid grid = contents->Grid(results);
  EXPECT_EQ(grid.Notes, QStringList{"Shares of the exergy input (TOT.EX.INPUT) = 52646.01 kW: the exergy brought in "
                                    "by streams, fuel, heat and drives"});
  EXPECT_EQ(grid.Lines().mid(grid.Lines().size() - 2), (QStringList{QString(), grid.Notes[0]}));

  ASSERT_TRUE(results.ReadFile(BEFORE_EXERGY_ROWS_EXPORT));
  grid = contents->Grid(results);
  EXPECT_EQ(grid.Headers.value(0), "No");
  EXPECT_TRUE(grid.Rows.empty());
  EXPECT_EQ(grid.Notes, QStringList{"The results carry no rows of the exergy table (an export of an earlier release): "
                                    "run the calculation again."});
  EXPECT_TRUE(grid.TabSeparated().endsWith("\r\n\r\n" + grid.Notes[0] + "\r\n"));
}

// A table whose results the run does not have is not made, so its View
// item stays grey: the water plant has no gas, a plant without an
// environment no exergy values.
TEST(SystemTables, AreMadeOnlyForRunsThatHaveTheirResults) {
  const struct {
    const char* Example;
    std::vector<int> Made;
  } cases[] = {
      {"steam-plant", {Contents::SystemEfficiencies, Contents::AppliedFluids}},
      {"steam-plant-exergy", {Contents::SystemEfficiencies, Contents::AppliedFluids, Contents::ExergyValues}},
      {"exergy",
       {Contents::SystemEfficiencies, Contents::Compositions, Contents::HeatingValues, Contents::AppliedFluids,
        Contents::ExergyValues}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Example);
    TPlant plant(Golden(c.Example).c_str());
    std::vector<int> made;
    for (const int type : TStandardTableGenerator(plant, plant.Results).GetTableTypes())
      if (FindSystemContents(type)) made.push_back(type);
    EXPECT_EQ(made, c.Made);
  }
  // Titled as the View menu opens them.
  TPlant plant(Golden("exergy").c_str());
  TStandardTableGenerator generator(plant, plant.Results);
  for (const TSystemContents& contents : AllSystemContents())
    EXPECT_EQ(generator.Generate(contents.Id).GetName(), contents.StandardTitle);
  EXPECT_NE(FindTable(plant, "Applied fluids"), nullptr);
  EXPECT_NE(FindTable(plant, "Exergy values in the system"), nullptr);
}

// Saved with the plant: the title and what it shows; reopened, it shows
// the plant's results again.
TEST(SystemTables, AreSavedAndReadBackShowingThePlantsResults) {
  TPlant plant(Golden("exergy").c_str());
  TTable& table = TStandardTableGenerator(plant, plant.Results).Generate(Contents::HeatingValues);
  pstream::omemstream os;
  pstream::writePtr(os, &table);
  pstream::imemstream is(os.bytes());
  TTable* read = nullptr;
  pstream::readOwnedPtr(is, read);
  ASSERT_TRUE(is.good()) << is.reason();
  ASSERT_NE(read, nullptr);
  read->SetParent(&plant);
  EXPECT_EQ(read->GetName(), "Heating values");
  EXPECT_EQ(read->Grid().Rows, table.Grid().Rows);
  // Without results it shows nothing.
  plant.Linked = false;
  EXPECT_TRUE(read->Grid().Rows.empty());
}

}  // namespace
}  // namespace corvane::tables
