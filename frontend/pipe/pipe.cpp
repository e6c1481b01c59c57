#include "frontend/pipe/pipe.h"
#include "frontend/pipe/type_letters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "frontend/apparatus/apparatus_array.h"
#include "platform/outside/draw/draw_context.h"
#include "platform/outside/draw/drawing_status.h"
#include "platform/outside/draw/object_set.h"
#include "platform/gui/gdi.h"
#include "frontend/media/module.h"
#include "platform/outside/misc/geometry.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/registry.h"
#include "frontend/resultview/canvas_status.h"
#include "frontend/resultview/legend.h"

namespace corvane::pipe {

namespace {
const pstream::ClassRegistration<TPipe> PipeClass("TPipe");
const pstream::ClassRegistration<TPipeNumber> PipeNumberClass("TPipeNumber");

// A click this close to a segment hits the pipe, in diagram units.
constexpr double kHitDistance = 4.0;
// Where a new box stands from its pipe end.
constexpr POINT kBoxOffset{40, -40};
// Each point is at least two ints in the stream.
constexpr std::size_t kPointBytes = 8;
// Each stored property is at least a class record's byte, a name, a value
// and a quantity.
constexpr std::size_t kPropertyBytes = 16;

double SegmentDistance(POINT p, POINT a, POINT b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool NumbersShown(const draw::TDrawingStatus* status) {
  const auto* canvas = dynamic_cast<const resultview::TCanvasStatus*>(status);
  return !canvas || (canvas->NumbersShown && !canvas->NumbersSuppressed);
}

using apparatus::TSlot;
// The lists as the engine's records name them (&EXCOND, &TDP, &ODPIPE).
constexpr TSlot kPipeConditions[Condition::Count] = {
    {"PINL", 2},  {"POUTL", 2}, {"TINL", 3},  {"TOUTL", 3},  {"HINL", 10}, {"HOUTL", 10},
    {"XINL", 0},  {"XOUTL", 0}, {"DELP", 2},  {"DELH", 10},  {"DELGH", 1}, {"DELPF", 2},
    {"MASFLO", 6}, {"APNO", 0}, {"VAR", 0},   {"DELPR", 0},
};
constexpr TSlot kShaftConditions[] = {{"SURPMW", 27}};
constexpr TSlot kPipeOffDesign[] = {{"DESMAS", 6}, {"DESSV", 28}, {"DESDPF", 2}};

template <std::size_t N>
void Fill(TSlotList& list, const TSlot (&table)[N]) {
  list.assign(N, apparatus::TProperty());
  for (std::size_t i = 0; i < N; ++i) list[i].Set(table[i].Name, table[i].Quantity);
}

void WriteList(pstream::opstream& os, const TSlotList& list) {
  os.writeInt32(static_cast<std::int32_t>(list.size()));
  for (const apparatus::TProperty& p : list) apparatus::writeRef(os, p);
}

// Stored values go to the slot of the same name, so that a list always has
// the places the data set relies on. The writer stores every slot once: a
// name the list lacks, or one stored twice, is a damaged file, whose value
// would otherwise be lost or land in another slot unnoticed.
void ReadList(pstream::ipstream& is, TSlotList& list, const char* what) {
  const std::int32_t stored = is.readInt32();
  if (stored < 0) {
    is.refuse("a negative count of " + std::string(what));
    return;
  }
  const std::uint32_t n = is.checkCount(static_cast<std::uint64_t>(stored), kPropertyBytes);
  std::vector<bool> read(list.size(), false);
  for (std::uint32_t i = 0; i < n && is.good(); ++i) {
    apparatus::TProperty p;
    apparatus::readRef(is, p);
    if (!is.good()) return;
    const auto slot = std::find_if(list.begin(), list.end(), [&p](const apparatus::TProperty& each) {
      return std::string_view(each.GetName()) == p.GetName();
    });
    if (slot == list.end()) {
      is.refuse(std::string(what) + " hold a value of " + p.GetName() + ", which they do not have");
      return;
    }
    const auto place = static_cast<std::size_t>(slot - list.begin());
    if (read[place]) {
      is.refuse(std::string(what) + " hold two values of " + p.GetName());
      return;
    }
    read[place] = true;
    *slot = p.GetValue();
  }
}

// A number as its label shows it, made positive. Wide, since the lowest
// number a file can hold has no positive counterpart of its own width.
std::int64_t Shown(int number) { return std::abs(static_cast<std::int64_t>(number)); }

// How the messages name a pipe: shafts by their number made positive, as
// their labels show it.
std::string Named(const TPipe& pipe) {
  return (pipe.IsShaft() ? "shaft " : "pipe ") + std::to_string(Shown(pipe.GetNumber()));
}

}  // namespace

std::unique_ptr<media::TMedium> CopyOfMedium(const media::TMedium* medium) {
  if (!medium) return nullptr;
  pstream::omemstream os;
  pstream::writePtr(os, medium);
  pstream::imemstream is(os.bytes());
  media::TMedium* copy = nullptr;
  pstream::readOwnedPtr(is, copy);
  return std::unique_ptr<media::TMedium>(copy);
}

// ---- number label ----

TPipeNumber::TPipeNumber(TPipe* pipe, POINT point)
    : ovista::TCirraDoc(pipe, NumberLabelDocId),
      TMovableObject(pipe, point, pipe ? pipe->GetNumber() : 0),
      TCirraText(pipe, QString::number(Shown(pipe ? pipe->GetNumber() : 0)), point,
                 pipe ? pipe->GetNumber() : 0) {
  if (Parent() != pipe) SetParent(pipe);
  SetId(NumberLabelDocId);
}

TPipeNumber::TPipeNumber(pstream::StreamableInit init)
    : ovista::TCirraDoc(init), TMovableObject(init), TCirraText(init) {}

TPipe* TPipeNumber::GetPipe() const { return dynamic_cast<TPipe*>(Parent()); }

void TPipeNumber::Move(POINT offset) {
  TCirraText::Move(offset);
  LabelMoved = true;
}

bool TPipeNumber::IsThatYou(POINT point, draw::TDrawingStatus* status) {
  return NumbersShown(status) && TCirraText::IsThatYou(point, status);
}

void TPipeNumber::Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) {
  if (NumbersShown(status)) TCirraText::Draw(dc, scale, origin, status);
}

void TPipeNumber::Streamer::Write(pstream::opstream& os) const {
  pstream::writeBase<draw::TCirraText>(os, GetObject());
  os.writeBool(GetObject().LabelMoved);
}

void TPipeNumber::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  pstream::readBase<draw::TCirraText>(is, GetObject());
  GetObject().LabelMoved = is.readBool();
}

