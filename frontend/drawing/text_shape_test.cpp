// Text shapes: cutting the mark-up into segments, where each segment
// stands (lines, scripts, symbols, angles), the colour, the anchor under
// the size tool, notifications and the stream.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>

#include <memory>
#include <variant>
#include <vector>

#include "frontend/drawing/module.h"
#include "frontend/drawing/text_dialog.h"
#include "frontend/drawing/text_shape.h"
#include "frontend/drawing/test_fixture.h"
#include "platform/gui/interaction.h"
#include "platform/gui/painter_dc.h"
#include "platform/gui/picture.h"
#include "platform/gui/testing/print.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/opstream.h"

namespace corvane::drawing::text_shape_test {
namespace {

// Records what the text draws as a screen context does: it measures and
// places anew (a metafile reuses the last places).
struct TRecordingScreen : gui::TMetaFileDC {
  bool IsMetafile() const override { return false; }
};

struct TDrawn {
  gui::TPoint At;
  QString Text;
  QString Face;
};

std::vector<TDrawn> Drawn(const gui::TPicture& picture) {
  std::vector<TDrawn> drawn;
  for (const gui::TPicture::TRecord& record : picture.GetRecords()) {
    if (const auto* text = std::get_if<gui::TPicture::TText>(&record.Figure)) {
      drawn.push_back({text->Point, text->Text, record.State.Font.Face});
    }
  }
  return drawn;
}

// The width and height of a text in a font at a scale, in device units,
// as a context measures it.
gui::TSize Measured(const QString& text, const misc::TFontInfo& font, float scale) {
  gui::TMemoryDC dc;
  dc.SelectObject(font.ToFont(scale));
  return dc.GetTextExtent(text);
}

int World(int device, float scale) { return static_cast<int>(std::lround(device / scale)); }

// A text shape under a picture with its view in a drawing window that is
// never shown.
class TextShape : public ::testing::Test {
 protected:
  TextShape() {
    Text = new TTextDoc(&Picture, 0);
    Text->Extent = {100, 200, 100, 200};
    Window = std::make_unique<TDrawContext2>(&Picture, ovista::TCreateViewInfo{ovista::ViewKind::DocumentWindow, 0, nullptr, nullptr});
    View = dynamic_cast<TTextView*>(Window->RootView().FindChildView(*Text));
  }
  // The segments after measuring the text at the scale.
  const std::vector<TTextSegment>& MeasuredAt(const QString& text, float scale = 1.0f) {
    Text->SetText(text);
    gui::TMemoryDC dc;
    View->ScaleChange(dc, scale);
    return View->Segments();
  }
  testing::TTestPicture Picture;
  TTextDoc* Text;
  std::unique_ptr<TDrawContext2> Window;
  TTextView* View = nullptr;
};

TEST_F(TextShape, TheTextIsCutAtItsControlCharacters) {
  struct Case {
    const char* text;
    int count;
    QStringList segments;
  };
  const Case cases[] = {
      {"Text", 1, {"Text"}},
      {"", 1, {""}},
      {"a_2|b", 3, {"a", "_2", "|b"}},
      {"x^2_i|y", 4, {"x", "^2", "_i", "|y"}},
      {"a|b", 2, {"a", "|b"}},
      {"@a", 1, {"@a"}},                // the symbol alone: the whole text
      {"@ab", 2, {"@a", "b"}},          // the letter after it starts a segment
      {"p@ab", 3, {"p", "@a", "b"}},
      {"\r\nab", 1, {"\r\nab"}},
      {"a\r\nb", 2, {"a", "\r\nb"}},
      {"^2", 1, {"^2"}},
      {"ab@", 2, {"ab", "@"}},          // nothing read beyond the end
      {"@^x", 3, {"@^", "x", ""}},      // a control character as the symbol: one segment stays empty
      {"a@", 2, {"a", "@"}},
  };
  for (const Case& c : cases) {
    Text->SetText(QString::fromLatin1(c.text));
    EXPECT_EQ(View->CutText(), c.count) << c.text;
    QStringList segments;
    for (const TTextSegment& s : View->Segments()) segments << s.Text;
    EXPECT_EQ(segments, c.segments) << c.text;
  }
  for (const char c : std::string("\r@^_|")) EXPECT_TRUE(TTextView::IsCtrlChar(QChar(c))) << int(c);
  for (const char c : std::string("\nab~ ")) EXPECT_FALSE(TTextView::IsCtrlChar(QChar(c))) << int(c);
}

TEST_F(TextShape, ScriptsStandBySizeAndLiftAndTheTextGoesOnAfterTheWiderScript) {
  // Arial 8: n = 8; the script size 5, its lift h = round(2.5) = 3.
  const misc::TFontInfo normal{"Arial", 8};
  const misc::TFontInfo script{"Arial", 5};
  for (const float scale : {1.0f, 2.0f}) {
    const std::vector<TTextSegment> sub = MeasuredAt("a_2|b", scale);
    ASSERT_EQ(sub.size(), 3u);
    const int wa = World(Measured("a", normal, scale).cx, scale);
    const int w2 = World(Measured("2", script, scale).cx, scale);
    EXPECT_EQ(sub[0].Rect.left, 100);
    EXPECT_EQ(sub[0].Rect.top, 200);
    EXPECT_EQ(sub[0].Rect.right, 100 + wa);
    EXPECT_EQ(sub[0].Rect.bottom, 200 + World(Measured("a", normal, scale).cy, scale));
    EXPECT_EQ(sub[1].Rect.left, 100 + wa);  // the index from the letter's right edge
    EXPECT_EQ(sub[1].Rect.top, 208);        // n lower
    EXPECT_EQ(sub[1].Rect.right, 100 + wa + w2);
    EXPECT_EQ(sub[2].Rect.left, 100 + wa + w2);
    EXPECT_EQ(sub[2].Rect.top, 200);        // back on the line

    const std::vector<TTextSegment> both = MeasuredAt("x^22_i|y", scale);
    ASSERT_EQ(both.size(), 4u);
    const int wx = World(Measured("x", normal, scale).cx, scale);
    EXPECT_EQ(both[1].Rect.left, 100 + wx);
    EXPECT_EQ(both[1].Rect.top, 197);  // h higher
    EXPECT_EQ(both[2].Rect.left, 100 + wx);  // below the superscript, from its left edge
    EXPECT_EQ(both[2].Rect.top, 208);        // n + h below it
    EXPECT_EQ(both[3].Rect.left, std::max(both[1].Rect.right, both[2].Rect.right));
    EXPECT_GT(both[1].Rect.right, both[2].Rect.right) << "\"22\" is wider than \"i\"";
    EXPECT_EQ(both[3].Rect.top, 200);
  }
}

TEST_F(TextShape, LinesSymbolsAndTheAngleDecideWhereEachPieceIsDrawn) {
  Text->Color = gui::RGB(0, 0, 128);
  struct Case {
    const char* text;
    int angle;
    float scale;
    std::vector<TDrawn> drawn;  // the points as hand rules give them, from the widths below
  };
  const misc::TFontInfo normal{"Arial", 8};
  const int wa = World(Measured("a", normal, 1).cx, 1);
  const int wsym = World(Measured("a", {"Symbol", 8}, 1).cx, 1);
  const int wa2 = World(Measured("a", normal, 2).cx, 2);
  const Case cases[] = {
      {"Text", 0, 1, {{{100, 200}, "Text", "Arial"}}},
      {"Text", 0, 2, {{{200, 400}, "Text", "Arial"}}},
      {"\r\nab", 0, 1, {{{100, 216}, "ab", "Arial"}}},  // a line (2 x 8) lower
      {"a\r\nb\r\nc", 0, 1, {{{100, 200}, "a", "Arial"}, {{100, 216}, "b", "Arial"}, {{100, 232}, "c", "Arial"}}},
      {"@a", 0, 1, {{{100, 200}, "a", "Symbol"}}},
      {"@ab", 0, 1, {{{100, 200}, "a", "Symbol"}, {{100 + wsym, 200}, "b", "Arial"}}},
      {"a_2|b", 0, 2, {{{200, 400}, "a", "Arial"}, {{2 * (100 + wa2), 416}, "2", "Arial"}, {{0, 0}, "b", "Arial"}}},
      // A quarter turn: each start point turns about the anchor.
      {"a|b", 900, 1, {{{100, 200}, "a", "Arial"}, {{100, 200 - wa}, "b", "Arial"}}},
      {"", 0, 1, {}},
  };
  for (const Case& c : cases) {
    misc::TFontInfo font = normal;
    font.Angle = c.angle;
    Text->SetFont(font);
    Text->SetText(QString::fromLatin1(c.text));
    TRecordingScreen dc;
    View->Draw(dc, c.scale);
    std::vector<TDrawn> drawn = Drawn(dc.GetPicture());
    ASSERT_EQ(drawn.size(), c.drawn.size()) << c.text;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_EQ(drawn[i].Text, c.drawn[i].Text) << c.text;
      EXPECT_EQ(drawn[i].Face, c.drawn[i].Face) << c.text << " " << i;
      if (c.drawn[i].At != gui::TPoint{0, 0}) {
        EXPECT_EQ(drawn[i].At, c.drawn[i].At) << c.text << " " << i;
      }
    }
    // The colour and mode are put back.
    EXPECT_EQ(dc.GetState().TextColor, gui::TDrawState{}.TextColor);
    EXPECT_EQ(dc.GetState().BkMode, gui::TBkMode::Opaque);
    EXPECT_EQ(dc.GetState().Font, gui::TDrawState{}.Font);
  }
}

TEST_F(TextShape, AMetafileReusesThePlacesOfTheLastScreenDrawing) {
  // A view in no window: nothing measures it again behind the test's back.
  TTextView loose(Text, {ovista::ViewKind::InDrawingWindow, 0, nullptr, nullptr});
  Text->SetText("x^2|y");
  TRecordingScreen screen;
  loose.Draw(screen, 1.0f);
  const std::vector<TDrawn> onScreen = Drawn(screen.GetPicture());
  // Text changed since: the metafile still draws the cut that was drawn.
  Text->SetText("other");
  gui::TMetaFileDC copy;
  loose.Draw(copy, 1.0f);
  const std::vector<TDrawn> copied = Drawn(copy.GetPicture());
  ASSERT_EQ(copied.size(), 3u);
  for (std::size_t i = 0; i < copied.size(); ++i) {
    EXPECT_EQ(copied[i].At, onScreen[i].At);
    EXPECT_EQ(copied[i].Text, onScreen[i].Text);
    EXPECT_EQ(copied[i].Face, onScreen[i].Face);
  }
}

TEST_F(TextShape, ASelectedTextIsLightRedAndAnotherInItsColour) {
  Text->Color = gui::RGB(0, 128, 0);
  for (const bool selected : {false, true}) {
    View->Select(selected);
    TRecordingScreen dc;
    View->Draw(dc, 1.0f);
    const gui::TPicture::TRecord& record = dc.GetPicture().GetRecords().front();
    EXPECT_EQ(record.State.TextColor, selected ? gui::TColor::LtRed : gui::RGB(0, 128, 0));
    EXPECT_EQ(record.State.BkMode, gui::TBkMode::Transparent);
  }
}

TEST_F(TextShape, TheAreaIsTheMeasuredBlockTurnedAboutTheAnchor) {
  const misc::TFontInfo normal{"Arial", 8};
  const gui::TSize ab = Measured("ab", normal, 1);
  struct Case {
    int angle;
    gui::TRect area;
  };
  const Case cases[] = {
      {0, {100, 200, 100 + ab.cx, 200 + ab.cy}},
      {900, {100, 200 - ab.cx, 100 + ab.cy, 200}},    // a quarter turn counter-clockwise
      {1800, {100 - ab.cx, 200 - ab.cy, 100, 200}},
  };
  for (const Case& c : cases) {
    misc::TFontInfo font = normal;
    font.Angle = c.angle;
    Text->SetFont(font);
    MeasuredAt("ab");
    EXPECT_EQ(View->GetViewArea(), c.area) << c.angle;
    EXPECT_EQ(View->GetDeviceSize(), (gui::TSize{ab.cx, ab.cy}));
  }
  // Moved, the block goes with the anchor without being measured again.
  Text->SetFont(normal);
  Text->Move({-30, 5});
  EXPECT_EQ(View->GetViewArea(), (gui::TRect{70, 205, 70 + ab.cx, 205 + ab.cy}));
  // An empty text has no width, at the anchor.
  MeasuredAt("");
  EXPECT_EQ(View->GetViewArea().left, 70);
  EXPECT_EQ(View->GetViewArea().right, 70);
}

TEST_F(TextShape, SizingMovesTheAnchorAsACornerAndKeepsTheFont) {
  struct Case {
    gui::TPoint anchor;
    TSizingData step;
    gui::TPoint moved;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      // 50 + trunc(30 x 2 + 0.5) = 110, 50 + trunc(40 x 2 + 0.5) = 130
      {{30, 40}, {{0, 0, 100, 100}, {50, 50, 250, 250}, 2.0f, 2.0f}, {110, 130}},
      // trunc(-3 x 0.5 + 0.5) = trunc(-1.0) = -1; trunc(7 x 0.5 + 0.5) = 4
      {{-3, 7}, {{0, 0, 100, 100}, {0, 0, 50, 50}, 0.5f, 0.5f}, {-1, 4}},
      // trunc(-1 x 0.5 + 0.5) = 0: a negative product is cut, not rounded
      {{9, 9}, {{10, 10, 20, 20}, {0, 0, 5, 5}, 0.5f, 0.5f}, {0, 0}},
      // a region of no width: nothing moves
      {{30, 40}, {{0, 0, 0, 100}, {0, 0, 10, 100}, inf, 1.0f}, {30, 40}},
  };
  const misc::TFontInfo font{"Arial", 12};
  Text->SetFont(font);
  for (const Case& c : cases) {
    for (TDrawDoc* shape : std::initializer_list<TDrawDoc*>{Text, new TSimpleTextDoc(&Picture, 0)}) {
      shape->Extent = {c.anchor.x, c.anchor.y, c.anchor.x + 40, c.anchor.y + 20};
      shape->Size(c.step);
      EXPECT_EQ(shape->Extent, (gui::TRect{c.moved.x, c.moved.y, c.moved.x + 40, c.moved.y + 20})) << c.anchor.x;
    }
  }
  EXPECT_EQ(Text->GetFont(), font);
}

// Collects the hints a shape sends to its views.
struct THints : ovista::TCirraView {
  explicit THints(ovista::TCirraDoc& doc) : ovista::TCirraView(doc, 99) {}
  void IsChanged(int hint) override { Got.push_back(hint); }
  std::vector<int> Got;
};

TEST_F(TextShape, TextAndFontNotifyOnlyWhenTheyChange) {
  TSimpleTextDoc simple(&Picture, 0);
  EXPECT_EQ(simple.GetText(), "");
  THints textHints(*Text);
  THints simpleHints(simple);
  const misc::TFontInfo bold = [] {
    misc::TFontInfo f{"Arial", 8};
    f.SetProperty(misc::FontStyle::Bold, true);
    return f;
  }();

  Text->SetText("Text");  // the default
  Text->SetFont({"Arial", 8});
  EXPECT_TRUE(textHints.Got.empty());
  Text->SetText("p_in|");
  Text->SetText("p_in|");
  Text->SetFont(bold);
  Text->SetFont(bold);
  EXPECT_EQ(textHints.Got, (std::vector<int>{TextChangedHint, TextChangedHint}));

  simple.SetText("");
  simple.SetText("x");
  simple.SetFont(bold);
  simple.SetFont(bold);
  EXPECT_EQ(simpleHints.Got, (std::vector<int>{TextChangedHint, TextChangedHint}));
  EXPECT_EQ(ScriptFontOf({"Arial", 8}).Size, 5);
  EXPECT_EQ(ScriptFontOf({"Arial", 10}).Size, 6);
  EXPECT_EQ(ScriptFontOf({"Arial", 12}).Size, 8);
  EXPECT_EQ(SymbolFontOf(bold).FaceName, "Symbol");
  EXPECT_EQ(SymbolFontOf(bold).Style, misc::FontStyle::Bold);
}

TEST(TextShapeStream, TextsRoundTripWithTheirShapeBaseAndFont) {
  GetDrawModule();  // the library is loaded
  TTextDoc text(nullptr, 0);
  text.SetText(QString::fromUtf8("m\xc2\xb3/s@a\r\nx^2|"));
  misc::TFontInfo font{"Times New Roman", 14, 0, 450};
  font.SetProperty(misc::FontStyle::Italic, true);
  text.SetFont(font);
  text.Color = gui::RGB(128, 0, 128);
  text.Extent = {-5, 6, 7, 8};
  TSimpleTextDoc simple(nullptr, 0);
  simple.SetText("caption");
  simple.Extent = {1, 2, 3, 4};

  pstream::omemstream os;
  pstream::writePtr(os, &text);
  pstream::writePtr(os, &simple);
  ASSERT_TRUE(os.good());
  pstream::imemstream is(os.bytes());
  TTextDoc* textBack = nullptr;
  TSimpleTextDoc* simpleBack = nullptr;
  pstream::readOwnedPtr(is, textBack);
  pstream::readOwnedPtr(is, simpleBack);
  std::unique_ptr<TTextDoc> ownText(textBack);
  std::unique_ptr<TSimpleTextDoc> ownSimple(simpleBack);
  ASSERT_TRUE(is.good());
  ASSERT_NE(textBack, nullptr);
  ASSERT_NE(simpleBack, nullptr);
  EXPECT_EQ(textBack->GetText(), text.GetText());
  EXPECT_EQ(textBack->GetFont(), font);
  EXPECT_EQ(textBack->Color, gui::RGB(128, 0, 128));
  EXPECT_EQ(textBack->Extent, (gui::TRect{-5, 6, 7, 8}));
  EXPECT_EQ(simpleBack->GetText(), "caption");
  EXPECT_EQ(simpleBack->GetFont(), misc::TFontInfo());
  EXPECT_EQ(simpleBack->Extent, (gui::TRect{1, 2, 3, 4}));

  // The shape base follows its marker 2 and version 1 right after the
  // class version.
  const std::vector<std::uint8_t>& bytes = os.bytes();
  const std::vector<std::uint8_t> name{'T', 'T', 'e', 'x', 't', 'D', 'o', 'c', 1, 0, 0, 0, 2, 1, 0, 0, 0, 2};
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), name.begin(), name.end()), bytes.end());

  // The text alone, cut short anywhere, fails cleanly.
  pstream::omemstream alone;
  pstream::writePtr(alone, &text);
  const std::vector<std::uint8_t>& whole = alone.bytes();
  for (std::size_t keep = 0; keep < whole.size(); ++keep) {
    pstream::imemstream cut(std::vector<std::uint8_t>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(keep)));
    TTextDoc* partial = nullptr;
    pstream::readOwnedPtr(cut, partial);
    std::unique_ptr<TTextDoc> own(partial);
    EXPECT_FALSE(cut.good()) << keep;
  }
}

