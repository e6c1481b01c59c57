// The plant document: what a new one holds, the numbered messages it
// answers, the working arrays it derives from its scheme, its saved form
// and the replay of the engine's step trace.

#include "frontend/document/energy_system.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/module.h"
#include "frontend/apparatus/test_support.h"
#include "frontend/gasturbine/compound_apparatus.h"
#include "frontend/document/test_support.h"
#include "platform/gui/interaction.h"
#include "frontend/pipe/pipe.h"
#include "frontend/pipe/pipe_array.h"
#include "platform/pstream/objects.h"
#include "frontend/resultview/legend.h"
#include "frontend/resultview/test_support.h"

namespace corvane::document::energy_system_test {
namespace {

using apparatus::TApparatus;
using draw::POINT;
using pipe::TPipe;
namespace CT = pipe::ConnectionType;

using testing::Plant;
using testing::TFakeCompound;

QString Title(ovista::TCirraDoc* doc) {
  auto* main = dynamic_cast<ovista::TMainDoc*>(doc);
  return main ? main->GetName() : QString();
}

TEST_F(Plant, ANewOneHoldsItsSchemeSummaryLegendDescriptionAndDefaultPageFields) {
  EXPECT_EQ(Doc->GetName(), "File?");
  EXPECT_TRUE(Doc->HasFlag(0x100));
  ASSERT_EQ(Doc->Children().size(), 2u);
  EXPECT_EQ(Title(Doc->Children()[0]), "Scheme");
  EXPECT_EQ(Title(Doc->Children()[1]), "Input summary");
  EXPECT_EQ(Doc->Children()[0], Doc->Scheme());
  EXPECT_EQ(Doc->Children()[1], Doc->InputSummaryDocument());
  EXPECT_EQ(Doc->TextOutputDocument(), nullptr);
  EXPECT_EQ(Doc->MessageDocument(), nullptr);
  EXPECT_EQ(Doc->FileSet(), nullptr);
  EXPECT_EQ(Doc->Apparatus().GetItemsInContainer(), 0);
  EXPECT_EQ(Doc->Pipes().GetItemsInContainer(), 0);

  resultview::TPipeLegend* legend = Doc->PipeLegend();
  ASSERT_NE(legend, nullptr);
  EXPECT_EQ(legend->Parent(), Doc->Scheme());
  EXPECT_TRUE(legend->IsVisible());
  EXPECT_EQ(legend->Defaults(), (std::array<int, 4>{303, 304, 305, 300}));
  EXPECT_EQ(legend->GetRefPoint(), (POINT{0, 0}));

  TSystemDescription2* description = Doc->SystemDescription();
  ASSERT_NE(description, nullptr);
  EXPECT_EQ(description->Parent(), Doc->Scheme());
  EXPECT_FALSE(description->IsVisible());
  EXPECT_EQ(description->GetText(), "Description");
  EXPECT_EQ(description->GetRefPoint(), (POINT{20, 20}));

  EXPECT_EQ(Doc->PageData.Texts,
            (std::array<QString, 4>{"Program Name", "Filename", "Date + Time Printed", "Page Number + Total"}));

  // A new scheme shows its numbers and no results.
  const TCanvasStatus& flags = Doc->Scheme()->Status();
  EXPECT_TRUE(flags.NumbersShown);
  EXPECT_FALSE(flags.ResultsShown);
  EXPECT_FALSE(flags.ConnectionPointsShown);
  EXPECT_FALSE(flags.FlagA);
  EXPECT_FALSE(flags.FlagB);
  EXPECT_FALSE(flags.PastePending);
}

TEST_F(Plant, NumberedMessagesAnswerNameResultsItselfAndPageData) {
  const QString name = "Plant 7.cir";
  Doc->SetName(name);
  struct Case {
    int code;
    long expected;
  };
  const Case cases[] = {
      {12, reinterpret_cast<long>(&Doc->GetName())},
      {1099, 0},
      {23401, reinterpret_cast<long>(static_cast<ovista::TCirraDoc*>(Doc))},
      {1425, reinterpret_cast<long>(&Doc->PageData)},
      {23403, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Doc->Message(c.code, 0, ovista::Direction::Self), c.expected) << c.code;
  }
  // A child finds its plant by asking upwards, as a node of the tree.
  EXPECT_EQ(Doc->Scheme()->Message(23401, 0, ovista::Direction::Ancestors),
            reinterpret_cast<long>(static_cast<ovista::TCirraDoc*>(Doc)));
  // No results: no table or graph.
  EXPECT_FALSE(Doc->CeNewGraphOrTable());
}

TEST_F(Plant, SettingTheFileNameMakesAFileSetAndCopiesTheRelatedFiles) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string base = dir.path().toStdString() + "/unit";
  std::ofstream(base + ".ner") << "export";
  std::ofstream(base + ".err") << "messages";
  const QString name = QString::fromStdString(base + ".cir");

