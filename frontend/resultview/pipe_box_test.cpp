// The pipe result box on the recording context and its dialog
// "ShowPipeResultDlg" on real widgets, with pipe 1 of the small plant read
// from the engine's export file.

#include "frontend/resultview/pipe_box.h"

#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "platform/gui/interaction.h"
#include "platform/outside/nerida/results.h"
#include "platform/pstream/objects.h"
#include "frontend/resultview/module.h"
#include "frontend/resultview/test_support.h"

namespace corvane::resultview {
namespace {

using testing::Control;
using testing::TFakeSystem;

nerida::TAResult* Pipe(int number) { return testing::PlantResults().Get(nerida::lookup::kPipe, number); }

struct Fixture {
  TFakeSystem system;
  TPipeLegend* legend = new TPipeLegend(&system, {0, 0}, 8, 1);
  TShowPipeResult* box;

  explicit Fixture(EInOut end = PipeInlet, int pipe = 1) : box(new TShowPipeResult(&system, pipe, end, legend, 4)) {
    legend->InitDefaultResults();
    box->Show();
    box->SetRefPoint({500, 300});
  }

  std::array<QString, 4> Texts(float zoom = 1.0f) {
    TCanvasStatus status;
    testing::Recorded(*box, status, zoom);
    std::array<QString, 4> texts;
    for (int i = 0; i < 4; ++i) texts[i] = box->Value(i).GetText();
    return texts;
  }

