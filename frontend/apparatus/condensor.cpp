#include "frontend/apparatus/condensor.h"

#include "frontend/apparatus/steam_side.h"
#include "platform/outside/nerida/result_codes.h"

namespace corvane::apparatus {

namespace code = nerida::code;

void TCondensor::init() {
  Name = "Condenser";
  MakeSlots(NormalSlots, {{"EEQCOD", 0}, "PIN1", "POUT1", "DELP1", "TIN1", "TOUT1", "DELT1", "DELE", "RPSM", "PIN2",
                          "POUT2", "DELP2", "TIN2", "TOUT2", "DELT2", "DELTL", "DELTH", "SATCOD", "DTSUBC"});
  MakeSlots(GeometrySlots, {"DIAIN", "DIAOUT", {"PITCH", 1}, {"NPIPES", 0}, {"NEDGE", 0}, "PRISEC", {"LAMBDW", 16},
                            {"RFOUL", 17}, {"AIRFAC", 0}});
  MakeSlots(OffDesignSlots, {{"A", 22}});
  MakeResults({code::kExergyLoss, code::kEnergyBalance, code::kExergyEfficiency1, code::kExergyEfficiency2, code::kHeat,
               code::kHighTerminalDifference, code::kLowTerminalDifference, code::kPressureDrop1,
               code::kTemperatureChange1, code::kPressureDrop2, code::kTemperatureChange2},
              {code::kHighTerminalDifference, code::kLowTerminalDifference});
  SetInlets();
  SetOutlets();
}

void TCondensor::SetInlets() {
  Inlets = {{21, -10, 180, 11}, {21, 10, 180, 11}, {0, -20, 270, 22}, {-15, 30, 0, 23},
            {-15, 41, 0, 23},   {16, 30, 180, 23}, {16, 41, 180, 23}};
}

void TCondensor::SetOutlets() { Outlets = {{21, -10, 0, 11}, {21, 10, 0, 11}, {0, 42, 270, 21}}; }

bool TCondensor::Mirrored() const {
  const int angle = static_cast<int>(Angle);
  return angle == 90 || angle == 270;
}

void TCondensor::MakeDrawPoint(float scale, POINT origin, POINT& point, bool rotate) const {
  if (rotate && Mirrored()) point.x = -point.x;
  TApparatus::MakeDrawPoint(scale, origin, point, false);
}

TInOutlet TCondensor::InOutletMinDist(const std::vector<TInOutlet>& points, POINT point) const {
  const bool mirrored = Mirrored();
  const auto place = [&](std::size_t i) {
    const TInOutlet& p = points[i];
    const POINT at = POINT{mirrored ? -p.X : p.X, p.Y} + GetRefPoint();
    const bool reverse = mirrored && i != 2;
    return TInOutlet{at.x, at.y, reverse ? static_cast<int>(TOrthoAngle(p.Direction) + 180) : p.Direction, p.Code};
  };
  std::size_t nearest = 0;
  float best = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const TInOutlet p = place(i);
    const float d = static_cast<float>(misc::Dist(POINT{p.X, p.Y}, point));
    if (i == 0 || d < best) {
      nearest = i;
      best = d;
    }
  }
  return place(nearest);
}

TRect TCondensor::Region() const { return steam::RegionAround(*this, {-30, -30, 30, 50}, false); }

void TCondensor::Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) {
  const gui::TPen previous = SetUpPen(dc, static_cast<int>(scale), 0);
  dc.Rectangle(steam::DeviceRect(*this, scale, origin, {-15, 18, 16, 41}));
  dc.Rectangle(steam::DeviceRect(*this, scale, origin, {-20, -20, 21, 21}));
  dc.Polyline(steam::DevicePoints(*this, scale, origin, {{20, -10}, {-10, -10}, {10, 0}, {-10, 10}, {20, 10}}, true));
  DeletePen(dc, previous);
  if (steam::NumbersShown(scale, status)) {
    POINT at{0, 31};
    MakeDrawPoint(scale, origin, at, true);
    dc.SetTextAlign(gui::TextAlign::Baseline | gui::TextAlign::Center);
    DrawNumber(dc, at, scale);
  }
  steam::DrawPointsIfShown(*this, dc, scale, origin, status);
}

void TCondensor::AnalyseProcesses() { steam::AnalyseTwoSides(*this); }

}  // namespace corvane::apparatus
