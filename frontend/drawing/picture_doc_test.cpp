// The picture document: the views it makes, its stream, the tools and
// shapes of its view, and the options dialog of its window.

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "frontend/drawing/picture_doc.h"
#include "frontend/drawing/polyline.h"
#include "frontend/drawing/test_fixture.h"
#include "frontend/drawing/text_shape.h"
#include "platform/gui/interaction.h"
#include "platform/gui/picture.h"
#include "platform/gui/testing/print.h"
#include "platform/outside/ovista/print.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/opstream.h"

namespace corvane::drawing {
namespace {

using testing::Control;

// A picture that the drawing fixture can make.
class TTestPictureDoc : public TPictureDoc {
 public:
  // TCirraDoc is a virtual base, so the most derived class has to construct it itself; the test
  // class names it explicitly for that reason.
  TTestPictureDoc() : ovista::TCirraDoc(nullptr, 0), TPictureDoc("Picture 1", nullptr, 0, nullptr) {}
};

// Each window kind must give a root view whose window is a TDrawContext2 of that kind, on this
// picture, holding a picture view. The unique_ptr frees each window.
TEST(PictureDoc, MakesDrawingWindowsItsViewAndLeavesOtherKindsToTheMainDocument) {
  GetDrawModule();
  TTestPictureDoc picture;
  for (const std::int32_t kind : {ovista::ViewKind::DocumentWindow, ovista::ViewKind::PrintOnly}) {
    auto* root = dynamic_cast<ovista::TViewInWindow*>(picture.CreateView({kind, 0, nullptr, nullptr}));
    ASSERT_NE(root, nullptr) << kind;
    std::unique_ptr<TDrawContext2> window(dynamic_cast<TDrawContext2*>(root->Window()));
    ASSERT_NE(window, nullptr) << kind;
    EXPECT_EQ(window->GetViewKind(), kind);
    EXPECT_EQ(&window->GetMainDoc(), &picture);
    EXPECT_NE(dynamic_cast<TPictureView*>(&window->RootView()), nullptr) << kind;
  }
  std::unique_ptr<ovista::TCirraView> view(picture.CreateView({ovista::ViewKind::InDrawingWindow, 0, nullptr, nullptr}));
  EXPECT_NE(dynamic_cast<TPictureView*>(view.get()), nullptr);
  // The property dialog kind falls through to the main document, which makes nothing for it.
  EXPECT_EQ(picture.CreateView({ovista::ViewKind::PropertyDialog, 0, nullptr, nullptr}), nullptr);
}

// The head is searched for anywhere in the written bytes, while the tail must end them exactly.
// The test then reads the pointer back and checks that name, colour and extent survive the round
// trip.
TEST(PictureDoc, ItsStreamHoldsTheTwoBasePartsWithVersionsThreeAndOne) {
  GetDrawModule();
  TPictureDoc picture("Picture 1", nullptr, 0, nullptr);
  picture.Color = 0x00332211;
  picture.Extent = {1, 2, 300, 200};
  pstream::omemstream os;
  pstream::writePtr(os, &picture);
  ASSERT_TRUE(os.good());
  const std::vector<std::uint8_t>& bytes = os.bytes();
  const std::vector<std::uint8_t> head{'T', 'P', 'i', 'c', 't', 'u', 'r', 'e', 'D', 'o', 'c',
                                       1,   0,   0,   0,    // class version
                                       3,   0,   0,   0,    // the main document part's version
                                       2,   2,   0,   0,   0};  // its document base follows, version 2
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), head.begin(), head.end()), bytes.end());
  const std::vector<std::uint8_t> tail{'P', 'i', 'c', 't', 'u', 'r', 'e', ' ', '1',  // the name
                                       1, 0, 0, 0,              // the shape part's version
                                       1,                       // its document base: written
                                       0x11, 0x22, 0x33, 0x00,  // colour
                                       1, 0, 0, 0, 2, 0, 0, 0, 44, 1, 0, 0, 200, 0, 0, 0,  // extent
                                       0x5D};
  ASSERT_GE(bytes.size(), tail.size());
  EXPECT_TRUE(std::equal(tail.begin(), tail.end(), bytes.end() - static_cast<std::ptrdiff_t>(tail.size())));

  pstream::imemstream is(bytes);
  TPictureDoc* back = nullptr;
  pstream::readOwnedPtr(is, back);
  // The pointer is owned before the assertions below, so an assertion that stops the test early
  // still frees it.
  std::unique_ptr<TPictureDoc> own(back);
  ASSERT_TRUE(is.good());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetName(), "Picture 1");
  EXPECT_EQ(back->Color, 0x00332211u);
  EXPECT_EQ(back->Extent, (gui::TRect{1, 2, 300, 200}));
}