  EXPECT_EQ(Doc->Message(13, reinterpret_cast<gui::TParam2>(&name), ovista::Direction::Self), 0);
  EXPECT_EQ(Doc->GetName(), name);
  ASSERT_NE(Doc->FileSet(), nullptr);
  for (const char* work : {".ne#", ".er#"}) {
    std::ifstream in(base + work);
    EXPECT_TRUE(in.good()) << work;
  }
  std::string text;
  std::ifstream(base + ".ne#") >> text;
  EXPECT_EQ(text, "export");

  // Closing the plant takes its work files along, never the related ones.
  delete Doc;
  Doc = nullptr;
  EXPECT_FALSE(std::ifstream(base + ".ne#").good());
  EXPECT_FALSE(std::ifstream(base + ".er#").good());
  EXPECT_TRUE(std::ifstream(base + ".ner").good());
}

// A graph keeps a heat-transfer polygon only while its apparatus is on the
// scheme and its value is above 0.01 (in single precision).
TEST_F(Plant, ALostChildCleansUpThePolygonsOfGoneApparatusAndTinyValues) {
  Place(apparatus::testing::kFakeTypeOffset + 1, {0, 0}, 1);
  auto* graph = new TGraphFrame(Doc, "Q-T diagram", "", {80, 50, 800, 450}, 0);
  struct Case {
    const char* what;
    int apparatus;
    float value;
    bool kept;
  };
  const Case cases[] = {
      {"just above the limit", 1, 0.0101f, true},
      {"at the limit", 1, 0.01f, false},
      {"apparatus gone", 5, 3.5f, false},
      {"large value", 1, 120.0f, true},
  };
  std::vector<THXPolygon*> polygons;
  for (const Case& c : cases) polygons.push_back(new THXPolygon(graph, c.apparatus, c.value));

  // The scheme passes the news up to the plant.
  EXPECT_EQ(Doc->Scheme()->Message(16386, 0, ovista::Direction::Self), 0);

  std::vector<ovista::TCirraDoc*> expected;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    if (cases[i].kept) expected.push_back(polygons[i]);
  }
  EXPECT_EQ(graph->Children(), expected);
}