  bool Run(const std::function<void(QDialog&)>& work) {
    gui::SetModalHook([&](QDialog& dialog) { work(dialog); });
    const bool ok = box->Activate(nullptr, {0, 0}, nullptr);
    gui::SetModalHook({});
    return ok;
  }
};

// Pipe 1 of the export file: flow 10 kg/s; at its start 100 bar, 535 °C,
// 3432.5 kJ/kg; at its end 98 bar, 530 °C, 3425 kJ/kg. The legend's
// defaults are p, t, h (upper left, upper right, lower left) and m.
TEST(PipeBox, QuadrantTextsFollowEntriesLegendAndResult) {
  struct Case {
    const char* what;
    EInOut end;
    bool linked;
    std::array<int, 4> entries;
    std::array<QString, 4> texts;
  };
  const Case cases[] = {
      {"defaults at the inlet", PipeInlet, true, {-1, -1, -1, -1}, {"100", "535", "3432.5", "10"}},
      {"defaults at the outlet", PipeOutlet, true, {-1, -1, -1, -1}, {"98", "530", "3425", "10"}},
      {"before a calculation", PipeInlet, false, {-1, -1, -1, -1}, {"(p|)", "(t|)", "(h|)", "(m|)"}},
      {"the default code stored", PipeInlet, true, {303, -1, -1, 300}, {"100", "535", "3432.5", "10"}},
      {"codes off their default place", PipeInlet, true, {304, 303, -1, -1}, {"535(t|)", "100(p|)", "3432.5", "10"}},
      {"None is empty", PipeInlet, true, {-2, -1, -2, -1}, {"", "535", "", "10"}},
  };
  for (const Case& c : cases) {
    Fixture f(c.end);
    for (int i = 0; i < 4; ++i) f.box->SetShown(i, c.entries[i]);
    if (c.linked) f.box->SetResult(Pipe(1));
    EXPECT_EQ(f.Texts(), c.texts) << c.what;
  }
}

TEST(PipeBox, NoneKeepsTheHeightOfTheBox) {
  // Every quadrant "None": nothing is written, yet the texts were measured,
  // so the cross is as high as with values.
  Fixture none, values;
  none.box->SetResult(Pipe(1));
  values.box->SetResult(Pipe(1));
  for (int i = 0; i < 4; ++i) none.box->SetShown(i, kNoValue);
  EXPECT_EQ(none.Texts(), (std::array<QString, 4>{"", "", "", ""}));
  values.Texts();
  EXPECT_GT(values.box->GetExtentY(), 2);
  EXPECT_EQ(none.box->GetExtentY(), values.box->GetExtentY());
}

TEST(PipeBox, CrossAndColumnsOfTheLayout) {
  // Four short values ("10", the flow) are narrower than 20 units: the arms
  // are 20 units long each way, the columns 10 device units off the middle.
  for (const float zoom : {1.0f, 2.0f}) {
    Fixture f;
    f.box->SetResult(Pipe(1));
    for (int i = 0; i < 4; ++i) f.box->SetShown(i, 300);
    f.legend->SetDefault(0, 300);
    f.legend->SetDefault(1, 300);
    f.legend->SetDefault(2, 300);
    TCanvasStatus status;
    const QStringList picture = testing::Recorded(*f.box, status, zoom);
    EXPECT_EQ(f.box->GetExtentX(), 20) << zoom;
    const int cx = static_cast<int>(500 * zoom), cy = static_cast<int>(300 * zoom);
    const int arm = static_cast<int>(20 * zoom);
    const QStringList lines = testing::Matching(picture, "Polyline");
    ASSERT_GE(lines.size(), 2) << zoom;
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Polyline (%1,%2) (%3,%2)").arg(cx - arm).arg(cy).arg(cx + arm)))
        << lines[0].toStdString();
    // Left column centred 10 device units left of the middle.
    const draw::TComplexCirraText& left = f.box->Value(0);
    const TRect region = left.Region();
    EXPECT_NEAR((region.left + region.right) / 2, 490, 1) << zoom;
    EXPECT_LE(region.bottom, 300) << "the upper row ends at the line";
    EXPECT_GE(f.box->Value(2).Region().top, 300) << "the lower row starts below it";
  }
}

TEST(PipeBox, ColumnsStandClearOfTheVerticalArmAndWithinTheHorizontalOne) {
  // Pipe 1's values at its start, the widest 3432.5, on the screen and at
  // the scales a printed page takes: the values either side of the arm
  // never meet it, and the arm reaches past each of them.
  for (const float zoom : {1.0f, 2.0f, 6.25f}) {
    Fixture f;
    f.box->SetResult(Pipe(1));
    f.Texts(zoom);
    for (int i = 0; i < 4; ++i) {
      const TRect r = f.box->Value(i).Region();
      const int arm = f.box->GetExtentX();
      if (i % 2 == 0) {
        EXPECT_LE(r.right, 500 - 3) << "quadrant " << i << " at zoom " << zoom;
        EXPECT_GE(r.left, 500 - arm) << "quadrant " << i << " at zoom " << zoom;
      } else {
        EXPECT_GE(r.left, 500 + 3) << "quadrant " << i << " at zoom " << zoom;
        EXPECT_LE(r.right, 500 + arm) << "quadrant " << i << " at zoom " << zoom;
      }
    }
  }
}

// The four corners of a text's painted rectangle and whether a segment
// passes through its inside (sampled every tenth of a pixel).
bool Crosses(const TRect& text, QPointF a, QPointF b) {
  const QRectF inside(QPointF(text.left + 0.5, text.top + 0.5), QPointF(text.right - 0.5, text.bottom - 0.5));
  const int steps = static_cast<int>(10 * std::hypot(b.x() - a.x(), b.y() - a.y())) + 1;
  for (int i = 0; i <= steps; ++i)
    if (inside.contains(a + (b - a) * (static_cast<double>(i) / steps))) return true;
  return false;
}

// The pipe end above, below or beside the cross, steep or flat, and where
// a new box leaves it (40 units left of and below the box's middle), with
// a wide value in the lower left quadrant: the connector runs to the
// cross's edge and stops there, never across a value ("2|10.188"),
// whichever arm end it aims at.
TEST(PipeBox, TheConnectorStopsAtTheCrossAndCrossesNoValue) {
  struct Case {
    const char* where;
    POINT pipeEnd;
  };
  const Case cases[] = {{"steep upper left", {480, 200}},  {"steep lower left", {470, 420}},
                        {"flat upper left", {380, 285}},   {"steep upper right", {530, 180}},
                        {"flat lower right", {640, 320}},  {"far left on the arm", {300, 300}},
                        {"steep lower right", {515, 430}}, {"a new box's pipe end", {460, 340}}};
  const QRegularExpression polyline(QStringLiteral("^Polyline \\((-?\\d+),(-?\\d+)\\) \\((-?\\d+),(-?\\d+)\\)"));
  for (const float zoom : {0.75f, 1.0f, 1.25f, 2.0f}) {
    for (const Case& c : cases) {
      Fixture f;
      f.box->SetResult(Pipe(1));
      f.box->SetShown(2, 306);
      f.box->Connection().SetRefPoint(c.pipeEnd);
      TCanvasStatus status;
      const QStringList lines = testing::Matching(testing::Recorded(*f.box, status, zoom), "Polyline");
      ASSERT_EQ(lines.size(), 3) << c.where;
      const QRegularExpressionMatch m = polyline.match(lines[2]);
      ASSERT_TRUE(m.hasMatch()) << lines[2].toStdString();
      const QPointF from(m.captured(1).toInt(), m.captured(2).toInt()), to(m.captured(3).toInt(), m.captured(4).toInt());
      EXPECT_EQ(from, QPointF(gui::RoundHalfAway(c.pipeEnd.x * zoom), gui::RoundHalfAway(c.pipeEnd.y * zoom)))
          << c.where;
      for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(Crosses(f.box->Value(i).GetTextRect(), from, to))
            << c.where << " crosses quadrant " << i << " at zoom " << zoom << ": " << lines[2].toStdString();
      // It ends on the edge of the arms' reach, a unit either way (the
      // values' rounding may reach a little beyond the arms).
      const double ex = f.box->GetExtentX() * zoom, ey = f.box->GetExtentY() * zoom;
      const double cx = 500 * zoom, cy = 300 * zoom;
      const double unit = std::max(1.0, static_cast<double>(zoom)) + 0.5;
      const bool onSide = std::abs(std::abs(to.x() - cx) - ex) <= unit && std::abs(to.y() - cy) <= ey + unit;
      const bool onTopOrBottom = std::abs(std::abs(to.y() - cy) - ey) <= unit && std::abs(to.x() - cx) <= ex + unit;
      EXPECT_TRUE(onSide || onTopOrBottom) << c.where << " at zoom " << zoom << ": " << lines[2].toStdString();
    }
  }
}

TEST(PipeBox, NumberKindAndStream) {
  TFakeSystem system;
  TPipeLegend legend(&system, {0, 0}, 8, 1);
  TShowPipeResult box(&system, 3, PipeOutlet, &legend, 4);
  EXPECT_EQ(box.GetNumber(), 7);
  EXPECT_EQ(box.ObjectKind(), 4);
  EXPECT_FALSE(box.IsVisible());
  EXPECT_EQ(box.ShownResults(), (std::vector<int>{-1, -1, -1, -1}));
  box.SetShown(1, 309);
  box.SetShown(3, -2);
  box.SetRefPoint({40, -60});
  box.Show();

  pstream::omemstream os;
  pstream::writePtr(os, static_cast<pstream::TStreamableBase*>(&box));
  pstream::imemstream is(os.bytes());
  pstream::TStreamableBase* read = nullptr;
  pstream::readOwnedPtr(is, read);
  auto* copy = dynamic_cast<TShowPipeResult*>(read);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetNumber(), 7);
  EXPECT_EQ(copy->GetPipeEnd(), PipeOutlet);
  EXPECT_TRUE(copy->IsVisible());
  EXPECT_EQ(copy->GetRefPoint(), (POINT{40, -60}));
  EXPECT_EQ(copy->ShownResults(), (std::vector<int>{-1, 309, -1, -2}));
  delete copy;
}

TEST(PipeBox, AStoredEndOtherThanInletOrOutletReadsAsTheInlet) {
  // The pipe end follows the four shown codes (-1 each); lookups take it as
  // an index.
  struct Case {
    std::uint8_t stored;
    EInOut read;
  };
  for (const Case c : {Case{0, PipeInlet}, Case{1, PipeOutlet}, Case{2, PipeInlet}, Case{255, PipeInlet}}) {
    TFakeSystem system;
    TShowPipeResult box(&system, 3, PipeOutlet, nullptr, 4);
    pstream::omemstream os;
    pstream::writePtr(os, static_cast<pstream::TStreamableBase*>(&box));
    std::vector<std::uint8_t> bytes = os.bytes();
    const std::array<std::uint8_t, 20> fields{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                              0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1,    0,    0,    0};
    const auto at = std::search(bytes.begin(), bytes.end(), fields.begin(), fields.end());
    ASSERT_NE(at, bytes.end());
    *(at + 16) = c.stored;
    pstream::imemstream is(bytes);
    pstream::TStreamableBase* read = nullptr;
    pstream::readOwnedPtr(is, read);
    auto* copy = dynamic_cast<TShowPipeResult*>(read);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetPipeEnd(), c.read) << int(c.stored);
    delete copy;
  }
}

