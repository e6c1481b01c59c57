// Diagram texts: measuring, painting, the script mark-up and their streams.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/outside/draw/drawing_status.h"
#include "platform/outside/draw/text.h"
#include "platform/gui/picture.h"
#include "platform/pstream/test_support.h"

namespace corvane::draw {
namespace {

struct TPlaced {
  POINT At;
  QString Text;
  int Height;  // of the font it was written with
};

// The texts a drawing wrote, in order.
std::vector<TPlaced> Written(const gui::TPicture& picture) {
  std::vector<TPlaced> placed;
  for (const auto& record : picture.GetRecords()) {
    if (const auto* text = std::get_if<gui::TPicture::TText>(&record.Figure)) {
      placed.push_back({text->Point, text->Text, record.State.Font.Height});
    }
  }
  return placed;
}

// The width of a text in a font of the size at scale 1, as every context
// measures it.
int Width(const QString& text, int size) {
  return gui::MeasureText(misc::TFontInfo("Arial", size).ToFont(1.0f), text).Width;
}

TEST(TextDraw, MeasuringPaintsNothingAndReportsTheRectangle) {
  TComplexCirraText text(nullptr, "Text", {100, 40}, 1);
  gui::TMetaFileDC dc;
  TDrawingStatus status;
  status.Painting = false;
  text.Draw(dc, 2.0f, {30, 10}, &status);
  EXPECT_TRUE(dc.GetPicture().IsEmpty());
  EXPECT_FALSE(status.Painting);  // the caller's flag is left alone
  const gui::TTextMetrics m = gui::MeasureText(misc::TFontInfo("Arial", 8).ToFont(1.0f), "Text");
  // In device units at the scale, the origin not taken off.
  EXPECT_EQ(text.GetTextRect(), (TRect{200, 80, 200 + 2 * m.Width, 80 + 2 * (m.Ascent + m.Descent)}));
  EXPECT_EQ(text.Region(), (TRect{100, 40, 100 + m.Width, 40 + m.Ascent + m.Descent}));
  EXPECT_TRUE(text.IsThatYou({101, 41}, &status));
  EXPECT_FALSE(text.IsThatYou({99, 41}, &status));

  // An empty text has no width, at its anchor.
  text.SetText("");
  text.Draw(dc, 1.0f, {}, &status);
  EXPECT_EQ(text.GetTextRect().left, 100);
  EXPECT_EQ(text.GetTextRect().right, 100);
}

TEST(TextDraw, PaintedLayoutAtZoomTwoIsTheLayoutAtOneScaled) {
  TComplexCirraText text(nullptr, "Q_ab|+x^2|\r\nline two", {25, 10}, 1);
  text.SetPenColor(gui::RGB(0, 0, 160));
  gui::TMetaFileDC one, two;
  TDrawingStatus status;
  text.Draw(one, 1.0f, {}, &status);
  const TRect rectOne = text.GetTextRect();
  text.Draw(two, 2.0f, {}, &status);
  const TRect rectTwo = text.GetTextRect();
  const auto a = Written(one.GetPicture());
  const auto b = Written(two.GetPicture());
  ASSERT_EQ(a.size(), 5u);  // Q, ab, +x, 2, line two
  ASSERT_EQ(b.size(), a.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(b[i].Text, a[i].Text);
    EXPECT_EQ(b[i].At, (POINT{2 * a[i].At.x, 2 * a[i].At.y})) << a[i].Text.toStdString();
  }
  EXPECT_EQ(rectTwo, (TRect{2 * rectOne.left, 2 * rectOne.top, 2 * rectOne.right, 2 * rectOne.bottom}));
  // Painted in the pen colour on a transparent background, and the
  // context's own state put back.
  const auto& first = one.GetPicture().GetRecords().front().State;
  EXPECT_EQ(first.TextColor, gui::RGB(0, 0, 160));
  EXPECT_EQ(first.BkMode, gui::TBkMode::Transparent);
  EXPECT_EQ(one.GetState().BkMode, gui::TBkMode::Opaque);
  EXPECT_EQ(one.GetState().TextColor, gui::TColor::Black);
}

// A font at another size is not the font at 1 scaled: a long line in the
// small font of result boxes is wider at 1.25 or 0.5 than its rectangle at
// 1 scaled. Whatever the zoom, the reported rectangle holds every run as
// it is painted, so that a frame drawn around it holds the text.
TEST(TextDraw, TheRectangleAtAZoomHoldsEveryRunAsItIsPainted) {
  for (const char* line : {"Name = General Electric  PG6581B", "Q_in| = 1.00038e+06 kW", "@h_el|| = 31.9954 %"}) {
    TComplexCirraText text(nullptr, line, {37, 11}, 1);
    for (const float zoom : {0.25f, 0.33f, 0.5f, 0.6f, 0.8f, 0.9f, 1.0f, 1.1f, 1.25f, 1.5f, 1.75f, 2.0f, 3.0f}) {
      gui::TMetaFileDC dc;
      text.Draw(dc, zoom, {}, nullptr);
      const TRect rect = text.GetTextRect();
      for (const auto& record : dc.GetPicture().GetRecords()) {
        const auto* run = std::get_if<gui::TPicture::TText>(&record.Figure);
        if (!run) continue;
        const gui::TTextMetrics m = gui::MeasureText(record.State.Font, run->Text);
        const std::string what = std::string(line) + " at " + std::to_string(zoom) + ": " + run->Text.toStdString();
        EXPECT_GE(run->Point.x, rect.left) << what;
        EXPECT_LE(run->Point.x + m.Width, rect.right) << what;
        EXPECT_GE(run->Point.y, rect.top) << what;
        EXPECT_LE(run->Point.y + m.Ascent + m.Descent, rect.bottom) << what;
      }
    }
  }
}

TEST(TextMarkup, ScriptsSitLowerOrHigherAndTextAfterTheBarIsBackOnTheLine) {
  // Size 8: script size round(5) = 5, lift round(2.5) = 3, drop 8; the line
  // pitch is 2 x 8 = 16.
  struct Case {
    const char* text;
    std::vector<std::pair<QString, POINT>> runs;  // offsets from the anchor
  };
  const int w = Width("x", 8), wi = Width("i", 5), w2 = Width("2", 5), wab = Width("ab", 5);
  const Case cases[] = {
      {"x_i|y", {{"x", {0, 0}}, {"i", {w, 8}}, {"y", {w + wi, 0}}}},
      {"x^2|y", {{"x", {0, 0}}, {"2", {w, -3}}, {"y", {w + w2, 0}}}},
      // Stacked: the subscript under the superscript, from its left edge;
      // the line goes on after the wider of the two.
      {"x^2_ab|y", {{"x", {0, 0}}, {"2", {w, -3}}, {"ab", {w, 8}}, {"y", {w + std::max(w2, wab), 0}}}},
      {"|x|", {{"x", {0, 0}}}},                        // a bar without a script changes nothing
      {"\r\nx", {{"x", {0, 16}}}},                     // a new line 2 x size lower
      {"x_i\ry", {{"x", {0, 0}}, {"i", {w, 8}}, {"y", {0, 24}}}},  // the script stays open
  };
  for (const Case& c : cases) {
    TComplexCirraText text(nullptr, c.text, {50, 100}, 1);
    gui::TMetaFileDC dc;
    text.Draw(dc, 1.0f, {}, nullptr);
    const auto placed = Written(dc.GetPicture());
    ASSERT_EQ(placed.size(), c.runs.size()) << c.text;
    for (std::size_t i = 0; i < placed.size(); ++i) {
      EXPECT_EQ(placed[i].Text, c.runs[i].first) << c.text;
      EXPECT_EQ(placed[i].At, (POINT{50 + c.runs[i].second.x, 100 + c.runs[i].second.y}))
          << c.text << " run " << i;
    }
  }
}

TEST(TextMarkup, ScriptsAndSymbolsUseTheirFonts) {
  TComplexCirraText text(nullptr, "@aT_@b|", {0, 0}, 1);
  gui::TMetaFileDC dc;
  text.Draw(dc, 1.0f, {}, nullptr);
  const auto& records = dc.GetPicture().GetRecords();
  ASSERT_EQ(records.size(), 3u);
  // Heights by hand: size 8 is 10.67 pixels (11), script size 5 is 6.67 (7).
  struct Expect {
    const char* text;
    const char* face;
    int height;
  };
  const Expect expected[] = {{"a", "Symbol", 11}, {"T", "Arial", 11}, {"b", "Symbol", 7}};
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto& figure = std::get<gui::TPicture::TText>(records[i].Figure);
    EXPECT_EQ(figure.Text, expected[i].text);
    EXPECT_EQ(records[i].State.Font.Face, expected[i].face) << i;
    EXPECT_EQ(records[i].State.Font.Height, expected[i].height) << i;
  }
  // An at sign at the end shows nothing and reads nothing beyond the text.
  TComplexCirraText last(nullptr, "ab@", {0, 0}, 1);
  gui::TMetaFileDC lastDc;
  last.Draw(lastDc, 1.0f, {}, nullptr);
  ASSERT_EQ(Written(lastDc.GetPicture()).size(), 1u);
  EXPECT_EQ(Written(lastDc.GetPicture())[0].Text, "ab");
}

TEST(TextMarkup, APlainTextWritesTheMarksAsTheyAreAndBreaksLines) {
  TCirraText text(nullptr, "p_in| = 2\r\n@b", {10, 10}, 1);
  gui::TMetaFileDC dc;
  text.Draw(dc, 1.0f, {}, nullptr);
  const auto placed = Written(dc.GetPicture());
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[0].Text, "p_in| = 2");
  EXPECT_EQ(placed[0].At, (POINT{10, 10}));
  EXPECT_EQ(placed[1].Text, "@b");
  EXPECT_EQ(placed[1].At, (POINT{10, 26}));
}