TEST_F(Plant, WorkArraysTakeCompoundsWithTheirPartsListsAndAnOldDescription) {
  Place(apparatus::testing::kFakeTypeOffset + 1, {0, 0}, 1);
  auto* compound = new TFakeCompound(Doc->Scheme(), {500, 0}, 2);
  compound->Build(&Status, Doc->PipeLegend());
  auto* comment = new draw::TComplexCirraText(Doc->Scheme(), "Cooling tower", {0, 300}, 1);
  auto* line = new draw::TPLine(Doc->Scheme(), {0, 400}, 1);
  // A scheme of an older release: its description is of the old class.
  delete Doc->SystemDescription();
  auto* old = new TSystemDescription(Doc->Scheme(), DescriptionDocArgument);
  old->SetText("Unit 3 at 80 % load");
  old->SetRefPoint({300, 45});
  old->SetNumber(7);
  old->SetVisible(true);

  Doc->CreateWorkArrays();

  std::vector<int> numbers;
  for (TApparatus* a : Doc->Apparatus()) numbers.push_back(a->GetNumber());
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 25000, 25001}));
  std::vector<int> pipes;
  for (TPipe* p : Doc->Pipes()) pipes.push_back(p->GetNumber());
  EXPECT_EQ(pipes, (std::vector<int>{25000, 25001, 25002}));
  // Linked: each internal pipe knows its two components.
  for (TPipe* p : Doc->Pipes()) {
    EXPECT_EQ(p->GetAppAtEntrance(), compound->GetApparatus(0));
    EXPECT_EQ(p->GetAppAtExit(), compound->GetApparatus(1));
  }
  EXPECT_EQ(Doc->Comments().Elements(), (std::vector<draw::TComplexCirraText*>{comment}));
  EXPECT_EQ(Doc->PolyLines().Elements(), (std::vector<draw::TPLine*>{line}));

  TSystemDescription2* live = Doc->SystemDescription();
  ASSERT_NE(live, nullptr);
  EXPECT_EQ(live->Parent(), Doc->Scheme());
  EXPECT_EQ(live->GetText(), "Unit 3 at 80 % load");
  EXPECT_EQ(live->GetRefPoint(), (POINT{300, 45}));
  EXPECT_EQ(live->GetNumber(), 7);
  EXPECT_TRUE(live->IsVisible());
  EXPECT_TRUE(old->HasFlag(0x20));
  EXPECT_NE(Doc->PipeLegend(), nullptr);

  // Shifting moves every kind of scheme object and keeps the lists' order.
  const POINT legendAt = Doc->PipeLegend()->GetRefPoint();
  Doc->Shift(10, -5);
  EXPECT_EQ(compound->GetRefPoint(), (POINT{510, -5}));
  EXPECT_EQ(comment->GetRefPoint(), (POINT{10, 295}));
  EXPECT_EQ(Doc->PipeLegend()->GetRefPoint(), (POINT{legendAt.x + 10, legendAt.y - 5}));
  EXPECT_EQ(Doc->Comments().Elements(), (std::vector<draw::TComplexCirraText*>{comment}));
}

// Each dialog edits the plant's own data; only OK marks the plant changed.
TEST_F(Plant, EditCommandsMarkThePlantChangedOnlyOnOk) {
  using Command = void (*)(TEnergySystem&);
  const Command settings = [](TEnergySystem& d) { d.EditCalcSettings(nullptr); };
  const Command output = [](TEnergySystem& d) { d.EditOutputControl(nullptr); };
  const Command page = [](TEnergySystem& d) { d.PrintPageSetup(nullptr); };
  struct Case {
    const char* what;
    Command command;
    int button;
    bool changed;
  };
  const Case cases[] = {
      {"calculation settings, OK", settings, gui::IdOk, true},
      {"calculation settings, Cancel", settings, gui::IdCancel, false},
      {"output control, OK", output, gui::IdOk, true},
      {"output control, Cancel", output, gui::IdCancel, false},
      {"page setup, OK", page, gui::IdOk, true},
      {"page setup, Cancel", page, gui::IdCancel, false},
  };
  for (const Case& c : cases) {
    Doc->SetClean();
    bool shown = false;
    gui::SetModalHook([&](QDialog& dialog) {
      shown = true;
      QTest::mouseClick(testing::Control<QPushButton>(dialog, c.button), Qt::LeftButton);
    });
    c.command(*Doc);
    gui::SetModalHook({});
    EXPECT_TRUE(shown) << c.what;
    EXPECT_EQ(Doc->IsDirty(), c.changed) << c.what;
  }
}

// Bytes of an object written in place, to compare two objects field by
// field without a comparison of their own.
template <class T>
std::vector<std::uint8_t> Bytes(const T& object) {
  pstream::omemstream os;
  pstream::writeRef(os, object);
  return os.bytes();
}

std::vector<std::uint8_t> Save(const TEnergySystem& doc) {
  pstream::omemstream os;
  pstream::writePtr(os, &doc);
  EXPECT_TRUE(os.good());
  return os.bytes();
}

