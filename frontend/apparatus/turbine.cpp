/*
 * Defines the large and small turbine apparatus. It sets up their value slots and result codes,
 * places their connection points, draws their symbols and renumbers bleed pipes. It also turns
 * calculation results into an expansion line. `init` fills the slot lists and then calls the
 * virtual `SetInlets`, `SetOutlets` and `SetShaftPoints`, so the connection layout is whichever
 * class's override applies. Both classes draw through the same local helper; only the outline they
 * pass differs. `TSmallTurbine::init` runs the turbine's `init`, then clears the three connection
 * lists and sets them again from its own layout.
 */
#include "frontend/apparatus/turbine.h"

#include <initializer_list>
#include <vector>

#include "frontend/apparatus/steam_side.h"
#include "platform/outside/nerida/result_codes.h"

namespace corvane::apparatus {

namespace code = nerida::code;

namespace {

// The symbol, its number and connection points.
void DrawTurbine(TTurbine& turbine, std::initializer_list<POINT> outline, gui::TDC& dc, float scale, POINT origin,
                 draw::TDrawingStatus* status) {
  // The pen width is the scale cut to an integer, so scale 1.5 gives width 1. The pen returned
  // here is handed back to `DeletePen` once the outline is drawn.
  const gui::TPen previous = turbine.SetUpPen(dc, static_cast<int>(scale), 0);
  // The outline comes from the caller in symbol units and is turned into device points by
  // `DevicePoints` with the same scale and origin.
  dc.Polygon(steam::DevicePoints(turbine, scale, origin, outline, true));
  draw::TMovableObject::DeletePen(dc, previous);
  if (steam::NumbersShown(scale, status)) {
    // The number is anchored at symbol point (0, 2), close to the centre, and `MakeDrawPoint`
    // converts that point in place to device units.
    POINT at{0, 2};
    turbine.MakeDrawPoint(scale, origin, at, false);
    dc.SetTextAlign(gui::TextAlign::Baseline | gui::TextAlign::Center);
    turbine.DrawNumber(dc, at, scale);
  }
  // Connection points are drawn last, so they sit over the outline.
  steam::DrawPointsIfShown(turbine, dc, scale, origin, status);
}

}  // namespace

void TTurbine::init() {
  Name = "Turbine";
  MakeSlots(NormalSlots, {"TUCODE", "GDCODE", "PIN", "TIN", "TOUT", "DELT", "ETHAI", "ETHAM", "DIAIN", "DIAOUT",
                          "SLENG", "DESMAS", "PINCND", "POUTDS", "POUTRT", "ETHAID"});
  // Ten bleed rows of pipe number, pressure, flow and specific volume,
  // without keywords: the document writes them as lists.
  MakeSlots(OffDesignSlots, {{"DESVOL", 8}, {"HOUTRT", 10}});
  // `MakeSlots` made only the two named slots; this resize adds 4 × 10 = 40 unnamed ones, giving
  // 42. That matches `BleedPipeSlot`: row 0's pipe number is slot 2 and row 9's is slot 38, each
  // followed by pressure, flow and specific volume.
  OffDesignSlots.resize(2 + 4 * kBleedRows);
  MakeResults({code::kExergyLoss, code::kEnergyBalance, code::kExergyEfficiency1, code::kExergyEfficiency2,
               code::kTurbinePower, code::kIsentropicEfficiency, code::kMechanicalEfficiency, code::kExhaustLoss},
              {code::kTurbinePower});
  // These calls are virtual, so when `TSmallTurbine::init` runs this `init`, they already set the
  // small layout.
  SetInlets();
  SetOutlets();
  SetShaftPoints();
}

// Both inlets sit on the narrow left edge at x = -40, one at the top and one at the bottom.
void TTurbine::SetInlets() { Inlets = {{-40, -20, 270, 11}, {-40, 20, 90, 11}}; }

void TTurbine::SetOutlets() {
  // The outlets come in two rows of nine, one along y > 0 and one mirrored at y < 0. They run from
  // x = -30 to 50, with |y| stepping from 22 to 30 along the slanted edge of the outline. The two
  // at x = 50 carry 12 in the last field instead of 11.
  Outlets = {{-30, 22, 270, 11}, {-20, 23, 270, 11}, {-10, 24, 270, 11}, {0, 25, 270, 11},   {10, 26, 270, 11},
             {20, 27, 270, 11},  {30, 28, 270, 11},  {40, 29, 270, 11},  {50, 30, 270, 12},  {50, -30, 90, 12},
             {40, -29, 90, 11},  {30, -28, 90, 11},  {20, -27, 90, 11},  {10, -26, 90, 11},  {0, -25, 90, 11},
             {-10, -24, 90, 11}, {-20, -23, 90, 11}, {-30, -22, 90, 11}};
}

// The shaft ends lie on the axis at the left and right edges, facing 0 and 180 degrees.
void TTurbine::SetShaftPoints() { ShaftPoints = {{-40, 0, 0, 0}, {50, 0, 180, 0}}; }

// These bounds reach 10 units beyond the outline on every side: x from -50 to 60 against -40 to
// 50, and y from ±40 against ±30.
TRect TTurbine::Region() const { return steam::RegionAround(*this, {-50, -40, 60, 40}, true); }

void TTurbine::Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) {
  // The outline is a trapezoid: 40 units high at the inlet side (x = -40) and 60 high at the
  // exhaust side (x = 50).
  DrawTurbine(*this, {{-40, -20}, {50, -30}, {50, 30}, {-40, 20}}, dc, scale, origin, status);
}

