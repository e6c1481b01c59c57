// The server's fluids against the scripted server, which offers mixtures
// with their own compositions: records, summaries, copies, the document
// stream and the pages on real widgets.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frontend/media/module.h"
#include "frontend/media/server_pages.h"
#include "frontend/media/test_support.h"
#include "platform/gui/testing/script.h"
#include "platform/pstream/test_support.h"

namespace corvane::media::server_media_test {
namespace {

using gui::testing::Script;
using testing::Control;
using testing::THost;
using testing::Type;
namespace Ids = ServerPageIds;

// The value a percentage holds when none was given. A fresh TfreeBlendaro holds it even in slot 9,
// and the pages store it for edits that hold no positive number.
constexpr double kNotGiven = TServerMixture::kNotGivenPercent;

// The server's lists in its own order: a mixture library whose order is
// not alphabetical, a pure fluid among its mixtures, and pure fluids.
class ServerMedia : public ::testing::Test {
 protected:
  // Library position 0 is "Undefined" and the server's names follow from 1. So Blendaro's Fluid 2
  // names R407C, and RefProp's Fluid 2 names Nitrogen.
  void SetUp() override {
    MediumLibrary();
    script = testing::UseScriptedServer();
    ASSERT_NE(script, nullptr);
    // Not alphabetical on purpose, so the sorted page list and the server's positions differ.
    script->names("Blendaro", {"R410A", "R407C", "R404A", "R23"});
    script->names("freeBlendaro", {"R407C"});
    script->names("RefProp", {"Water", "Nitrogen"});
    script->names("Zerla", {"Water"});
    // Shares are given as fractions. Records and pages show them as percentages, e.g. 0.23 as 23.
    script->mixture("R407C", {{"R32", 0.23}, {"R125", 0.25}, {"R134a", 0.52}});
    script->mixture("R410A", {{"R32", 0.5}, {"R125", 0.5}});
    script->mixture("R404A", {{"R125", 0.44}, {"R143a", 0.52}, {"R134a", 0.04}});
  }
  void TearDown() override {
    // Guarded because a failed ASSERT in SetUp leaves script null. The reset keeps these lists out
    // of the next test.
    if (script) script->reset();
  }