// ---- pipe ----

TPipe::TPipe(ovista::TCirraDoc* document, const TInOutlet& start, int number, draw::TDrawingStatus* status,
             TApparatus* startApparatus, int connectionType, resultview::TPipeLegend* legend)
    : ovista::TCirraDoc(document, PipeDocId),
      TMovableObject(document, POINT{start.X, start.Y}, number),
      Type(connectionType),
      PipePoints{POINT{start.X, start.Y}},
      EntranceCode(start.Code),
      EntranceNr(startApparatus ? startApparatus->GetNumber() : 0),
      AppAtEntrance(startApparatus) {
  if (Parent() != document) SetParent(document);
  SetId(PipeDocId);
  media::MediumLibrary();
  if (status) status->IdleFlag = false;
  InitLists();
  MakeParts(legend);
}

TPipe::TPipe(pstream::StreamableInit init) : ovista::TCirraDoc(init), TMovableObject(init) { media::MediumLibrary(); }

TPipe::~TPipe() {
  // The selection keeps a selected part; the tree must not delete it too.
  for (resultview::TShowPipeResult* box : {InletResult, OutletResult}) {
    if (box && box->IsSelected()) {
      box->DeregistrateResults();
      box->SetParent(nullptr);
    }
  }
  if (Label && Label->IsSelected()) Label->SetParent(nullptr);
}

