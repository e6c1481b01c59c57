#include "frontend/apparatus/apparatus.h"

#include <cstdlib>

#include "frontend/apparatus/kind_support.h"
#include "platform/outside/draw/drawing_status.h"
#include "platform/outside/draw/object_set.h"
#include "platform/gui/codepage.h"
#include "platform/outside/misc/fonts.h"
#include "platform/outside/nerida/calculation_results.h"
#include "frontend/resultview/apparatus_box.h"

namespace corvane::apparatus {

namespace {
// Room of the name in the saved form, without its terminator.
constexpr std::size_t kMaxNameLength = 29;
// The box stands this far left of and above the apparatus.
constexpr POINT kBoxOffset{50, 50};
}  // namespace

const gui::TResponseTable TApparatus::ResponseTable{
    &gui::TEventHandler::ResponseTable,
    {gui::OnMessage(AnalyseResultsMessage, &TApparatus::DvAnalyseResults)}};

TApparatus::TApparatus(ovista::TCirraDoc* parent, POINT refPoint, int number)
    : ovista::TCirraDoc(parent, ApparatusDocId), draw::TMovableObject(parent, refPoint, number) {
  // A kind is the most derived class and builds the document part itself,
  // usually without a parent: the apparatus joins the tree here.
  if (Parent() != parent) SetParent(parent);
  SetId(ApparatusDocId);
  MakeResultBox();
}

TApparatus::TApparatus(pstream::StreamableInit init) : ovista::TCirraDoc(init), draw::TMovableObject(init) {}

TApparatus::~TApparatus() {
  if (ResultBox && ResultBox->IsSelected()) {
    // The selection keeps the box; the tree must not delete it as well,
    // and its codes no longer stand for anything on the diagram.
    ResultBox->DeregistrateResults();
    ResultBox->SetParent(nullptr);
  }
}

void TApparatus::MakeResultBox() {
  ResultBox = new resultview::TShowApparatusResult(this, GetNumber(), nullptr, ResultBoxDocId);
  ResultBox->Connection().SetRefPoint(GetRefPoint());
  ResultBox->SetRefPoint(GetRefPoint() - kBoxOffset);
}

void TApparatus::SetName(std::string_view name) { Name = std::string(name.substr(0, kMaxNameLength)); }

void TApparatus::InitKind() {
  if (const TKindRow* kind = FindKindOfClass(ClassName())) Type = kind->Type;
  init();
}

void TApparatus::MakeSlots(TSlotList& list, std::initializer_list<TSlot> table) const {
  list.assign(table.size(), TProperty());
  std::size_t i = 0;
  for (const TSlot& slot : table)
    list[i++].Set(slot.Name, slot.Quantity == TSlot::kCatalogueUnit ? formats::items::unit_of(EngineType(), slot.Name)
                                                                     : slot.Quantity);
}

void TApparatus::MakeSubtypes(std::initializer_list<const char*> names) {
  SubtypeNames.clear();
  for (const char* name : names) SubtypeNames.emplace_back(std::string(name).substr(0, TProperty::kMaxNameLength));
}

void TApparatus::MakeResults(std::initializer_list<int> drawable, std::initializer_list<int> defaults) {
  DrawableResults.assign(drawable);
  DefaultResults.assign(defaults);
}

// --- diagram object ---

void TApparatus::RegistrateOn(draw::TMOSet& set) {
  TMovableObject::RegistrateOn(set);
  if (!ResultBox) return;
  ResultBox->SetOrder(-1);
  ResultBox->RegistrateOn(set);
}

void TApparatus::DeRegistrateFrom(draw::TMOSet& set) {
  TMovableObject::DeRegistrateFrom(set);
  if (ResultBox) ResultBox->DeRegistrateFrom(set);
}

bool TApparatus::IsThatYou(POINT point, draw::TDrawingStatus* status) {
  // An apparatus inside a compound apparatus is hit only as part of it.
  if (dynamic_cast<TApparatus*>(Parent())) return false;
  return kinds::RegionHit(Region(), point, status, 10);
}

bool TApparatus::Edit(gui::TWindow*, POINT point, draw::TDrawingStatus* status) {
  const draw::TDrawMode mode = status ? status->GetMode() : draw::TDrawMode::Drawing;
  if (mode != draw::TDrawMode::Drawing && mode != draw::TDrawMode::Selecting) return false;
  Invalidate();
  Angle = point.x < GetRefPoint().x ? Angle + 90 : Angle - 90;
  Invalidate();
  SetDirty();
  return true;
}

bool TApparatus::Activate(gui::TWindow*, POINT, draw::TDrawingStatus*) { return false; }

void TApparatus::Move(POINT offset) {
  TMovableObject::Move(offset);
  if (!ResultBox) return;
  ResultBox->Connection().Move(offset);
  if (!ResultBox->IsSelected()) ResultBox->Move(offset);
}

// --- connection points and drawing ---

POINT TApparatus::ToDiagram(POINT symbolPoint) const { return misc::Rotate(symbolPoint, Angle) + GetRefPoint(); }

TInOutlet TApparatus::ToDiagram(const TInOutlet& record) const {
  const POINT p = ToDiagram(POINT{record.X, record.Y});
  return {p.x, p.y, static_cast<int>(TOrthoAngle(record.Direction) + static_cast<int>(Angle)), record.Code};
}

TInOutlet TApparatus::InOutletMinDist(const std::vector<TInOutlet>& points, POINT point) const {
  std::size_t nearest = 0;
  float best = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const TInOutlet p = ToDiagram(points[i]);
    const float d = static_cast<float>(misc::Dist(POINT{p.X, p.Y}, point));
    if (i == 0 || d < best) {
      nearest = i;
      best = d;
    }
  }
  return ToDiagram(points[nearest]);
}