// Combo box texts: 0 "According to legend", 1 "None", then 300 to 313.
TEST(PipeBoxDialog, CaptionNamesThePipeAndItsEnd) {
  struct Case {
    EInOut end;
    const char* caption;
  };
  for (const Case c : {Case{PipeOutlet, "Outlet of pipe 3"}, Case{PipeInlet, "Inlet of pipe 3"}}) {
    Fixture f(c.end, 3);
    EXPECT_EQ(f.box->GetNumber(), c.end == PipeOutlet ? 7 : 6);
    QString caption;
    QStringList items;
    f.Run([&](QDialog& dialog) {
      caption = dialog.windowTitle();
      auto* combo = Control<QComboBox>(dialog, LegendIds::UpperLeft);
      for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
      dialog.reject();
    });
    EXPECT_EQ(caption, c.caption);
    ASSERT_EQ(items.size(), 16);
    EXPECT_EQ(items[0], "According to legend");
    EXPECT_EQ(items[1], "None");
    EXPECT_EQ(items[2], "Mass flow");
    EXPECT_EQ(items[5], "Pressure");
  }
}

TEST(PipeBoxDialog, ChoicesAreStoredOnOkOnly) {
  struct Case {
    const char* what;
    std::array<int, 4> before;
    std::array<int, 4> chosen;  // combo indexes; -1 leaves the combo alone
    bool ok;
    bool pressDefault;
    std::array<int, 4> after;
    bool changed;
  };
  const Case cases[] = {
      {"the stored code again", {303, -1, -1, -1}, {5, 0, 0, 0}, true, false, {303, -1, -1, -1}, false},
      {"another code", {-1, -1, -1, -1}, {6, -1, -1, -1}, true, false, {304, -1, -1, -1}, true},
      {"None", {-1, -1, -1, -1}, {-1, -1, 1, -1}, true, false, {-1, -1, -2, -1}, true},
      {"Cancel", {-1, -1, -1, -1}, {6, 1, 1, 1}, false, false, {-1, -1, -1, -1}, false},
      {"Default", {303, 304, -2, 300}, {-1, -1, -1, -1}, true, true, {-1, -1, -1, -1}, true},
  };
  for (const Case& c : cases) {
    Fixture f;
    for (int i = 0; i < 4; ++i) f.box->SetShown(i, c.before[i]);
    f.legend->Changed = false;
    f.system.SetClean();
    const bool ok = f.Run([&](QDialog& dialog) {
      const int ids[] = {LegendIds::UpperLeft, LegendIds::UpperRight, LegendIds::LowerLeft, LegendIds::LowerRight};
      if (c.pressDefault) QTest::mouseClick(Control<QPushButton>(dialog, kadro::IdDefault), Qt::LeftButton);
      for (int i = 0; i < 4; ++i)
        if (c.chosen[i] >= 0) Control<QComboBox>(dialog, ids[i])->setCurrentIndex(c.chosen[i]);
      QTest::mouseClick(Control<QPushButton>(dialog, c.ok ? gui::IdOk : gui::IdCancel), Qt::LeftButton);
    });
    EXPECT_EQ(ok, c.ok) << c.what;
    EXPECT_EQ(f.box->ShownResults(), std::vector<int>(c.after.begin(), c.after.end())) << c.what;
    EXPECT_EQ(f.legend->Changed, c.changed) << c.what;
    EXPECT_EQ(f.system.IsDirty(), c.ok) << c.what;
  }
}

TEST(PipeBoxDialog, OkMovesTheRegisteredCodesOfAVisibleBox) {
  Fixture f;
  f.box->SetShown(0, 309);
  f.box->Hide();
  f.box->Show();
  mensa::TSymbol* symbol = nullptr;
  ASSERT_TRUE(f.legend->Symbols().SymbolOf(309, symbol));
  const int uses = symbol->useCount;
  f.Run([&](QDialog& dialog) {
    Control<QComboBox>(dialog, LegendIds::UpperLeft)->setCurrentIndex(0);
    QTest::mouseClick(Control<QPushButton>(dialog, gui::IdOk), Qt::LeftButton);
  });
  EXPECT_EQ(symbol->useCount, uses - 1);
}

}  // namespace
}  // namespace corvane::resultview
