// The steam plant of the bundled examples calculated through the plant's
// run with the real engine. This test program is built beside the engine,
// since the run takes the engine and the species file from the running
// program's folder. The data set is the example's own, written by hand.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "frontend/document/energy_system.h"
#include "frontend/document/run_seams.h"
#include "frontend/document/test_support.h"
#include "platform/gui/testing/script.h"
#include "platform/outside/nerida/calculation_results.h"
#include "frontend/resultview/apparatus_box.h"
#include "frontend/resultview/result_box.h"
#include "frontend/document/output_docs.h"

namespace corvane::document {
namespace {

namespace fs = std::filesystem;
using namespace testing;

using SteamPlant = testing::Plant;

TEST_F(SteamPlant, RunThroughTheEngineLinksAResultToEveryApparatusAndPipe) {
  const fs::path dir = NameInScratchFolder("", "steam-plant.cir");

  // Apparatus 1 to 12 (1 the boiler), the generator of both turbines and
  // pipes 1 to 17, numbered as in the data set.
  const int node = apparatus::testing::kFakeTypeOffset + apparatus::testing::NodeKind.Type;
  std::vector<TApparatus*> apps{Place(1, {0, 0}, 1)};
  for (int n = 2; n <= 12; ++n) apps.push_back(Place(node, {n * 300, 0}, n));
  Place(apparatus::DiagramType::Generator, {0, 600}, -1);
  for (int p = 1; p <= 17; ++p) {
    TApparatus* from = apps[static_cast<std::size_t>(p % 12)];
    TApparatus* to = apps[static_cast<std::size_t>((p + 1) % 12)];
    Connect(from, from->GetRefPoint(), CT::Gas, p, to, to->GetRefPoint());
  }
  const std::string dataSet = Bytes(fs::path(EXAMPLES_DIR) / "steam-plant" / "INFILE1");
  SetDataSetWriter([&](TEnergySystem&) { return TDataSetText{dataSet, {}, {}}; });
  Doc->RunVane(nullptr);
  SetDataSetWriter({});

  EXPECT_TRUE(gui::testing::Script().Calls().empty());
  ASSERT_NE(Doc->Results(), nullptr) << Bytes(dir / "steam-plant.er#");
  for (TPipe* p : Doc->Pipes()) EXPECT_NE(p->GetInletResult()->GetResult(), nullptr) << p->GetNumber();
  for (TApparatus* app : Doc->Apparatus()) {
    if (app->GetResultBox()) {
      EXPECT_NE(app->GetResultBox()->GetResult(), nullptr) << app->GetNumber();
    }
  }
  // The listing's system efficiencies: "ABSORBED POWER 1 BOILER 1
  // 29364.49" kW, the boiler's heat input, which its apparatus table
  // counts as energy leaving the water side: "1 BOILER 1 -29.364" MW.
  nerida::TAResult* boiler = apps[0]->GetResultBox()->GetResult();
  ASSERT_NE(boiler, nullptr);
  const nerida::TAResult* heat = boiler->Get(408, 0);
  ASSERT_NE(heat, nullptr);
  EXPECT_NEAR(*static_cast<const float*>(heat->Value()), -29364.49f, 0.01f);
  EXPECT_NE(Bytes(dir / "steam-plant.ou#").find("29364.49"), std::string::npos);
  EXPECT_NE(Doc->TextOutputDocument(), nullptr);
}

}  // namespace
}  // namespace corvane::document
