#include "frontend/document/object_lists.h"

#include <algorithm>

#include "platform/pstream/objects.h"
#include "platform/pstream/registry.h"

namespace corvane::document {

namespace {
const pstream::ClassRegistration<TPolyLinesList> PolyLinesListClass("TPolyLinesList");
const pstream::ClassRegistration<TCommentList> CommentListClass("TCommentList");
}  // namespace

template <class Element>
int TNumberedList<Element>::NewNumber() const {
  int number = 1;
  while (NumberExists(number)) ++number;
  return number;
}

template <class Element>
bool TNumberedList<Element>::NumberExists(int number) const {
  return std::any_of(Items.begin(), Items.end(), [number](const Element* e) { return e->GetNumber() == number; });
}

// Each element by its own move: a polyline takes its points along.
template <class Element>
void TNumberedList<Element>::Shift(int dx, int dy) {
  for (Element* element : Items) element->Move(draw::POINT{dx, dy});
}

template <class Element>
void TNumberedList<Element>::SetParents(ovista::TCirraDoc* parent) {
  for (Element* element : Items) element->SetParent(parent);
}

template <class Element>
bool TNumberedList<Element>::Detach(Element* element, bool deleteIt) {
  const auto found = std::find(Items.begin(), Items.end(), element);
  if (found == Items.end()) return false;
  Items.erase(found);
  if (deleteIt) delete element;
  return true;
}

template <class Element>
void TNumberedList<Element>::Write(pstream::opstream& os) const {
  os.writeWord(static_cast<std::uint32_t>(Items.size()));
  for (const Element* element : Items) pstream::writePtr(os, element);
}

template <class Element>
void TNumberedList<Element>::Read(pstream::ipstream& is) {
  // Each element takes at least the byte of a null pointer.
  const std::uint32_t count = is.checkCount(is.readWord(), 1);
  for (std::uint32_t i = 0; i < count && is.good(); ++i) {
    Element* element = nullptr;
    pstream::readPtr(is, element);
    if (element) Items.push_back(element);
  }
}

template class TNumberedList<draw::TPLine>;
template class TNumberedList<draw::TComplexCirraText>;

}  // namespace corvane::document
