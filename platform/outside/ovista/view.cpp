#include "platform/outside/ovista/view.h"

#include <algorithm>
#include <utility>

#include "platform/outside/ovista/doc.h"
#include "platform/outside/ovista/route.h"

namespace corvane::ovista {

TCirraView::TCirraView(TCirraDoc& doc, std::int32_t kind, TCirraView* parent)
    : Doc(&doc), Kind(kind), Parent(parent) {
  doc.ViewList.push_back(this);
  if (parent) parent->Kids.push_back(this);
}

TCirraView::~TCirraView() {
  detail::CrossOff(this);
  while (!Kids.empty()) delete Kids.back();
  if (Parent) std::erase(Parent->Kids, this);
  if (Doc) std::erase(Doc->ViewList, this);
}

TCirraView* TCirraView::FindChildView(const TCirraDoc& doc) const {
  const auto found = std::find_if(Kids.begin(), Kids.end(), [&doc](const TCirraView* v) { return v->Doc == &doc; });
  return found == Kids.end() ? nullptr : *found;
}

void TCirraView::Select(bool selected) {
  if (selected) {
    FlagWord |= ViewFlag::Selected;
  } else {
    FlagWord &= ~ViewFlag::Selected;
  }
}

void TCirraView::IsChanged(int) {}

long TCirraView::Message(int code, gui::TParam2 param, unsigned direction) {
  return detail::Route(
      *this, code, param, direction, [](TCirraView& v) -> const std::vector<TCirraView*>& { return v.Kids; },
      [](TCirraView& v) { return v.Parent; });
}

void TCirraView::SetViewMenu(gui::TResId menu, gui::TModule* module) {
  Menu = std::move(menu);
  MenuModule = module;
}

}  // namespace corvane::ovista