// ---- Placing and editing a text in the drawing window ---------------------

// A picture whose text tool makes text shapes.
class TTextPictureView : public ovista::TViewInWindow {
 public:
  explicit TTextPictureView(ovista::TCirraDoc& doc) : ovista::TViewInWindow(doc, ovista::ViewKind::InDrawingWindow, nullptr) {}
  long EvAddYourTools(gui::TParam1, gui::TParam2) {
    auto* window = dynamic_cast<TDrawContext2*>(Window());
    window->AddTool(new TStilo(ToolId::Text, 0, window, &GetDrawModule()));
    return 1;
  }
  long EvCreateShape(gui::TParam1, gui::TParam2 tool) {
    if (tool != ToolId::Text) return 0;
    return reinterpret_cast<long>(static_cast<ovista::TCirraDoc*>(new TTextDoc(GetDocument(), 0)));
  }
  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }
};
const gui::TResponseTable TTextPictureView::ResponseTable{
    &gui::TEventHandler::ResponseTable,
    {gui::OnMessage(DrawMsg::AddYourTools, &TTextPictureView::EvAddYourTools),
     gui::OnMessage(DrawMsg::CreateShape, &TTextPictureView::EvCreateShape)}};

class TTextPicture : public ovista::TMainDoc {
 public:
  TTextPicture() : ovista::TCirraDoc(nullptr, 0), ovista::TMainDoc("texts", nullptr, 0, 0) {}
  ovista::TCirraView* CreateView(const ovista::TCreateViewInfo& info) override {
    if (info.Kind == ovista::ViewKind::InDrawingWindow && !info.Creator) return new TTextPictureView(*this);
    if (info.Kind == ovista::ViewKind::DocumentWindow) return &(new TDrawContext2(this, info))->RootView();
    return nullptr;
  }
};

