#include "platform/outside/ovista/doc.h"

#include <algorithm>
#include <utility>

#include "platform/outside/ovista/route.h"
#include "platform/outside/ovista/view.h"
#include "platform/pstream/objects.h"

namespace corvane::ovista {

TCirraDoc::TCirraDoc() = default;

TCirraDoc::TCirraDoc(TCirraDoc* parent, std::int32_t id) : Id(id) { Attach(parent); }

TCirraDoc::TCirraDoc(pstream::StreamableInit) {}

TCirraDoc::~TCirraDoc() {
  detail::CrossOff(this);
  SetFlag(DocFlag::BeingDeleted);
  // Each child leaves the list as it goes; the last first keeps that cheap.
  while (!ChildDocs.empty()) delete ChildDocs.back();
  // A view under another view goes with its document (and takes its own
  // child views along); a window's root view belongs to the window and
  // only forgets the document.
  while (!ViewList.empty()) {
    TCirraView* view = ViewList.back();
    if (view->ParentView()) {
      delete view;
    } else {
      view->Doc = nullptr;
      ViewList.pop_back();
    }
  }
  // The parent hears of a child that goes while it stays itself, so that
  // whoever refers to the child can let go of it. Only the node's address
  // is of use by now.
  TCirraDoc* parent = ParentDoc;
  Detach();
  if (parent && !parent->HasFlag(DocFlag::BeingDeleted)) {
    parent->Message(DocNote::ChildLost, reinterpret_cast<gui::TParam2>(this), Direction::Self);
  }
}

void TCirraDoc::Attach(TCirraDoc* parent) {
  ParentDoc = parent;
  if (parent) parent->ChildDocs.push_back(this);
}

void TCirraDoc::Detach() {
  if (!ParentDoc) return;
  std::erase(ParentDoc->ChildDocs, this);
  ParentDoc = nullptr;
}

void TCirraDoc::SetParent(TCirraDoc* parent) {
  // A node under itself or under one of its own descendants would leave the
  // tree as a cycle that nobody deletes.
  for (TCirraDoc* up = parent; up; up = up->ParentDoc) {
    if (up == this) return;
  }
  Detach();
  Attach(parent);
}

TCirraView* TCirraDoc::CreateView(const TCreateViewInfo&) { return nullptr; }

void TCirraDoc::UpdateViews(int hint) {
  // Copies: a new view registers with its document while we walk.
  const std::vector<TCirraView*> views = ViewList;
  for (TCirraView* view : views) {
    for (TCirraDoc* child : ChildDocs) {
      if (view->FindChildView(*child)) continue;
      child->CreateView({ViewKind::InDrawingWindow, 0, view, nullptr});
    }
  }
  UpdateNotify(hint);
}

void TCirraDoc::MoveDown() {
  if (!ParentDoc) return;
  auto& siblings = ParentDoc->ChildDocs;
  const auto at = std::find(siblings.begin(), siblings.end(), this);
  if (at + 1 != siblings.end()) std::iter_swap(at, at + 1);
}

void TCirraDoc::MoveUp() {
  if (!ParentDoc) return;
  auto& siblings = ParentDoc->ChildDocs;
  const auto at = std::find(siblings.begin(), siblings.end(), this);
  if (at != siblings.begin()) std::iter_swap(at, at - 1);
}

TCirraDoc* TCirraDoc::Root() {
  TCirraDoc* top = this;
  while (top->ParentDoc) top = top->ParentDoc;
  return top;
}

TCirraDoc* TCirraDoc::ChildWithId(std::int32_t id) const {
  const auto found = std::find_if(ChildDocs.begin(), ChildDocs.end(), [id](const TCirraDoc* c) { return c->Id == id; });
  return found == ChildDocs.end() ? nullptr : *found;
}

std::uint32_t TCirraDoc::CountDescendants() const {
  std::uint32_t count = 0;
  for (const TCirraDoc* child : ChildDocs) count += 1 + child->CountDescendants();
  return count;
}

long TCirraDoc::Message(int code, gui::TParam2 param, unsigned direction) {
  return detail::Route(
      *this, code, param, direction, [](TCirraDoc& d) -> const std::vector<TCirraDoc*>& { return d.ChildDocs; },
      [](TCirraDoc& d) { return d.ParentDoc; });
}

bool TCirraDoc::IsDirty() const {
  return Dirty || std::any_of(ChildDocs.begin(), ChildDocs.end(), [](const TCirraDoc* c) { return c->IsDirty(); });
}

void TCirraDoc::SetClean() {
  Dirty = false;
  for (TCirraDoc* child : ChildDocs) child->SetClean();
}

void TCirraDoc::UpdateNotify(int hint) {
  const std::vector<TCirraView*> views = ViewList;
  for (TCirraView* view : views) view->IsChanged(hint);
}

TCirraView* TCirraDoc::FindView(std::int32_t kind) const {
  const auto found =
      std::find_if(ViewList.begin(), ViewList.end(), [kind](const TCirraView* v) { return v->GetViewKind() == kind; });
  return found == ViewList.end() ? nullptr : *found;
}

void TCirraDoc::SetDocMenu(gui::TResId menu, gui::TModule* module) {
  Menu = std::move(menu);
  MenuModule = module;
}

// The part: id, flag word (without the transient BeingDeleted), then the
// children, each through its own streamer. Every version holds these
// fields; a stream of the oldest form, which carries no versions, reads the
// same way.
void TCirraDoc::Streamer::Write(pstream::opstream& os) const {
  const TCirraDoc& doc = GetObject();
  os.writeInt32(doc.Id);
  os.writeWord32(doc.FlagWord & ~DocFlag::BeingDeleted);
  // A child without content (a superseded object, a part rebuilt from
  // other data) stays out of the saved form.
  std::vector<const TCirraDoc*> saved;
  for (const TCirraDoc* child : doc.ChildDocs) {
    if (!child->HasFlag(DocFlag::NoContent)) saved.push_back(child);
  }
  os.writeWord32(static_cast<std::uint32_t>(saved.size()));
  for (const TCirraDoc* child : saved) pstream::writePtr(os, child);
}

void TCirraDoc::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TCirraDoc& doc = GetObject();
  doc.Id = is.readInt32();
  doc.FlagWord = is.readWord32() & ~DocFlag::BeingDeleted;
  // Each child is a record of at least its tag byte.
  const std::uint32_t count = is.readCount(1);
  for (std::uint32_t i = 0; i < count && is.good(); ++i) {
    TCirraDoc* child = nullptr;
    pstream::readOwnedPtr(is, child);
    if (child) child->SetParent(&doc);
  }
}

}  // namespace corvane::ovista
