// The numbered lists of a plant's scheme: its polylines (which also outline
// the subsystems of the Sankey diagram) and its comment texts. The objects
// are children of the scheme document, which owns them; a list only points
// at them and never deletes one. New objects take the smallest free
// number, so numbers need not be contiguous once objects were deleted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/outside/draw/polyline.h"
#include "platform/outside/draw/text.h"

namespace corvane::document {

// What the two lists share; Element is the class whose objects the list
// holds and writes.
template <class Element>
class TNumberedList : public pstream::TStreamableBase {
 public:
  TNumberedList() = default;
  explicit TNumberedList(pstream::StreamableInit) {}

  // The smallest number from 1 up that no element carries.
  int NewNumber() const;
  bool NumberExists(int number) const;
  // Every element moved by (dx, dy), the list order kept.
  void Shift(int dx, int dy);
  // Every element goes under the document.
  void SetParents(ovista::TCirraDoc* parent);

  void Add(Element* element) { Items.push_back(element); }
  // Takes the element out; it is deleted only when asked.
  bool Detach(Element* element, bool deleteIt = false);
  // Empties the list; the elements stay with their document.
  void Flush() { Items.clear(); }
  std::size_t GetItemsInContainer() const { return Items.size(); }
  bool IsEmpty() const { return Items.empty(); }
  const std::vector<Element*>& Elements() const { return Items; }

  // The element count as a word, then each element by pointer, so that an
  // object is written once and later references point to it. A count the
  // rest of the stream cannot hold fails the read.
  void Write(pstream::opstream& os) const;
  void Read(pstream::ipstream& is);

 private:
  std::vector<Element*> Items;
};

class TPolyLinesList : public TNumberedList<draw::TPLine> {
 public:
  using TNumberedList::TNumberedList;
  int NewPolyLineNumber() const { return NewNumber(); }

  class Streamer : public pstream::Streamer<TPolyLinesList> {
   public:
    using pstream::Streamer<TPolyLinesList>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const { GetObject().TNumberedList::Write(os); }
    void Read(pstream::ipstream& is, std::uint32_t) { GetObject().TNumberedList::Read(is); }
  };
};

class TCommentList : public TNumberedList<draw::TComplexCirraText> {
 public:
  using TNumberedList::TNumberedList;
  int NewCommentNumber() const { return NewNumber(); }

  class Streamer : public pstream::Streamer<TCommentList> {
   public:
    using pstream::Streamer<TCommentList>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const { GetObject().TNumberedList::Write(os); }
    void Read(pstream::ipstream& is, std::uint32_t) { GetObject().TNumberedList::Read(is); }
  };
};

extern template class TNumberedList<draw::TPLine>;
extern template class TNumberedList<draw::TComplexCirraText>;

}  // namespace corvane::document