// The steam plant of the examples, as far as its scheme goes: boiler,
// both turbines with the reheater between them, condenser, pump and the
// generator on the turbines' shaft.
TEST_F(Plant, TheSteamPlantWrittenAndReadBackGivesEqualObjectsAndRebuiltArrays) {
  TApparatus* boiler = Place(1, {0, 0}, 1);
  TApparatus* hp = Place(4, {300, 0}, 2);
  TApparatus* reheater = Place(2, {300, 300}, 3);
  TApparatus* lp = Place(4, {600, 0}, 4);
  TApparatus* condenser = Place(5, {600, 300}, 5);
  TApparatus* pump = Place(9, {0, 300}, 8);
  TApparatus* generator = Place(25, {900, 0}, -1);
  Connect(boiler, {0, -60}, CT::Steam, 1, hp, {260, -20});
  Connect(hp, {350, 30}, CT::Steam, 2, reheater, {300, 260});
  Connect(reheater, {300, 340}, CT::Steam, 3, lp, {560, -20});
  Connect(lp, {650, 30}, CT::Steam, 4, condenser, {600, 260});
  Connect(condenser, {600, 340}, CT::Water, 5, pump, {-40, 300});
  Connect(pump, {40, 300}, CT::Water, 6, boiler, {0, 60});
  Connect(lp, {650, 0}, CT::Shaft, -1, generator, {860, 0});
  Doc->SystemDescription()->SetText("Steam plant with reheat");
  Doc->SystemDescription()->Show();
  Doc->PageData.Texts[1] = "This is ...";
  TCanvasStatus& flags = Doc->Scheme()->Status();
  flags.NumbersShown = false;
  flags.ResultsShown = true;
  flags.FlagA = true;
  flags.ConnectionPointsShown = true;
  flags.PastePending = true;  // never saved

  const std::vector<std::uint8_t> bytes = Save(*Doc);
  pstream::imemstream is(bytes);
  TEnergySystem* copy = nullptr;
  pstream::readOwnedPtr(is, copy);
  ASSERT_TRUE(is.good());
  ASSERT_NE(copy, nullptr);
  copy->SetParent(&Root);

  // Written again, the copy gives as many bytes, and read once more the
  // same bytes (an apparatus's result box reads its font back at normal
  // weight, so the first generation may differ in that word).
  const std::vector<std::uint8_t> again = Save(*copy);
  EXPECT_EQ(again.size(), bytes.size());
  pstream::imemstream is2(again);
  TEnergySystem* third = nullptr;
  pstream::readOwnedPtr(is2, third);
  ASSERT_NE(third, nullptr);
  third->SetParent(&Root);
  EXPECT_EQ(Save(*third), again);
  EXPECT_EQ(Bytes(copy->CalcSettings), Bytes(Doc->CalcSettings));
  EXPECT_EQ(Bytes(copy->OutputControl), Bytes(Doc->OutputControl));
  EXPECT_EQ(Bytes(copy->Environment), Bytes(Doc->Environment));
  EXPECT_EQ(Bytes(copy->Optimization), Bytes(Doc->Optimization));
  EXPECT_EQ(Bytes(copy->UserDefinedInput), Bytes(Doc->UserDefinedInput));
  EXPECT_EQ(copy->PageData, Doc->PageData);
  EXPECT_EQ(copy->GetName(), "File?");

  ASSERT_NE(copy->Scheme(), nullptr);
  EXPECT_EQ(copy->Children().front(), copy->Scheme());
  EXPECT_EQ(Title(copy->InputSummaryDocument()), "Input summary");
  const TCanvasStatus& read = copy->Scheme()->Status();
  EXPECT_FALSE(read.NumbersShown);
  EXPECT_TRUE(read.ResultsShown);
  EXPECT_TRUE(read.FlagA);
  EXPECT_FALSE(read.FlagB);
  EXPECT_TRUE(read.ConnectionPointsShown);
  EXPECT_FALSE(read.PastePending);

  std::vector<int> numbers;
  for (TApparatus* a : copy->Apparatus()) numbers.push_back(a->GetNumber());
  // The array keeps its apparatus sorted by number.
  EXPECT_EQ(numbers, (std::vector<int>{-1, 1, 2, 3, 4, 5, 8}));
  std::vector<std::array<int, 3>> ends;
  for (TPipe* p : copy->Pipes()) {
    ASSERT_NE(p->GetAppAtEntrance(), nullptr);
    ASSERT_NE(p->GetAppAtExit(), nullptr);
    ends.push_back({p->GetNumber(), p->GetAppAtEntrance()->GetNumber(), p->GetAppAtExit()->GetNumber()});
    EXPECT_EQ(p->GetAppAtEntrance()->Parent(), copy->Scheme());
  }
  EXPECT_EQ(ends, (std::vector<std::array<int, 3>>{
                      {1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {4, 4, 5}, {5, 5, 8}, {6, 8, 1}, {-1, 4, -1}}));
  ASSERT_NE(copy->PipeLegend(), nullptr);
  EXPECT_EQ(copy->PipeLegend()->Parent(), copy->Scheme());
  ASSERT_NE(copy->SystemDescription(), nullptr);
  EXPECT_EQ(copy->SystemDescription()->GetText(), "Steam plant with reheat");
  EXPECT_TRUE(copy->SystemDescription()->IsVisible());
}

// A plant whose pipes or shafts carry numbers the program never gives (0,
// a pipe's number below it, a shaft's above it) or one number twice is
// refused with the fault named; the data set would otherwise write two
// pipes as one, or one the engine cannot place. Numbers beyond the
// engine's own largest are the plant's to have.
TEST_F(Plant, PipeNumbersOfTheWrongSignOrTakenTwiceRefuseTheFile) {
  TApparatus* boiler = Place(1, {0, 0}, 1);
  TApparatus* turbine = Place(4, {300, 0}, 2);
  TApparatus* generator = Place(25, {900, 0}, -1);
  TPipe* steam = Connect(boiler, {0, -60}, CT::Steam, 1, turbine, {260, -20});
  TPipe* back = Connect(turbine, {350, 30}, CT::Steam, 2, boiler, {0, 60});
  TPipe* shaft = Connect(turbine, {650, 0}, CT::Shaft, -1, generator, {860, 0});
  struct Case {
    int Steam, Back, Shaft;
    const char* Reason;  // empty: it opens
  };
  const Case cases[] = {
      {1, 2, -1, ""},
      {1, 30000, -7, ""},
      {3, 3, -1, "two pipes numbered 3"},
      {0, 2, -1, "a pipe numbered 0, where pipes are numbered above 0"},
      {1, -2, -1, "a pipe numbered -2, where pipes are numbered above 0"},
      {1, 2, 0, "a shaft numbered 0, where shafts are numbered below 0"},
      {1, 2, 2, "a shaft numbered 2, where shafts are numbered below 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Steam << ", " << c.Back << ", " << c.Shaft);
    steam->SetNumber(c.Steam);
    back->SetNumber(c.Back);
    shaft->SetNumber(c.Shaft);
    const std::vector<std::uint8_t> bytes = Save(*Doc);
    pstream::imemstream is(bytes);
    TEnergySystem* copy = nullptr;
    pstream::readOwnedPtr(is, copy);
    std::unique_ptr<TEnergySystem> owned(copy);
    EXPECT_EQ(is.good(), *c.Reason == 0);
    EXPECT_EQ(is.reason(), c.Reason);
  }
}

// The five flags as 32-bit words in the order numbers, drawing flag B,
// results, drawing flag A, connection points; older versions hold fewer.
TEST(CanvasStatus, EachVersionReadsItsFlagsAndLeavesTheRestAtTheirDefaults) {
  struct Case {
    std::uint32_t version;
    std::vector<std::int32_t> words;
    std::array<bool, 5> flags;  // numbers, B, results, A, connection points
  };
  const Case cases[] = {
      {1, {0, 1, 7}, {false, true, true, false, false}},
      {2, {1, 0, 0, -1}, {true, false, false, true, false}},
      {3, {0, 0, 1, 0, 1}, {false, false, true, false, true}},
  };
  for (const Case& c : cases) {
    pstream::omemstream os;
    for (std::int32_t w : c.words) os.writeInt32(w);
    pstream::imemstream is(os.bytes());
    TCanvasStatus status;
    TCanvasStatus::Streamer(status).Read(is, c.version);
    EXPECT_TRUE(is.good());
    const std::array<bool, 5> got{status.NumbersShown, status.FlagB, status.ResultsShown, status.FlagA,
                                  status.ConnectionPointsShown};
    EXPECT_EQ(got, c.flags) << "version " << c.version;
  }

  TCanvasStatus status;
  status.NumbersShown = false;
  status.FlagB = true;
  status.ConnectionPointsShown = true;
  status.PastePending = true;
  pstream::omemstream os;
  TCanvasStatus::Streamer(status).Write(os);
  pstream::omemstream expected;
  for (std::int32_t w : {0, 1, 0, 0, 1}) expected.writeInt32(w);
  EXPECT_EQ(os.bytes(), expected.bytes());
}


// The step trace: apparatus 1, the records of pipes 1 and 2, apparatus 2,
// records of pipe 1 and of a pipe 99 this plant lacks, apparatus 1.
constexpr const char* Trace =
    "1\n"
    "1 10 11 12 13\n2 20 21 22 23\n"
    "2\n"
    "1 30 31 32 33\n99 5 5 5 5\n"
    "1\n";

TEST_F(Plant, EachReplayCallGoesOneStepFurtherThroughTheTraceBesideThePlant) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  std::ofstream(dir.path().toStdString() + "/fort.17") << Trace;
  Doc->SetName(dir.path() + "/unit.cir");
  TApparatus* boiler = Place(1, {0, 0}, 1);
  TApparatus* hp = Place(4, {300, 0}, 2);
  TPipe* one = Connect(boiler, {0, -60}, CT::Steam, 1, hp, {260, -20});
  TPipe* two = Connect(hp, {350, 30}, CT::Steam, 2, boiler, {0, 60});
  one->SetIG(7, 7, 7, 7);
  two->SetIG(7, 7, 7, 7);
  using IG = std::array<int, 4>;
  struct Step {
    IG one, two;
    pstream::COLORREF boiler, hp;
  };
  const Step steps[] = {
      // The first call after a run: pipes cleared, the first apparatus lit.
      {{0, 0, 0, 0}, {0, 0, 0, 0}, gui::TColor::LtBlue, gui::TColor::Black},
      // The second: the first step's records, the colour on apparatus 2.
      {{10, 11, 12, 13}, {20, 21, 22, 23}, gui::TColor::Black, gui::TColor::LtBlue},
      // The third: the second step's records (pipe 99 is passed over); the
      // trace's last apparatus ends it and stays unlit.
      {{30, 31, 32, 33}, {20, 21, 22, 23}, gui::TColor::Black, gui::TColor::Black},
      // Past the end: every pipe -1, and the replay starts again.
      {{-1, -1, -1, -1}, {-1, -1, -1, -1}, gui::TColor::Black, gui::TColor::Black},
  };
  TEnergySystem::ResetReplay();
  int call = 0;
  for (const Step& s : steps) {
    Doc->SimulateVaneRun(nullptr);
    EXPECT_EQ(one->GetIG(), s.one) << "call " << call;
    EXPECT_EQ(two->GetIG(), s.two) << "call " << call;
    EXPECT_EQ(boiler->GetPenColor(), s.boiler) << "call " << call;
    EXPECT_EQ(hp->GetPenColor(), s.hp) << "call " << call;
    ++call;
  }
}

TEST_F(Plant, ReplayWithoutATraceOnlyCounts) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Doc->SetName(dir.path() + "/unit.cir");
  TApparatus* boiler = Place(1, {0, 0}, 1);
  TApparatus* hp = Place(4, {300, 0}, 2);
  TPipe* one = Connect(boiler, {0, -60}, CT::Steam, 1, hp, {260, -20});
  one->SetIG(7, 7, 7, 7);
  TEnergySystem::ResetReplay();
  Doc->SimulateVaneRun(nullptr);
  EXPECT_EQ(one->GetIG(), (std::array<int, 4>{7, 7, 7, 7}));
  EXPECT_EQ(boiler->GetPenColor(), gui::TColor::Black);
  // The next call with a trace beside the plant is no longer the first.
  std::ofstream(dir.path().toStdString() + "/fort.17") << Trace;
  Doc->SimulateVaneRun(nullptr);
  EXPECT_EQ(one->GetIG(), (std::array<int, 4>{10, 11, 12, 13}));
}

}  // namespace
}  // namespace corvane::document::energy_system_test