void TPipe::MakeParts(resultview::TPipeLegend* legend) {
  Label = new TPipeNumber(this, LabelAnchor() + LabelOffset);
  InletResult = new resultview::TShowPipeResult(this, GetNumber(), resultview::PipeInlet, legend, InletBoxDocId);
  OutletResult = new resultview::TShowPipeResult(this, GetNumber(), resultview::PipeOutlet, legend, OutletBoxDocId);
  InletResult->Connection().SetRefPoint(PipePoints.front());
  InletResult->SetRefPoint(PipePoints.front() + kBoxOffset);
  PlaceBoxes();
}

void TPipe::PlaceBoxes() {
  if (!OutletResult || PipePoints.empty()) return;
  OutletResult->Connection().SetRefPoint(PipePoints.back());
  OutletResult->SetRefPoint(PipePoints.back() + kBoxOffset);
}

void TPipe::InitLists() {
  if (IsShaft()) {
    Fill(ExtraConditions, kShaftConditions);
    OffDesign.clear();
  } else {
    Fill(ExtraConditions, kPipeConditions);
    Fill(OffDesign, kPipeOffDesign);
  }
}

int TPipe::ExtraConditionsCount() const {
  return static_cast<int>(std::count_if(ExtraConditions.begin(), ExtraConditions.end(),
                                        [](const apparatus::TProperty& p) { return !p.IsInitValue(); }));
}

void TPipe::Copy(const TPipe& other) {
  TMovableObject::Copy(other);
  Type = other.Type;
  PipePoints = other.PipePoints;
  EntranceCode = other.EntranceCode;
  ExitCode = other.ExitCode;
  EntranceNr = other.EntranceNr;
  ExitNr = other.ExitNr;
  AppAtEntrance = AppAtExit = nullptr;
  Medium = CopyOfMedium(other.Medium.get());
  ExtraConditions = other.ExtraConditions;
  OffDesign = other.OffDesign;
  IG = other.IG;
  LabelOffset = other.LabelOffset;
  if (!Label) MakeParts(nullptr);
  Label->Copy(*other.Label);
  Label->SetText(other.Label->GetText());
  InletResult->Copy(*other.InletResult);
  OutletResult->Copy(*other.OutletResult);
}

void TPipe::SetEndNumbers(int entrance, int exit) {
  EntranceNr = entrance;
  ExitNr = exit;
}

void TPipe::LinkApparatus(const apparatus::TApparatusArray& array) {
  AppAtEntrance = AppAtExit = nullptr;
  if (EntranceNr != 0) array.GetApparatus(EntranceNr, AppAtEntrance);
  if (ExitNr != 0) array.GetApparatus(ExitNr, AppAtExit);
}

std::string TPipe::EndFault() const {
  for (const auto& [number, linked] : {std::pair{EntranceNr, AppAtEntrance}, std::pair{ExitNr, AppAtExit}}) {
    if (number != 0 && !linked) {
      return Named(*this) + " names apparatus " + std::to_string(number) + ", which the plant does not have";
    }
  }
  if (EntranceNr != 0 && EntranceNr == ExitNr) {
    return Named(*this) + " runs from apparatus " + std::to_string(EntranceNr) + " into itself";
  }
  return {};
}

void TPipe::UpdateApparatusNumbers(int oldNumber, int newNumber) {
  if (oldNumber == 0) return;
  if (EntranceNr == oldNumber) EntranceNr = newNumber;
  if (ExitNr == oldNumber) ExitNr = newNumber;
}

void TPipe::UpdatePipeCodes() {
  TInOutlet point;
  if (AppAtEntrance) {
    const bool found = IsShaft() ? AppAtEntrance->GetShaftPoint(PipePoints.front(), point)
                                 : AppAtEntrance->GetOutlet(PipePoints.front(), point, Type);
    if (found) EntranceCode = point.Code;
  }
  if (AppAtExit && PipePoints.size() > 1) {
    const bool found = IsShaft() ? AppAtExit->GetShaftPoint(PipePoints.back(), point)
                                 : AppAtExit->GetInlet(PipePoints.back(), point, Type);
    if (found) ExitCode = point.Code;
  }
}

