#include "platform/gui/dc.h"
#include "platform/gui/painter_dc.h"
#include "platform/gui/picture.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>


#include <array>
#include <cstdlib>
#include <functional>
#include <string>

namespace corvane::gui {
namespace {

TEST(DeviceRounding, ProductAsFloatRoundedHalfAwayFromZeroLessOrigin) {
  struct TCase {
    int Coordinate;
    float Zoom;
    int Origin;
    int Device;
  };
  const TCase cases[] = {
      {1, 0.5f, 0, 1},      {-1, 0.5f, 0, -1},    {3, 0.5f, 0, 2},     {-3, 0.5f, 0, -2},
      {5, 0.1f, 0, 1},      {-5, 0.1f, 0, -1},    {15, 0.1f, 0, 2},    {-15, 0.1f, 0, -2},
      {3, 0.1f, 0, 0},      {-3, 0.1f, 0, 0},     {25, 0.1f, 10, -7},  {40, 0.1f, -2, 6},
      // In double precision -175 x 0.7 lies just above -122.5 and would
      // round to -122; the product as a float is -122.5 exactly.
      {-175, 0.7f, 0, -123}, {7, 1.0f, 3, 4},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(ToDevice(c.Coordinate, c.Zoom, c.Origin), c.Device)
        << c.Coordinate << " x " << c.Zoom << " - " << c.Origin;
  }
  EXPECT_EQ(ToDevice(TPoint{-3, 3}, 0.5f, TPoint{1, -1}), (TPoint{-3, 3}));
  EXPECT_EQ(RoundHalfAway(0.5f), 1);
  EXPECT_EQ(RoundHalfAway(-0.5f), -1);
  EXPECT_EQ(RoundHalfAway(0.49f), 0);
  EXPECT_EQ(RoundHalfAway(-0.49f), 0);
}

// The figures of a recording, described line by line.
std::string Recorded(const std::function<void(TDC&)>& draw) {
  TMetaFileDC dc;
  draw(dc);
  return dc.Close().Describe().join("\n").toStdString();
}

std::string Lines(const QStringList& lines) { return lines.join("\n").toStdString(); }

TEST(RecordingGolden, DiagramPointsThroughTheRounding) {
  const std::string lines = Recorded([](TDC& dc) {
    const TPoint origin{2, -1};
    for (const float zoom : {0.5f, 0.1f}) {
      const std::array<TPoint, 4> diagram = {{{1, -1}, {3, -3}, {5, -5}, {15, -25}}};
      std::array<TPoint, 4> device;
      for (std::size_t i = 0; i < diagram.size(); ++i) device[i] = ToDevice(diagram[i], zoom, origin);
      dc.Polyline(device);
    }
  });
  EXPECT_EQ(lines,
            "Polyline (-1,0) (0,-1) (1,-2) (6,-12); pen 0 1 #000000\n"
            "Polyline (-2,1) (-2,1) (-1,0) (0,-2); pen 0 1 #000000");
}

TEST(RecordingGolden, ArcsAndChordsRunCounterClockwiseInEveryQuadrant) {
  const TRect box{0, 0, 100, 100};
  const TPoint east{100, 50}, north{50, 0}, west{0, 50}, south{50, 100};
  const std::string lines = Recorded([&](TDC& dc) {
    dc.Arc(box, east, north);   // first quadrant
    dc.Arc(box, north, west);   // second
    dc.Arc(box, west, south);   // third
    dc.Arc(box, south, east);   // fourth
    dc.Arc(box, north, east);   // three quadrants the long way round
    dc.Arc(box, east, east);    // the whole ellipse
    dc.SelectObject(TBrush::Hatched(THatch::Cross, TColor::LtBlue));
    dc.Chord(box, {100, 0}, {0, 0});     // upper half through the diagonals
    dc.Chord(box, {0, 100}, {100, 100}); // lower half
    dc.Chord(TRect{0, 0, 200, 100}, {200, 0}, {200, 100});  // a wide ellipse
  });
  const QStringList golden = {
      "Arc (0,0,100,100) from (100,50) to (50,0): start 0.0 span 90.0; pen 0 1 #000000",
      "Arc (0,0,100,100) from (50,0) to (0,50): start 90.0 span 90.0; pen 0 1 #000000",
      "Arc (0,0,100,100) from (0,50) to (50,100): start 180.0 span 90.0; pen 0 1 #000000",
      "Arc (0,0,100,100) from (50,100) to (100,50): start 270.0 span 90.0; pen 0 1 #000000",
      "Arc (0,0,100,100) from (50,0) to (100,50): start 90.0 span 270.0; pen 0 1 #000000",
      "Arc (0,0,100,100) from (100,50) to (100,50): start 0.0 span 360.0; pen 0 1 #000000",
      "Chord (0,0,100,100) from (100,0) to (0,0): start 45.0 span 90.0; pen 0 1 #000000",
      "Chord (0,0,100,100) from (0,100) to (100,100): start 225.0 span 90.0; pen 0 1 #000000",
      "Chord (0,0,200,100) from (200,0) to (200,100): start 45.0 span 270.0; pen 0 1 #000000",
  };
  EXPECT_EQ(lines, Lines(golden));
}

TEST(RecordingGolden, EveryTextAlignmentInUse) {
  const unsigned alignments[] = {
      TextAlign::Left | TextAlign::Top,        TextAlign::Center | TextAlign::Top,
      TextAlign::Center | TextAlign::Bottom,   TextAlign::Center | TextAlign::Baseline,
      TextAlign::Right | TextAlign::Baseline,  TextAlign::Left | TextAlign::Baseline,
  };
  const std::string lines = Recorded([&](TDC& dc) {
    dc.SelectObject(TFont{"Arial", 11, 700, 0});
    dc.SetTextColor(TColor::LtRed);
    dc.SetBkMode(TBkMode::Transparent);
    for (unsigned align : alignments) {
      dc.SetTextAlign(align);
      dc.TextOut({40, 20}, "12");
    }
  });
  const QStringList golden = {
      "Text \"12\" at (40,20) left|top; font Arial 11 700 angle 0; colour #0000ff transparent",
      "Text \"12\" at (40,20) center|top; font Arial 11 700 angle 0; colour #0000ff transparent",
      "Text \"12\" at (40,20) center|bottom; font Arial 11 700 angle 0; colour #0000ff transparent",
      "Text \"12\" at (40,20) center|baseline; font Arial 11 700 angle 0; colour #0000ff transparent",
      "Text \"12\" at (40,20) right|baseline; font Arial 11 700 angle 0; colour #0000ff transparent",
      "Text \"12\" at (40,20) left|baseline; font Arial 11 700 angle 0; colour #0000ff transparent",
  };
  EXPECT_EQ(lines, Lines(golden));
}

TEST(TextAlignment, ReferencePointOnTheText) {
  const TTextMetrics metrics{30, 9, 3};
  struct TCase {
    unsigned Align;
    TPoint Origin;
  };
  const TCase cases[] = {
      {TextAlign::Left | TextAlign::Top, {100, 50}},      {TextAlign::Center | TextAlign::Top, {85, 50}},
      {TextAlign::Center | TextAlign::Bottom, {85, 38}},  {TextAlign::Center | TextAlign::Baseline, {85, 41}},
      {TextAlign::Right | TextAlign::Baseline, {70, 41}}, {TextAlign::Left | TextAlign::Baseline, {100, 41}},
      {TextAlign::Right | TextAlign::Top, {70, 50}},
  };
  for (const TCase& c : cases) EXPECT_EQ(AlignedTextOrigin({100, 50}, c.Align, metrics), c.Origin) << c.Align;
}

TEST(TextExtent, FollowsTheTextAndTheFontAndIsTheSameWhenRecording) {
  TBitmap bitmap(10, 10);
  TMemoryDC screen(bitmap);
  TMetaFileDC recording;
  const TFont small{"Arial", 10, 400, 0};
  const TFont large{"Arial", 20, 700, 0};
  for (TDC* dc : {static_cast<TDC*>(&screen), static_cast<TDC*>(&recording)}) dc->SelectObject(small);
  const TSize one = screen.GetTextExtent("8");
  const TSize three = screen.GetTextExtent("888");
  EXPECT_GT(one.cx, 0);
  EXPECT_GT(three.cx, 2 * one.cx);
  EXPECT_EQ(three.cy, one.cy);
  EXPECT_EQ(recording.GetTextExtent("888"), three);
  screen.SelectObject(large);
  EXPECT_GT(screen.GetTextExtent("888").cx, three.cx);
  EXPECT_GT(screen.GetTextExtent("888").cy, three.cy);
  EXPECT_EQ(screen.GetTextExtent("").cx, 0);
}

// The Windows faces drawings name are drawn in the Liberation faces made
// to their metrics, the dialogs' faces and the Symbol face's Greek in
// DejaVu Sans (tools/install-deps installs both), whatever faces
// fontconfig would rank first for those names on this machine.
TEST(DrawnFaces, WindowsFacesAreDrawnInTheirMetricCompatibleFaces) {
  struct Case {
    const char* Named;
    const char* Drawn;
  };
  for (const Case& c : {Case{"Arial", "Liberation Sans"}, Case{"Times New Roman", "Liberation Serif"},
                        Case{"Courier New", "Liberation Mono"}, Case{"Symbol", "DejaVu Sans"},
                        Case{"MS Sans Serif", "DejaVu Sans"}, Case{"Helv", "DejaVu Sans"}}) {
    for (const int weight : {400, 700})
      EXPECT_EQ(QFontInfo(QtFont(TFont{c.Named, 11, weight, 0})).family().toStdString(), c.Drawn)
          << c.Named << " at weight " << weight;
  }
  // The Symbol face's eta, as a legend writes it, is drawn.
  const TFont symbol{"Symbol", 11, 400, 0};
  EXPECT_TRUE(QFontMetrics(QtFont(symbol)).inFont(ShownText(symbol, "h").front()));
}

TEST(Region, SelfIntersectingStarHasItsCentreInsideByWinding) {
  // A five-pointed star drawn in one stroke: its pentagon in the middle is
  // wound twice.
  const std::array<TPoint, 5> star = {{{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}}};
  const TRegion winding(star, TFillMode::Winding);
  const TRegion alternate(star, TFillMode::Alternate);
  EXPECT_TRUE(winding.Contains({50, 50}));
  EXPECT_FALSE(alternate.Contains({50, 50}));
  EXPECT_TRUE(winding.Contains({50, 10}));  // in a point
  EXPECT_TRUE(alternate.Contains({50, 10}));
  EXPECT_FALSE(winding.Contains({5, 80}));
  EXPECT_TRUE(winding.Touches({45, 45, 55, 55}));
  EXPECT_TRUE(winding.Touches({-10, -10, 51, 2}));
  EXPECT_FALSE(winding.Touches({-20, -20, -10, -10}));

  const std::string lines = Recorded([&](TDC& dc) { dc.FillRgn(winding, TBrush::Solid(TColor::LtRed)); });
  EXPECT_EQ(lines, "FillRgn (50,0) (79,90) (2,35) (98,35) (21,90) winding; brush solid #0000ff");

  TBitmap bitmap(100, 100);
  {
    TMemoryDC dc(bitmap);
    dc.FillRgn(winding, TBrush::Solid(TColor::LtRed));
  }
  EXPECT_EQ(bitmap.Image().pixelColor(50, 50), QColor(255, 0, 0));
  EXPECT_EQ(bitmap.Image().pixelColor(5, 80), QColor(255, 255, 255));
}

TEST(RecordingGolden, MappingByOriginsAndExtents) {
  const std::string lines = Recorded([](TDC& dc) {
    dc.SetWindowOrg({100, 50});
    dc.SetViewportOrg({10, 10});
    dc.SetWindowExt({200, 100});
    dc.SetViewportExt({100, 100});
    dc.MoveTo({100, 50});
    dc.LineTo({300, 150});  // the text mode keeps one unit one pixel
    dc.SetMapMode(TMapMode::Anisotropic);
    dc.MoveTo({100, 50});
    dc.LineTo({300, 150});
    dc.Rectangle({120, 60, 140, 80});
  });
  const QStringList golden = {
      "Polyline (10,10) (210,110); pen 0 1 #000000",
      "Polyline (10,10) (110,110); pen 0 1 #000000",
      "Rectangle (20,20,30,40); pen 0 1 #000000; brush solid #ffffff",
  };
  EXPECT_EQ(lines, Lines(golden));
}

// A scene with every kind of figure.
void PaintScene(TDC& dc) {
  dc.SelectObject(TPen{RGB(0, 0, 128), 2, TPenStyle::Solid});
  dc.SelectObject(TBrush::Solid(RGB(255, 255, 192)));
  dc.Rectangle({10, 10, 110, 70});
  dc.SelectObject(TBrush::Hatched(THatch::DiagCross, RGB(0, 128, 0)));
  dc.Ellipse({120, 10, 200, 70});
  dc.SelectObject(TBrush::NullBrush());
  dc.RoundRect({210, 10, 290, 70}, {20, 20});
  dc.SelectObject(TPen{TColor::Black, 1, TPenStyle::Dash});
  const std::array<TPoint, 4> zigzag = {{{10, 90}, {40, 120}, {70, 90}, {100, 120}}};
  dc.Polyline(zigzag);
  dc.SelectObject(TPen{RGB(128, 0, 0), 1, TPenStyle::Solid});
  dc.SelectObject(TBrush::Solid(RGB(192, 192, 255)));
  const std::array<TPoint, 3> triangle = {{{120, 130}, {160, 80}, {200, 130}}};
  dc.Polygon(triangle);
  dc.Arc({210, 80, 290, 160}, {290, 120}, {250, 80});
  dc.Chord({210, 80, 290, 160}, {210, 120}, {290, 120});
  const std::array<TPoint, 5> star = {{{50, 140}, {79, 230}, {2, 175}, {98, 175}, {21, 230}}};
  dc.FillRgn(TRegion(star, TFillMode::Winding), TBrush::Solid(TColor::LtRed));
  for (int x = 120; x < 200; x += 10) dc.SetPixel({x, 150}, TColor::Gray);
  dc.PatBlt({120, 160, 127, 167}, TPatOp::Blackness);
  dc.SelectObject(TFont{"Arial", 14, 700, 0});
  dc.SetTextColor(RGB(0, 0, 160));
  dc.SetBkMode(TBkMode::Transparent);
  dc.SetTextAlign(TextAlign::Center | TextAlign::Baseline);
  dc.TextOut({160, 200}, "Turbine 12");
  dc.SelectObject(TFont{"Arial", 12, 400, 900});
  dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
  dc.SetBkMode(TBkMode::Opaque);
  dc.TextOut({280, 230}, "p [bar]");
  dc.SetROP2(TRop2::Not);
  dc.MoveTo({5, 5});
  dc.LineTo({295, 235});
}

TEST(PainterDC, SceneReplayedFromItsPictureGivesTheSamePixels) {
  TBitmap direct(300, 240);
  {
    TMemoryDC dc(direct);
    PaintScene(dc);
  }
  TMetaFileDC recording;
  PaintScene(recording);
  const TPicture picture = recording.Close();
  EXPECT_EQ(picture.GetRecords().size(), 20u);

  TBitmap replayed(300, 240);
  {
    TMemoryDC dc(replayed);
    picture.Play(dc);
  }
  EXPECT_TRUE(direct.Image() == replayed.Image());
  EXPECT_NE(direct.Image(), TBitmap(300, 240).Image());
  // For a person to look at: CORVANE_SCENE_PNG names the file to write.
  if (const char* file = std::getenv("CORVANE_SCENE_PNG")) direct.Image().save(QString::fromLocal8Bit(file));
}

TEST(PainterDC, InvertingTwiceRestoresThePixels) {
  TBitmap bitmap(300, 240);
  TMemoryDC dc(bitmap);
  PaintScene(dc);
  const QImage before = bitmap.Image().copy();
  const auto band = [&] {
    dc.SetROP2(TRop2::Not);
    dc.SelectObject(TBrush::NullBrush());
    dc.MoveTo({20, 20});
    const std::array<TPoint, 5> edges = {{{20, 20}, {250, 20}, {250, 200}, {20, 200}, {20, 20}}};
    dc.Polyline(edges);
    dc.Rectangle({40, 40, 200, 150});
    dc.SetROP2(TRop2::CopyPen);
  };
  band();
  EXPECT_NE(bitmap.Image(), before);
  EXPECT_EQ(bitmap.Image().pixel(100, 20), ~before.pixel(100, 20) | 0xFF000000u);
  band();
  EXPECT_TRUE(bitmap.Image() == before);
}

// A rectangle leaves out its right and bottom edges: with a one-pixel pen
// the outline runs on the last columns and rows inside, and without a pen
// the fill is one pixel smaller still. Rectangle (10, 10, 20, 16).
TEST(PainterDC, RectanglesLeaveOutTheirRightAndBottomEdges) {
  const QColor white(255, 255, 255), black(0, 0, 0), blue(0, 0, 255);
  struct TCase {
    const char* Name;
    TPenStyle Pen;
    int X, Y;
    QColor Expected;
  };
  const TCase cases[] = {
      {"outline left", TPenStyle::Solid, 10, 13, black},
      {"outline top", TPenStyle::Solid, 15, 10, black},
      {"outline right", TPenStyle::Solid, 19, 13, black},
      {"outline bottom", TPenStyle::Solid, 15, 15, black},
      {"fill", TPenStyle::Solid, 18, 14, blue},
      {"past the right", TPenStyle::Solid, 20, 13, white},
      {"past the bottom", TPenStyle::Solid, 15, 16, white},
      {"no pen, first", TPenStyle::Null, 10, 10, blue},
      {"no pen, last", TPenStyle::Null, 18, 14, blue},
      {"no pen, right column", TPenStyle::Null, 19, 13, white},
      {"no pen, bottom row", TPenStyle::Null, 15, 15, white},
  };
  for (const TCase& c : cases) {
    TBitmap bitmap(30, 30, TColor::White);
    {
      TMemoryDC dc(bitmap);
      dc.SelectObject(TPen{TColor::Black, 1, c.Pen});
      dc.SelectObject(TBrush::Solid(RGB(0, 0, 255)));
      dc.Rectangle({10, 10, 20, 16});
    }
    EXPECT_EQ(bitmap.Image().pixelColor(c.X, c.Y), c.Expected) << c.Name;
  }
}

TEST(PainterDC, MemoryContextsCopyBlocks) {
  TBitmap source(20, 20, TColor::White);
  {
    TMemoryDC dc(source);
    dc.PatBlt({5, 5, 10, 10}, TPatOp::Blackness);
  }
  TBitmap target(40, 40, TColor::LtGray);
  TMemoryDC sourceDC(source);
  TMemoryDC targetDC(target);
  targetDC.BitBlt({20, 20, 30, 30}, sourceDC, {5, 5});
  targetDC.RestoreBitmap();
  EXPECT_EQ(target.Image().pixelColor(20, 20), QColor(0, 0, 0));
  EXPECT_EQ(target.Image().pixelColor(24, 24), QColor(0, 0, 0));
  EXPECT_EQ(target.Image().pixelColor(25, 25), QColor(255, 255, 255));
  EXPECT_EQ(target.Image().pixelColor(30, 30), QColor(192, 192, 192));
  EXPECT_FALSE(sourceDC.IsPrinter());
  EXPECT_TRUE(TMetaFileDC().IsMetafile());
}

// The "Symbol" face's letters are its Greek ones, whatever face the machine
// substitutes: eta in an efficiency's symbol, Delta in a difference; other
// faces and the Symbol face's other characters keep their text.
TEST(SymbolFace, ItsLettersAreShownAsTheGreekTheyStandFor) {
  TFont symbol;
  symbol.Face = QStringLiteral("Symbol");
  EXPECT_EQ(ShownText(symbol, QStringLiteral("h")), QString(QChar(0x03B7)));
  EXPECT_EQ(ShownText(symbol, QStringLiteral("DTa1 ")), QString::fromUtf16(u"\u0394\u03A4\u03B11 "));
  EXPECT_EQ(ShownText(symbol, QStringLiteral("wzAZ")), QString::fromUtf16(u"\u03C9\u03B6\u0391\u0396"));
  EXPECT_EQ(ShownText(TFont{}, QStringLiteral("h")), QStringLiteral("h"));
  // Measured as it is drawn: an eta is not measured as an h.
  EXPECT_EQ(MeasureText(symbol, QStringLiteral("h")).Width,
            QFontMetrics(QtFont(symbol)).horizontalAdvance(QString(QChar(0x03B7))));
}

}  // namespace
}  // namespace corvane::gui
