// The plant's results: the export work file read, checked against the
// scheme and attached, with what the tree hears of it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/document/energy_system.h"
#include "frontend/document/output_docs.h"
#include "frontend/document/test_support.h"
#include "platform/gui/testing/script.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"
#include "frontend/resultview/apparatus_box.h"
#include "frontend/resultview/result_box.h"

namespace corvane::document {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// A child of the plant that notes the results messages it hears.
class TListener : public ovista::TCirraDoc {
 public:
  explicit TListener(ovista::TCirraDoc* parent) : ovista::TCirraDoc(parent, 0) {}
  std::vector<std::pair<int, gui::TParam2>> Heard;
  long Note25003(gui::TParam1, gui::TParam2 p) {
    Heard.emplace_back(apparatus::AnalyseResultsMessage, p);
    return 0;
  }
  long Note1100(gui::TParam1, gui::TParam2 p) {
    Heard.emplace_back(PlantMessage::ResultsLinked, p);
    return 0;
  }
  static inline const gui::TResponseTable ResponseTable{
      &gui::TEventHandler::ResponseTable,
      {gui::OnMessage(apparatus::AnalyseResultsMessage, &TListener::Note25003),
       gui::OnMessage(PlantMessage::ResultsLinked, &TListener::Note1100)}};
  const gui::TResponseTable& Table() const override { return ResponseTable; }
};

class Results : public testing::Plant {
 protected:
  Results() {
    Dir = NameInScratchFolder("results.");
    BuildSmallPlant();
    gui::testing::Script().Reset();
  }
  void PutExport() { fs::copy_file(EXPORT_FIXTURE, Doc->FileSet()->Work(TFileSet::Export), fs::copy_options::overwrite_existing); }
  bool Load() { return Doc->Message(PlantMessage::LoadResults, 0, ovista::Direction::Self) == 1; }
  nerida::TAResult* Linked(const TApparatus& app) const {
    return app.GetResultBox() ? app.GetResultBox()->GetResult() : nullptr;
  }
  fs::path Dir;
  TListener* Listener = new TListener(Doc);
};

TEST_F(Results, EveryPipeAndApparatusGetsItsResultAndTheTreeHearsOfIt) {
  PutExport();
  ASSERT_TRUE(Load());
  nerida::TCalculationResults* results = Doc->Results();
  ASSERT_NE(results, nullptr);
  EXPECT_EQ(Doc->Message(PlantMessage::Results, 0, ovista::Direction::Self), reinterpret_cast<long>(results));
  for (TPipe* p : Doc->Pipes()) {
    ASSERT_NE(p->GetInletResult(), nullptr);
    EXPECT_EQ(p->GetInletResult()->GetResult(), results->Get(nerida::lookup::kPipe, p->GetNumber())) << p->GetNumber();
    EXPECT_NE(p->GetInletResult()->GetResult(), nullptr);
  }
  for (TApparatus* app : Doc->Apparatus()) {
    // The generator -1 is the export's generator 1.
    const bool generator = app->GetNumber() < 0;
    nerida::TAResult* expected = generator ? results->Get(nerida::lookup::kGenerator, 1)
                                           : results->Get(nerida::lookup::kApparatus, app->GetNumber());
    ASSERT_NE(expected, nullptr) << app->GetNumber();
    if (Linked(*app)) {
      EXPECT_EQ(Linked(*app), expected) << app->GetNumber();
    }
    EXPECT_EQ(expected->OwnerCompound(), 0);
    if (generator) {
      EXPECT_NE(dynamic_cast<nerida::TGeneratorResults*>(expected), nullptr);
    }
  }
  const auto r = reinterpret_cast<gui::TParam2>(results);
  const std::vector<std::pair<int, gui::TParam2>> heard{{25003, 0}, {1100, 0}, {25003, r}, {1100, r}};
  EXPECT_EQ(Listener->Heard, heard);
  EXPECT_TRUE(gui::testing::Script().Calls().empty());
}

// The export holds pipes, not shafts: a plant whose generator is driven
// through a shaft gets its results all the same, and the shaft none.
TEST_F(Results, AShaftHasNoResultsAndDoesNotKeepThePlantFromItsResults) {
  TApparatus* generator = nullptr;
  for (TApparatus* app : Doc->Apparatus()) {
    if (app->GetType() == apparatus::DiagramType::Generator) generator = app;
  }
  ASSERT_NE(generator, nullptr);
  // A shaft from the generator ended in the free (a shaft never ends on
  // its own start): only the shaft's being there matters.
  const POINT at = generator->GetRefPoint();
  apparatus::TInOutlet start;
  ASSERT_TRUE(generator->GetShaftPoint(at + POINT{-20, 0}, start));
  auto* shaft = new TPipe(Doc->Scheme(), start, -1, &Status, generator, CT::Shaft, Doc->PipeLegend());
  ASSERT_TRUE(shaft->Activate(nullptr, at + POINT{-20, 0}, &Status));
  Doc->Pipes().Add(shaft);
  PutExport();
  ASSERT_TRUE(Load());
  ASSERT_NE(Doc->Results(), nullptr);
  EXPECT_EQ(shaft->GetInletResult()->GetResult(), nullptr);
  for (TPipe* p : Doc->Pipes()) {
    if (p != shaft) {
      EXPECT_NE(p->GetInletResult()->GetResult(), nullptr) << p->GetNumber();
    }
  }
}

TEST_F(Results, LoadingAgainLetsGoOfTheOldResultsFirst) {
  PutExport();
  ASSERT_TRUE(Load());
  const std::shared_ptr<nerida::TCalculationResults> first = Doc->SharedResults();
  Listener->Heard.clear();
  ASSERT_TRUE(Load());
  const auto second = reinterpret_cast<gui::TParam2>(Doc->Results());
  ASSERT_NE(Doc->Results(), first.get());
  const std::vector<std::pair<int, gui::TParam2>> heard{{25003, 0}, {1100, 0}, {25003, second}, {1100, second}};
  EXPECT_EQ(Listener->Heard, heard);
  // A holder of the old results still has them whole.
  EXPECT_TRUE(first->IsValid());
  EXPECT_EQ(first->PipeCount(), 10);
}

TEST_F(Results, ResultsThatDoNotFitTheSchemeAreDroppedWithoutAWord) {
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const fs::path exportFile = Doc->FileSet()->Work(TFileSet::Export);
  const Case cases[] = {
      {"no export work file", [&] { fs::remove(exportFile); }},
      {"a damaged export file", [&] { std::ofstream(exportFile) << " NERIDA version 11\n 67\n 99\n"; }},
      {"one apparatus more",
       [this] { Place(apparatus::testing::kFakeTypeOffset + apparatus::testing::NodeKind.Type, {0, 900}, 20); }},
  };
  for (const Case& c : cases) {
    PutExport();
    c.change();
    EXPECT_FALSE(Load()) << c.what;
    EXPECT_EQ(Doc->Results(), nullptr) << c.what;
    EXPECT_EQ(Doc->Message(PlantMessage::Results, 0, ovista::Direction::Self), 0) << c.what;
    for (TPipe* p : Doc->Pipes()) EXPECT_EQ(p->GetInletResult()->GetResult(), nullptr) << c.what;
    for (TApparatus* app : Doc->Apparatus()) EXPECT_EQ(Linked(*app), nullptr) << c.what;
    EXPECT_EQ(Listener->Heard.back(), (std::pair<int, gui::TParam2>{1100, 0})) << c.what;
  }
  EXPECT_TRUE(gui::testing::Script().Calls().empty());
}

TEST_F(Results, OutputDocumentsComeForWorkFilesThatHoldText) {
  struct Case {
    const char* listing;
    const char* messages;
    bool output, messagesDoc;
  };
  const Case cases[] = {{"", "", false, false}, {"listing\r\n", "", true, false}, {"listing\r\n", "messages", true, true}};
  for (const Case& c : cases) {
    std::ofstream(Doc->FileSet()->Work(TFileSet::Listing)) << c.listing;
    std::ofstream(Doc->FileSet()->Work(TFileSet::Messages)) << c.messages;
    Doc->CreateOutputDocuments();
    EXPECT_EQ(Doc->TextOutputDocument() != nullptr, c.output) << c.listing << c.messages;
    EXPECT_EQ(Doc->MessageDocument() != nullptr, c.messagesDoc) << c.listing << c.messages;
  }
  // Once made they stay: a second call makes no second one.
  const auto before = Doc->Children().size();
  Doc->CreateOutputDocuments();
  EXPECT_EQ(Doc->Children().size(), before);
  EXPECT_EQ(Doc->TextOutputDocument()->GetName(), "Text Output");
  EXPECT_EQ(Doc->MessageDocument()->GetName(), "Messages");
}

}  // namespace
}  // namespace corvane::document