bool TPipe::FinishOn(TApparatus* target, POINT point, draw::TDrawingStatus* status) {
  // A pipe from an apparatus into itself carries nothing anywhere; the
  // engine refuses it, and so does the reader of a plant.
  if (!target || target == AppAtEntrance) return false;
  TInOutlet end;
  const bool found = IsShaft() ? target->GetShaftPoint(point, end) : target->GetInlet(point, end, Type);
  if (!found) return false;
  Invalidate();
  PipePoints.push_back({end.X, end.Y});
  AppAtExit = target;
  ExitNr = target->GetNumber();
  ExitCode = end.Code;
  if (status) status->IdleFlag = true;
  PlaceBoxes();
  NumberMovement();
  SetDirty();
  return true;
}

void TPipe::SetAppAtExit(TApparatus* target) {
  AppAtExit = target;
  ExitNr = target ? target->GetNumber() : 0;
}

void TPipe::PipeIsCompleted(draw::TDrawingStatus* status) {
  if (status) status->IdleFlag = true;
  PlaceBoxes();
  NumberMovement();
}

int TPipe::GetCycleType() const {
  switch (Type) {
    case ConnectionType::Shaft:
      return 0;
    case ConnectionType::Steam:
    case ConnectionType::CoolingWater:
      return ConnectionType::Water;
    case ConnectionType::FlueGas:
    case ConnectionType::Air:
      return ConnectionType::Gas;
    default:
      return Type;
  }
}

std::string TPipe::TypeString() const { return TypeString(Type); }

namespace {

// A type's name and its short name side by side, so that a button's
// picture and its hint cannot name two different media.
struct TTypeName {
  const char* Name;
  const char* Letters;
};
constexpr TTypeName kTypeNames[] = {
    {"Water", "W"},     {"Steam", "St"},       {"Gas", "G"},    {"Flue gas", "FG"},
    {"Fuel", "F"},      {"Air", "A"},          {"Cooling water", "CW"},
    {"Potassium", "K"}, {"Shaft", "Sh"},       {"Refrigerant", "R"}, {"Other", "O"}};
static_assert(std::size(kTypeNames) == ConnectionType::Last - ConnectionType::First + 1);

}  // namespace

std::string TPipe::TypeString(int type) {
  if (type < ConnectionType::First || type > ConnectionType::Last) return "Unknown";
  return kTypeNames[type - ConnectionType::First].Name;
}

std::string TypeLetters(int type) {
  if (type < ConnectionType::First || type > ConnectionType::Last) return "?";
  return kTypeNames[type - ConnectionType::First].Letters;
}

void TPipe::LinkLegend(resultview::TPipeLegend* legend) {
  for (resultview::TShowPipeResult* box : {InletResult, OutletResult})
    if (box) box->SetLegend(legend);
}

void TPipe::LinkResult(nerida::TAResult* result) {
  for (resultview::TShowPipeResult* box : {InletResult, OutletResult})
    if (box) box->SetResult(result);
}

bool TPipe::ToggleResult(POINT point) {
  const bool entrance = misc::Dist(point, PipePoints.front()) <= misc::Dist(point, PipePoints.back());
  resultview::TShowPipeResult* box = entrance ? InletResult : OutletResult;
  if (box) box->IsVisible() ? box->Hide() : box->Show();
  return entrance;
}

void TPipe::ToggleInletResult() {
  if (InletResult) InletResult->IsVisible() ? InletResult->Hide() : InletResult->Show();
}

void TPipe::InitResults() {
  for (resultview::TShowPipeResult* box : {InletResult, OutletResult}) {
    if (!box) continue;
    box->Hide();
    box->InitProperties();
  }
}