TEST(TextDraw, ATurnedTextTurnsItsRunsAboutTheAnchor) {
  TComplexCirraText text(nullptr, "ab_c|", {200, 100}, 1);
  misc::TFontInfo font("Arial", 8, 0, 900);
  text.SetFont(font);
  gui::TMetaFileDC dc;
  text.Draw(dc, 1.0f, {}, nullptr);
  const auto placed = Written(dc.GetPicture());
  ASSERT_EQ(placed.size(), 2u);
  // A quarter turn counter-clockwise: an offset (dx, dy) goes to (dy, -dx).
  EXPECT_EQ(placed[0].At, (POINT{200, 100}));
  EXPECT_EQ(placed[1].At, (POINT{200 + 8, 100 - Width("ab", 8)}));
  EXPECT_EQ(dc.GetPicture().GetRecords()[0].State.Font.Angle, 900);
}

TEST(Text, NoVisibleCharacters) {
  struct Case {
    const char* text;
    bool none;
  };
  const Case cases[] = {{"", true}, {"  ", true}, {"\r\n\t", true}, {" x ", false}, {"_", false}};
  for (const Case& c : cases) EXPECT_EQ(TComplexCirraText(nullptr, c.text, {}, 1).NoVisibleChars(), c.none) << c.text;
}