class PictureWindow : public ::testing::Test, public testing::TDrawingFixture<TTestPictureDoc> {
 protected:
  // A dynamic_cast to a reference throws if the root view is not a picture view.
  TPictureView& View() const { return dynamic_cast<TPictureView&>(Window->RootView()); }
  // Gives command 12520 and lets `work` use the options dialog before the
  // button is pressed.
  void Options(const std::function<void(QDialog&)>& work, int button) {
    int shown = 0;
    // The hook runs in place of the modal loop. It counts the dialog, lets `work` act on it, and
    // then clicks the button, which ends the dialog.
    gui::SetModalHook([&](QDialog& dialog) {
      ++shown;
      EXPECT_EQ(dialog.windowTitle(), "Options");
      work(dialog);
      QTest::mouseClick(Control<QPushButton>(dialog, button), Qt::LeftButton);
    });
    Window->SendCommand(DrawCmd::Options);
    // Clearing the hook keeps later dialogs in other tests from being answered by this one.
    gui::SetModalHook({});
    // This checks that the command opened exactly one dialog.
    EXPECT_EQ(shown, 1);
  }
};

TEST_F(PictureWindow, ItsViewBringsTheTextAndPolylineToolsAndMakesTheirShapes) {
  std::vector<int> group0;
  for (TBaseTool* tool : Window->RegisteredTools()) {
    if (tool->GetGroup() == 0) group0.push_back(tool->GetId());
  }
  // The scan meets the newest tool of a bucket first.
  EXPECT_EQ(group0, (std::vector<int>{ToolId::Polyline, ToolId::Text, ToolId::Size, ToolId::Zoom, ToolId::Select}));

  struct Case {
    int tool;
    bool text, polyline;
  };
  // The text and polyline ids each make their own shape; the size tool's id and 0 must make
  // nothing and leave the child count unchanged.
  const Case cases[] = {{ToolId::Text, true, false}, {ToolId::Polyline, false, true}, {ToolId::Size, false, false},
                        {0, false, false}};
  for (const Case& c : cases) {
    const std::size_t before = Picture.Children().size();
    ovista::TCirraDoc* made = View().CreateChildDoc(c.tool);
    EXPECT_EQ(dynamic_cast<TTextDoc*>(made) != nullptr, c.text) << c.tool;
    EXPECT_EQ(dynamic_cast<TIntPolyline*>(made) != nullptr, c.polyline) << c.tool;
    // A made shape is added to the picture's children by its constructor alone, one child per
    // shape.
    EXPECT_EQ(Picture.Children().size(), before + (made ? 1 : 0)) << c.tool;
    if (made) {
      EXPECT_EQ(made->Parent(), &Picture);
      EXPECT_EQ(made->GetId(), 0);
    }
  }
}

// With nothing in the picture and the grid off, the paint records nothing. With the grid on, every
// record is a single pixel.
TEST_F(PictureWindow, AnEmptyPictureShowsOnlyTheGrid) {
  gui::TMetaFileDC plain;
  Window->Paint(plain, true, {0, 0, 100, 100});
  EXPECT_TRUE(plain.GetPicture().IsEmpty());
  Window->SetFlag(DrawFlag::Grid);
  gui::TMetaFileDC grid;
  Window->Paint(grid, true, {0, 0, 100, 100});
  ASSERT_FALSE(grid.GetPicture().IsEmpty());
  for (const gui::TPicture::TRecord& record : grid.GetPicture().GetRecords()) {
    EXPECT_TRUE(std::holds_alternative<gui::TPicture::TPixel>(record.Figure));
  }
}