POINT TPipe::LabelAnchor() const {
  // The middle of the middle segment: on a pipe of any shape it stays
  // beside the pipe.
  const std::size_t n = PipePoints.size();
  if (n < 2) return PipePoints.empty() ? GetRefPoint() : PipePoints.front();
  const POINT a = PipePoints[(n - 1) / 2], b = PipePoints[(n - 1) / 2 + 1];
  return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

void TPipe::NumberMovement() {
  if (!Label) return;
  if (Label->LabelMoved) LabelOffset = Label->GetRefPoint() - LabelAnchor();
  const bool moved = Label->LabelMoved;
  Label->SetRefPoint(LabelAnchor() + LabelOffset);
  Label->LabelMoved = moved;
}

void TPipe::MoveBegin(POINT offset) {
  if (PipePoints.empty()) return;
  PipePoints.front() += offset;
  if (!InletResult) return;
  InletResult->Connection().Move(offset);
  if (!InletResult->IsSelected()) InletResult->Move(offset);
}

void TPipe::MoveEnd(POINT offset) {
  if (PipePoints.empty()) return;
  PipePoints.back() += offset;
  if (!OutletResult) return;
  OutletResult->Connection().Move(offset);
  if (!OutletResult->IsSelected()) OutletResult->Move(offset);
}

void TPipe::Move(POINT offset) {
  TMovableObject::Move(offset);
  for (POINT& p : PipePoints) p += offset;
  for (resultview::TShowPipeResult* box : {InletResult, OutletResult}) {
    if (!box) continue;
    box->Connection().Move(offset);
    if (!box->IsSelected()) box->Move(offset);
  }
  if (Label && !Label->IsSelected()) {
    const bool moved = Label->LabelMoved;
    Label->Move(offset);
    Label->LabelMoved = moved;
  }
}

void TPipe::SetNumber(int number) {
  TMovableObject::SetNumber(number);
  if (Label) {
    Label->SetNumber(number);
    Label->SetText(QString::number(Shown(number)));
  }
  if (InletResult) InletResult->SetNumber(2 * number + resultview::PipeInlet);
  if (OutletResult) OutletResult->SetNumber(2 * number + resultview::PipeOutlet);
}

void TPipe::RegistrateOn(draw::TMOSet& set) {
  TMovableObject::RegistrateOn(set);
  if (Label) Label->RegistrateOn(set);
  for (resultview::TShowPipeResult* box : {InletResult, OutletResult}) {
    if (!box) continue;
    box->SetOrder(-1);
    box->RegistrateOn(set);
  }
}

void TPipe::DeRegistrateFrom(draw::TMOSet& set) {
  TMovableObject::DeRegistrateFrom(set);
  if (Label) Label->DeRegistrateFrom(set);
  for (resultview::TShowPipeResult* box : {InletResult, OutletResult})
    if (box) box->DeRegistrateFrom(set);
}

TRect TPipe::Region() const {
  return misc::IncreaseRect(misc::RectOfPoints(std::span<const POINT>(PipePoints)), static_cast<int>(kHitDistance));
}

bool TPipe::IsThatYou(POINT point, draw::TDrawingStatus*) {
  // An internal pipe of a compound apparatus is hit only as part of it.
  if (dynamic_cast<TApparatus*>(Parent())) return false;
  for (std::size_t i = 1; i < PipePoints.size(); ++i)
    if (SegmentDistance(point, PipePoints[i - 1], PipePoints[i]) <= kHitDistance) return true;
  return false;
}

void TPipe::Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) {
  if (!resultview::Painting(status) || PipePoints.size() < 2) return;
  // Shafts are dashed, so that they are not taken for pipes.
  const int style = static_cast<int>(IsShaft() ? gui::TPenStyle::Dash : gui::TPenStyle::Solid);
  const gui::TPen previous = SetUpPen(dc, std::max(1, static_cast<int>(scale)), style);
  std::vector<gui::TPoint> device;
  device.reserve(PipePoints.size());
  for (const POINT& p : PipePoints) device.push_back(gui::ToDevice(p, scale, origin));
  dc.Polyline(device);
  DeletePen(dc, previous);
}

bool TPipe::Edit(gui::TWindow* window, POINT point, draw::TDrawingStatus* status) {
  if (!status || status->IdleFlag) return false;
  if (auto* context = dynamic_cast<draw::TDrawContext3*>(window)) {
    draw::TMovableObject* hit = context->GetObjectSet().FindHit(point, status);
    // A connection drawn by hand never leads back into the apparatus it
    // leaves: there the click sets a corner.
    auto* target = dynamic_cast<TApparatus*>(hit);
    if (target && target != AppAtEntrance && FinishOn(target, point, status)) return true;
  }
  PipePoints.push_back(point);
  PlaceBoxes();
  NumberMovement();
  return true;
}

