/*
 * Helpers shared by the flow apparatus kinds, in three groups that share no state. Canvas queries
 * downcast the drawing status to the canvas status and answer false when the status is null or of
 * another class. Geometry helpers turn symbol coordinates into diagram or device coordinates
 * through the apparatus's own transforms and reorder corners that rotation may swap. Result
 * helpers walk the pipes of a calculation and read or write typed entries, and every read checks
 * the entry's type tag first, so a missing or differently typed entry gives 0 or kNotGiven instead
 * of a wrong cast.
 */
#include "frontend/apparatus/kind_support.h"

#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"
#include "platform/outside/misc/strings.h"
#include "frontend/resultview/canvas_status.h"

namespace corvane::apparatus::kinds {

namespace {
// dynamic_cast gives null both for a null status and for a status that is not a canvas status, so
// every flag query below answers false in either case.
const resultview::TCanvasStatus* Canvas(const draw::TDrawingStatus* status) {
  return dynamic_cast<const resultview::TCanvasStatus*>(status);
}
}  // namespace

bool SuppressesNumbers(const draw::TDrawingStatus* status) {
  const auto* canvas = Canvas(status);
  return canvas && canvas->NumbersSuppressed;
}

bool ShowsNumbers(const draw::TDrawingStatus* status, float scale, bool obeySuppression) {
  const auto* canvas = Canvas(status);
  // The bound is inclusive, so a scale of exactly 0.4 draws no numbers. For example, with scale
  // 0.5, numbers shown and suppressed, and obeySuppression false, the result is true.
  if (scale <= 0.4f || !canvas || !canvas->NumbersShown) return false;
  return !(obeySuppression && canvas->NumbersSuppressed);
}

bool ShowsConnectionPoints(const draw::TDrawingStatus* status) {
  const auto* canvas = Canvas(status);
  return canvas && canvas->ShowsConnectionPoints();
}

void DrawConnectionPointsIfShown(TApparatus& apparatus, gui::TDC& dc, float scale, POINT origin,
                                 const draw::TDrawingStatus* status) {
  if (!ShowsConnectionPoints(status)) return;
  // The pen width is the scale truncated to int, so a scale of 1.7 gives width 1. The pen is set
  // up before drawing and handed to DeletePen afterwards.
  const gui::TPen pen = apparatus.SetUpPen(dc, static_cast<int>(scale), 0);
  apparatus.DrawConnectionPoints(dc, scale, origin);
  draw::TMovableObject::DeletePen(dc, pen);
}

TRect SymbolRegion(const TApparatus& apparatus, TRect local, bool turned) {
  // Both corners are turned separately about the reference point before the offset. Rotation can
  // swap which corner is the upper left, so RectOfPoints rebuilds an ordered rectangle from them.
  POINT a{local.left, local.top};
  POINT b{local.right, local.bottom};
  if (turned) {
    a = misc::Rotate(a, apparatus.GetAngle());
    b = misc::Rotate(b, apparatus.GetAngle());
  }
  return misc::OffsetRect(misc::RectOfPoints(a, b), apparatus.GetRefPoint());
}

bool RegionHit(const TRect& region, POINT point, const draw::TDrawingStatus* status, int margin) {
  // While selecting, the region is passed to IncreaseRect with the negated margin. Otherwise the
  // right and bottom bounds are widened by one so that points on those edges also count.
  if (status && status->GetMode() == draw::TDrawMode::Selecting)
    return misc::PtInRect(misc::IncreaseRect(region, -margin), point);
  return misc::PtInRect(TRect{region.left, region.top, region.right + 1, region.bottom + 1}, point);
}

bool InnerHit(const TRect& region, POINT point, const draw::TDrawingStatus* status) {
  return RegionHit(region, point, status, 5);
}

POINT Device(const TApparatus& apparatus, float scale, POINT origin, POINT point, bool turned) {
  // MakeDrawPoint converts the by-value copy in place, and that copy is returned.
  apparatus.MakeDrawPoint(scale, origin, point, turned);
  return point;
}

std::vector<POINT> Device(const TApparatus& apparatus, float scale, POINT origin, std::initializer_list<POINT> points,
                          bool turned) {
  std::vector<POINT> device;
  device.reserve(points.size());
  // The device points keep the order of the list.
  for (POINT p : points) device.push_back(Device(apparatus, scale, origin, p, turned));
  return device;
}

TRect DeviceRect(const TApparatus& apparatus, float scale, POINT origin, TRect rect, bool turned) {
  // A turned rectangle may come out with its corners swapped.
  apparatus.MakeDrawRect(scale, origin, rect, turned);
  // An unturned rectangle is returned just as MakeDrawRect left it, because its corners keep their
  // order.
  if (!turned) return rect;
  const TRect ordered = misc::RectOfPoints(POINT{rect.left, rect.top}, POINT{rect.right, rect.bottom});
  return ordered;
}

std::vector<nerida::TAResult*> Pipes(nerida::TCalculationResults& results) {
  std::vector<nerida::TAResult*> pipes;
  // Indices are tried from 0 until Get returns null, so the first missing index ends the list, and
  // any pipes after such a gap are not returned.
  for (int i = 0;; ++i) {
    nerida::TAResult* pipe = results.Get(nerida::lookup::kPipeAt, i);
    if (!pipe) break;
    pipes.push_back(pipe);
  }
  return pipes;
}

float Value(const nerida::TAResult* pipe, int code, int end) {
  const nerida::TAResult* item = pipe ? pipe->Get(code, end) : nullptr;
  // A missing entry and an entry of another type both read as 0, which cannot be told apart from a
  // stored 0.
  if (!item || item->Type() != nerida::kFloatResult) return 0;
  return *static_cast<const float*>(item->Value());
}

int Integer(const nerida::TAResult* pipe, int code, int end) {
  const nerida::TAResult* item = pipe ? pipe->Get(code, end) : nullptr;
  if (!item || item->Type() != nerida::kIntResult) return 0;
  // The value is read as a 32-bit integer.
  return *static_cast<const std::int32_t*>(item->Value());
}

double GasLowerHeatingValue(nerida::TCalculationResults& results, const nerida::TAResult* pipe) {
  // A composition number of 0 and a medium without the "GASMIX" prefix both skip the lookup, so
  // kNotGiven comes back without touching the results.
  const int composition = Integer(pipe, nerida::code::kFluidNumber, 0);
  const nerida::TAResult* medium = pipe ? pipe->Get(nerida::code::kMedium, 0) : nullptr;
  const bool gasMixture = medium && medium->Type() == nerida::kCharResult &&
                          static_cast<const std::string*>(medium->Value())->starts_with("GASMIX");
  const nerida::TAResult* value =
      composition != 0 && gasMixture ? results.Get(nerida::lookup::kComposition, composition) : nullptr;
  // The heating value is the entry at index 0 of the composition's record; its float is widened to
  // double on return.
  if (value) value = value->Get(nerida::code::kLowerHeatingValue, 0);
  if (!value || value->Type() != nerida::kFloatResult) return kNotGiven;
  return *static_cast<const float*>(value->Value());
}

float WaterFraction(const nerida::TAResult& composition) {
  using namespace nerida::code;
  // Species are scanned from index 0 to count minus 1, and the first entry whose trimmed name
  // matches wins. A non-text name skips the entry, and a matched entry without a float fraction
  // gives 0.
  const int species = Integer(&composition, kSpeciesCount, 0);
  for (int j = 0; j < species; ++j) {
    const nerida::TAResult* entry = composition.Get(kSpecies, j);
    const nerida::TAResult* name = entry ? entry->Get(kName, 0) : nullptr;
    if (!name || name->Type() != nerida::kCharResult) continue;
    if (misc::StringTrim(*static_cast<const std::string*>(name->Value())) == "H2O") return Value(entry, kFraction, 0);
  }
  return 0;
}


// A pipe without the entry reads as 0 through Integer, so it counts as leaving apparatus number 0.
bool Leaves(const nerida::TAResult* pipe, int number) { return Integer(pipe, nerida::code::kFromApparatus, 0) == number; }

TInletOutlet InletAndOutlet(nerida::TCalculationResults& results, int number) {
  TInletOutlet found;
  // Later pipes overwrite earlier matches, so the last match wins. A pipe that both leaves and
  // enters the apparatus fills both fields.
  for (nerida::TAResult* pipe : Pipes(results)) {
    if (Leaves(pipe, number)) found.Out = pipe;
    if (Enters(pipe, number)) found.In = pipe;
  }
  return found;
}

bool Enters(const nerida::TAResult* pipe, int number) { return Integer(pipe, nerida::code::kToApparatus, 0) == number; }

void SetResult(nerida::TAResult* own, int code, double value) {
  // Only the entry at index 0 is written. A missing or non-float entry is silently left alone, and
  // the double is narrowed to float.
  nerida::TAResult* item = own ? own->Get(code, 0) : nullptr;
  if (!item || item->Type() != nerida::kFloatResult) return;
  *static_cast<float*>(item->Value()) = static_cast<float>(value);
}

}  // namespace corvane::apparatus::kinds

namespace corvane::apparatus::kinds {

// GetFluid also fills the count, names and concentrations, which are discarded here; only the
// model string is returned.
std::string FluidModel(resultview::TProcessDescriptor& descriptor) {
  std::string model;
  std::int32_t count = 0;
  std::vector<std::string> names;
  std::vector<double> concentrations;
  descriptor.Fluid.GetFluid(model, count, names, concentrations, false);
  return model;
}

}  // namespace corvane::apparatus::kinds