void TTurbine::UpdatePipeNumbers(int oldNumber, int newNumber) {
  // The loop stops after 10 rows or as soon as a row's pipe slot lies past the list. A list of 20
  // slots therefore covers rows 0 to 4 (slot 18), and row 5 (slot 22) ends it.
  for (std::size_t row = 0; row < kBleedRows && BleedPipeSlot(row) < OffDesignSlots.size(); ++row) {
    TProperty& slot = OffDesignSlots[BleedPipeSlot(row)];
    // Unset slots are never compared. Only pipe-number slots are looked at, never the pressure,
    // flow or volume slots of a row.
    if (!slot.IsInitValue() && slot.GetValue() == oldNumber) slot = static_cast<double>(newNumber);
  }
}

void TTurbine::AnalyseProcesses() {
  // Without calculation results no process is built.
  nerida::TCalculationResults* results = GetCalcResults();
  if (!results) return;
  // Outlets by ascending pressure; one of equal pressure goes after those
  // already listed, so the first visited of equal outlets is the exhaust.
  std::vector<nerida::TAResult*> outlets;
  nerida::TAResult* inlet = nullptr;
  // A pipe leaving this turbine counts as an outlet, and is tested first. A pipe entering it is
  // the inlet; if several enter, the last one listed is kept.
  for (nerida::TAResult* pipe : steam::Pipes(*results)) {
    if (steam::PipeInt(pipe, code::kFromApparatus) == GetNumber()) {
      const float p = steam::PipeValue(pipe, code::kPressure, 0);
      auto at = outlets.begin();
      while (at != outlets.end() && steam::PipeValue(*at, code::kPressure, 0) <= p) ++at;
      outlets.insert(at, pipe);
    } else if (steam::PipeInt(pipe, code::kToApparatus) == GetNumber()) {
      inlet = pipe;
    }
  }
  // The line needs an inlet and at least one outlet.
  if (!inlet || outlets.empty()) return;
  resultview::TProcessDescriptor& d = AddProcessDescriptor(0);
  SetFluid(&d, inlet);
  // `m` starts as the inlet's mass flow. It is the flow on the first segment and shrinks by each
  // bleed's flow.
  float m = steam::PipeValue(inlet, code::kMassFlow, 1);
  // Each segment gets `Interpolate` set to 0, so it is drawn straight. The lambda returns null
  // when no trajectory was added, and that null ends the walk.
  const auto straight = [&](resultview::TProcessNode* from, resultview::TProcessNode* to, float flow) {
    resultview::TProcessTrajectory* t = d.AddTrajectory(from, to, flow);
    if (t) t->Interpolate = 0;
    return t;
  };
  // The first segment runs from the inlet's state to an open end. The loop below, or the lines
  // after it, fill in that end node.
  resultview::TProcessTrajectory* line =
      straight(d.AddNode(steam::PipeValue(inlet, code::kPressure, 1), steam::PipeValue(inlet, code::kEnthalpy, 1)),
               nullptr, m);
  // The walk goes from the highest pressure (the last entry) down to index 1; index 0, the
  // exhaust, is handled after the loop. With a single outlet the loop never runs. Because `k`
  // stops at 1, the unsigned counter cannot wrap. For outlets at 0.1, 5 and 20, k = 2 visits 20, k
  // = 1 visits 5, and 0.1 ends the line.
  for (std::size_t k = outlets.size() - 1; k >= 1 && line; --k) {
    const float pk = steam::PipeValue(outlets[k], code::kPressure, 0);
    const float hk = steam::PipeValue(outlets[k], code::kEnthalpy, 0);
    const float mk = steam::PipeValue(outlets[k], code::kMassFlow, 0);
    // The current segment ends at the bleed's state. From that node, a branch carries the bleed's
    // flow to a new node in the same state.
    line->To->Pressure = pk;
    line->To->Enthalpy = hk;
    straight(line->To, d.AddNode(pk, hk), mk);
    // For example, an inlet flow of 100 with bleeds of 10 and 15 leaves 75 for the exhaust
    // segment.
    m -= mk;
    line = straight(line->To, nullptr, m);
  }
  if (!line) return;
  // The last open segment ends at the exhaust's pressure and enthalpy.
  line->To->Pressure = steam::PipeValue(outlets.front(), code::kPressure, 0);
  line->To->Enthalpy = steam::PipeValue(outlets.front(), code::kEnthalpy, 0);
}

// The small turbine keeps the turbine's slots and results and only swaps the connection layout.
void TSmallTurbine::init() {
  TTurbine::init();
  Inlets.clear();
  Outlets.clear();
  ShaftPoints.clear();
  SetInlets();
  SetOutlets();
  SetShaftPoints();
}

void TSmallTurbine::SetInlets() { Inlets = {{-20, -20, 270, 11}, {-20, 20, 90, 11}}; }

void TSmallTurbine::SetOutlets() {
  // Four outlets per side; the last one on each side, at x = 20, carries 12 like the large
  // turbine's exhaust outlets.
  Outlets = {{-10, 22, 270, 11}, {0, 25, 270, 11}, {10, 27, 270, 11}, {20, 30, 270, 12},
             {-10, -22, 90, 11}, {0, -25, 90, 11}, {10, -27, 90, 11}, {20, -30, 90, 12}};
}

void TSmallTurbine::SetShaftPoints() { ShaftPoints = {{-20, 0, 0, 0}, {20, 0, 180, 0}}; }

// As with the large turbine, the bounds are 10 units beyond the outline on every side.
TRect TSmallTurbine::Region() const { return steam::RegionAround(*this, {-30, -40, 30, 40}, true); }

void TSmallTurbine::Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) {
  // This outline has the same heights as the large one, 40 and 60, but spans only x = -20 to 20.
  DrawTurbine(*this, {{-20, -20}, {20, -30}, {20, 30}, {-20, 20}}, dc, scale, origin, status);
}

}  // namespace corvane::apparatus