bool TApparatus::GetInlet(POINT point, TInOutlet& inlet, int) {
  if (Inlets.empty()) return false;
  inlet = InOutletMinDist(Inlets, point);
  return true;
}

bool TApparatus::GetOutlet(POINT point, TInOutlet& outlet, int) {
  if (Outlets.empty()) return false;
  outlet = InOutletMinDist(Outlets, point);
  return true;
}

bool TApparatus::GetShaftPoint(POINT point, TInOutlet& shaft) {
  if (ShaftPoints.empty()) return false;
  shaft = InOutletMinDist(ShaftPoints, point);
  return true;
}

TInOutlet TApparatus::GetInletWithId(int index) const { return ToDiagram(Inlets.at(static_cast<std::size_t>(index))); }

TInOutlet TApparatus::GetOutletWithId(int index) const {
  return ToDiagram(Outlets.at(static_cast<std::size_t>(index)));
}

TInOutlet TApparatus::GetShaftPointWithId(int index) const {
  return ToDiagram(ShaftPoints.at(static_cast<std::size_t>(index)));
}

void TApparatus::MakeDrawPoint(float scale, POINT origin, POINT& point, bool rotate) const {
  const POINT q = rotate ? ToDiagram(point) : point + GetRefPoint();
  point = gui::ToDevice(q, scale, origin);
}

