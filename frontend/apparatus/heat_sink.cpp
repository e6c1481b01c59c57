#include "frontend/apparatus/heat_sink.h"

#include "frontend/apparatus/kind_support.h"
#include "platform/outside/nerida/result_codes.h"

namespace corvane::apparatus {

namespace code = nerida::code;
using namespace kinds;

void THeatSink::init() {
  TSinkSource::init();
  Name = "Heat Sink";
  MakeSlots(NormalSlots, {"PIN", "POUT", "DELP", "TIN", "TOUT", "DELT", "DELE", "DELM", "HIN", "HOUT", "DELH", "XIN",
                          "XOUT", "PIPE", "ESTMAS", "DTSUBC", "DTSUPH", "DELV", "DELVN"});
  MakeResults({code::kEnergyBalance, code::kExergyEfficiency1, code::kExergyEfficiency2, code::kSecondValue,
               code::kPressureDifference, code::kEnthalpyRise, code::kTemperatureDifference}, {code::kSecondValue});
}

TRect THeatSink::Region() const { return SymbolRegion(*this, {-40, -30, 20, 20}, false); }

void THeatSink::Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) {
  const int width = static_cast<int>(scale);
  const gui::TPen pen = SetUpPen(dc, width, 0);
  dc.Ellipse(DeviceRect(*this, scale, origin, {-15, -15, 15, 15}, false));
  dc.Ellipse(DeviceRect(*this, scale, origin, {-10, -10, 10, 10}, false));
  // The stroke across the inner circle runs along its diagonal: 5 times
  // the square root of 2, truncated.
  constexpr int d = 7;
  dc.MoveTo(Device(*this, scale, origin, {-d, -d}, false));
  dc.LineTo(Device(*this, scale, origin, {d, d}, false));
  DeletePen(dc, pen);
  if (ShowsNumbers(status, scale, false)) {
    dc.SetTextAlign(gui::TextAlign::Bottom | gui::TextAlign::Right);
    DrawNumber(dc, Device(*this, scale, origin, {-11, -11}, false), scale);
  }
  DrawConnectionPointsIfShown(*this, dc, scale, origin, status);
}

}  // namespace corvane::apparatus
