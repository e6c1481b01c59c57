#include "frontend/apparatus/sankey_apparatus.h"

#include <cmath>

#include "frontend/apparatus/kind_support.h"
#include "platform/gui/region.h"
#include "platform/outside/misc/fonts.h"

namespace corvane::apparatus {

using namespace kinds;

void TSankeyApparatus::init() {
  Name.clear();
  SetInlets();
  SetOutlets();
}

// Nine points on each side, every 10 units from -40 to 40, whatever the
// height; each serves as inlet and, pointing the other way, as outlet.
void TSankeyApparatus::SetInlets() {
  Inlets.clear();
  for (int y = -40; y <= 40; y += 10) Inlets.push_back({-20, y, 0, 11});
  for (int y = -40; y <= 40; y += 10) Inlets.push_back({20, y, 180, 11});
}

void TSankeyApparatus::SetOutlets() {
  Outlets.clear();
  for (int y = -40; y <= 40; y += 10) Outlets.push_back({20, y, 0, 11});
  for (int y = -40; y <= 40; y += 10) Outlets.push_back({-20, y, 180, 11});
}

void TSankeyApparatus::SetDimensions(float inflow, float outflow) {
  // Formed in double from the two floats, then cut toward zero.
  const double a = inflow, b = outflow;
  Height = static_cast<int>(UnitsPerFlow * (a >= b ? a : b) + 2 * Margin);
  const bool bothFlow = static_cast<int>(inflow) != 0 && static_cast<int>(outflow) != 0;
  Loss = bothFlow ? static_cast<int>(UnitsPerFlow * std::fabs(a - b)) : 0;
}

bool TSankeyApparatus::Edit(gui::TWindow*, POINT, draw::TDrawingStatus*) { return false; }

// Turned with the box.
TRect TSankeyApparatus::Region() const {
  const int top = -Height / 2, bottom = Height / 2;
  return SymbolRegion(*this, {-30, top - 30, 30, bottom + 30}, true);
}

void TSankeyApparatus::Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) {
  const int top = -Height / 2, bottom = Height / 2;
  const gui::TPen pen = SetUpPen(dc, static_cast<int>(scale), 0);
  dc.Rectangle(DeviceRect(*this, scale, origin, {-20, top, 20, bottom}, true));
  const std::vector<POINT> band = Device(
      *this, scale, origin,
      {{-20, top + Margin}, {20, top + Loss + Margin}, {20, bottom - Margin}, {-20, bottom - Margin}}, true);
  dc.Polygon(band);
  dc.FillRgn(gui::TRegion(band, gui::TFillMode::Winding), gui::TBrush::Solid(gui::TColor::LtRed));
  DeletePen(dc, pen);

  // The number always shows: a box is known by it alone, so it is as large
  // as the diagram's labels (17 units), on the screen and on paper.
  const misc::TFontInfo font(QStringLiteral("Arial"), 17, 400);
  misc::TFontManager manager(dc, font, scale);
  manager.SetFont();
  const POINT corner = Device(*this, scale, origin, {-20, top}, true);
  dc.SetBkMode(gui::TBkMode::Transparent);
  dc.TextOut({corner.x + 2, corner.y + 2}, QString::asprintf("%d", GetNumber()));
  dc.SetBkMode(gui::TBkMode::Opaque);
  DrawConnectionPointsIfShown(*this, dc, scale, origin, status);
}

}  // namespace corvane::apparatus