void TApparatus::MakeDrawRect(float scale, POINT origin, TRect& rect, bool rotate) const {
  POINT topLeft{rect.left, rect.top};
  POINT bottomRight{rect.right, rect.bottom};
  MakeDrawPoint(scale, origin, topLeft, rotate);
  MakeDrawPoint(scale, origin, bottomRight, rotate);
  rect = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void TApparatus::DrawInOutlet(gui::TDC& dc, POINT point, float scale) {
  const gui::TBrush previous = dc.SelectObject(gui::TBrush::Solid(gui::TColor::LtGreen));
  const float r = 3 * scale;
  dc.Ellipse({static_cast<int>(static_cast<float>(point.x) - r), static_cast<int>(static_cast<float>(point.y) - r),
              static_cast<int>(static_cast<float>(point.x) + r), static_cast<int>(static_cast<float>(point.y) + r)});
  dc.SelectObject(previous);
}

void TApparatus::DrawConnectionPoints(gui::TDC& dc, float scale, POINT origin) {
  for (const auto* list : {&Inlets, &Outlets, &ShaftPoints}) {
    for (const TInOutlet& record : *list) {
      POINT p{record.X, record.Y};
      MakeDrawPoint(scale, origin, p, true);
      DrawInOutlet(dc, p, scale);
    }
  }
}

void TApparatus::DrawNumber(gui::TDC& dc, int x, int y, float scale) {
  if (GetNumber() < 1) return;
  const misc::TFontInfo font(QStringLiteral("Arial"), 8, 700);
  misc::TFontManager manager(dc, font, scale);
  manager.SetFont();
  dc.SetTextColor(GetPenColor());
  dc.SetBkMode(gui::TBkMode::Transparent);
  dc.TextOut({x, y}, QString::number(GetNumber()));
  dc.SetBkMode(gui::TBkMode::Opaque);
  dc.SetTextAlign(gui::TextAlign::Left | gui::TextAlign::Top);
}

void TApparatus::DrawNumber(gui::TDC& dc, POINT point, float scale) { DrawNumber(dc, point.x, point.y, scale); }

// --- what the kind's row tells ---

namespace {
THelpContexts HelpOf(int diagramType) {
  const TKindRow* kind = FindKind(diagramType);
  return kind ? kind->Help : THelpContexts{};
}
}  // namespace

int TApparatus::HelpContextNormal() const { return HelpOf(Type).Normal; }
int TApparatus::HelpContextOffDesign() const { return HelpOf(Type).OffDesign; }
int TApparatus::HelpContextGeometry() const { return HelpOf(Type).Geometry; }

int TApparatus::EngineType() const {
  const TKindRow* kind = FindKind(Type);
  return kind ? kind->EngineType : 0;
}

// --- copying ---

void TApparatus::Copy(const TApparatus& other) {
  TMovableObject::Copy(other);
  Name = other.Name;
  Angle = other.Angle;
  Subtype = other.Subtype;
  // Only the slots both lists have: an older class may have fewer.
  const auto copyValues = [](TSlotList& to, const TSlotList& from) {
    for (std::size_t i = 0; i < to.size() && i < from.size(); ++i) to[i] = from[i].GetValue();
  };
  copyValues(NormalSlots, other.NormalSlots);
  copyValues(GeometrySlots, other.GeometrySlots);
  copyValues(OffDesignSlots, other.OffDesignSlots);
  if (ResultBox && other.ResultBox) ResultBox->Copy(*other.ResultBox);
}

// --- result box ---

void TApparatus::SetupResults() {
  if (!ResultBox) return;
  const int defaults = static_cast<int>(DefaultResults.size());
  ResultBox->InitShownResults(defaults, DefaultResults.data());
  ResultBox->InitDrawableResults(static_cast<int>(DrawableResults.size()), DrawableResults.data());
  ResultBox->InitDefaultResults(defaults, DefaultResults.data());
}

void TApparatus::InitResults() {
  SetupResults();
  if (!ResultBox) return;
  ResultBox->Hide();
  ResultBox->InitShownResults(static_cast<int>(DefaultResults.size()), DefaultResults.data());
}

void TApparatus::LinkResult(nerida::TAResult* result) {
  if (ResultBox) ResultBox->SetResult(result);
}

void TApparatus::LinkLegend(resultview::TLegend* legend) {
  if (ResultBox) ResultBox->SetLegend(legend);
}

void TApparatus::ToggleResult() {
  if (!ResultBox) return;
  if (ResultBox->IsVisible())
    ResultBox->Hide();
  else
    ResultBox->Show();
}

long TApparatus::DvAnalyseResults(gui::TParam1, gui::TParam2 results) {
  auto* calc = reinterpret_cast<nerida::TCalculationResults*>(results);
  if (calc == CalcResults) return 0;
  CalcResults = calc;
  ProcessDescriptors.clear();
  if (calc) AnalyseProcesses();
  return 0;
}

// --- text form ---

void TApparatus::printOn(std::ostream& os) const {
  const std::string rule(36, '-');
  const bool electric = IsElectric(Type);
  os << (electric ? "Electric device no. " : "Apparatus no. ") << std::abs(GetNumber()) << '\n';
  os << rule << '\n';
  os << "Name\t\t: " << Name << '\n';
  if (!electric) {
    const bool firstIsOne = !NormalSlots.empty() && NormalSlots[0].GetValue() == 1;
    const TKindRow* kind = FindKind(Type);
    const int type = kind && kind->EngineTypeWithEnergy && firstIsOne ? kind->EngineTypeWithEnergy : EngineType();
    os << "Type\t\t: " << type << '\n';
  }
  if (HasSubtypes() && Subtype >= 0 && static_cast<std::size_t>(Subtype) < SubtypeNames.size())
    os << "Subtype\t\t: " << SubtypeNames[static_cast<std::size_t>(Subtype)] << '\n';
  const POINT r = GetRefPoint();
  os << '\n';
  os << "Coordinates\t: (" << r.x << ',' << r.y << ")\n";
  os << "Rotation\t: " << static_cast<int>(Angle) << gui::ToOem(QStringLiteral("\u00B0")) << "\n\n";
  const TRect region = TMovableObject::Region();
  os << "(left,top-right,bottom) = (" << region.left << ',' << region.top << '-' << region.right << ','
     << region.bottom << ")\n";
  for (const TSlotList* list : {&NormalSlots, &GeometrySlots, &OffDesignSlots}) {
    for (const TProperty& slot : *list) {
      if (slot.IsInitValue()) continue;
      slot.printOn(os);
      os << '\n';
    }
  }
  os << "\n\n";
}

}  // namespace corvane::apparatus
