#include "frontend/apparatus/cycle_stack.h"

#include "frontend/apparatus/kind_support.h"
#include "frontend/apparatus/sink_source.h"
#include "platform/outside/nerida/result_codes.h"

namespace corvane::apparatus {

namespace code = nerida::code;
using namespace kinds;

void TCycleStack::init() {
  Name = "Stack";
  MakeSlots(NormalSlots, {"PIN", "TIN", "HIN", "DELM", "DELV", "DELVN", "PIPE"});
  MakeResults({code::kExergyLoss, code::kEnergyBalance, code::kExergyEfficiency1, code::kExergyEfficiency2}, {});
  SetInlets();
}

TRect TCycleStack::Region() const { return SymbolRegion(*this, {-20, -40, 30, 25}, true); }

void TCycleStack::Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) {
  const int width = static_cast<int>(scale);
  gui::TPen pen = SetUpPen(dc, width, 0);
  for (const TRect smoke : {TRect{9, -39, 29, -27}, TRect{-3, -34, 18, -24}, TRect{-8, -28, 9, -18}})
    dc.Ellipse(DeviceRect(*this, scale, origin, smoke, true));
  DeletePen(dc, pen);
  // The gaps in the smoke: filled without an outline.
  pen = SetUpPen(dc, 1, 5);
  dc.Rectangle(DeviceRect(*this, scale, origin, {12, -33, 18, -29}, true));
  dc.Rectangle(DeviceRect(*this, scale, origin, {0, -28, 7, -25}, true));
  DeletePen(dc, pen);
  pen = SetUpPen(dc, width, 0);
  dc.Polygon(Device(*this, scale, origin, {{10, -20}, {15, 20}, {-15, 20}, {-10, -20}}, true));
  DeletePen(dc, pen);
  if (ShowsNumbers(status, scale, false)) {
    dc.SetTextAlign(gui::TextAlign::Baseline | gui::TextAlign::Center);
    DrawNumber(dc, Device(*this, scale, origin, {0, 3}, false), scale);
  }
  DrawConnectionPointsIfShown(*this, dc, scale, origin, status);
}

void TCycleStack::UpdatePipeNumbers(int oldNumber, int newNumber) {
  if (TProperty* pipe = FindSlot(NormalSlots, "PIPE")) RenumberPipeSlot(*pipe, oldNumber, newNumber);
}

}  // namespace corvane::apparatus
