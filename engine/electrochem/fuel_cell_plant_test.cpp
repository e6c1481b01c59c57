// The fuel cell of examples/sofc-plant calculated twice in one process, as
// an optimiser evaluates a plant again and again: each evaluation must
// start from the cell data the user gave, not from the results the last
// one wrote back where the result table reads them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/apparatus/testing/plant_run.h"
#include "engine/electrochem/fuel_cell_defaults.h"
#include "shared/formats/apparatus.h"
#include "engine/shell/cycle.h"
#include "engine/base/cyccom.h"
#include "engine/shell/inpdrv.h"
#include "engine/base/item_table.h"
#include "engine/shell/rundriver.h"
#include "engine/base/workar.h"
#include "engine/solver/maincalc.h"
#include "engine/passkit/optimiser_state.h"

namespace vorcalc::fuel_cell_plant_test {
namespace {

namespace fs = std::filesystem;
using FuelCellPlant = testing::PlantRun;
using enum FuelCellGeo::Real;

constexpr int kPower = item_slot(corvane::formats::kFuelCell, "POWER");
constexpr int kTfcell = item_slot(corvane::formats::kFuelCell, "TFCELL");
constexpr std::int32_t kCell = 3;  // the cell's position and number

// What one evaluation leaves: the pipes' mass flows and the cell's voltage,
// current density and POWER.
struct Outcome {
  std::vector<double> flows;
  double V = 0.0, i = 0.0, power = 0.0;
};

Outcome outcome() {
  const auto napp = static_cast<std::size_t>(CYCCOM.NAPP);
  const auto flows = WORKAR.reals(cPIPMFL).first(static_cast<std::size_t>(CYCCOM.NLIN));
  const auto geo = WORKAR.reals(cGEOREA);
  return {{flows.begin(), flows.end()},
          geo[kVcell - 1],
          geo[kCdens - 1],
          WORKAR.reals(cAPDAT)[static_cast<std::size_t>(kPower - 1) * napp + kCell - 1]};
}

std::string example_text(const char* name) {
  std::ifstream in(fs::path(EXAMPLES_DIR) / "sofc-plant" / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(FuelCellPlant, EveryEvaluationStartsFromTheGivenCellData) {
  struct Case {
    const char* what;
    std::string from, to;  // a change of the example's data set
  };
  const Case cases[] = {
      {"the example, off-design from its current density", "", ""},
      // A design cell fed a fixed fuel flow: its final pass writes ACELL
      // and RCELL, which would make the next evaluation off-design with a
      // fuel row of its own that the equations never had.
      {"a design cell on a given fuel flow", "ACELL=1000.0, RCELL=5.0E-5, CDENS=3000.0",
       "VCELL=0.79, CDENS=3000.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string data = example_text("INFILE1");
    if (!c.from.empty()) {
      data.replace(data.find(c.from), c.from.size(), c.to);
      const std::string source = "TOUT=600.0 &END";
      data.insert(data.find(source) + source.size() - 5, ", DELM=0.05");
    }
    std::ofstream(dir / "INFILE1", std::ios::binary) << data;
    std::ofstream(dir / "INFILE3", std::ios::binary) << example_text("INFILE3");
    fs::copy_file(fs::path(EXAMPLES_DIR) / "VANEGAS", dir / "INFILE2", fs::copy_options::overwrite_existing);
    RSTCNT();
    MAINST = MainState{};
    OPENFL();
    RDCYCL(work_array_limit());
    INPDRV();
    ASSERT_EQ(NERRS(), 0);

    // An optimiser with one variable, the cell temperature, held at its
    // value.
    OPTSTA = OptimiserState{};
    OPTSTA.NOPTCY = 1;
    OPTSTA.APNO[0] = kCell;
    OPTSTA.DATCOD[0] = kTfcell;
    OPTSTA.SCALE[0] = 1.0;
    OPTACT = true;
    std::vector<Outcome> runs;
    for (int evaluation = 0; evaluation < 2; ++evaluation) {
      std::int32_t n = 1;
      std::vector<double> x{800.0};
      double f = 0.0;
      MAINCALC(n, x, f);
      runs.push_back(outcome());
    }
    OPTACT = false;
    OPTSTA = OptimiserState{};
    corvane::runtime::units().close_all();
    EXPECT_EQ(NERRS(), 0);
    const auto same = [](double again, double first) { EXPECT_NEAR(again, first, 1e-10 * std::fabs(first)); };
    for (std::size_t k = 0; k < runs[0].flows.size(); ++k) same(runs[1].flows[k], runs[0].flows[k]);
    same(runs[1].V, runs[0].V);
    same(runs[1].i, runs[0].i);
    same(runs[1].power, runs[0].power);
    EXPECT_GT(runs[0].flows[1], 4.0);  // the air, about 4.27 kg/s
  }
}

}  // namespace
}  // namespace vorcalc::fuel_cell_plant_test