TEST_F(PictureWindow, TheOptionsShowSnappingAndGridAndOkSetsThem) {
  // The first dialog shows the fixture's starting state: snapping on at 10 and the grid off. It
  // then checks the grid box and types 25, and OK applies both.
  Options(
      [](QDialog& dialog) {
        EXPECT_TRUE(Control<QRadioButton>(dialog, OptionsDlgId::SnapOn)->isChecked());
        EXPECT_FALSE(Control<QRadioButton>(dialog, OptionsDlgId::SnapOff)->isChecked());
        EXPECT_EQ(Control<QLineEdit>(dialog, OptionsDlgId::Distance)->text(), "10");
        EXPECT_FALSE(Control<QCheckBox>(dialog, OptionsDlgId::DrawGrid)->isChecked());
        QTest::mouseClick(Control<QCheckBox>(dialog, OptionsDlgId::DrawGrid), Qt::LeftButton);
        Control<QLineEdit>(dialog, OptionsDlgId::Distance)->setText("25");
      },
      gui::IdOk);
  EXPECT_TRUE(Window->Flags() & DrawFlag::Grid);
  EXPECT_EQ(Window->GetGridStep(), 25);

  // Cancel changes nothing; Off turns snapping off.
  Options([](QDialog& dialog) { QTest::mouseClick(Control<QRadioButton>(dialog, OptionsDlgId::SnapOff), Qt::LeftButton); },
          gui::IdCancel);
  EXPECT_EQ(Window->GetGridStep(), 25);
  // Choosing Off with OK sets the step to 0 and ignores the edit, and the second click clears the
  // grid box again.
  Options(
      [](QDialog& dialog) {
        QTest::mouseClick(Control<QRadioButton>(dialog, OptionsDlgId::SnapOff), Qt::LeftButton);
        QTest::mouseClick(Control<QCheckBox>(dialog, OptionsDlgId::DrawGrid), Qt::LeftButton);
      },
      gui::IdOk);
  EXPECT_EQ(Window->GetGridStep(), 0);
  EXPECT_FALSE(Window->Flags() & DrawFlag::Grid);
  // Reopened with step 0, the dialog checks Off, so OK keeps snapping off.
  Options([](QDialog& dialog) { EXPECT_TRUE(Control<QRadioButton>(dialog, OptionsDlgId::SnapOff)->isChecked()); },
          gui::IdOk);
  EXPECT_EQ(Window->GetGridStep(), 0);
}

TEST_F(PictureWindow, TheTextToolPlacesATextInThePictureThatPrintsWithIt) {
  ASSERT_EQ(Window->SelectTool(ToolId::Text), 1);
  // With the fixture's snap distance of 10, the click at 41,29 is expected to place the text at
  // 40,30, the nearest grid point.
  QTest::mouseClick(Widget(), Qt::LeftButton, Qt::NoModifier, {41, 29});
  ASSERT_EQ(Picture.Children().size(), 1u);
  auto* text = dynamic_cast<TTextDoc*>(Picture.Children()[0]);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Extent.left, 40);
  EXPECT_EQ(text->Extent.top, 30);

  // A window made only for printing shows the text too and goes with its
  // print view.
  gui::TPrinter printer;
  printer.SetOutputFile(QString::fromStdString(::testing::TempDir() + "picture.pdf"));
  auto document = std::make_unique<ovista::TPrintDocument>(printer, "Picture", ovista::TPageData{});
  // This is a second window, made only for printing, on the same picture.
  auto* root = dynamic_cast<ovista::TViewInWindow*>(Picture.CreateView({ovista::ViewKind::PrintOnly, 0, nullptr, nullptr}));
  auto* printOnly = dynamic_cast<TDrawContext2*>(root->Window());
  ASSERT_NE(printOnly, nullptr);
  printOnly->Create();
  const std::weak_ptr<bool> alive = printOnly->AliveToken();
  // The message hands the print document to the window, and 1 reports that the window was added.
  ASSERT_EQ(printOnly->SendMessage(ovista::AddToPrintDocMsg, 0, reinterpret_cast<gui::TParam2>(document.get())), 1);
  gui::TMetaFileDC page;
  document->PrintPage(page, 1, {0, 0, 2480, 3508});
  std::vector<QString> texts;
  for (const gui::TPicture::TRecord& record : page.GetPicture().GetRecords()) {
    if (const auto* t = std::get_if<gui::TPicture::TText>(&record.Figure)) texts.push_back(t->Text);
  }
  EXPECT_EQ(texts, std::vector<QString>{"Text"});
  // The weak token shows that the print document ends the window: the window lives as long as the
  // document does and is gone after the reset.
  EXPECT_FALSE(alive.expired());
  document.reset();
  EXPECT_TRUE(alive.expired());
}

}  // namespace
}  // namespace corvane::drawing
