// What the water- and steam-side kinds share: reading the pipe results of
// a calculation, writing the results an apparatus computes itself, the
// merge of several inlets into one state at the outlet pressure, the
// two-sided process of the condensing heaters, and the closing part of
// every symbol (number and connection points).
#pragma once

#include <initializer_list>
#include <vector>

#include "frontend/apparatus/apparatus.h"
#include "platform/outside/nerida/calculation_results.h"

namespace corvane::apparatus::steam {

// End 0 is a pipe's entrance, end 1 its exit.
float PipeValue(nerida::TAResult* pipe, int code, int end);
// An integer of the pipe (numbers of the pipe and its apparatus); 0 when
// absent.
int PipeInt(nerida::TAResult* pipe, int code);
// The pipes in the order of the results.
std::vector<nerida::TAResult*> Pipes(nerida::TCalculationResults& results);
// The apparatus's own value of the code is replaced; nothing when the
// results hold no such value.
void SetOwnResult(nerida::TCalculationResults& results, int number, int code, float value);

// Joins the inlets into the descriptor's state at pressure ps and outlet
// enthalpy ho: each inlet is throttled to ps, then the states at ps are
// chained from the highest enthalpy down through the saturation states,
// each link carrying what has come down so far. Answers the lowest inlet
// pressure (1000 when there is none).
float IsobaricMerge(TApparatus& apparatus, resultview::TProcessDescriptor& descriptor, float ps, float ho,
                    const std::vector<nerida::TAResult*>& inlets);

// The primary side (the result kPrimaryPipes names its pipes) and the
// condensing secondary side of a condenser or a flash heater, with the
// results kPressureDrop1 to kTemperatureChange2.
void AnalyseTwoSides(TApparatus& apparatus);

// The last inlet and the last outlet of the apparatus among the pipes (an
// inlet ends at it, an outlet starts there); none when there is none.
void LastInletAndOutlet(const TApparatus& apparatus, nerida::TAResult*& inlet, nerida::TAResult*& outlet);

// A region of the symbol, turned with the apparatus when asked, around its
// reference point.
TRect RegionAround(const TApparatus& apparatus, TRect rect, bool turned);
// Symbol points as device points.
std::vector<POINT> DevicePoints(const TApparatus& apparatus, float scale, POINT origin,
                                std::initializer_list<POINT> points, bool turned);
// A symbol rectangle, never turned, as a device rectangle.
TRect DeviceRect(const TApparatus& apparatus, float scale, POINT origin, TRect rect);

// Whether numbers are drawn: above scale 0.4 on a canvas that shows them.
bool NumbersShown(float scale, draw::TDrawingStatus* status);
// The connection points when the canvas shows them, with a pen of the
// scale's width.
void DrawPointsIfShown(TApparatus& apparatus, gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status);

}  // namespace corvane::apparatus::steam
