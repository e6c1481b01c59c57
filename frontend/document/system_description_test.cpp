// The system description on a plant's scheme: hidden and shown, its
// streams, the take-over of an older file's description and its dialog.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <memory>

#include "frontend/document/system_description.h"
#include "frontend/document/test_support.h"
#include "platform/outside/draw/drawing_status.h"
#include "platform/outside/draw/object_set.h"
#include "platform/gui/picture.h"
#include "platform/gui/testing/script.h"
#include "platform/outside/kadro/base_dialog.h"
#include "platform/outside/misc/help_file.h"
#include "platform/outside/ovista/main_doc.h"
#include "platform/pstream/objects.h"

namespace corvane::document::system_description_test {
namespace {

using draw::POINT;
using gui::testing::Script;

struct TScheme {
  ovista::TMainDoc Doc{"Scheme", nullptr, 0, 0};
};

TEST(SystemDescription, ANewOneIsTheHiddenBoldDescriptionAtTwentyTwenty) {
  TScheme scheme;
  auto* live = new TSystemDescription2(&scheme.Doc, DescriptionDocArgument);
  auto* old = new TSystemDescription(&scheme.Doc, DescriptionDocArgument);
  for (draw::TCirraText* text : {static_cast<draw::TCirraText*>(live), static_cast<draw::TCirraText*>(old)}) {
    EXPECT_EQ(text->Parent(), &scheme.Doc);
    EXPECT_EQ(text->GetId(), 9);
    EXPECT_EQ(text->GetText(), "Description");
    EXPECT_EQ(text->GetRefPoint(), (POINT{20, 20}));
    EXPECT_EQ(text->GetFont(), misc::TFontInfo("Arial", 10, 700, 0));
    EXPECT_EQ(text->Region(), (draw::TRect{18, 18, 150, 50}));
    EXPECT_EQ(text->ObjectKind(), 337);
  }
  EXPECT_FALSE(live->IsVisible());
  EXPECT_FALSE(old->IsVisible());
}

TEST(SystemDescription, HiddenItIsNeitherDrawnNorHitAndShowBringsBoth) {
  TScheme scheme;
  auto* description = new TSystemDescription2(&scheme.Doc, DescriptionDocArgument);
  draw::TDrawingStatus status;
  {
    gui::TMetaFileDC dc;
    description->Draw(dc, 1.0f, {0, 0}, &status);
    EXPECT_TRUE(dc.GetPicture().IsEmpty());
    EXPECT_FALSE(description->IsThatYou({30, 30}, &status));
  }
  scheme.Doc.SetClean();
  description->Show();
  EXPECT_TRUE(description->IsVisible());
  EXPECT_TRUE(scheme.Doc.IsDirty());
  gui::TMetaFileDC dc;
  description->Draw(dc, 1.0f, {0, 0}, &status);
  EXPECT_FALSE(dc.GetPicture().IsEmpty());
  EXPECT_TRUE(description->IsThatYou({30, 30}, &status));
  EXPECT_FALSE(description->IsThatYou({10, 10}, &status));

  // The older class draws and is hit whatever its flag.
  TSystemDescription old(&scheme.Doc, DescriptionDocArgument);
  gui::TMetaFileDC oldDc;
  old.Draw(oldDc, 1.0f, {0, 0}, &status);
  EXPECT_FALSE(oldDc.GetPicture().IsEmpty());
  EXPECT_TRUE(old.IsThatYou({30, 30}, &status));
}

TEST(SystemDescription, HideDeselectsAndDirtiesAndASelectedOneStaysInItsWindowsSet) {
  TScheme scheme;
  auto* description = new TSystemDescription2(&scheme.Doc, DescriptionDocArgument);
  description->Show();
  draw::TMOSet set;
  set.Add(description);
  draw::TDrawingStatus status;
  ASSERT_TRUE(description->Select(&status));
  description->DeRegistrateFrom(set);
  EXPECT_TRUE(set.HasMember(description));

  scheme.Doc.SetClean();
  description->Hide();
  EXPECT_FALSE(description->IsVisible());
  EXPECT_FALSE(description->IsSelected());
  EXPECT_TRUE(scheme.Doc.IsDirty());
  description->DeRegistrateFrom(set);
  EXPECT_FALSE(set.HasMember(description));

  TSystemDescription old(&scheme.Doc, DescriptionDocArgument);
  set.Add(&old);
  old.Select(&status);
  old.DeRegistrateFrom(set);
  EXPECT_TRUE(set.HasMember(&old));
  old.Deselect();
  old.DeRegistrateFrom(set);
  EXPECT_FALSE(set.HasMember(&old));
}

// The record of each class, in a stream with versions and in one without.
template <class Description>
void ExpectRoundTrip(const char* className) {
  for (const std::uint8_t format : {pstream::kFormatVersion, std::uint8_t{0}}) {
    for (const bool visible : {true, false}) {
      TScheme scheme;
      auto* written = new Description(&scheme.Doc, DescriptionDocArgument);
      written->SetText("Unit 3\r\n80 % load");
      written->SetFont(misc::TFontInfo("Courier", 12, 400, 0));
      written->SetRefPoint({300, 45});
      written->SetNumber(7);
      if constexpr (std::is_same_v<Description, TSystemDescription2>) {
        if (visible) written->Show();
      } else {
        written->SetVisible(visible);
      }
      pstream::omemstream os(format);
      pstream::writePtr(os, static_cast<const pstream::TStreamableBase*>(written));
      ASSERT_TRUE(os.good());
      const std::vector<std::uint8_t> bytes = os.bytes();
      // The visible word closes the fields, before the record's end.
      EXPECT_EQ((std::vector<std::uint8_t>(bytes.end() - 5, bytes.end())),
                (std::vector<std::uint8_t>{visible ? std::uint8_t{1} : std::uint8_t{0}, 0, 0, 0, ']'}));

      pstream::imemstream is(bytes);
      Description* read = nullptr;
      pstream::readOwnedPtr(is, read);
      ASSERT_TRUE(is.good() && read) << className << int(format);
      const std::unique_ptr<Description> owned(read);
      EXPECT_EQ(read->IsVisible(), visible);
      EXPECT_EQ(read->GetText(), "Unit 3\r\n80 % load");
      EXPECT_EQ(read->GetFont(), misc::TFontInfo("Courier", 12, 400, 0));
      EXPECT_EQ(read->GetRefPoint(), (POINT{300, 45}));
      EXPECT_EQ(read->GetNumber(), 7);
    }
  }
}

TEST(SystemDescription, StreamsKeepTextFontPlaceNumberAndVisibility) {
  ExpectRoundTrip<TSystemDescription2>("TSystemDescription2");
  ExpectRoundTrip<TSystemDescription>("TSystemDescription");
}

// With versions the record's fields start with the version of the comment
// part (2), of its text part (2) and of the movable-object part (4), then
// the document part (marker 2, version 2); without versions only the
// document part's marker is left of them.
TEST(SystemDescription, TheBasePartsCarryTheirVersionsOnlyInAStreamWithVersions) {
  struct Case {
    std::uint8_t format;
    std::vector<std::uint8_t> start;  // of the fields
  };
  const Case cases[] = {
      {pstream::kFormatVersion, {2, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0, 2, 2, 0, 0, 0}},
      {0, {2}},
  };
  const std::string name = "TSystemDescription2";
  for (const Case& c : cases) {
    TSystemDescription2 description(nullptr, DescriptionDocArgument);
    pstream::omemstream os(c.format);
    pstream::writeRef(os, description);
    const std::vector<std::uint8_t> bytes = os.bytes();
    // The mark (4), "[", the name as a string, the class version (with
    // versions only).
    const std::size_t nameAt = 4 + 1 + 4;
    ASSERT_EQ(std::string(bytes.begin() + nameAt, bytes.begin() + static_cast<long>(nameAt + name.size())), name);
    const std::size_t fieldsAt = nameAt + name.size() + (c.format == 0 ? 0 : 4);
    ASSERT_GE(bytes.size(), fieldsAt + c.start.size());
    EXPECT_EQ((std::vector<std::uint8_t>(bytes.begin() + static_cast<long>(fieldsAt),
                                         bytes.begin() + static_cast<long>(fieldsAt + c.start.size()))),
              c.start)
        << int(c.format);
  }
}

TEST(SystemDescription, AnOldDescriptionBecomesOneLiveDescriptionAndIsFlagged) {
  TScheme scheme;
  auto* comment = new draw::TComplexCirraText(&scheme.Doc, "Comment", {0, 0}, 1);
  auto* old = new TSystemDescription(&scheme.Doc, DescriptionDocArgument);
  old->SetText("Unit 3 at 80 % load");
  old->SetRefPoint({300, 45});
  old->SetNumber(7);
  old->SetVisible(true);

  TSystemDescription2* live = TakeOverSystemDescriptions(scheme.Doc);
  ASSERT_NE(live, nullptr);
  ASSERT_EQ(scheme.Doc.Children().size(), 3u);
  EXPECT_EQ(scheme.Doc.Children()[2], live);
  EXPECT_EQ(live->GetText(), "Unit 3 at 80 % load");
  EXPECT_EQ(live->GetRefPoint(), (POINT{300, 45}));
  EXPECT_EQ(live->GetNumber(), 7);
  EXPECT_TRUE(live->IsVisible());
  EXPECT_EQ(live->GetId(), 9);
  EXPECT_TRUE(old->HasFlag(0x20));
  EXPECT_FALSE(live->HasFlag(0x20));
  EXPECT_FALSE(comment->HasFlag(0x20));

  // A hidden old one gives a hidden live one.
  TScheme hidden;
  new TSystemDescription(&hidden.Doc, DescriptionDocArgument);
  live = TakeOverSystemDescriptions(hidden.Doc);
  ASSERT_NE(live, nullptr);
  EXPECT_FALSE(live->IsVisible());
}

TEST(SystemDescription, TheFirstLiveDescriptionIsTheOneAndFurtherOnesAreFlagged) {
  TScheme scheme;
  auto* first = new TSystemDescription2(&scheme.Doc, DescriptionDocArgument);
  auto* second = new TSystemDescription2(&scheme.Doc, DescriptionDocArgument);
  auto* old = new TSystemDescription(&scheme.Doc, DescriptionDocArgument);
  EXPECT_EQ(TakeOverSystemDescriptions(scheme.Doc), first);
  EXPECT_FALSE(first->HasFlag(0x20));
  EXPECT_TRUE(second->HasFlag(0x20));
  EXPECT_TRUE(old->HasFlag(0x20));
  ASSERT_EQ(scheme.Doc.Children().size(), 4u);  // the old one's successor
  EXPECT_TRUE(scheme.Doc.Children()[3]->HasFlag(0x20));

  TScheme empty;
  new draw::TComplexCirraText(&empty.Doc, "Comment", {0, 0}, 1);
  EXPECT_EQ(TakeOverSystemDescriptions(empty.Doc), nullptr);
  EXPECT_EQ(empty.Doc.Children().size(), 1u);
}

TEST(SystemDescrDlg, EditsTheTextUnderItsCaptionAndHelpOpensItsContext) {
  TScheme scheme;
  auto* description = new TSystemDescription2(&scheme.Doc, DescriptionDocArgument);
  TSystemDescrDlg dialog(nullptr, description);
  Script().Answer(gui::IdOk);
  const int answer = testing::RunDialog(
      dialog,
      [](QDialog& shown) {
        EXPECT_EQ(shown.windowTitle(), "Case description");
        auto* lines = testing::Control<QPlainTextEdit>(shown, draw::IdTextEdit);
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ(lines->toPlainText(), "Description");
        lines->setPlainText("Unit 3 at 80 % load");
        QTest::mouseClick(testing::Control<QPushButton>(shown, kadro::IdHelp), Qt::LeftButton);
      },
      gui::IdOk);
  EXPECT_EQ(answer, gui::IdOk);
  EXPECT_EQ(description->GetText(), "Unit 3 at 80 % load");
  ASSERT_EQ(Script().Calls().size(), 1u);
  EXPECT_EQ(Script().Calls()[0].Kind, gui::TScriptedInteraction::TCallKind::Help);
  EXPECT_EQ(Script().Calls()[0].Text, misc::GetHelpFileName());
  EXPECT_EQ(Script().Calls()[0].Style, gui::Help::Context);
  EXPECT_EQ(Script().Calls()[0].Data, 116);
  Script().Reset();
}

}  // namespace
}  // namespace corvane::document::system_description_test
