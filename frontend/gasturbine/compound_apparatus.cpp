#include "frontend/gasturbine/compound_apparatus.h"

#include <algorithm>

#include "frontend/pipe/pipe.h"
#include "frontend/resultview/apparatus_box.h"
#include "frontend/resultview/pipe_box.h"
#include "platform/outside/draw/drawing_status.h"
#include "platform/outside/draw/object_set.h"
#include "platform/pstream/objects.h"

namespace corvane::gasturbine {

namespace {

TRect Union(const TRect& a, const TRect& b) {
  if (a.left == a.right || a.top == a.bottom) return b;
  if (b.left == b.right || b.top == b.bottom) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

}  // namespace

TCompoundedApparatus::TCompoundedApparatus(ovista::TCirraDoc* parent, POINT refPoint, int number, unsigned numApps,
                                           unsigned numPips)
    : TApparatus(parent, refPoint, number), NumApps(numApps), NumPips(numPips) {
  Setup();
}

TCompoundedApparatus::TCompoundedApparatus(pstream::StreamableInit) : TApparatus(pstream::streamableInit) {}

void TCompoundedApparatus::Setup() {
  Apps.assign(NumApps, nullptr);
  Pips.assign(NumPips, nullptr);
}

TStartNumbers TCompoundedApparatus::GetStartNumberComponents() const {
  const int own = GetNumber();
  TStartNumbers n{own, own, own, own};
  if (const ovista::TCirraDoc* diagram = Parent()) {
    for (const ovista::TCirraDoc* child : diagram->Children()) {
      const auto* other = dynamic_cast<const TCompoundedApparatus*>(child);
      if (!other || other->GetNumber() == own) continue;
      for (const TApparatus* part : other->Apps) {
        if (!part) continue;
        n.UpperApparatus = std::max(n.UpperApparatus, part->GetNumber());
        n.LowerApparatus = std::min(n.LowerApparatus, part->GetNumber());
      }
      for (const TPipe* part : other->Pips) {
        if (!part) continue;
        n.UpperPipe = std::max(n.UpperPipe, part->GetNumber());
        n.LowerPipe = std::min(n.LowerPipe, part->GetNumber());
      }
    }
  }
  for (int* upper : {&n.UpperApparatus, &n.UpperPipe})
    *upper = *upper >= kFirstUpperNumber ? *upper + 1 : kFirstUpperNumber;
  for (int* lower : {&n.LowerApparatus, &n.LowerPipe})
    *lower = *lower <= kFirstLowerNumber ? *lower - 1 : kFirstLowerNumber;
  return n;
}

TApparatus* TCompoundedApparatus::ComponentWithOutlet(POINT) { return nullptr; }

draw::TMovableObject* TCompoundedApparatus::PointedComponent(POINT point) {
  draw::TDrawingStatus status;
  for (TApparatus* part : Apps)
    if (part && part->IsThatYou(point, &status)) return part;
  for (TPipe* part : Pips)
    if (part && part->IsThatYou(point, &status)) return part;
  return nullptr;
}

void TCompoundedApparatus::RegistrateOn(draw::TMOSet& set) {
  TApparatus::RegistrateOn(set);
  for (TApparatus* part : Apps) {
    if (!part || !part->GetResultBox()) continue;
    part->GetResultBox()->SetOrder(-1);
    set.Add(part->GetResultBox());
  }
  for (TPipe* part : Pips) {
    if (!part) continue;
    for (resultview::TShowPipeResult* box : {part->GetInletResult(), part->GetOutletResult()})
      if (box) set.Add(box);
  }
}

void TCompoundedApparatus::DeRegistrateFrom(draw::TMOSet& set) {
  TApparatus::DeRegistrateFrom(set);
  for (TApparatus* part : Apps)
    if (part && part->GetResultBox()) set.Detach(part->GetResultBox());
  for (TPipe* part : Pips) {
    if (!part) continue;
    for (resultview::TShowPipeResult* box : {part->GetInletResult(), part->GetOutletResult()})
      if (box) set.Detach(box);
  }
}

bool TCompoundedApparatus::Select(draw::TDrawingStatus* status) {
  TMovableObject::Select(status);
  for (TApparatus* part : Apps)
    if (part) part->Select(status);
  for (TPipe* part : Pips)
    if (part) part->Select(status);
  return true;
}

void TCompoundedApparatus::Deselect() {
  TMovableObject::Deselect();
  for (TApparatus* part : Apps)
    if (part) part->Deselect();
  for (TPipe* part : Pips)
    if (part) part->Deselect();
}

TRect TCompoundedApparatus::Region() const {
  TRect region{0, 0, 0, 0};
  for (const TApparatus* part : Apps)
    if (part) region = Union(region, part->Region());
  for (const TPipe* part : Pips)
    if (part) region = Union(region, part->Region());
  return region;
}

void TCompoundedApparatus::Move(POINT offset) {
  TApparatus::Move(offset);
  for (TApparatus* part : Apps)
    if (part) part->Move(offset);
  for (TPipe* part : Pips)
    if (part) part->Move(offset);
}

void TCompoundedApparatus::Copy(const TApparatus& other) {
  TApparatus::Copy(other);
  const auto* compound = dynamic_cast<const TCompoundedApparatus*>(&other);
  if (!compound) return;
  for (unsigned i = 0; i < GetNumApps(); ++i) {
    if (Apps[i] && compound->GetApparatus(i)) Apps[i]->Copy(*compound->GetApparatus(i));
  }
  for (unsigned i = 0; i < GetNumPips(); ++i) {
    if (Pips[i] && compound->GetPipe(i)) Pips[i]->Copy(*compound->GetPipe(i));
  }
}

std::string TCompoundedApparatus::NamelistAPDATA() const {
  std::string records;
  for (const TApparatus* part : Apps)
    if (part) records += part->NamelistAPDATA();
  return records;
}

void TCompoundedApparatus::Streamer::Write(pstream::opstream& os) const {
  TCompoundedApparatus& c = GetObject();
  for (const TApparatus* part : c.Apps) apparatus::writePtr(os, part);
  for (const TPipe* part : c.Pips) pstream::writePtr(os, part);
  // Set aside while the apparatus part lists its children: this record
  // owns the parts, and a stream never gives an object a second owner.
  std::vector<ovista::TCirraDoc*> parts(c.Apps.begin(), c.Apps.end());
  parts.insert(parts.end(), c.Pips.begin(), c.Pips.end());
  for (ovista::TCirraDoc* part : parts)
    if (part) part->SetParent(nullptr);
  apparatus::writeApparatusBase(os, c);
  for (ovista::TCirraDoc* part : parts)
    if (part) part->SetParent(&c);
}

void TCompoundedApparatus::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TCompoundedApparatus& c = GetObject();
  c.Setup();
  for (TApparatus*& part : c.Apps) {
    pstream::readOwnedPtr(is, part);
    if (part) part->SetParent(&c);
  }
  for (TPipe*& part : c.Pips) {
    pstream::readOwnedPtr(is, part);
    if (part) part->SetParent(&c);
  }
  // A compound is whole or not read at all.
  if (is.good() && (std::ranges::count(c.Apps, nullptr) || std::ranges::count(c.Pips, nullptr)))
    is.refuse("a compound apparatus without one of its parts");
  apparatus::readApparatusBase(is, c);
}

std::string TCompoundedApparatus::PartInWords(const ovista::TCirraDoc&) const {
  return "apparatus " + std::to_string(GetNumber());
}

const TCompoundedApparatus* CompoundOf(const ovista::TCirraDoc& object) {
  return dynamic_cast<const TCompoundedApparatus*>(object.Parent());
}

}  // namespace corvane::gasturbine
