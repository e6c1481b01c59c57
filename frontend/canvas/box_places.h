// Where the scheme puts a result box it shows: beside the item the box
// describes, clear of what the sheet draws there already (symbols, pipe
// labels, texts, other boxes and the legend), crossed by no pipe and
// inside the part of the sheet in view; and where the legend goes when
// its place is not clear. Plain geometry in diagram units,
// apart from the window that gathers what is on the sheet.
#pragma once

#include <vector>

#include "platform/outside/draw/movable_object.h"

namespace corvane::canvas {

struct TLeg {
  draw::POINT From, To;
};

// What a new box must keep clear of.
struct TSheet {
  std::vector<draw::TRect> Taken;
  std::vector<TLeg> Legs;
  draw::TRect InView{0, 0, 0, 0};
};

// Room left between a placed box and its neighbours.
inline constexpr int BoxMargin = 4;
// How far from the item's middle the box may stand: an engineer follows a
// connector of three symbols' length at a glance.
inline constexpr int BoxReach = 170;

// Whether the frame keeps the margin from everything taken, no leg runs
// through it and it lies in view.
bool IsClear(const TSheet& sheet, const draw::TRect& frame);

// The middle for a box that covers its middle ± (halfWidth, halfHeight)
// next to the item (a symbol's rectangle, or a pipe end as an empty
// rectangle at the point): the nearest clear place within reach; where
// none is clear, the one with the fewest things in its way. Of places as
// near, the one whose middle is nearest the item's, then the upper, then
// the left one.
draw::POINT PlaceBeside(const TSheet& sheet, const draw::TRect& item, int halfWidth, int halfHeight);

// The middle for a legend of half sizes (halfWidth, halfHeight): the
// clear place in view nearest the wanted middle; where none is clear, the
// one with the fewest things in its way.
draw::POINT PlaceInView(const TSheet& sheet, draw::POINT wanted, int halfWidth, int halfHeight);

}  // namespace corvane::canvas
