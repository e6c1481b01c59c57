// The symbols of the water- and steam-side kinds as recorded figures: a
// few checked by hand here, every kind at two angles and two scales against
// kept lists (CORVANE_WRITE_GOLDEN=1 writes them anew; read the change
// before keeping it).
#include <gtest/gtest.h>

#include <QFile>

#include <cstdlib>

#include "frontend/apparatus/test_support.h"
#include "platform/gui/picture.h"
#include "frontend/resultview/canvas_status.h"

namespace corvane::apparatus {
namespace {

using namespace testing;

QString Picture(int type, int angle, float scale, bool numbers, bool points) {
  TFakeEnergySystem system;
  TApparatus* a = system.Place(type, {100, 200}, true);
  a->SetAngle(angle);
  resultview::TCanvasStatus status;
  status.NumbersShown = numbers;
  status.ConnectionPointsShown = points;
  gui::TMetaFileDC dc;
  a->Draw(dc, scale, {0, 0}, &status);
  return dc.Close().Describe().join('\n');
}

TEST(SteamSideSymbols, BoilerByHand) {
  // At 90 degrees a symbol point (x, y) lies at (y, -x) from the reference
  // point (100, 200); the rectangle is never turned. Scale 0.5: outline pen
  // 0, coil pen truncate(1.5) = 1.
  EXPECT_EQ(Picture(1, 90, 0.5f, true, false),
            "Rectangle (40,90,60,110); pen 0 0 #000000; brush solid #ffffff\n"
            "Polyline (20,100) (25,100) (30,108) (30,93) (35,100) (40,100); pen 0 1 #000000\n"
            "Text \"1\" at (51,100) center|baseline; font Arial 5 700 angle 0; colour #000000 transparent");
}

TEST(SteamSideSymbols, NumberAndConnectionPointsOnlyWhenShown) {
  struct Case {
    float scale;
    bool numbers, points;
    bool number, point;
  };
  const Case cases[] = {
      {1.0f, true, false, true, false},  {1.0f, false, true, false, true}, {0.4f, true, false, false, false},
      {0.41f, true, false, true, false}, {0.5f, false, false, false, false},
  };
  for (int type : {1, 5, 6, 8, 15, 4, 3, 2}) {
    for (const Case& c : cases) {
      const QString picture = Picture(type, 0, c.scale, c.numbers, c.points);
      EXPECT_EQ(picture.contains("Text \"1\""), c.number) << type << " at " << c.scale;
      EXPECT_EQ(picture.contains("brush solid #00ff00"), c.point) << type << " at " << c.scale;
    }
  }
  // The flash heater's letter follows the scale alone.
  EXPECT_TRUE(Picture(6, 0, 0.5f, false, false).contains("Text \"F\""));
  EXPECT_FALSE(Picture(6, 0, 0.4f, true, false).contains("Text \"F\""));
}

TEST(SteamSideSymbols, CondenserMirrorsItsCoil) {
  // At 90 the coil (20, -10) ... (20, 10) is mirrored to x = -20, both
  // rectangles stay; scale 1, reference point (100, 200).
  const QString picture = Picture(5, 90, 1.0f, false, false);
  EXPECT_TRUE(picture.contains("Rectangle (85,218,116,241)")) << qPrintable(picture);
  EXPECT_TRUE(picture.contains("Polyline (80,190) (110,190) (90,200) (110,210) (80,210)")) << qPrintable(picture);
}

TEST(SteamSideSymbols, EveryKindAsKept) {
  const bool write = std::getenv("CORVANE_WRITE_GOLDEN") != nullptr;
  for (const char* name : {"TBoiler", "TCondensor", "TFlashedHeater", "TDeaerator", "TDrum", "TTurbine", "TSmallTurbine",
                           "TReheater"}) {
    static const std::map<std::string, int> types{{"TBoiler", 1},  {"TCondensor", 5}, {"TFlashedHeater", 6},
                                                  {"TDeaerator", 8}, {"TDrum", 15},     {"TTurbine", 4},
                                                  {"TSmallTurbine", 3}, {"TReheater", 2}};
    QString all;
    for (int angle : {0, 90})
      for (float scale : {1.0f, 0.5f})
        all += QStringLiteral("--- angle %1 scale %2\n").arg(angle).arg(scale) +
               Picture(types.at(name), angle, scale, true, true) + '\n';
    QFile file(QStringLiteral(SYMBOL_FIXTURES "/%1.txt").arg(name));
    if (write) {
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(all.toUtf8());
      continue;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    EXPECT_EQ(QString::fromUtf8(file.readAll()), all) << name;
  }
}

}  // namespace
}  // namespace corvane::apparatus
