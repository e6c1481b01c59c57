#include "frontend/apparatus/junction.h"

#include "frontend/apparatus/kind_support.h"
#include "frontend/apparatus/splitter.h"
#include "platform/outside/nerida/result_codes.h"

namespace corvane::apparatus {

namespace code = nerida::code;
using namespace kinds;

void TJunction::init() {
  Name = "Node";
  MakeSlots(NormalSlots, {{"EEQCOD", 0}, "DELP", {"RMASS1", 0}, {"RMASS2", 0}, {"RMASS3", 0}, {"RMASS4", 0},
                          {"RMASS5", 0}, {"RMASS6", 0}, "DELE"});
  MakeResults({code::kExergyLoss, code::kEnergyBalance, code::kExergyEfficiency1, code::kExergyEfficiency2,
               code::kPressureDifference}, {});
  SetInlets();
  SetOutlets();
}

void TJunction::SetInlets() {
  Inlets = {{10, 0, 180, 11}, {7, -7, 180, 11}, {0, -10, 270, 11}, {-7, -7, 0, 11},
            {-10, 0, 0, 11},  {-7, 7, 0, 11},   {0, 10, 90, 11},   {7, 7, 180, 11}};
}

void TJunction::SetOutlets() {
  Outlets = {{10, 0, 0, 11},    {7, -7, 0, 11},  {0, -10, 90, 11}, {-7, -7, 180, 11},
             {-10, 0, 180, 11}, {-7, 7, 180, 11}, {0, 10, 270, 11}, {7, 7, 0, 11}};
}

TRect TJunction::Region() const { return SymbolRegion(*this, {-20, -20, 20, 20}, false); }

void TJunction::Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) {
  const int width = static_cast<int>(scale);
  const gui::TPen pen = SetUpPen(dc, width, 0);
  dc.Ellipse(DeviceRect(*this, scale, origin, {-10, -10, 10, 10}, false));
  DeletePen(dc, pen);
  if (ShowsNumbers(status, scale, true)) {
    dc.SetTextAlign(gui::TextAlign::Top | gui::TextAlign::Center);
    DrawNumber(dc, Device(*this, scale, origin, {0, -7}, false), scale);
  }
  DrawConnectionPointsIfShown(*this, dc, scale, origin, status);
}

void TJunction::AnalyseProcesses() { AnalyseSplitter(*this, TPipeSides::Both); }

}  // namespace corvane::apparatus