  scripted::Script* script = nullptr;
};

// Copies the percentages into the front of Concentrations. Later slots keep what a default M
// holds, the not-given value for freeBlendaro. There must be no more percentages than the array
// has slots.
template <class M>
M Mixture(std::int32_t fluid, std::vector<double> percents) {
  M m;
  m.Fluid = fluid;
  std::copy(percents.begin(), percents.end(), m.Concentrations.begin());
  return m;
}

// The record head for pipe 3 that every Namelist(3) test shares. A full record is kHead, the model
// and fluid, then "  &END\r\n".
constexpr const char* kHead = " &MEDIUM\tPIPE=3, TYPE='FLUIDPR', \r\n\t\t";

// SPECIE names the list entry. MOLFR appears only when a given percentage differs from the
// mixture's own share: 23.00005 against 23 is dropped, while 23.001 writes all three as fractions.
// A slot never given counts as the mixture's own share, so {30} writes 0.3,0.25,0.52. R23 has no
// components, so its 50s are never written. Position -1 gives "Unknown", and position 5 lies past
// the four names plus "Undefined", so it gives an empty name.
TEST_F(ServerMedia, MixtureRecordsNameTheirFluidAndOnlyOtherFractions) {
  struct Case {
    const char* what;
    TBlendaro medium;
    std::string record;
  };
  const Case cases[] = {
      {"new", TBlendaro(), "MODEL='Blendaro', SPECIE='Undefined'"},
      {"its own composition", Mixture<TBlendaro>(2, {23, 25, 52}), "MODEL='Blendaro', SPECIE='R407C'"},
      {"within 0.0001", Mixture<TBlendaro>(2, {23.00005, 25, 52}), "MODEL='Blendaro', SPECIE='R407C'"},
      {"one changed by 0.001", Mixture<TBlendaro>(2, {23.001, 25, 52}),
       "MODEL='Blendaro', SPECIE='R407C', MOLFR=0.23001,0.25,0.52"},
      {"two components", Mixture<TBlendaro>(1, {40, 60}), "MODEL='Blendaro', SPECIE='R410A', MOLFR=0.4,0.6"},
      // What was never given stands for the mixture's own share.
      {"never given", Mixture<TBlendaro>(2, {}), "MODEL='Blendaro', SPECIE='R407C'"},
      {"first given only", Mixture<TBlendaro>(2, {30}), "MODEL='Blendaro', SPECIE='R407C', MOLFR=0.3,0.25,0.52"},
      {"a single component", Mixture<TBlendaro>(4, {50, 50}), "MODEL='Blendaro', SPECIE='R23'"},
      {"negative index", Mixture<TBlendaro>(-1, {50, 50}), "MODEL='Blendaro', SPECIE='Unknown'"},
      {"beyond the list", Mixture<TBlendaro>(5, {}), "MODEL='Blendaro', SPECIE=''"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.medium.Namelist(3), kHead + c.record + "  &END\r\n");
  }
  // A fresh medium is too few data, while Fluid -1 is not.
  EXPECT_TRUE(TBlendaro().TooFewData());
  EXPECT_FALSE(Mixture<TBlendaro>(-1, {}).TooFewData());
  // freeBlendaro's list holds only R407C, so position 1 names it. 20, 30 and 50 differ from 23, 25
  // and 52, so MOLFR is written.
  const TfreeBlendaro free = Mixture<TfreeBlendaro>(1, {20, 30, 50});
  EXPECT_EQ(free.Namelist(3), kHead + std::string("MODEL='freeBlendaro', SPECIE='R407C', MOLFR=0.2,0.3,0.5  &END\r\n"));
  EXPECT_EQ(TfreeBlendaro().Concentrations[9], kNotGiven);
}

TEST_F(ServerMedia, PureFluidRecordsNameTheirModelAndFluid) {
  TRefProp nitrogen;
  nitrogen.Fluid = 2;
  EXPECT_EQ(nitrogen.Namelist(3), kHead + std::string("MODEL='RefProp', SPECIE='Nitrogen'  &END\r\n"));
  // RefProp's list is Water, Nitrogen, so position 2 is Nitrogen.
  EXPECT_EQ(nitrogen.RefPropFluidName(), "Nitrogen");
  TZerla zerla;
  EXPECT_TRUE(zerla.TooFewData());
  EXPECT_EQ(zerla.Namelist(3), kHead + std::string("MODEL='Zerla', SPECIE='Undefined'  &END\r\n"));
  zerla.Fluid = -1;
  EXPECT_EQ(zerla.ZerlaFluidName(), "Unknown");
  EXPECT_EQ(zerla.InputSummary(5), "Medium:\t\tPipe No = 5, Library = Zerla, Fluid = Unknown\r\n\r\n");
  zerla.Fluid = 1;
  EXPECT_FALSE(zerla.TooFewData());
  EXPECT_EQ(zerla.InputSummary(5), "Medium:\t\tPipe No = 5, Library = Zerla, Fluid = Water\r\n\r\n");
  EXPECT_EQ(nitrogen.InputSummary(6), "Medium:\t\tPipe No = 6, Library = RefProp, Fluid = Nitrogen\r\n\r\n");

  // Both pure models give the same vane name as the TYPE in kHead.
  for (const TServerFluid* m : std::initializer_list<const TServerFluid*>{&zerla, &nitrogen}) EXPECT_EQ(m->VaneName(), "'FLUIDPR'");
  EXPECT_EQ(zerla.TypeName(), "Zerla");
  EXPECT_EQ(nitrogen.TypeName(), "RefProp");
  EXPECT_EQ(TBlendaro().TypeName(), "Blendaro");
  EXPECT_EQ(TfreeBlendaro().TypeName(), "freeBlendaro");
}

// Components and mole % lines appear only for a mixture. Slots never given print the not-given
// value as it stands. R23 has no components and gets the Medium line alone.
TEST_F(ServerMedia, MixtureSummariesListTheComponentsTheServerReports) {
  EXPECT_EQ(Mixture<TBlendaro>(2, {23.001, 25, 52}).InputSummary(4),
            "Medium:\t\tPipe No = 4, Library = Blendaro, Fluid = R407C\r\n"
            "\t\t\tComponents\t=\tR32,\tR125,\tR134a\r\n"
            "\t\t\tMole %\t\t=\t23.001,\t25,\t52\r\n\r\n");
  EXPECT_EQ(Mixture<TfreeBlendaro>(1, {50}).InputSummary(4),
            "Medium:\t\tPipe No = 4, Library = freeBlendaro, Fluid = R407C\r\n"
            "\t\t\tComponents\t=\tR32,\tR125,\tR134a\r\n"
            "\t\t\tMole %\t\t=\t50,\t-8888.8,\t-8888.8\r\n\r\n");
  EXPECT_EQ(Mixture<TBlendaro>(4, {50}).InputSummary(4),
            "Medium:\t\tPipe No = 4, Library = Blendaro, Fluid = R23\r\n\r\n");
}

TEST_F(ServerMedia, AModelTheServerLacksOffersOnlyUndefined) {
  // With no lists the library still holds "Undefined" at 0. A name it lacks maps to 0, and
  // position 2 names nothing.
  script->reset();  // no lists: the server answers a count of 0
  const TBlendaroLibrary list;
  ASSERT_EQ(list.GetItemsInContainer(), 1);
  EXPECT_EQ(list[0], "Undefined");
  EXPECT_EQ(list.IndexOf("R407C"), 0);
  EXPECT_EQ(Mixture<TBlendaro>(2, {}).BlendaroFluidName(), "");
}

// The copy constructor carries the fluid, the percentages and the auto-detect flag. Copy from
// another medium kind leaves the target's defaults: Fluid 0 and auto-detect on.
TEST_F(ServerMedia, CopyTakesTheDataOfTheSameKindOnly) {
  TBlendaro a = Mixture<TBlendaro>(2, {30, 20, 50});
  a.SetAutoDetect(false);
  const TBlendaro b(a);
  EXPECT_EQ(b.Fluid, 2);
  EXPECT_EQ(b.Concentrations, a.Concentrations);
  EXPECT_FALSE(b.IsAutoDetect());
  TfreeBlendaro other;
  other.Copy(&a);
  EXPECT_EQ(other.Fluid, 0);
  EXPECT_TRUE(other.IsAutoDetect());
  TZerla zerla;
  zerla.Fluid = 1;
  TRefProp refProp;
  refProp.Copy(&zerla);
  EXPECT_EQ(refProp.Fluid, 0);
  const TZerla again(zerla);
  EXPECT_EQ(again.Fluid, 1);
}

// Writes through writePtr, as a pointer, so the class record the expected bytes spell out is part
// of the output.
std::vector<std::uint8_t> Written(const pstream::TStreamableBase& object) {
  pstream::omemstream os;
  pstream::writePtr(os, &object);
  return os.bytes();
}

// readPtr allocates the object. The unique_ptr owns it even when a later assertion fails, and a
// good stream is expected, so refusals are tested by reading the bytes directly.
template <class T>
std::unique_ptr<T> Read(const std::vector<std::uint8_t>& bytes) {
  pstream::imemstream is(bytes);
  T* object = nullptr;
  pstream::readPtr(is, object);
  std::unique_ptr<T> owner(object);
  EXPECT_TRUE(is.good());
  return owner;
}

// A mixture keeps its fluid by name when the server's list changes order;
// a pure fluid keeps its position.
TEST_F(ServerMedia, SavedMixturesKeepTheirFluidByNameAndPureFluidsByPosition) {
  const TBlendaro mixture = Mixture<TBlendaro>(2, {23.001, 25, 52});
  pstream::test::Bytes expected;
  // Class record with version 1, two 32-bit words of 1, then the fluid by name rather than
  // position, then each concentration's raw 64-bit bits.
  expected.mark().record("TBlendaro", 1).word32(1).word32(1).text("R407C");
  for (const double c : mixture.Concentrations) expected.word64(std::bit_cast<std::uint64_t>(c));
  expected.end();
  EXPECT_EQ(Written(mixture), expected.v);
  TRefProp pure;
  pure.Fluid = 2;
  pstream::test::Bytes pureExpected;
  // A pure fluid writes its position as a 32-bit word instead of a name.
  pureExpected.mark().record("TRefProp", 1).word32(1).word32(1).word32(2).end();
  EXPECT_EQ(Written(pure), pureExpected.v);

  // After reordering, R407C sits at position 3 behind "Undefined", R23 and R404A. RefProp's
  // position 2 now names Water.
  script->names("Blendaro", {"R23", "R404A", "R407C"});
  script->names("RefProp", {"Nitrogen", "Water"});
  const auto mixtureBack = Read<TBlendaro>(expected.v);
  ASSERT_NE(mixtureBack, nullptr);
  EXPECT_EQ(mixtureBack->Fluid, 3);
  EXPECT_EQ(mixtureBack->BlendaroFluidName(), "R407C");
  EXPECT_EQ(mixtureBack->Concentrations, mixture.Concentrations);
  const auto pureBack = Read<TRefProp>(pureExpected.v);
  ASSERT_NE(pureBack, nullptr);
  EXPECT_EQ(pureBack->Fluid, 2);
  EXPECT_EQ(pureBack->RefPropFluidName(), "Water");

  // A name the list lacks reads as position 0 without failing the stream, so the medium is too few
  // data again.
  script->names("Blendaro", {"R23"});  // no longer offered
  const auto gone = Read<TBlendaro>(expected.v);
  ASSERT_NE(gone, nullptr);
  EXPECT_EQ(gone->Fluid, 0);
  EXPECT_TRUE(gone->TooFewData());
}

// freeBlendaro lists pairs; a third fluid given with a pair is saved in
// the name the server takes ("pair/third") and read back from it, as long
// as the pair is listed and the third fluid is one the pairs are made of.
TEST_F(ServerMedia, AFreeBlendaroMixtureOfThreeFluidsIsSavedAndReadByItsName) {
  // FluidName joins the pair at position 1 with the third fluid. FluidsOfPairs lists each fluid
  // once in the order it first appears: R32 and R125 from the first pair, R134A from the second.
  script->names("freeBlendaro", {"R32/R125", "R32/R134A", "R125/R134A"});
  TfreeBlendaro three;
  three.Fluid = 1;
  three.ThirdFluid = "R134A";
  EXPECT_EQ(three.FluidName(), "R32/R125/R134A");
  EXPECT_EQ(three.Namelist(3), kHead + std::string("MODEL='freeBlendaro', SPECIE='R32/R125/R134A'  &END\r\n"));
  EXPECT_EQ(FluidsOfPairs(TfreeBlendaroLibrary()), (std::vector<std::string>{"R32", "R125", "R134A"}));

  struct Case {
    const char* saved;
    std::int32_t fluid;
    const char* third;
  };
  const Case cases[] = {
      {"R32/R125/R134A", 1, "R134A"},
      {"R125/R134A", 3, ""},
      {"R32/R125/R1234YF", 0, ""},  // a third fluid none of the pairs has
      {"R32/R143A/R134A", 0, ""},   // a pair the list lacks
  };
  for (const Case& c : cases) {
    pstream::test::Bytes saved;
    saved.mark().record("TfreeBlendaro", 1).word32(1).word32(1).text(c.saved);
    // Every slot holds the not-given value.
    for (int i = 0; i < kMixtureConcentrations; ++i) saved.word64(std::bit_cast<std::uint64_t>(kNotGiven));
    saved.end();
    const auto back = Read<TfreeBlendaro>(saved.v);
    ASSERT_NE(back, nullptr) << c.saved;
    EXPECT_EQ(back->Fluid, c.fluid) << c.saved;
    EXPECT_EQ(back->ThirdFluid, c.third) << c.saved;
    // Only media that read back to a listed fluid are checked to write the same bytes again.
    if (c.fluid > 0) {
      EXPECT_EQ(Written(*back), saved.v) << c.saved;
    }
  }
}

// Stored mole percentages that the page cannot give are refused with the
// fault named: one given but not above 0 or above 100, wherever it stands;
// over the mixture's own components (R407C: 23, 25, 52; R410A: 50, 50), a
// sum away from 100 by more than 0.01, a percentage not given standing
// for the component's own.
TEST_F(ServerMedia, StoredPercentagesOutOfRangeOrAwayFromAWholeAreRefused) {
  // Worked sums: 20 + 25 + 52 = 97. A single {30} counts R125's own 25 and R134a's own 52, so 30 +
  // 25 + 52 = 107. R410A ignores a third 52 because it has two components, yet the -1 in slot 3 is
  // refused, since the range check covers every given slot.
  struct Case {
    const char* what;
    std::int32_t fluid;
    std::vector<double> percents;
    const char* reason;  // empty: it opens
  };
  const Case cases[] = {
      {"its own composition", 2, {23, 25, 52}, ""},
      {"never given", 2, {}, ""},
      {"within 0.01 of the whole", 2, {23.005, 25, 52}, ""},
      {"a third percentage a binary mixture does not use", 1, {40, 60, 52}, ""},
      {"negative", 2, {-50, 25, 52}, "Blendaro medium: a mole percentage of -50, outside 0 to 100"},
      {"zero", 2, {23, 0, 52}, "Blendaro medium: a mole percentage of 0, outside 0 to 100"},
      {"above 100", 1, {150, 60}, "Blendaro medium: a mole percentage of 150, outside 0 to 100"},
      {"a hair above 100", 1, {100.0000001, 60},
       "Blendaro medium: a mole percentage of 100.0000001, outside 0 to 100"},
      {"beyond the components", 1, {40, 60, 52, -1}, "Blendaro medium: a mole percentage of -1, outside 0 to 100"},
      {"short of the whole", 2, {20, 25, 52}, "Blendaro medium: the mole percentages of R407C add up to 97, not 100"},
      {"one given, the others the mixture's own", 2, {30},
       "Blendaro medium: the mole percentages of R407C add up to 107, not 100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The medium is written as is, so only the reader's check is exercised. readPtr is called
    // directly because Read expects a good stream.
    const std::vector<std::uint8_t> bytes = Written(Mixture<TBlendaro>(c.fluid, c.percents));
    pstream::imemstream is(bytes);
    TBlendaro* read = nullptr;
    pstream::readPtr(is, read);
    std::unique_ptr<TBlendaro> owner(read);
    // The stream stays good exactly when no reason is expected.
    EXPECT_EQ(is.good(), *c.reason == 0);
    EXPECT_EQ(is.reason(), c.reason);
  }
}

TEST_F(ServerMedia, MixturePageListsSortedAndSavesTheServersPosition) {
  TBlendaro medium = Mixture<TBlendaro>(2, {23, 25, 52});
  THost host;
  TBlendaroDlg* page = host.Embed<TBlendaroDlg>("BLENDARO_DLG", &medium);
  ASSERT_TRUE(host.Create());
  auto* fluids = Control<QComboBox>(*page, Ids::BlendaroFluid);
  QStringList shown;
  for (int i = 0; i < fluids->count(); ++i) shown << fluids->itemText(i);
  // The combo is sorted, so "Undefined" falls last among the names.
  EXPECT_EQ(shown, (QStringList{"R23", "R404A", "R407C", "R410A", "Undefined"}));
  EXPECT_FALSE(fluids->isEditable());
  EXPECT_EQ(fluids->currentText(), "R407C");
  const auto line = [&](int i) {
    return Control<QLabel>(*page, Ids::FirstName + i)->text() + " " +
           Control<QLineEdit>(*page, Ids::FirstPercent + i)->text();
  };
  EXPECT_EQ(line(0), "R32 23");
  EXPECT_EQ(line(2), "R134a 52");
  // R407C has three components, so the third unit label shows.
  EXPECT_TRUE(Control<QLabel>(*page, Ids::FirstUnit + 2)->isVisibleTo(page->GetWidget()));

  // Another mixture shows its own composition; its third line hides but
  // keeps its text, which saving still reads.
  const int r410a = fluids->findText("R410A");
  // setCurrentIndex does not emit activated, so the test emits it to reach SelectFluidComboMsg as
  // a user's choice would.
  fluids->setCurrentIndex(r410a);
  emit fluids->activated(r410a);
  EXPECT_EQ(line(0), "R32 50");
  EXPECT_EQ(line(1), "R125 50");
  EXPECT_FALSE(Control<QLineEdit>(*page, Ids::FirstPercent + 2)->isVisibleTo(page->GetWidget()));
  EXPECT_EQ(medium.Fluid, 2) << "the medium waits for OK";
  // "abc" becomes not given, which counts as R125's own 50, so 50 + 50 = 100 passes. The hidden
  // third edit still holds 52 from R407C and is saved though not checked.
  Type(Control<QLineEdit>(*page, Ids::FirstPercent + 1), "abc");
  host.PressOk();
  // Position 1 in the server's order, though R410A is fourth on the sorted page.
  EXPECT_EQ(medium.Fluid, 1);
  EXPECT_EQ(medium.Concentrations[0], 50);
  EXPECT_EQ(medium.Concentrations[1], kNotGiven);
  EXPECT_EQ(medium.Concentrations[2], 52);
}

// The page of a fluid without components hides its percentage edits;
// saving reads them all the same.
TEST_F(ServerMedia, PercentagesArePositiveNumbersOfFifteenCharacters) {
  struct Case {
    const char* typed;
    double value;
  };
  // Empty, blank, non-numeric, zero and negative text all store the not-given value. " 12.5 " is
  // trimmed and "1e2" reads as 100. The 19 digits are cut to the first 15.
  const Case cases[] = {{"", kNotGiven},     {"  ", kNotGiven},    {"abc", kNotGiven},
                        {"0", kNotGiven},    {"-3", kNotGiven},    {" 12.5 ", 12.5},
                        {"1e2", 100},        {"1234567890123456789", 123456789012345}};
  for (const Case& c : cases) {
    TfreeBlendaro medium;
    THost host;
    TfreeBlendaroDlg* page = host.Embed<TfreeBlendaroDlg>("FREEBLENDARO_DLG", &medium);
    ASSERT_TRUE(host.Create());
    // "Undefined" means CanClose skips every check, so only SaveData's reading of the hidden edit
    // is tested.
    EXPECT_EQ(Control<QComboBox>(*page, Ids::freeBlendaroFluid)->currentText(), "Undefined");
    auto* edit = Control<QLineEdit>(*page, Ids::FirstPercent);
    EXPECT_FALSE(edit->isVisibleTo(page->GetWidget()));
    edit->setText(c.typed);
    host.PressOk();
    EXPECT_EQ(medium.Concentrations[0], c.value) << c.typed;
  }
}

TEST_F(ServerMedia, PureFluidPageListsInTheServersOrder) {
  TRefProp medium;
  medium.Fluid = 2;
  THost host;
  TRefPropDlg* page = host.Embed<TRefPropDlg>("REFPROP_DLG", &medium);
  ASSERT_TRUE(host.Create());
  auto* fluids = Control<QComboBox>(*page, Ids::PureFluid);
  // "Undefined", Water, Nitrogen in the server's order, unsorted.
  ASSERT_EQ(fluids->count(), 3);
  EXPECT_EQ(fluids->itemText(1), "Water");
  EXPECT_EQ(fluids->currentText(), "Nitrogen");
  fluids->setCurrentIndex(1);
  host.PressOk();
  EXPECT_EQ(medium.Fluid, 1);

  TZerla zerla;
  zerla.Fluid = 1;
  THost again;
  TZerlaDlg* second = again.Embed<TZerlaDlg>("Zerla_DLG", &zerla);
  ASSERT_TRUE(again.Create());
  // With no selection GetSelIndex gives -1. CanClose passes it without asking the server and
  // SaveData stores it.
  Control<QComboBox>(*second, Ids::PureFluid)->setCurrentIndex(-1);
  again.PressOk();
  EXPECT_EQ(zerla.Fluid, -1) << "nothing chosen";
}

TEST_F(ServerMedia, PagesArePagesOfTheLibrary) {
  // RefProp and Zerla pages are looked up by their own names though they share one template.
  for (const char* name : {"BLENDARO_DLG", "FREEBLENDARO_DLG", "REFPROP_DLG", "Zerla_DLG"}) {
    const gui::TDialogTemplate* t = GetMediumModule().FindDialog(name);
    ASSERT_NE(t, nullptr) << name;
    EXPECT_EQ(t->Cx, 140) << name;
    EXPECT_EQ(t->Cy, 87) << name;
    EXPECT_EQ(t->Caption, "") << name;
  }
}

// Percentages that do not make the mixture whole, or one above 100, keep
// the page open with a box that says so; the medium keeps what it had.
// A box shows each, then right ones are stored.
TEST_F(ServerMedia, AMixturePageRefusesPercentagesThatDoNotMakeAWhole) {
  TBlendaro medium = Mixture<TBlendaro>(2, {23, 25, 52});
  THost host;
  TBlendaroDlg* page = host.Embed<TBlendaroDlg>("BLENDARO_DLG", &medium);
  ASSERT_TRUE(host.Create());
  // Types into all three edits for each try, so one case's text never carries into the next.
  const auto type = [&](const char* a, const char* b, const char* c) {
    Type(Control<QLineEdit>(*page, Ids::FirstPercent), a);
    Type(Control<QLineEdit>(*page, Ids::FirstPercent + 1), b);
    Type(Control<QLineEdit>(*page, Ids::FirstPercent + 2), c);
  };
  struct Case {
    const char* a;
    const char* b;
    const char* c;
    const char* box;
  };
  // An empty edit counts as R125's own 25, so 30 + 25 + 52 = 107. 150 is refused for its range
  // before any sum is checked.
  const Case cases[] = {
      {"30", "25", "52", "The mole percentages of R407C add up to 107, not 100."},
      {"30", "", "52", "The mole percentages of R407C add up to 107, not 100."},  // R125's own 25
      {"150", "25", "52", "A mole percentage of 150, outside 0 to 100."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    type(c.a, c.b, c.c);
    // Queues the answer the scripted box returns, so the refusal box closes.
    Script().Answer(gui::IdOk);
    host.PressOk();
    ASSERT_EQ(Script().Calls().size(), 1u);
    EXPECT_EQ(Script().Calls()[0].Text.toStdString(), c.box);
    EXPECT_TRUE(host.IsOpen());
    EXPECT_EQ(medium.Concentrations[0], 23);
    // Clears the recorded boxes, so each case sees exactly one.
    Script().Reset();
  }
  // 20 + 28 + 52 = 100, so no box appears and the percentages are stored.
  type("20", "28", "52");
  host.PressOk();
  EXPECT_TRUE(Script().Calls().empty());
  EXPECT_EQ(medium.Concentrations[1], 28);
}

// A fluid the server cannot set up as a page gives it stays on the page:
// OK shows the server's reply, which names it, and the medium keeps what
// it had; once the server takes the fluid, OK stores it.
TEST_F(ServerMedia, PagesRefuseAFluidTheServerCannotSetUp) {
  TBlendaro blend;
  TRefProp pure;
  struct Case {
    // The flow is shared between a mixture page and a pure page. Each case embeds its own medium
    // and reads back the stored name.
    std::function<TMediumDialog*(THost&)> embed;
    int list;
    const char* fluid;
    std::function<std::string()> stored;
  };
  const Case cases[] = {
      {[&](THost& h) { return h.Embed<TBlendaroDlg>("BLENDARO_DLG", &blend); }, Ids::BlendaroFluid, "R404A",
       [&] { return blend.FluidName(); }},
      {[&](THost& h) { return h.Embed<TRefPropDlg>("REFPROP_DLG", &pure); }, Ids::PureFluid, "Nitrogen",
       [&] { return pure.RefPropFluidName(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fluid);
    const std::string before = c.stored();
    const std::string refusal = std::string("Fluid \"") + c.fluid + "\" cannot be set up";
    // The scripted server answers SetFluid with the refusal text, which the page shows as it
    // stands.
    script->reply("SetFluid", refusal);
    THost host;
    TMediumDialog* page = c.embed(host);
    ASSERT_TRUE(host.Create());
    auto* fluids = Control<QComboBox>(*page, c.list);
    fluids->setCurrentIndex(fluids->findText(c.fluid));
    Script().Answer(gui::IdOk);
    host.PressOk();
    ASSERT_EQ(Script().Calls().size(), 1u);
    EXPECT_EQ(Script().Calls()[0].Text.toStdString(), refusal);
    EXPECT_EQ(Script().Calls()[0].Caption, "Corvane error");
    EXPECT_TRUE(host.IsOpen());
    // A refusal leaves the medium as it was, since SaveData is not reached.
    EXPECT_EQ(c.stored(), before);
    Script().Reset();
    // Once the server answers "No errors", the same OK closes the page and stores the fluid.
    script->reply("SetFluid", "No errors");
    host.PressOk();
    EXPECT_TRUE(Script().Calls().empty());
    EXPECT_FALSE(host.IsOpen());
    EXPECT_EQ(c.stored(), c.fluid);
  }
}

}  // namespace
}  // namespace corvane::media::server_media_test
