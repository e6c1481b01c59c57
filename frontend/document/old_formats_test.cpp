// Plants saved by earlier releases (versions 1 to 15), written here by a
// writer of their own layout: from version 10 the scheme (of the old plain
// class up to version 13), the document part and the general data in
// place; versions 7 to 9 the general data first and the scheme's objects
// in a document that only carries them; before, the arrays, lists and
// legend themselves among the general data. They open
// with their apparatus, pipes, texts and general data, the old apparatus
// data brought to the present lists; a damaged one opens nothing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/combustor.h"
#include "frontend/apparatus/kinds.h"
#include "frontend/apparatus/module.h"
#include "frontend/document/energy_system.h"
#include "frontend/document/page_setup.h"
#include "frontend/document/system_description.h"
#include "frontend/document/test_support.h"
#include "frontend/pipe/pipe.h"
#include "frontend/pipe/pipe_array.h"
#include "platform/outside/draw/polyline.h"
#include "platform/outside/draw/text.h"
#include "platform/pstream/objects.h"

namespace corvane::document::old_formats_test {
namespace {

using namespace testing;
using apparatus::TSlotList;
namespace Kind = apparatus::DiagramType;

constexpr double kNotGiven = -8888.8;

// The scheme's objects (the description aside, where the layout keeps it
// apart) in a document that only carries them.
void WriteSchemeCarrier(pstream::opstream& os, TEnergySystem& plant, bool withDescription) {
  TCanvasDoc2* scheme = plant.Scheme();
  ovista::TMainDoc carrier(QStringLiteral("Untitled"), nullptr, 0, 0);
  std::vector<ovista::TCirraDoc*> objects(scheme->Children().begin(), scheme->Children().end());
  if (!withDescription) std::erase(objects, static_cast<ovista::TCirraDoc*>(plant.SystemDescription()));
  for (ovista::TCirraDoc* object : objects) object->SetParent(&carrier);
  pstream::writeRef(os, carrier);
  for (ovista::TCirraDoc* object : objects) object->SetParent(scheme);
}

void WriteEmptyCarrier(pstream::opstream& os) {
  pstream::writeRef(os, ovista::TMainDoc(QStringLiteral("Untitled"), nullptr, 0, 0));
}

// The plant's part as a release of versions 1 to 6 wrote it: from version
// 5 the scheme's objects in a document that only carries them; the
// description of the older class; the arrays, lists and legend themselves,
// interleaved with the general data; from version 2 the polylines, from 3
// the other child documents (here none), from 4 the page data.
std::vector<std::uint8_t> WriteFirstLayout(TEnergySystem& plant, std::uint32_t version) {
  pstream::omemstream os;
  if (version >= 5) WriteSchemeCarrier(os, plant, false);
  const TSystemDescription2& live = *plant.SystemDescription();
  TSystemDescription old(nullptr, DescriptionDocArgument);
  old.SetText(live.GetText());
  old.SetRefPoint(live.GetRefPoint());
  old.SetNumber(live.GetNumber());
  old.SetVisible(live.IsVisible());
  pstream::writeRef(os, old);
  pstream::writeRef(os, plant.CalcSettings);
  pstream::writeRef(os, plant.OutputControl);
  apparatus::writePtr(os, &plant.Apparatus());
  pipe::writePtr(os, &plant.Pipes());
  pstream::writeRef(os, plant.Comments());
  for (const pstream::TStreamableBase* part : std::initializer_list<const pstream::TStreamableBase*>{
           &plant.ProFunSet, &plant.UserSubroutine, &plant.AuxPowSet, &plant.Environment, &plant.UserDefinedInput})
    pstream::writeRef(os, *part);
  pstream::writePtr(os, plant.PipeLegend());
  if (version >= 2) pstream::writeRef(os, plant.PolyLines());
  if (version >= 3) WriteEmptyCarrier(os);
  if (version >= 4) pstream::writeRef(os, plant.PageData);
  EXPECT_TRUE(os.good());
  return os.bytes();
}

// The plant's part as a release of versions 7 to 9 wrote it: the general
// data, the scheme's objects in a document that only carries them, the
// other child documents (here none) likewise, the page data.
std::vector<std::uint8_t> WriteTransientLayout(TEnergySystem& plant, std::uint32_t version) {
  pstream::omemstream os;
  for (const pstream::TStreamableBase* part : std::initializer_list<const pstream::TStreamableBase*>{
           &plant.CalcSettings, &plant.OutputControl, &plant.ProFunSet, &plant.UserSubroutine, &plant.AuxPowSet,
           &plant.Environment})
    pstream::writeRef(os, *part);
  if (version >= 8) pstream::writeRef(os, plant.Optimization);
  pstream::writeRef(os, plant.UserDefinedInput);
  WriteSchemeCarrier(os, plant, true);
  WriteEmptyCarrier(os);
  pstream::writeRef(os, plant.PageData);
  EXPECT_TRUE(os.good());
  return os.bytes();
}

// The plant's part as a release of the version wrote it.
std::vector<std::uint8_t> WriteOld(TEnergySystem& plant, std::uint32_t version) {
  if (version <= 6) return WriteFirstLayout(plant, version);
  if (version <= 9) return WriteTransientLayout(plant, version);
  pstream::omemstream os;
  TCanvasDoc2* scheme = plant.Scheme();
  if (version <= 13) {
    TCanvasDoc old{pstream::StreamableInit{}};
    const std::vector<ovista::TCirraDoc*> objects(scheme->Children().begin(), scheme->Children().end());
    for (ovista::TCirraDoc* object : objects) object->SetParent(&old);
    pstream::writePtr(os, &old);
    for (ovista::TCirraDoc* object : objects) object->SetParent(scheme);
  } else {
    pstream::writePtr(os, scheme);
  }
  scheme->SetParent(nullptr);
  pstream::writeBase<ovista::TMainDoc>(os, plant);
  scheme->SetParent(&plant);
  for (const pstream::TStreamableBase* part :
       std::initializer_list<const pstream::TStreamableBase*>{&plant.CalcSettings, &plant.OutputControl,
                                                              &plant.ProFunSet, &plant.UserSubroutine,
                                                              &plant.AuxPowSet, &plant.Environment,
                                                              &plant.Optimization, &plant.UserDefinedInput,
                                                              &plant.PageData})
    pstream::writeRef(os, *part);
  EXPECT_TRUE(os.good());
  return os.bytes();
}

template <class T>
std::vector<std::uint8_t> Bytes(const T& object) {
  pstream::omemstream os;
  pstream::writeRef(os, object);
  return os.bytes();
}

// An apparatus's list as an old release kept it: the names and values.
void SetList(TSlotList& list, const std::vector<std::pair<const char*, double>>& entries) {
  list.clear();
  for (const auto& [name, value] : entries) {
    apparatus::TProperty p;
    p.Set(name, 0);
    if (value != kNotGiven) p = value;
    list.push_back(p);
  }
}

std::vector<std::string> Names(const TSlotList& list) {
  std::vector<std::string> names;
  for (const apparatus::TProperty& p : list) names.push_back(p.GetName());
  return names;
}

class OldPlant : public Plant {
 protected:
  // Reads the bytes as the plant's part of the version; none, with the
  // stream's reason kept, when the read fails.
  TEnergySystem* Read(const std::vector<std::uint8_t>& bytes, std::uint32_t version) {
    pstream::imemstream is(bytes);
    auto* read = new TEnergySystem(pstream::StreamableInit{});
    TEnergySystem::Streamer(*read).Read(is, version);
    Reason = is.reason();
    if (!is.good()) {
      delete read;
      return nullptr;
    }
    read->SetParent(&Root);
    return read;
  }
  TApparatus* Find(TEnergySystem& plant, int number) {
    TApparatus* a = nullptr;
    plant.Apparatus().GetApparatus(number, a);
    return a;
  }

