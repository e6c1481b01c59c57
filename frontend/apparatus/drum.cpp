#include "frontend/apparatus/drum.h"

#include <algorithm>

#include "frontend/apparatus/steam_side.h"
#include "platform/outside/nerida/result_codes.h"

namespace corvane::apparatus {

namespace code = nerida::code;

void TDrum::init() {
  Name = "Drum";
  MakeSlots(NormalSlots, {"PIN", "POUT", "DELE", "CRATIO"});
  MakeResults({code::kExergyLoss, code::kEnergyBalance, code::kExergyEfficiency1, code::kExergyEfficiency2,
               code::kOutletFlowRatio}, {code::kOutletFlowRatio});
  SetInlets();
  SetOutlets();
}

void TDrum::SetInlets() { Inlets = {{0, -10, 0, 12}, {0, -10, 180, 12}, {0, 10, 0, 11}, {0, 10, 180, 11}}; }

void TDrum::SetOutlets() { Outlets = {{0, -20, 90, 12}, {0, 20, 270, 11}}; }

bool TDrum::GetInlet(POINT point, TInOutlet& inlet, int connectionType) {
  if (!TApparatus::GetInlet(point, inlet, connectionType)) return false;
  if (connectionType == 1) inlet.Code = 12;
  return true;
}

TRect TDrum::Region() const { return steam::RegionAround(*this, {-30, -30, 30, 30}, false); }

void TDrum::Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) {
  const gui::TPen previous = SetUpPen(dc, static_cast<int>(scale), 0);
  const TRect box = steam::DeviceRect(*this, scale, origin, {-20, -20, 21, 21});
  dc.Ellipse(box);
  // The water below the line is filled; on a background of the pen's
  // colour it takes that colour, so the symbol stays visible when printed.
  const gui::COLORREF background = dc.GetState().BkColor;
  const gui::TBrush brush =
      dc.SelectObject(gui::TBrush::Solid(GetPenColor() == background ? background : gui::TColor::LtGray));
  const std::vector<POINT> ends = steam::DevicePoints(*this, scale, origin, {{-19, 5}, {20, 5}}, true);
  dc.Chord(box, ends[0], ends[1]);
  dc.SelectObject(brush);
  DeletePen(dc, previous);
  if (steam::NumbersShown(scale, status)) {
    POINT at{0, -15};
    MakeDrawPoint(scale, origin, at, false);
    dc.SetTextAlign(gui::TextAlign::Top | gui::TextAlign::Center);
    DrawNumber(dc, at, scale);
  }
  steam::DrawPointsIfShown(*this, dc, scale, origin, status);
}

void TDrum::AnalyseProcesses() {
  nerida::TCalculationResults* results = GetCalcResults();
  if (!results) return;
  std::vector<nerida::TAResult*> outlets, inlets;
  for (nerida::TAResult* pipe : steam::Pipes(*results)) {
    if (steam::PipeInt(pipe, code::kFromApparatus) == GetNumber())
      outlets.push_back(pipe);
    else if (steam::PipeInt(pipe, code::kToApparatus) == GetNumber())
      inlets.push_back(pipe);
  }
  if (outlets.empty()) return;
  resultview::TProcessDescriptor& d = AddProcessDescriptor(0);
  SetFluid(&d, outlets.front());
  if (inlets.size() != 2 || outlets.size() != 2) return;
  // The pressure away from the drum, where the parted streams are.
  const float p = steam::PipeValue(outlets.front(), code::kPressure, 1);
  const float hx = steam::PipeValue(outlets[0], code::kEnthalpy, 0);
  const float hy = steam::PipeValue(outlets[1], code::kEnthalpy, 0);
  resultview::TProcessNode* in[2] = {d.AddNode(p, steam::PipeValue(inlets[0], code::kEnthalpy, 1)),
                                     d.AddNode(p, steam::PipeValue(inlets[1], code::kEnthalpy, 1))};
  resultview::TProcessNode* high = d.AddNode(p, std::max(hx, hy));
  resultview::TProcessNode* low = d.AddNode(p, std::min(hx, hy));
  for (int i = 0; i < 2; ++i) {
    const float m = steam::PipeValue(inlets[static_cast<std::size_t>(i)], code::kMassFlow, 0);
    const float h = in[i]->Enthalpy;
    float toHigh = 0;
    if (h > high->Enthalpy)
      toHigh = m;
    else if (h >= low->Enthalpy)
      // Both outlet states equal: all of it goes to the high node.
      toHigh = high->Enthalpy > low->Enthalpy ? m * (h - low->Enthalpy) / (high->Enthalpy - low->Enthalpy) : m;
    d.AddTrajectory(in[i], low, m - toHigh);
    d.AddTrajectory(in[i], high, toHigh);
  }
}

}  // namespace corvane::apparatus