bool TPipe::Activate(gui::TWindow*, POINT, draw::TDrawingStatus* status) {
  if (!status || status->IdleFlag) return false;
  status->IdleFlag = true;
  PlaceBoxes();
  NumberMovement();
  SetDirty();
  return true;
}

void TPipe::Streamer::Write(pstream::opstream& os) const {
  const TPipe& pipe = GetObject();
  pstream::writeBase<draw::TMovableObject>(os, pipe);
  for (const int value : {pipe.Type, pipe.EntranceCode, pipe.ExitCode, pipe.EntranceNr, pipe.ExitNr})
    os.writeInt32(value);
  os.writeInt32(static_cast<std::int32_t>(pipe.PipePoints.size()));
  for (const POINT& p : pipe.PipePoints) os.writePoint(p);
  pstream::writePtr(os, pipe.Medium.get());
  WriteList(os, pipe.ExtraConditions);
  WriteList(os, pipe.OffDesign);
  os.writePoint(pipe.LabelOffset);
}

void TPipe::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TPipe& pipe = GetObject();
  pstream::readBase<draw::TMovableObject>(is, pipe);
  if (!is.good()) return;
  pipe.Label = dynamic_cast<TPipeNumber*>(pipe.ChildWithId(NumberLabelDocId));
  pipe.InletResult = dynamic_cast<resultview::TShowPipeResult*>(pipe.ChildWithId(InletBoxDocId));
  pipe.OutletResult = dynamic_cast<resultview::TShowPipeResult*>(pipe.ChildWithId(OutletBoxDocId));
  // The fields after the base part; a refusal ends them.
  [&] {
    pipe.Type = is.readInt32();
    pipe.EntranceCode = is.readInt32();
    pipe.ExitCode = is.readInt32();
    pipe.EntranceNr = is.readInt32();
    pipe.ExitNr = is.readInt32();
    const std::int32_t count = is.readInt32();
    if (!is.good()) return;
    // A label, the shaft dialog and the messages show a number made
    // positive, which the lowest 32-bit number has not.
    if (pipe.GetNumber() == std::numeric_limits<std::int32_t>::min()) {
      is.refuse("the number " + std::to_string(pipe.GetNumber()) + ", which no connection can have");
      return;
    }
    if (pipe.Type < ConnectionType::First || pipe.Type > ConnectionType::Last) {
      is.refuse("type " + std::to_string(pipe.Type) + ", which no connection has");
      return;
    }
    // A pipe has at least its first point.
    if (count < 1) {
      is.refuse("a count of " + std::to_string(count) + " points");
      return;
    }
    const std::uint32_t n = is.checkCount(static_cast<std::uint64_t>(count), kPointBytes);
    pipe.PipePoints.clear();
    for (std::uint32_t i = 0; i < n && is.good(); ++i) pipe.PipePoints.push_back(is.readPoint());
    media::TMedium* medium = nullptr;
    pstream::readOwnedPtr(is, medium);
    pipe.Medium.reset(medium);
    pipe.InitLists();
    ReadList(is, pipe.ExtraConditions, "its extra conditions");
    ReadList(is, pipe.OffDesign, "its off-design values");
    pipe.LabelOffset = is.readPoint();
    // A pipe of a damaged file still has its parts.
    if (is.good() && (!pipe.Label || !pipe.InletResult || !pipe.OutletResult)) {
      is.refuse("no number label or result box of its own");
    }
  }();
  // The base part gave the pipe its number.
  is.nameFailedObject(Named(pipe));
}

void writePtr(pstream::opstream& os, const TPipe* pipe) { pstream::writePtr(os, pipe); }
void readPtr(pstream::ipstream& is, TPipe*& pipe) { pstream::readPtr(is, pipe); }

}  // namespace corvane::pipe