TEST(Text, ACopyBelongsToNoDocument) {
  ovista::TCirraDoc scheme;
  auto* source = new TComplexCirraText(&scheme, "T_1|", {7, 8}, 4);
  source->SetFont(misc::TFontInfo("Courier", 12, 700));
  source->SetPenColor(gui::TColor::LtBlue);
  TComplexCirraText copy(*source);
  EXPECT_EQ(copy.Parent(), nullptr);
  EXPECT_EQ(copy.GetText(), "T_1|");
  EXPECT_EQ(copy.GetFont(), source->GetFont());
  EXPECT_EQ(copy.GetRefPoint(), (POINT{7, 8}));
  EXPECT_EQ(copy.GetNumber(), 4);
  EXPECT_EQ(copy.GetPenColor(), gui::TColor::LtBlue);
  EXPECT_EQ(copy.Region(), source->Region());
  EXPECT_EQ(copy.ObjectKind(), ObjectKinds::CommentText);
  EXPECT_EQ(scheme.Children().size(), 1u);
}

TEST(TextStream, ComplexTextRoundTripInBothFormats) {
  ovista::TCirraDoc scheme;
  auto* text = new TComplexCirraText(&scheme, "Q_zu|\r\n= 12 kW", {30, -20}, 6);
  misc::TFontInfo font("Times New Roman", 10, 700, 450);
  font.SetProperty(misc::FontStyle::Italic, true);
  text->SetFont(font);
  text->SetPenColor(gui::RGB(10, 20, 30));
  for (const std::uint8_t format : {pstream::kFormatVersion, std::uint8_t{0}}) {
    const auto back = pstream::test::roundTrip(*text, format);
    ASSERT_TRUE(back) << int(format);
    EXPECT_EQ(back->GetText(), text->GetText());
    EXPECT_EQ(back->GetFont(), font);
    EXPECT_EQ(back->GetRefPoint(), (POINT{30, -20}));
    EXPECT_EQ(back->GetNumber(), 6);
    EXPECT_EQ(back->GetPenColor(), gui::RGB(10, 20, 30));
    EXPECT_EQ(back->Region(), text->Region());
  }
}

TEST(TextStream, APlainTextIsNotReadAsAComplexOne) {
  TCirraText plain(nullptr, "plain", {}, 1);
  pstream::omemstream os;
  pstream::writePtr(os, &plain);
  pstream::imemstream is(os.bytes());
  TComplexCirraText* read = nullptr;
  pstream::readPtr(is, read);
  EXPECT_EQ(read, nullptr);
  EXPECT_FALSE(is.good());
}

}  // namespace
}  // namespace corvane::draw