  std::string Reason;
};

// A small steam cycle with a comment, a described scheme and general data.
TEST_F(OldPlant, EveryVersionOpensWithItsApparatusPipesTextsAndGeneralData) {
  TApparatus* boiler = Place(Kind::Boiler, {0, 0}, 1);
  TApparatus* turbine = Place(Kind::Turbine, {300, 0}, 2);
  TApparatus* condenser = Place(Kind::Condenser, {600, 300}, 3);
  TApparatus* pump = Place(Kind::Pump, {0, 300}, 4);
  TApparatus* generator = Place(Kind::Generator, {600, 0}, -1);
  Connect(boiler, {0, -60}, CT::Steam, 1, turbine, {260, -20});
  Connect(turbine, {350, 30}, CT::Steam, 2, condenser, {600, 260});
  Connect(condenser, {600, 340}, CT::Water, 3, pump, {-40, 300});
  Connect(pump, {40, 300}, CT::Water, 4, boiler, {0, 60});
  Connect(turbine, {350, 0}, CT::Shaft, -1, generator, {560, 0});
  turbine->NormalSlots[1] = 0.85;
  new draw::TComplexCirraText(Doc->Scheme(), "Cooling water from the river", {0, 500}, 1);
  new draw::TPLine(Doc->Scheme(), {0, 400}, 3);
  Doc->SystemDescription()->SetText("Unit 2");
  Doc->CalcSettings.SetMaxIterations("80");
  Doc->UserDefinedInput.Text = "* note";
  Doc->PageData.Texts[1] = "Plant 2";
  Doc->CreateWorkArrays();

  // Versions 1 to 3 kept no page data: theirs is a new plant's.
  ovista::TPageData newPage;
  SetDefaultFields(newPage);
  for (std::uint32_t version = 1; version <= 15; ++version) {
    TEnergySystem* read = Read(WriteOld(*Doc, version), version);
    ASSERT_NE(read, nullptr) << version << ": " << Reason;
    ASSERT_NE(read->Scheme(), nullptr) << version;
    EXPECT_EQ(read->Children().front(), read->Scheme()) << version;
    EXPECT_EQ(read->Scheme()->GetName(), "Scheme") << version;
    for (const ovista::TCirraDoc* child : read->Children())
      EXPECT_EQ(dynamic_cast<const TCanvasDoc*>(child), nullptr) << version;
    std::vector<int> numbers;
    for (const TApparatus* a : read->Apparatus()) numbers.push_back(a->GetNumber());
    EXPECT_EQ(numbers, (std::vector<int>{-1, 1, 2, 3, 4})) << version;
    for (const TApparatus* a : read->Apparatus()) {
      EXPECT_EQ(a->Parent(), read->Scheme()) << version;
      EXPECT_FALSE(a->CompatibilityProblem) << version << " " << a->GetNumber();
    }
    EXPECT_EQ(Find(*read, 2)->NormalSlots[1].GetValue(), 0.85) << version;
    std::vector<std::array<int, 3>> ends;
    for (const TPipe* p : read->Pipes())
      ends.push_back({p->GetNumber(), p->GetAppAtEntrance() ? p->GetAppAtEntrance()->GetNumber() : 0,
                      p->GetAppAtExit() ? p->GetAppAtExit()->GetNumber() : 0});
    EXPECT_EQ(ends, (std::vector<std::array<int, 3>>{{1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {4, 4, 1}, {-1, 2, -1}}))
        << version;
    ASSERT_EQ(read->Comments().Elements().size(), 1u) << version;
    EXPECT_EQ(read->Comments().Elements()[0]->GetText(), "Cooling water from the river") << version;
    ASSERT_NE(read->SystemDescription(), nullptr) << version;
    EXPECT_EQ(read->SystemDescription()->GetText(), "Unit 2") << version;
    ASSERT_NE(read->PipeLegend(), nullptr) << version;
    EXPECT_EQ(read->PipeLegend()->Parent(), read->Scheme()) << version;
    EXPECT_EQ(read->SystemDescription()->Parent(), read->Scheme()) << version;
    // Polylines came with version 2.
    ASSERT_EQ(read->PolyLines().Elements().size(), version >= 2 ? 1u : 0u) << version;
    if (version >= 2) {
      EXPECT_EQ(read->PolyLines().Elements()[0]->GetNumber(), 3) << version;
    }
    EXPECT_NE(read->InputSummaryDocument(), nullptr) << version;
    EXPECT_EQ(Bytes(read->CalcSettings), Bytes(Doc->CalcSettings)) << version;
    EXPECT_EQ(read->UserDefinedInput.Text, "* note") << version;
    EXPECT_EQ(read->PageData, version >= 4 ? Doc->PageData : newPage) << version;
    delete read;
  }
}

// The valve's former model: a flow for each of its first four pipes and a
// pipe the flows are relative to.
TEST_F(OldPlant, AValveOfVersionFifteenGetsThePipeOfItsGivenFlow) {
  struct Case {
    const char* name;
    double rmass[4];
    double oldPipe;
    double pipe, flow, absRel, pipRel;
  };
  const Case cases[] = {
      // One pipe in, pipes 7 and 3 out: the second flow names pipe 7.
      {"second flow", {kNotGiven, 4.5, kNotGiven, kNotGiven}, 0.0, 7, 4.5, 0.0, kNotGiven},
      {"first flow, relative", {2.5, kNotGiven, kNotGiven, kNotGiven}, 12, 3, 2.5, 1.0, 12},
      // No flow given: neither pipe nor flow.
      {"no flow", {kNotGiven, kNotGiven, kNotGiven, kNotGiven}, 0.0, kNotGiven, kNotGiven, 0.0, kNotGiven},
  };
  TApparatus* source = Place(Kind::SinkSource, {0, 0}, 2);
  TApparatus* valve = Place(Kind::Valve, {300, 0}, 5);
  TApparatus* first = Place(Kind::SinkSource, {600, -200}, 6);
  TApparatus* second = Place(Kind::SinkSource, {600, 200}, 8);
  Connect(source, source->GetRefPoint(), CT::Water, 1, valve, valve->GetRefPoint());
  Connect(valve, valve->GetRefPoint(), CT::Water, 7, first, first->GetRefPoint());
  Connect(valve, valve->GetRefPoint(), CT::Water, 3, second, second->GetRefPoint());
  Doc->CreateWorkArrays();
  for (const Case& c : cases) {
    SetList(valve->NormalSlots, {{"DELP", 0.2}, {"RMASS1", c.rmass[0]}, {"RMASS2", c.rmass[1]},
                                 {"RMASS3", c.rmass[2]}, {"RMASS4", c.rmass[3]}, {"PIPE", c.oldPipe}});
    TEnergySystem* read = Read(WriteOld(*Doc, 15), 15);
    ASSERT_NE(read, nullptr) << c.name << ": " << Reason;
    const TSlotList& list = Find(*read, 5)->NormalSlots;
    EXPECT_EQ(Names(list), (std::vector<std::string>{"DELP", "PIPE", "FLOW", "ABSREL", "PIPREL", "FLTYPE"}));
    ASSERT_EQ(list.size(), 6u);
    const double expected[] = {0.2, c.pipe, c.flow, c.absRel, c.pipRel, 0.0};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(list[i].GetValue(), expected[i], 1e-5) << c.name << " " << i;
    EXPECT_FALSE(Find(*read, 5)->CompatibilityProblem) << c.name;
    delete read;
  }
}

TEST_F(OldPlant, OlderListsTakeTheirPresentNamesAndPlaces) {
  TApparatus* boiler = Place(Kind::Boiler, {0, 0}, 1);
  TApparatus* exchanger = Place(Kind::HeatExchanger, {300, 0}, 2);
  TApparatus* junction = Place(Kind::Node, {600, 0}, 3);
  // Version 12 and before: the boiler's heating value under another name,
  // its seventh value before DELE; the exchanger's KA and CSTR; the
  // junction without DELP.
  SetList(boiler->NormalSlots, {{"PIN", kNotGiven}, {"POUT", 100}, {"DELP", kNotGiven}, {"TIN", kNotGiven},
                                {"TOUT", 500}, {"DELT", kNotGiven}, {"OLD6", 3}, {"DELE", kNotGiven},
                                {"ESTMAS", 80}, {"ETHAB", 0.9}, {"HU", 42000}, {"EXFUEL", kNotGiven}});
  SetList(exchanger->OffDesignSlots, {{"DSMAS1", 10}, {"DSMAS2", kNotGiven}, {"KA", 1500}, {"ETHA", kNotGiven},
                                      {"CSTR", 2}, {"TP", kNotGiven}, {"ESTTFU", kNotGiven}});
  SetList(junction->NormalSlots, {{"EEQCOD", 1}, {"RMASS1", 2}, {"RMASS2", kNotGiven}, {"RMASS3", kNotGiven},
                                  {"RMASS4", kNotGiven}, {"RMASS5", kNotGiven}, {"RMASS6", kNotGiven},
                                  {"DELE", 5}});
  Doc->CreateWorkArrays();
  TEnergySystem* read = Read(WriteOld(*Doc, 12), 12);
  ASSERT_NE(read, nullptr) << Reason;

  const TSlotList& boilerList = Find(*read, 1)->NormalSlots;
  EXPECT_EQ(Names(boilerList), (std::vector<std::string>{"PIN", "POUT", "DELP", "TIN", "TOUT", "DELT", "DELE",
                                                          "ESTMAS", "ETHAB", "LHV", "EXFUEL", "OLD6"}));
  EXPECT_EQ(boilerList[9].GetValue(), 42000);
  EXPECT_EQ(boilerList[7].GetValue(), 80);
  EXPECT_EQ(boilerList[11].GetValue(), 3);

  const TSlotList& offDesign = Find(*read, 2)->OffDesignSlots;
  EXPECT_EQ(Names(offDesign), (std::vector<std::string>{"DSMAS1", "DSMAS2", "UA", "ETHA", "CRAD", "TP", "ESTTFU"}));
  EXPECT_EQ(offDesign[0].GetValue(), 10);
  EXPECT_EQ(offDesign[2].GetValue(), 1500);
  EXPECT_EQ(offDesign[4].GetValue(), 2);
  EXPECT_EQ(offDesign[2].GetQuantity(), 18);

  const TSlotList& node = Find(*read, 3)->NormalSlots;
  EXPECT_EQ(Names(node), (std::vector<std::string>{"EEQCOD", "DELP", "RMASS1", "RMASS2", "RMASS3", "RMASS4",
                                                    "RMASS5", "RMASS6", "DELE"}));
  EXPECT_EQ(node[0].GetValue(), 1);
  EXPECT_EQ(node[1].GetValue(), 0.0);
  EXPECT_EQ(node[2].GetValue(), 2);
  EXPECT_EQ(node[8].GetValue(), 5);
  delete read;
}

TEST_F(OldPlant, AnOldCombustorOfVersionTwelveOpensAsThePresentOne) {
  TApparatus* old = apparatus::NewApparatus<apparatus::TCombustor>(Doc->Scheme(), {200, 100}, 6);
  old->SetName("Burner");
  old->SetAngle(misc::TOrthoAngle(90));
  old->NormalSlots[1] = 20.0;  // the inlet pressure
  old->NormalSlots[4] = 25.0;  // the inlet temperature
  Doc->CreateWorkArrays();
  TEnergySystem* read = Read(WriteOld(*Doc, 12), 12);
  ASSERT_NE(read, nullptr) << Reason;
  TApparatus* present = Find(*read, 6);
  ASSERT_NE(present, nullptr);
  EXPECT_NE(dynamic_cast<apparatus::TCombustor3*>(present), nullptr) << present->ClassName();
  EXPECT_EQ(present->GetName(), "Burner");
  EXPECT_EQ(present->GetRefPoint(), (POINT{200, 100}));
  EXPECT_EQ(present->GetAngle(), misc::TOrthoAngle(90));
  EXPECT_EQ(present->Parent(), read->Scheme());
  EXPECT_STREQ(present->NormalSlots[1].GetName(), "PIN");
  EXPECT_EQ(present->NormalSlots[1].GetValue(), 20.0);
  EXPECT_STREQ(present->NormalSlots[4].GetName(), "TIN");
  EXPECT_EQ(present->NormalSlots[4].GetValue(), 25.0);
  delete read;
}

TEST_F(OldPlant, ADamagedOrTooOldDocumentOpensNothingAndSaysWhy) {
  Place(Kind::Boiler, {0, 0}, 1);
  Doc->CreateWorkArrays();
  const std::vector<std::uint8_t> bytes = WriteOld(*Doc, 12);
  // Cut short inside the general data.
  const std::vector<std::uint8_t> cut(bytes.begin(), bytes.end() - 40);
  EXPECT_EQ(Read(cut, 12), nullptr);
  EXPECT_FALSE(Reason.empty());
  // A scheme of the present class in a version that had the old one.
  EXPECT_EQ(Read(WriteOld(*Doc, 14), 12), nullptr);
  EXPECT_EQ(Reason, "a plant without its scheme");
  EXPECT_EQ(Read(bytes, 0), nullptr);
  EXPECT_EQ(Reason, "a plant of version 0, from a release this one no longer reads");
}

// The first releases' layout cut short at every tenth byte: each read
// fails with a reason and leaves nothing behind (the objects it read
// alone are its own to delete).
TEST_F(OldPlant, ADamagedDocumentOfTheFirstReleasesOpensNothing) {
  TApparatus* boiler = Place(Kind::Boiler, {0, 0}, 1);
  TApparatus* turbine = Place(Kind::Turbine, {300, 0}, 2);
  Connect(boiler, {0, -60}, CT::Steam, 1, turbine, {260, -20});
  new draw::TComplexCirraText(Doc->Scheme(), "Note", {0, 500}, 1);
  new draw::TPLine(Doc->Scheme(), {0, 400}, 1);
  Doc->CreateWorkArrays();
  for (std::uint32_t version : {1u, 4u, 6u}) {
    const std::vector<std::uint8_t> bytes = WriteOld(*Doc, version);
    for (std::size_t length = 0; length < bytes.size(); length += 10) {
      const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
      EXPECT_EQ(Read(cut, version), nullptr) << version << " " << length;
      EXPECT_FALSE(Reason.empty()) << version << " " << length;
    }
  }
  // A pipe that names an apparatus the file does not hold.
  Doc->Apparatus().Detach(turbine);
  const std::vector<std::uint8_t> lost = WriteOld(*Doc, 4);
  Doc->Apparatus().Add(turbine);
  EXPECT_EQ(Read(lost, 4), nullptr);
  EXPECT_THAT(Reason, ::testing::HasSubstr("names apparatus 2, which the plant does not have"));
}

// The reader tells each step of the first releases' layout, with the
// items the version holds.
TEST_F(OldPlant, TheFirstReleasesAreReadStepByStep) {
  Place(Kind::Boiler, {0, 0}, 1);
  Doc->CreateWorkArrays();
  struct Recorder : apparatus::TReadStatus {
    explicit Recorder(std::vector<std::string>& texts) : Texts(texts) {}
    void SetProgressText(const QString& text) override { Texts.push_back(text.toStdString()); }
    std::vector<std::string>& Texts;
  };
  std::vector<std::string> texts;
  const apparatus::TReadStatusFactory previous = apparatus::TApparatusArray::SetReadStatusFactory(
      [&texts](const QString&) { return std::make_unique<Recorder>(texts); });
  for (std::uint32_t version : {1u, 6u}) {
    texts.clear();
    delete Read(WriteOld(*Doc, version), version);
    std::erase_if(texts, [](const std::string& t) { return t.starts_with("Reading apparatus "); });
    std::vector<std::string> expected{"Reading description.....",
                                      "Reading calculation control parameters.....",
                                      "Reading output control parameters.....",
                                      "Reading apparatus.....",
                                      "Reading connections.....",
                                      "Reading comments.....",
                                      "Reading production functions.....",
                                      "Reading user written subroutine info.....",
                                      "Reading auxilary power data.....",
                                      "Reading environment data.....",
                                      "Reading user defined input.....",
                                      "Reading legends....."};
    if (version == 6) {
      expected.insert(expected.begin(), "Reading scheme.....");
      expected.insert(expected.end(), {"Reading polylines.....", "Reading graphs....."});
    }
    EXPECT_EQ(texts, expected) << version;
  }
  apparatus::TApparatusArray::SetReadStatusFactory(previous);
}

}  // namespace
}  // namespace corvane::document::old_formats_test
