// Where a box goes beside its item: the places worked out by hand from the
// rule (nearest clear place, keeping a margin of 4 on a grid of 5 round
// the item's middle; of places as near, the middle nearest the item's,
// then the upper, then the left one).
#include "frontend/canvas/box_places.h"

#include <gtest/gtest.h>

namespace corvane::canvas {
namespace {

using draw::POINT;
using draw::TRect;

// A symbol of 80 by 80 round the origin and a box 60 wide and 20 high.
constexpr TRect Symbol{-40, -40, 40, 40};
constexpr TRect Wide{-1000, -1000, 1000, 1000};

TEST(BoxPlaces, ABoxGoesToTheNearestClearSideOfItsSymbol) {
  struct Case {
    const char* what;
    TSheet sheet;
    POINT place;
  };
  const Case cases[] = {
      // Above is as near as right, with the middles nearer.
      {"alone", {{Symbol}, {}, Wide}, {0, -55}},
      {"another box above", {{Symbol, {-50, -120, 50, -45}}, {}, Wide}, {0, 55}},
      // A pipe runs up and down through the symbol: the box keeps above,
      // beside the pipe, left before right.
      {"a pipe through above and below", {{Symbol}, {{{0, -200}, {0, 200}}}, Wide}, {-35, -55}},
      {"the view ends above and below", {{Symbol}, {}, {-200, -60, 300, 60}}, {-75, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const POINT at = PlaceBeside(c.sheet, Symbol, 30, 10);
    EXPECT_EQ(at.x, c.place.x);
    EXPECT_EQ(at.y, c.place.y);
    EXPECT_TRUE(IsClear(c.sheet, {at.x - 30, at.y - 10, at.x + 30, at.y + 10}));
  }
}

// A pipe leaves a symbol at the middle of its left side: the cross at the
// pipe end stays off the symbol and off the pipe, above the pipe and just
// left of the symbol.
TEST(BoxPlaces, APipeEndsBoxKeepsOffThePipeAndTheSymbol) {
  const TSheet sheet{{{100, -40, 180, 40}}, {{{100, 0}, {0, 0}}}, Wide};
  const POINT at = PlaceBeside(sheet, {100, 0, 100, 0}, 25, 12);
  EXPECT_EQ(at.x, 70);
  EXPECT_EQ(at.y, -20);
}

// With nothing clear within reach the box still gets the place with the
// fewest things in its way.
TEST(BoxPlaces, WithoutAClearPlaceTheLeastCrowdedOneIsTaken) {
  // Everything round the symbol is taken, twice over but on the right.
  const TSheet sheet{{Symbol, {-400, -400, 400, 400}, {-400, -400, 60, 400}}, {}, Wide};
  const POINT at = PlaceBeside(sheet, Symbol, 30, 10);
  EXPECT_FALSE(IsClear(sheet, {at.x - 30, at.y - 10, at.x + 30, at.y + 10}));
  EXPECT_EQ(at.x, 95);
  EXPECT_EQ(at.y, 0);
}

}  // namespace
}  // namespace corvane::canvas