class TextScenario : public ::testing::Test, public testing::TDrawingFixture<TTextPicture> {};

TEST_F(TextScenario, TheTextToolPlacesATextThatADoubleClickEdits) {
  ASSERT_EQ(Window->SelectTool(ToolId::Text), 1);
  Window->SetScale(2.0f);
  // (107, 77) pixels are (53.5, 38.5) world units, rounded (54, 39),
  // (50, 40) on the grid.
  QTest::mouseClick(Widget(), Qt::LeftButton, Qt::NoModifier, {107, 77});
  ASSERT_EQ(Picture.Children().size(), 1u);
  auto* text = dynamic_cast<TTextDoc*>(Picture.Children()[0]);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetText(), "Text");
  EXPECT_EQ(text->Extent.left, 50);
  EXPECT_EQ(text->Extent.top, 40);
  auto* view = dynamic_cast<TTextView*>(Window->RootView().FindChildView(*text));
  ASSERT_NE(view, nullptr);
  const gui::TSize shown = Measured("Text", {"Arial", 8}, 2.0f);
  EXPECT_EQ(view->GetViewArea(), (gui::TRect{50, 40, 50 + World(shown.cx, 2), 40 + World(shown.cy, 2)}));

  // A double click on the text opens its dialog; OK shows the new text.
  ASSERT_EQ(Window->SelectTool(ToolId::Select), 1);
  gui::SetModalHook([](QDialog& dialog) {
    testing::Control<QPlainTextEdit>(dialog, TextDlgId::Text)->setPlainText("H_2|O");
    testing::Control<QLineEdit>(dialog, TextDlgId::Size)->setText("16");
    testing::Control<QPushButton>(dialog, gui::IdOk)->click();
  });
  QTest::mouseDClick(Widget(), Qt::LeftButton, Qt::NoModifier, {112, 82});
  QApplication::processEvents();
  gui::SetModalHook({});
  EXPECT_EQ(text->GetText(), "H_2|O");
  EXPECT_EQ(text->GetFont().Size, 16);
  // Measured again in the new size: H, the index 10 lower (5/8 of 16), O.
  ASSERT_EQ(view->Segments().size(), 3u);
  EXPECT_EQ(view->Segments()[1].Rect.top, 40 + 16);
  const int wide = World(Measured("H", {"Arial", 16}, 2).cx, 2) + World(Measured("2", {"Arial", 10}, 2).cx, 2) +
                   World(Measured("O", {"Arial", 16}, 2).cx, 2);
  EXPECT_EQ(view->GetViewArea().right, 50 + wide);
}

}  // namespace
}  // namespace corvane::drawing::text_shape_test
