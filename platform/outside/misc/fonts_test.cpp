/*
 * Tests font descriptions and the font manager. It checks that style bits set and clear one by
 * one, and that equality compares every field. It checks device heights and weights against
 * hand-computed values, including the clamp at both ends. Records must read back equal in the
 * current stream format and in format 0. The manager must read the font late and restore the
 * context's first font.
 */
#include <gtest/gtest.h>

#include "platform/gui/picture.h"
#include "platform/outside/misc/fonts.h"
#include "platform/pstream/objects.h"

namespace corvane::misc {
namespace {

TEST(FontInfo, StyleBitsAndEquality) {
  TFontInfo font("Arial", 10, 700);
  font.SetProperty(FontStyle::Italic, true);
  font.SetProperty(FontStyle::Underline, true);
  font.SetProperty(FontStyle::Italic, false);
  EXPECT_EQ(font.Style, FontStyle::Underline);
  EXPECT_TRUE(font.HasProperty(FontStyle::Underline));
  EXPECT_FALSE(font.HasProperty(FontStyle::Bold));

  const TFontInfo same = font;
  EXPECT_EQ(font, same);
  struct Change {
    const char* what;
    void (*apply)(TFontInfo&);
  };
  // Each entry changes one field only, so every field must take part in operator== for all six to
  // differ.
  const Change changes[] = {
      {"face", [](TFontInfo& f) { f.FaceName = "Courier"; }}, {"size", [](TFontInfo& f) { f.Size = 12; }},
      {"weight", [](TFontInfo& f) { f.Weight = 400; }},       {"style", [](TFontInfo& f) { f.Style = 0; }},
      {"angle", [](TFontInfo& f) { f.Angle = 900; }},         {"marker", [](TFontInfo& f) { f.Marker = 1; }},
  };
  for (const Change& c : changes) {
    TFontInfo other = same;
    c.apply(other);
    EXPECT_FALSE(other == same) << c.what;
  }
}

TEST(FontInfo, DeviceFontAtAScale) {
  // Pixel heights by hand: a point is 4/3 of a unit, times the scale,
  // rounded half away from zero.
  struct Case {
    int size, weight, style;
    float scale;
    int height, deviceWeight;
    bool italic, underline;
  };
  const Case cases[] = {
      {8, 0, 0, 1.0f, 11, 400, false, false},      // 10.67
      {8, 0, 0, 2.0f, 21, 400, false, false},      // 21.33
      {9, 0, 0, 1.0f, 12, 400, false, false},      // 12
      {10, 700, 0, 0.5f, 7, 700, false, false},    // 6.67
      {8, 0, FontStyle::Bold, 1.0f, 11, 700, false, false},
      {8, 400, FontStyle::Italic | FontStyle::Underline, 1.0f, 11, 400, true, true},
      {1, 0, 0, 0.1f, 1, 400, false, false},       // never below one pixel
      {-5, 0, 0, 1.0f, 1, 400, false, false},
      {2000000000, 0, 0, 10.0f, 4096, 400, false, false},  // nor beyond 4096
  };
  for (const Case& c : cases) {
    // The angle of 450 must pass to the device font unchanged at every size and scale.
    TFontInfo info("Arial", c.size, c.weight, 450);
    info.Style = c.style;
    const gui::TFont font = info.ToFont(c.scale);
    EXPECT_EQ(font.Height, c.height) << c.size << " at " << c.scale;
    EXPECT_EQ(font.Weight, c.deviceWeight) << c.size;
    EXPECT_EQ(font.Italic, c.italic);
    EXPECT_EQ(font.Underline, c.underline);
    EXPECT_EQ(font.Angle, 450);
    EXPECT_EQ(font.Face, "Arial");
  }
}

TEST(FontInfo, RecordRoundTripInBothStreamFormats) {
  TFontInfo font("Times New Roman", 12, 700, 900);
  font.SetProperty(FontStyle::Italic, true);
  font.Marker = 3;
  // The record is written and read in the current format and in format 0.
  for (const std::uint8_t format : {pstream::kFormatVersion, std::uint8_t{0}}) {
    pstream::omemstream os(format);
    writeRef(os, font);
    pstream::imemstream is(os.bytes());
    TFontInfo back;
    readRef(is, back);
    EXPECT_TRUE(is.good()) << int(format);
    // Nothing may be left over, so the reader takes exactly the bytes the writer wrote.
    EXPECT_EQ(is.remaining(), 0u);
    EXPECT_EQ(back, font) << int(format);
  }
}

TEST(FontManager, SelectsAtTheScaleAndPutsThePreviousFontBack) {
  gui::TMetaFileDC dc;
  const gui::TFont before{"Courier", 20, 400, 0};
  dc.SelectObject(before);
  TFontInfo info("Arial", 8);
  {
    TFontManager manager(dc, info, 2.0f);
    info.Size = 9;  // read when the font is set, not when the manager is made
    manager.SetFont();
    // Size 9 (changed after construction) × 4/3 × scale 2 = 24, while the 8 the manager was made
    // with would give 21.
    EXPECT_EQ(dc.GetState().Font.Height, 24);
    EXPECT_EQ(dc.GetState().Font.Face, "Arial");
    manager.RestoreFont();
    EXPECT_EQ(dc.GetState().Font, before);
    manager.SetFont();
    manager.SetFont();  // twice: the first previous font is the one kept
  }
  // The manager's destructor restores the font kept by the first of the two SetFont calls.
  EXPECT_EQ(dc.GetState().Font, before);
}

}  // namespace
}  // namespace corvane::misc
