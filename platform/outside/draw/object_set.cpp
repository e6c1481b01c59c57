/*
 * Keeps diagram objects in a vector in drawing order, each with a flag telling whether the set
 * deletes it. Add places an object by its order, Detach and Flush take objects out and delete the
 * owned ones, and the batch methods forward to each object front to back. FindHit walks back to
 * front, so the object drawn last wins. TSelection wraps such a set without owning its members: it
 * selects objects as they come in, deselects them as they leave, and fits its own frame around
 * their regions.
 */
#include "platform/outside/draw/object_set.h"

#include <algorithm>

#include "platform/outside/draw/drawing_status.h"

namespace corvane::draw {

bool TMOSet::Add(TMovableObject* object, int shouldDelete) {
  if (!object || HasMember(object)) return false;
  // After every object of the same or a lower order: drawn above them.
  const auto at = std::find_if(Items.begin(), Items.end(),
                               [order = object->GetOrder()](const TItem& i) { return i.Object->GetOrder() > order; });
  Items.insert(at, TItem{object, shouldDelete != 0});
  return true;
}

bool TMOSet::Detach(TMovableObject* object, int shouldDelete) {
  const auto at = std::find_if(Items.begin(), Items.end(), [object](const TItem& i) { return i.Object == object; });
  if (at == Items.end()) return false;
  Items.erase(at);
  if (shouldDelete != 0) delete object;
  return true;
}

bool TMOSet::HasMember(const TMovableObject* object) const {
  return std::any_of(Items.begin(), Items.end(), [object](const TItem& i) { return i.Object == object; });
}

void TMOSet::Flush() {
  // Taken out before deleting: a destructor that detaches itself from this
  // set then finds nothing to do.
  std::vector<TItem> items;
  items.swap(Items);
  for (const TItem& item : items) {
    // Only objects added with a non-zero flag are deleted; the others are simply dropped from the
    // set.
    if (item.Owned) delete item.Object;
  }
}

TMovableObject* TMOSet::FindHit(POINT point, TDrawingStatus* status) const {
  // Walks from the back because later items are drawn on top, so the visible object is tested
  // first.
  for (auto at = Items.rbegin(); at != Items.rend(); ++at) {
    if (at->Object->IsThatYou(point, status)) return at->Object;
  }
  return nullptr;
}

void TMOSet::SelectAll(TDrawingStatus* status) {
  for (const TItem& item : Items) item.Object->Select(status);
}

void TMOSet::DeselectAll() {
  for (const TItem& item : Items) item.Object->Deselect();
}

void TMOSet::MoveAll(POINT offset) {
  for (const TItem& item : Items) item.Object->Move(offset);
}

TRect TMOSet::UnitedRegion() const {
  TRect united;
  for (const TItem& item : Items) united = misc::UnionRect(united, item.Object->Region());
  return united;
}

void TMOSet::DrawAll(gui::TDC& dc, float scale, POINT origin, TDrawingStatus* status) {
  for (const TItem& item : Items) item.Object->Draw(dc, scale, origin, status);
}

bool TSelection::Add(TMovableObject* object, TDrawingStatus* status) {
  // Added with flag 0, so the set never deletes a selected object: Flush in the member set's
  // destructor leaves the documents' objects alone.
  if (!List.Add(object, 0)) return false;
  object->Select(status);
  return true;
}

bool TSelection::Detach(TMovableObject* object) {
  // The object is deselected only if it really was in the list.
  if (!List.Detach(object, 0)) return false;
  object->Deselect();
  return true;
}

void TSelection::Clear() {
  // Deselects first, because after DetachAll the list is empty and no object could be reached.
  List.DeselectAll();
  List.DetachAll();
}

void TSelection::SetRegion() {
  const TRect united = List.UnitedRegion();
  TMovableObject::SetRegion(united.left, united.top, united.right, united.bottom);
  // The region is placed already; only the reference point follows it.
  const TRect kept = Region();
  SetRefPoint({united.left, united.top});
  TMovableObject::SetRegion(kept.left, kept.top, kept.right, kept.bottom);
}

void TSelection::Move(POINT offset) {
  // The frame moves with its own part and each member moves with its own Move, so both stay in
  // step.
  TMovableObject::Move(offset);
  List.MoveAll(offset);
}

void TSelection::Draw(gui::TDC& dc, float scale, POINT origin, TDrawingStatus* status) {
  if (status && !status->Painting) return;
  DrawRegion(dc, scale, origin);
}

}  // namespace corvane::draw
