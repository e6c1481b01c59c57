#include "frontend/apparatus/fuel_cell.h"

#include "frontend/apparatus/kind_support.h"
#include "frontend/apparatus/sink_source.h"
#include "platform/outside/misc/fonts.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"

namespace corvane::apparatus {

namespace code = nerida::code;
using namespace kinds;

namespace {

constexpr std::size_t kIpufl = 20, kIpuox = 21;
constexpr int kAnode = 2, kCathode = 3;

}  // namespace

void TFuelcell::init() {
  Name = "Fuel Cell";
  MakeSubtypes({"SOFC", "SOFC-IIR", "SOFC-DIR", "MCFC", "MCFC-IIR", "MCFC-DIR", "PAFC", "SPFC", "AFC", "DCFC"});
  MakeSlots(NormalSlots, {{"EEQCOD", 0}, "PINAN", "POUTAN", "DELPAN", "TINAN", "TOUTPS", "PINCA", "POUTCA", "DELPCA",
                          "TINCA", "POWER", "DCAC", "DELE", "DELEP", "PFCELL", "TFCELL", "PREACT", "TREACT", "UFL",
                          "UOX", "IPUFL", "IPUOX", "ICCUFL", "ESTUFL", "ESTUOX", "ESTMFL", "ESTMOX", "PIN1", "POUT1",
                          "DELP1", "TIN1", "TOUT1", "DELT1", "XSHIFT", "TH2OOS"});
  MakeSlots(GeometrySlots, {{"FLOW", 0}, {"NITER", 0}, {"NCELL", 0}, {"RCELL", 24}, {"VCELL", 20}, {"CDENS", 23},
                            {"ACELL", 22}, {"ESTVLT", 20}, {"CD_DES", 23}, {"CD_IFC", 23}, {"CD_EXC", 23},
                            {"CD_LIM", 23}, "V_OVER", {"R_OHM ", 24}, {"ELECTH", 1}});
  OffDesignSlots.clear();
  MakeResults({code::kExergyLoss, code::kEnergyBalance, code::kExergyEfficiency1, code::kExergyEfficiency2,
               code::kReactionPressure, code::kReactionTemperature, code::kCellPressure, code::kCellTemperature,
               code::kDcAcEfficiency, code::kFuelUtilisation, code::kOxidantUtilisation, code::kCellPower,
               code::kCarbonUtilisation, code::kCellResistance, code::kCellVoltage, code::kCurrentDensity,
               code::kCellArea, code::kPowerDensity, code::kCellCurrent, code::kPressureDropAnode,
               code::kPressureDropCathode, code::kTemperatureRiseAnode, code::kTemperatureRiseCathode},
              {code::kCellPower});
  SetInlets();
  SetOutlets();
}

void TFuelcell::SetInlets() {
  Inlets = {{-20, 25, 90, 22}, {-20, -25, 270, 22}, {20, 25, 90, 23},
            {20, -25, 270, 23}, {-25, 0, 0, 11},    {25, 0, 180, 11}};
}

void TFuelcell::SetOutlets() {
  Outlets = {{-20, 25, 270, 22}, {-20, -25, 90, 22}, {20, 25, 270, 23},
             {20, -25, 90, 23},  {-25, 0, 180, 11},  {25, 0, 0, 11}};
}

TRect TFuelcell::Region() const { return SymbolRegion(*this, {-30, -30, 30, 30}, false); }

void TFuelcell::UpdatePipeNumbers(int oldNumber, int newNumber) {
  RenumberPipeSlot(NormalSlots[kIpufl], oldNumber, newNumber);
  RenumberPipeSlot(NormalSlots[kIpuox], oldNumber, newNumber);
}

void TFuelcell::Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) {
  const auto at = [&](POINT p) { return Device(*this, scale, origin, p, false); };
  const gui::TPen pen = SetUpPen(dc, static_cast<int>(scale), 0);
  dc.Rectangle(DeviceRect(*this, scale, origin, {-25, -25, 25, 25}, false));
  // The electrolyte between the electrodes.
  POINT start = at({-10, 25});
  --start.y;
  dc.MoveTo(start);
  for (const POINT p : {POINT{-10, -25}, POINT{10, 25}, POINT{10, -25}, POINT{-10, 25}}) dc.LineTo(at(p));
  if (ShowsNumbers(status, scale, false)) {
    const POINT corner = at({-25, -25});
    DrawNumber(dc, {corner.x + 2, corner.y + 2}, scale);
  }
  if (scale > 0.4f) {
    // Anode and cathode, whatever the canvas shows.
    const misc::TFontInfo font(QStringLiteral("Arial"), 8, 700);
    misc::TFontManager manager(dc, font, scale);
    manager.SetFont();
    const gui::TBkMode mode = dc.SetBkMode(gui::TBkMode::Transparent);
    dc.TextOut(at({-20, -5}), QStringLiteral("A"));
    dc.TextOut(at({15, -5}), QStringLiteral("C"));
    dc.SetBkMode(mode);
  }
  DeletePen(dc, pen);
  DrawConnectionPointsIfShown(*this, dc, scale, origin, status);
}

void TFuelcell::AnalyseProcesses() {
  using namespace nerida::code;
  nerida::TCalculationResults* results = GetCalcResults();
  nerida::TAResult* own = results->Get(nerida::lookup::kApparatus, GetNumber());
  // By electrode: the last inlet and outlet pipe of its connection code.
  nerida::TAResult* in[2] = {nullptr, nullptr};
  nerida::TAResult* out[2] = {nullptr, nullptr};
  for (nerida::TAResult* pipe : Pipes(*results)) {
    if (Leaves(pipe, GetNumber())) {
      const int code = Integer(pipe, kFromCode, 0);
      if (code == kAnode || code == kCathode) out[code - kAnode] = pipe;
    }
    if (Enters(pipe, GetNumber())) {
      const int code = Integer(pipe, kToCode, 0);
      if (code == kAnode || code == kCathode) in[code - kAnode] = pipe;
    }
  }
  // Pressure drop and temperature rise, anode side and cathode side.
  constexpr int drops[] = {code::kPressureDropAnode, code::kPressureDropCathode};
  constexpr int rises[] = {code::kTemperatureRiseAnode, code::kTemperatureRiseCathode};
  for (int side = 0; side < 2; ++side) {
    if (!in[side] || !out[side]) continue;
    SetResult(own, drops[side], Value(in[side], kPressure, 1) - Value(out[side], kPressure, 0));
    SetResult(own, rises[side], Value(out[side], kTemperature, 0) - Value(in[side], kTemperature, 1));
  }
}

}  // namespace corvane::apparatus
