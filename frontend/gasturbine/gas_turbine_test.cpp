#include "frontend/gasturbine/gas_turbine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/apparatus/sink_source.h"
#include "frontend/gasturbine/gt_library.h"
#include "frontend/gasturbine/test_support.h"
#include "frontend/media/gas_mixture.h"
#include "frontend/pipe/pipe.h"
#include "frontend/resultview/apparatus_box.h"
#include "frontend/resultview/canvas_status.h"
#include "frontend/resultview/pipe_box.h"
#include "platform/gui/picture.h"

#include <QStringList>

#include <variant>
#include "platform/outside/draw/object_set.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"
#include "platform/outside/nerida/results.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/opstream.h"

namespace corvane::gasturbine::gas_turbine_test {
namespace {

using testing::Diagram;
using GT = TGasTurbine;

std::vector<int> PartNumbers(const TCompoundedApparatus& c) {
  std::vector<int> numbers;
  for (unsigned i = 0; i < c.GetNumApps(); ++i) numbers.push_back(c.GetApparatus(i)->GetNumber());
  return numbers;
}

std::vector<int> PipeNumbers(const TCompoundedApparatus& c) {
  std::vector<int> numbers;
  for (unsigned i = 0; i < c.GetNumPips(); ++i) numbers.push_back(c.GetPipe(i)->GetNumber());
  return numbers;
}

double Value(TApparatus* part, const char* keyword) { return apparatus::FindSlot(part->NormalSlots, keyword)->GetValue(); }

using GasTurbine = Diagram;

TEST_F(GasTurbine, NumbersItsPartsAboveThoseOfTheOtherCompoundsOnItsDiagram) {
  const GT* first = Place({300, 300}, 1);
  EXPECT_EQ(PartNumbers(*first),
            (std::vector<int>{25000, 25001, 25002, 25003, 25004, 25005, 25006, 25007, 25008, -25000}));
  EXPECT_EQ(PipeNumbers(*first), (std::vector<int>{25000, 25001, 25002, 25003, 25004, 25005, 25006, -25000, -25001}));
  const GT* second = Place({600, 300}, 2);
  EXPECT_EQ(PartNumbers(*second),
            (std::vector<int>{25009, 25010, 25011, 25012, 25013, 25014, 25015, 25016, 25017, -25001}));
  EXPECT_EQ(PipeNumbers(*second), (std::vector<int>{25007, 25008, 25009, 25010, 25011, 25012, 25013, -25002, -25003}));
  // Another diagram's compounds, and a compound of the same number, count
  // for nothing.
  ovista::TCirraDoc other;
  EXPECT_EQ(PartNumbers(*Place({0, 0}, 3, &other)).front(), 25000);
  EXPECT_EQ(PartNumbers(*Place({0, 0}, 1)).front(), 25009 + 9);
  EXPECT_EQ(first->GetApparatus(GT::PartCount), nullptr);
  EXPECT_EQ(first->GetPipe(GT::LineCount), nullptr);
}

TEST_F(GasTurbine, BuildsItsPartsWithTheirNamesDataAndConnections) {
  GT* gt = Place({300, 300}, 1);
  EXPECT_EQ(gt->GetName(), "Gas Turbine");
  EXPECT_EQ(gt->GetType(), apparatus::DiagramType::GasTurbine);
  struct Part {
    GT::Part index;
    const char* name;
    POINT at;
  };
  for (const Part& p : {Part{GT::AirSource, "Air source", {210, 360}}, Part{GT::FuelSource, "Fuel source", {250, 210}},
                        Part{GT::Expander, "Expander", {310, 250}}, Part{GT::Stack, "Stack", {310, 365}},
                        Part{GT::DummySource, "Dummy source", {320, 250}},
                        Part{GT::DummyExpand, "Dummy expand", {310, 300}},
                        Part{GT::DummyStack, "Dummy stack", {330, 365}}}) {
    EXPECT_EQ(gt->GetApparatus(p.index)->GetName(), p.name);
    EXPECT_EQ(gt->GetApparatus(p.index)->GetRefPoint(), p.at) << p.name;
    EXPECT_EQ(gt->GetApparatus(p.index)->Parent(), gt);
  }
  EXPECT_EQ(int(gt->GetApparatus(GT::Compressor)->GetAngle()), 270);
  struct Given {
    GT::Part part;
    const char* keyword;
    double value;
  };
  for (const Given& g : {Given{GT::AirSource, "POUT", 1.01325}, Given{GT::AirSource, "TOUT", 15},
                         Given{GT::Compressor, "ETHAI", 0.85}, Given{GT::FuelSource, "TOUT", 15},
                         Given{GT::Combustor, "DELP", 0}, Given{GT::Combustor, "ESTOFR", 50},
                         Given{GT::Combustor, "PREACT", 15}, Given{GT::Stack, "PIN", 1.01325},
                         Given{GT::DummySource, "TOUT", 750}, Given{GT::DummyExpand, "GDCODE", 1},
                         Given{GT::DummyStack, "PIN", 1.01325}, Given{GT::Generator, "ETAGEN", 0.98}}) {
    EXPECT_EQ(Value(gt->GetApparatus(g.part), g.keyword), g.value) << g.keyword;
  }
  struct Link {
    GT::Line line;
    GT::Part from, to;
  };
  for (const Link& l :
       {Link{GT::AirPipe, GT::AirSource, GT::Compressor}, Link{GT::CompressedAir, GT::Compressor, GT::Combustor},
        Link{GT::FuelPipe, GT::FuelSource, GT::Combustor}, Link{GT::FlueGas, GT::Combustor, GT::Expander},
        Link{GT::Exhaust, GT::Expander, GT::Stack}, Link{GT::DummyDrive, GT::DummySource, GT::DummyExpand},
        Link{GT::DummyExhaust, GT::DummyExpand, GT::DummyStack},
        Link{GT::CompressorShaft, GT::Compressor, GT::DummyExpand},
        Link{GT::GeneratorShaft, GT::DummyExpand, GT::Generator}}) {
    const TPipe* p = gt->GetPipe(l.line);
    EXPECT_EQ(p->GetAppAtEntranceNr(), gt->GetApparatus(l.from)->GetNumber()) << l.line;
    EXPECT_EQ(p->GetAppAtExitNr(), gt->GetApparatus(l.to)->GetNumber()) << l.line;
    EXPECT_EQ(p->Parent(), gt);
  }
  // The combustor burns the fuel of its outer ring with the air of its
  // inner one.
  EXPECT_EQ(gt->GetPipe(GT::CompressedAir)->GetExitCode(), 12);
  EXPECT_EQ(gt->GetPipe(GT::FuelPipe)->GetExitCode(), 14);
  EXPECT_TRUE(gt->GetPipe(GT::CompressorShaft)->IsShaft());
  // Drawn from the turbine to the dummy stack, it ends at the Stack.
  EXPECT_EQ(gt->GetPipe(GT::Exhaust)->Points().front(), (POINT{gt->GetApparatus(GT::DummyExpand)->GetOutletWithId(3).X,
                                                                gt->GetApparatus(GT::DummyExpand)->GetOutletWithId(3).Y}));
  EXPECT_NE(dynamic_cast<media::TGasMixture*>(gt->GetPipe(GT::AirPipe)->GetMedium()), nullptr);
  EXPECT_EQ(gt->GetPipe(GT::FuelPipe)->GetMedium(), nullptr);
  EXPECT_EQ(gt->GetOutlets(), (std::vector<apparatus::TInOutlet>{{30, 30, 270, 12}}));
  EXPECT_EQ(gt->ComponentWithOutlet({0, 0}), gt->GetApparatus(GT::Stack));
}

TEST_F(GasTurbine, ANewGasTurbineHasNoModelAndTheDefaultLibrary) {
  GT* gt = Place({0, 0}, 1);
  EXPECT_EQ(gt->GetSubtype(), 0);
  EXPECT_EQ(gt->GetModelName(), "");
  EXPECT_EQ(gt->GetLibrary(), "GTWH1997");
  gt->SetSubtype(1);
  EXPECT_FALSE(gt->GetModelName().empty());
}

// The input summary asks for the name at every update of the plant: a
// library that cannot be read says so once for each library and model, not
// at every update.
TEST_F(GasTurbine, ItsModelNameIsLookedUpOnceForEachLibraryAndModel) {
  auto& script = gui::testing::Script();
  GT* gt = Place({0, 0}, 1);
  gt->SetSubtype(1);
  gt->SetLibrary("NoSuchCatalogue");
  script.Answer(gui::IdOk);
  for (int update = 0; update < 3; ++update) EXPECT_EQ(gt->GetModelName(), "");
  ASSERT_EQ(script.Calls().size(), 1u);
  EXPECT_EQ(script.Calls()[0].Caption, "Error opening library");
  // Another model is looked up anew, and says so once more.
  gt->SetSubtype(2);
  script.Answer(gui::IdOk);
  for (int update = 0; update < 3; ++update) EXPECT_EQ(gt->GetModelName(), "");
  EXPECT_EQ(script.Calls().size(), 2u);
  // Another library: the default one has the model.
  gt->SetLibrary(TGasTurbineLibrary::kDefaultName);
  const TGasTurbineLibrary catalogue(TGasTurbineLibrary::kDefaultName);
  const TGTLibObject* model = catalogue.FindById(2);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(gt->GetModelName(), model->NameText());
  EXPECT_EQ(script.Calls().size(), 2u);
}

TEST_F(GasTurbine, AClickPicksTheAirFuelOrExhaustPipeNearTheirEndsElseItself) {
  GT* gt = Place({300, 300}, 1);
  const TRect air = gt->GetPipe(GT::AirPipe)->Region();
  EXPECT_EQ(gt->PointedComponent({air.left, air.top + 5}), gt);
  EXPECT_EQ(gt->PointedComponent({air.left, air.top + 25}), gt->GetPipe(GT::AirPipe));
  const TRect fuel = gt->GetPipe(GT::FuelPipe)->Region();
  EXPECT_EQ(gt->PointedComponent({fuel.left, fuel.top}), gt->GetPipe(GT::FuelPipe));
  EXPECT_EQ(gt->PointedComponent({320, 330}), gt->GetPipe(GT::Exhaust));
  EXPECT_EQ(gt->PointedComponent({339, 349}), gt->GetPipe(GT::Exhaust));
  EXPECT_EQ(gt->PointedComponent({340, 330}), gt);
}

TEST_F(GasTurbine, MovesRegistersAndSelectsAsOneApparatus) {
  GT* gt = Place({300, 300}, 1);
  std::vector<POINT> before;
  for (unsigned i = 0; i < gt->GetNumApps(); ++i) before.push_back(gt->GetApparatus(i)->GetRefPoint());
  const std::vector<POINT> pipeBefore = gt->GetPipe(GT::FlueGas)->Points();
  gt->Move({10, -20});
  EXPECT_EQ(gt->GetRefPoint(), (POINT{310, 280}));
  for (unsigned i = 0; i < gt->GetNumApps(); ++i)
    EXPECT_EQ(gt->GetApparatus(i)->GetRefPoint(), (before[i] + POINT{10, -20})) << i;
  EXPECT_EQ(gt->GetPipe(GT::FlueGas)->Points().front(), (pipeBefore.front() + POINT{10, -20}));

  draw::TMOSet set;
  gt->RegistrateOn(set);
  int expected = 1 + (gt->GetResultBox() ? 1 : 0);
  for (unsigned i = 0; i < gt->GetNumApps(); ++i) {
    EXPECT_FALSE(set.HasMember(gt->GetApparatus(i)));
    if (gt->GetApparatus(i)->GetResultBox()) {
      EXPECT_TRUE(set.HasMember(gt->GetApparatus(i)->GetResultBox()));
      EXPECT_EQ(gt->GetApparatus(i)->GetResultBox()->GetOrder(), -1);
      ++expected;
    }
  }
  for (unsigned i = 0; i < gt->GetNumPips(); ++i) {
    EXPECT_FALSE(set.HasMember(gt->GetPipe(i)));
    for (const auto* box : {gt->GetPipe(i)->GetInletResult(), gt->GetPipe(i)->GetOutletResult()})
      if (box) ++expected;
  }
  EXPECT_EQ(set.GetItemsInContainer(), expected);
  gt->DeRegistrateFrom(set);
  EXPECT_EQ(set.GetItemsInContainer(), 0);
  set.DetachAll();

  draw::TDrawingStatus status;
  EXPECT_TRUE(gt->Select(&status));
  EXPECT_TRUE(gt->GetApparatus(GT::Combustor)->IsSelected());
  EXPECT_TRUE(gt->GetPipe(GT::FuelPipe)->IsSelected());
  gt->Deselect();
  EXPECT_FALSE(gt->GetPipe(GT::FuelPipe)->IsSelected());
}

TEST_F(GasTurbine, ACopyTakesTheModelAndThePartsDataButNotTheLibrary) {
  GT* from = Place({0, 0}, 1);
  from->SetSubtype(4);
  from->SetLibrary("Other");
  from->NormalSlots[GT::ElPower] = 5000.0;
  *apparatus::FindSlot(from->GetApparatus(GT::Compressor)->NormalSlots, "PRATI") = 17.5;
  from->GetApparatus(GT::Stack)->SetName("Chimney");
  GT* to = Place({500, 0}, 2);
  to->Copy(*from);
  EXPECT_EQ(to->GetSubtype(), 4);
  EXPECT_EQ(to->NormalSlots[GT::ElPower].GetValue(), 5000);
  EXPECT_EQ(Value(to->GetApparatus(GT::Compressor), "PRATI"), 17.5);
  EXPECT_EQ(to->GetApparatus(GT::Stack)->GetName(), "Chimney");
  EXPECT_EQ(to->GetLibrary(), "GTWH1997");
}

TEST_F(GasTurbine, IsSavedAndReadWithItsPartsModelAndLibrary) {
  GT* gt = Place({300, 300}, 7);
  gt->SetSubtype(3);
  gt->SetLibrary("Mine");
  gt->NormalSlots[GT::HeatRate] = 9500.0;
  *apparatus::FindSlot(gt->GetApparatus(GT::FuelSource)->NormalSlots, "DELM") = -2.5;
  gt->GetPipe(GT::GeneratorShaft)->ExtraConditions.at(pipe::Condition::SURPMW) = 45.0;
  pstream::omemstream out;
  pstream::writePtr(out, gt);
  ASSERT_TRUE(out.good());

  pstream::imemstream in(out.bytes());
  GT* read = nullptr;
  pstream::readPtr(in, read);
  ASSERT_TRUE(in.good()) << in.reason();
  const std::unique_ptr<GT> owned(read);
  EXPECT_EQ(read->GetNumber(), 7);
  EXPECT_EQ(read->GetSubtype(), 3);
  EXPECT_EQ(read->GetLibrary(), "Mine");
  EXPECT_EQ(read->NormalSlots[GT::HeatRate].GetValue(), 9500);
  EXPECT_EQ(PartNumbers(*read), PartNumbers(*gt));
  EXPECT_EQ(PipeNumbers(*read), PipeNumbers(*gt));
  EXPECT_EQ(Value(read->GetApparatus(GT::FuelSource), "DELM"), -2.5);
  EXPECT_EQ(read->GetPipe(GT::GeneratorShaft)->ExtraConditions.at(pipe::Condition::SURPMW).GetValue(), 45);
  for (unsigned i = 0; i < read->GetNumApps(); ++i) EXPECT_EQ(read->GetApparatus(i)->Parent(), read);
  for (unsigned i = 0; i < read->GetNumPips(); ++i) EXPECT_EQ(read->GetPipe(i)->Parent(), read);
  EXPECT_NE(read->GetResultBox(), nullptr);
  // Saved without a library, it still reports the default one.
  GT* plain = Place({0, 0}, 8);
  pstream::omemstream again;
  pstream::writePtr(again, plain);
  pstream::imemstream back(again.bytes());
  GT* readPlain = nullptr;
  pstream::readPtr(back, readPlain);
  const std::unique_ptr<GT> ownedPlain(readPlain);
  ASSERT_NE(readPlain, nullptr);
  EXPECT_EQ(readPlain->GetLibrary(), "GTWH1997");
}

TEST_F(GasTurbine, DrawsItsNumberOnlyAboveScale04) {
  GT* gt = Place({300, 300}, 7);
  resultview::TCanvasStatus status;
  status.NumbersShown = true;
  for (const float scale : {1.0F, 0.4F}) {
    gui::TMetaFileDC dc;
    gt->Draw(dc, scale, {0, 0}, &status);
    QStringList texts;
    for (const auto& record : dc.GetPicture().GetRecords())
      if (const auto* text = std::get_if<gui::TPicture::TText>(&record.Figure)) texts << text->Text;
    EXPECT_EQ(texts.contains("7"), scale > 0.4F) << scale;
    // The parts draw no numbers of their own.
    EXPECT_FALSE(texts.contains("25001"));
  }
  EXPECT_TRUE(status.NumbersShown);
}

// Results for the parts as the export file gives them.
class GasTurbineResults : public Diagram {
 protected:
  void AddPipe(int number, float energyIn, float energyOut) {
    auto pipe = std::make_unique<nerida::TPipeResult>(number);
    pipe->AddFloat(310, 0, energyIn);
    pipe->AddFloat(310, 1, energyOut);
    // Exergy flows as large as the energy flows, for figures easy to follow.
    pipe->AddFloat(308, 0, energyIn);
    pipe->AddFloat(308, 1, energyOut);
    pipe->AddFloat(321, 0, 1);
    pipe->AddText(325, 0, "fluid " + std::to_string(number));
    Results.Add(std::move(pipe));
  }
  void AddApparatus(int number) {
    auto app = std::make_unique<nerida::TApparatusResult>(number, "part", 10);
    for (int code : {321, 402, 403, 322, 471, 404, 405, 406, 408}) app->AddFloat(code, 0, 2);
    Results.Add(std::move(app));
  }
  nerida::TCalculationResults Results;
};

TEST_F(GasTurbineResults, TheCombinedResultGathersThePartsAndRelabelsThem) {
  GT* gt = Place({0, 0}, 7);
  gt->NormalSlots[GT::ElPower] = 50.0;
  gt->NormalSlots[GT::HeatRate] = 9000.0;
  for (unsigned i = 0; i < GT::PartCount - 1; ++i) AddApparatus(gt->GetApparatus(i)->GetNumber());
  auto generator = std::make_unique<nerida::TGeneratorResults>(25000);
  generator->AddFloat(428, 0, 80);  // its efficiency, %
  Results.Add(std::move(generator));
  AddPipe(25000, 10, 10);  // air
  AddPipe(25001, 0, 0);
  AddPipe(25002, 140, 140);  // fuel
  AddPipe(25003, 0, 0);
  AddPipe(25004, 0, 80);  // exhaust out
  nerida::TGasTurbineResult combined("GT", GT::kResultType, 7);
  gt->LinkResult(&combined);
  gt->DvAnalyseResults(0, reinterpret_cast<gui::TParam2>(&Results));
  const auto value = [&](int code) { return *static_cast<float*>(combined.Get(code, 0)->Value()); };
  // Its power at the shaft: the generator's 50 kW at 80 %. Exergy
  // efficiency 1: that power over what the air and fuel bring less what the
  // exhaust carries out; 2: exhaust and that power over air and fuel.
  const float shaft = 50.0F / 0.8F;
  EXPECT_FLOAT_EQ(value(404), shaft / (150 - 80) * 100);
  EXPECT_FLOAT_EQ(value(405), (80.0F + shaft) / 150 * 100);
  EXPECT_FLOAT_EQ(value(322), 150 - 130);
  EXPECT_FLOAT_EQ(value(484), 50);
  EXPECT_FLOAT_EQ(value(491), 9000);
  EXPECT_FLOAT_EQ(value(428), 50.0F / 2 * 100);
  // Exergy in less out: the parts' but the air and fuel sources', whose
  // streams are its intake, and the pipes'.
  EXPECT_FLOAT_EQ(value(321), 4 * 2 + 5);
  EXPECT_EQ(*static_cast<std::string*>(combined.Get(493, 0)->Value()), "fluid 25002");
  nerida::TAResult* machine = Results.Get(nerida::lookup::kApparatus, 25007);
  EXPECT_EQ(*static_cast<std::string*>(machine->Get(400, 0)->Value()), "Gas Turbine");
  EXPECT_FLOAT_EQ(*static_cast<float*>(machine->Get(471, 0)->Value()), shaft);
  EXPECT_FLOAT_EQ(*static_cast<float*>(machine->Get(484, 0)->Value()), 50);
  EXPECT_EQ(*static_cast<std::string*>(Results.Get(nerida::lookup::kApparatus, 25002)->Get(400, 0)->Value()),
            "Fuel (GT)");
}

TEST_F(GasTurbineResults, WithoutExergyFlowsTheEfficienciesAreNotGiven) {
  GT* gt = Place({0, 0}, 7);
  gt->NormalSlots[GT::ElPower] = 50.0;
  for (unsigned i = 0; i < GT::PartCount - 1; ++i) AddApparatus(gt->GetApparatus(i)->GetNumber());
  for (int p = 25000; p <= 25004; ++p) AddPipe(p, 0, 0);
  nerida::TGasTurbineResult combined("GT", GT::kResultType, 7);
  gt->LinkResult(&combined);
  gt->DvAnalyseResults(0, reinterpret_cast<gui::TParam2>(&Results));
  for (int code : {404, 405}) EXPECT_FLOAT_EQ(*static_cast<float*>(combined.Get(code, 0)->Value()), -8888.8F) << code;
}

}  // namespace
}  // namespace corvane::gasturbine::gas_turbine_test
