#include "frontend/apparatus/flashed_heater.h"

#include "frontend/apparatus/steam_side.h"
#include "platform/outside/misc/fonts.h"
#include "platform/outside/nerida/result_codes.h"

namespace corvane::apparatus {

namespace code = nerida::code;

void TFlashedHeater::init() {
  Name = "Flash.Heater";
  MakeSlots(NormalSlots, {"PIN1", "POUT1", "DELP1", "TIN1", "TOUT1", "DELT1", "DELE", "SATCOD", "PIN2", "POUT2",
                          "DELP2", "TIN2", "TOUT2", "DELT2", "DELTL", "DELTH"});
  MakeSlots(OffDesignSlots, {{"DSMAS1", 6}, {"DSMAS2", 6}});
  MakeResults({code::kExergyLoss, code::kEnergyBalance, code::kExergyEfficiency1, code::kExergyEfficiency2, code::kHeat,
               code::kHighTerminalDifference, code::kLowTerminalDifference, code::kPressureDrop1,
               code::kTemperatureChange1, code::kPressureDrop2, code::kTemperatureChange2},
              {code::kHighTerminalDifference, code::kLowTerminalDifference});
  SetInlets();
  SetOutlets();
}

void TFlashedHeater::SetInlets() {
  Inlets = {{0, 20, 90, 11},    {0, -20, 270, 11},  {-20, -20, 0, 23},  {-20, -10, 0, 23},
            {-20, 0, 0, 22},    {-20, 10, 0, 23},   {-20, 20, 0, 23},   {20, -20, 180, 23},
            {20, -10, 180, 23}, {20, 0, 180, 22},   {20, 10, 180, 23},  {20, 20, 180, 23}};
}

void TFlashedHeater::SetOutlets() {
  Outlets = {{0, 20, 270, 11},  {0, -20, 90, 11},   {-20, -20, 180, 23}, {-20, -10, 180, 23},
             {-20, 0, 180, 23}, {-20, 10, 180, 23}, {-20, 20, 180, 23},  {20, -20, 0, 23},
             {20, -10, 0, 23},  {20, 0, 0, 23},     {20, 10, 0, 23},     {20, 20, 0, 23}};
}

bool TFlashedHeater::GetInlet(POINT point, TInOutlet& inlet, int connectionType) {
  if (!TApparatus::GetInlet(point, inlet, connectionType)) return false;
  if (connectionType == 1 && inlet.Code == 22) inlet.Code = 23;
  return true;
}

TRect TFlashedHeater::Region() const { return steam::RegionAround(*this, {-30, -30, 30, 30}, false); }

void TFlashedHeater::Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) {
  const gui::TPen previous = SetUpPen(dc, static_cast<int>(scale), 0);
  dc.Rectangle(steam::DeviceRect(*this, scale, origin, {-20, -20, 21, 21}));
  dc.Polyline(steam::DevicePoints(*this, scale, origin, {{0, -20}, {0, -10}, {-14, 0}, {14, 0}, {0, 10}, {0, 20}},
                                  true));
  if (scale > 0.4f) {
    const misc::TFontInfo font(QStringLiteral("Arial"), 8, 700);
    misc::TFontManager manager(dc, font, scale);
    manager.SetFont();
    POINT at{10, 5};
    MakeDrawPoint(scale, origin, at, false);
    const gui::TBkMode mode = dc.SetBkMode(gui::TBkMode::Transparent);
    dc.TextOut(at, QStringLiteral("F"));
    dc.SetBkMode(mode);
  }
  DeletePen(dc, previous);
  if (steam::NumbersShown(scale, status)) {
    POINT at{-17, -19};
    MakeDrawPoint(scale, origin, at, false);
    dc.SetBkMode(gui::TBkMode::Transparent);
    DrawNumber(dc, at, scale);
  }
  steam::DrawPointsIfShown(*this, dc, scale, origin, status);
}

void TFlashedHeater::AnalyseProcesses() { steam::AnalyseTwoSides(*this); }

}  // namespace corvane::apparatus
