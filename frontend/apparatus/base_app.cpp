#include "frontend/apparatus/base_app.h"

#include "frontend/apparatus/kind_support.h"

namespace corvane::apparatus {

using namespace kinds;

void TBaseApp::init() {
  Name = "Base App.";
  // The keywords of the two dimensionless values carry their blanks, as
  // the kind has always stored them.
  MakeSlots(NormalSlots, {"PIN", "POUT", "DELP", "TIN", "TOUT", "DELT", {"XIN ", 0}, {"XOUT  ", 0}});
  SetInlets();
  SetOutlets();
}

void TBaseApp::SetInlets() { Inlets = {{-20, 0, 0, 11}, {0, -20, 270, 11}, {20, 0, 180, 11}, {0, 20, 90, 11}}; }

void TBaseApp::SetOutlets() { Outlets = {{-20, 0, 180, 11}, {0, -20, 90, 11}, {20, 0, 0, 11}, {0, 20, 270, 11}}; }

TRect TBaseApp::Region() const { return SymbolRegion(*this, {-30, -30, 30, 30}, true); }

void TBaseApp::Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) {
  const gui::TPen pen = SetUpPen(dc, static_cast<int>(scale), 0);
  dc.Rectangle(DeviceRect(*this, scale, origin, {-20, -20, 20, 20}, false));
  DeletePen(dc, pen);
  if (ShowsNumbers(status, scale, true)) {
    dc.SetTextAlign(gui::TextAlign::Baseline | gui::TextAlign::Center);
    DrawNumber(dc, Device(*this, scale, origin, {0, 2}, true), scale);
  }
  DrawConnectionPointsIfShown(*this, dc, scale, origin, status);
}

}  // namespace corvane::apparatus
