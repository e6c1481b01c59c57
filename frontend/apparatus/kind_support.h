// What the flow apparatus share beyond the base: the canvas flags their
// symbols obey, their regions, and reading the pipe results of a
// calculation and writing the values a kind computes into its own result.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "frontend/apparatus/apparatus.h"

namespace corvane::nerida {
class TAResult;
class TCalculationResults;
}  // namespace corvane::nerida

namespace corvane::apparatus::kinds {

// Numbers are drawn above scale 0.4 when the canvas shows them; most kinds
// also give way to the canvas's switch that hides all numbers.
bool ShowsNumbers(const draw::TDrawingStatus* status, float scale, bool obeySuppression);
bool ShowsConnectionPoints(const draw::TDrawingStatus* status);
// The connection points with a pen of the outline's width, when the canvas
// shows them.
void DrawConnectionPointsIfShown(TApparatus& apparatus, gui::TDC& dc, float scale, POINT origin,
                                 const draw::TDrawingStatus* status);
// Whether the canvas hides the apparatus numbers altogether.
bool SuppressesNumbers(const draw::TDrawingStatus* status);

// A symbol rectangle (relative to the reference point) in diagram
// coordinates, turned with the apparatus when asked.
TRect SymbolRegion(const TApparatus& apparatus, TRect local, bool turned);
// The hit test of an apparatus: while the canvas selects, the region
// shrunk by the margin (an apparatus is picked near its middle); else the
// whole region with its right and bottom edges. A click aimed at a
// connection point is snapped to the grid first, and the points 15 units
// out on a symbol 20 units wide snap onto the region's edge: without the
// right and bottom edges a pipe could never end at such a point by mouse.
bool RegionHit(const TRect& region, POINT point, const draw::TDrawingStatus* status, int margin);
// The kinds that are picked only near their middle: a margin of 5.
bool InnerHit(const TRect& region, POINT point, const draw::TDrawingStatus* status);

// A symbol point as a device point.
POINT Device(const TApparatus& apparatus, float scale, POINT origin, POINT point, bool turned);
std::vector<POINT> Device(const TApparatus& apparatus, float scale, POINT origin, std::initializer_list<POINT> points,
                          bool turned);
// A symbol rectangle as a device rectangle with its corners in order.
TRect DeviceRect(const TApparatus& apparatus, float scale, POINT origin, TRect rect, bool turned);

// The pipes of the results in their order.
std::vector<nerida::TAResult*> Pipes(nerida::TCalculationResults& results);
// A float or integer value of a pipe at an end (0 entrance, 1 exit); 0
// when the pipe lacks it.
float Value(const nerida::TAResult* pipe, int code, int end);
int Integer(const nerida::TAResult* pipe, int code, int end);
// The lower heating value (kJ/kg) of the gas mixture the pipe carries, as
// the run worked it out from the species data; not given for every other
// fluid and where the results hold no composition for it.
double GasLowerHeatingValue(nerida::TCalculationResults& results, const nerida::TAResult* pipe);
// The mole fraction of water in a composition's record; 0 when it lists none.
float WaterFraction(const nerida::TAResult& composition);
// Whether the pipe leaves (its entrance apparatus is `number`) or enters
// the apparatus.
bool Leaves(const nerida::TAResult* pipe, int number);
bool Enters(const nerida::TAResult* pipe, int number);
// The last pipe of the results that enters the apparatus and the last
// that leaves it (the kinds with one inlet and one outlet); none where
// the results hold no such pipe.
struct TInletOutlet {
  nerida::TAResult* In = nullptr;
  nerida::TAResult* Out = nullptr;
};
TInletOutlet InletAndOutlet(nerida::TCalculationResults& results, int number);
// Writes a computed value into the float entry of the code in the
// apparatus's own result; nothing when the result has no such entry.
void SetResult(nerida::TAResult* own, int code, double value);
// The model name of a descriptor's fluid; empty when none is set.
std::string FluidModel(resultview::TProcessDescriptor& descriptor);

}  // namespace corvane::apparatus::kinds
