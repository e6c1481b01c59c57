// Sets of diagram objects: the objects a window has registered (drawn and
// hit in their drawing order), and the selection with its frame.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/outside/draw/movable_object.h"

namespace corvane::draw {

// The registered objects of a diagram, kept in drawing order: by order,
// and in the order they came within one order. Each object is in the set
// at most once. An object added with a non-zero delete flag belongs to the
// set, which deletes it when it is flushed or destroyed; one added with 0
// never does.
class TMOSet {
 public:
  TMOSet() = default;
  ~TMOSet() { Flush(); }
  TMOSet(const TMOSet&) = delete;
  TMOSet& operator=(const TMOSet&) = delete;

  // False, and nothing changed, for none or an object already in the set.
  bool Add(TMovableObject* object, int shouldDelete = 0);
  // Takes the object out; with a non-zero flag it is deleted too. With 0
  // the caller has it, whoever owned it in the set. False when it was not
  // in the set (nothing is deleted then).
  bool Detach(TMovableObject* object, int shouldDelete = 0);
  bool HasMember(const TMovableObject* object) const;
  int GetItemsInContainer() const { return static_cast<int>(Items.size()); }
  bool IsEmpty() const { return Items.empty(); }
  // Empties the set, deleting the objects it owns.
  void Flush();
  // Takes every object out and deletes none.
  void DetachAll() { Items.clear(); }

  // The topmost object (last drawn) hit at the point, or none.
  TMovableObject* FindHit(POINT point, TDrawingStatus* status) const;
  // Selects, deselects and moves every object of the set.
  void SelectAll(TDrawingStatus* status);
  void DeselectAll();
  void MoveAll(POINT offset);
  // The union of the objects' regions (empty for an empty set).
  TRect UnitedRegion() const;
  // Draws every object in drawing order.
  void DrawAll(gui::TDC& dc, float scale, POINT origin, TDrawingStatus* status);

 private:
  friend class TMOSetIterator;
  struct TItem {
    TMovableObject* Object;
    bool Owned;
  };
  std::vector<TItem> Items;
};

// Walks a set in drawing order; the walk ends with none. Objects must not
// be added or detached while a walk is under way.
class TMOSetIterator {
 public:
  explicit TMOSetIterator(const TMOSet& set) : Set(set) {}
  TMovableObject* Current() const { return At < Set.Items.size() ? Set.Items[At].Object : nullptr; }
  // The current object, then a step on; none at the end.
  TMovableObject* operator++(int) {
    TMovableObject* current = Current();
    if (current) ++At;
    return current;
  }
  void Restart() { At = 0; }
  explicit operator bool() const { return Current() != nullptr; }

 private:
  const TMOSet& Set;
  std::size_t At = 0;
};

// The selected objects and their frame. The frame is the selection's own
// movable-object part: a region rectangle and a reference point. The
// objects stay where they belong (their documents, or whoever holds them);
// the selection deletes none of them.
class TSelection : public TMovableObject {
 public:
  // The document whose objects are selected; none for the clipboard of the
  // whole program, a selection of objects that belong to no document. The
  // selection is not a node of the document's tree: its holder (a window,
  // the root document) keeps it, and saving the document leaves it out.
  explicit TSelection(ovista::TCirraDoc* document) : Document(document) {}
  ovista::TCirraDoc* GetDocument() const { return Document; }

  // Takes over the other selection's own data (the frame), not its objects.
  void Copy(const TSelection& other) { TMovableObject::Copy(other); }

  // Adds an object and selects it with the status; false when it was
  // there already.
  bool Add(TMovableObject* object, TDrawingStatus* status);
  // Takes an object out and deselects it.
  bool Detach(TMovableObject* object);
  // Deselects every object and empties the list.
  void Clear();
  TMOSet& Objects() { return List; }
  const TMOSet& Objects() const { return List; }

  using TMovableObject::SetRegion;
  // The frame becomes the union of the objects' regions, its reference
  // point that union's top-left corner.
  void SetRegion();
  // Moves the frame and every object by the offset.
  void Move(POINT offset) override;
  // The frame's outline when painting.
  void Draw(gui::TDC& dc, float scale, POINT origin, TDrawingStatus* status) override;
  int ObjectKind() const override { return ObjectKinds::Selection; }

 private:
  ovista::TCirraDoc* Document;
  TMOSet List;
};

}  // namespace corvane::draw
