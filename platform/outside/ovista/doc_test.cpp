// The document tree without windows: ids, ownership, routing, changes.

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/outside/ovista/doc.h"
#include "platform/outside/ovista/view.h"

namespace corvane::ovista {
namespace {

constexpr int kAsk = 500;
constexpr int kResults = 25003;
constexpr int kUnitTable = 23021;

// Who ran a handler, in order.
std::vector<std::string> Log;

// A node that answers kAsk and kResults with its own reply and logs both.
class THandler : public TCirraDoc {
 public:
  THandler(TCirraDoc* parent, std::int32_t id, std::string name, long reply)
      : TCirraDoc(parent, id), Name(std::move(name)), Reply(reply) {}
  long OnAsk(gui::TParam1, gui::TParam2) { return Log.push_back(Name), Reply; }
  long OnResults(gui::TParam1, gui::TParam2 results) { return Seen = results, Log.push_back(Name), 0; }
  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }
  std::string Name;
  long Reply;
  gui::TParam2 Seen = -1;
};
const gui::TResponseTable THandler::ResponseTable{
    &gui::TEventHandler::ResponseTable,
    {gui::OnMessage(kAsk, &THandler::OnAsk), gui::OnMessage(kResults, &THandler::OnResults)}};

// The root answers kAsk too, and the unit-table question.
class TTestRoot : public THandler {
 public:
  TTestRoot() : THandler(nullptr, 0, "root", 9) {}
  long OnUnitTable(gui::TParam1, gui::TParam2) { return 0x5EED; }
  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }
};
const gui::TResponseTable TTestRoot::ResponseTable{&THandler::ResponseTable,
                                                   {gui::OnMessage(kUnitTable, &TTestRoot::OnUnitTable)}};

// root
//   a (1)        handles, reply 1
//     a1 (1)     plain
//     a2 (3)     handles, reply 2
//   b (2)        handles, reply 3
//     b1 (3)     handles, reply 4
struct Tree {
  TTestRoot root;
  THandler* a = new THandler(&root, 1, "a", 1);
  TCirraDoc* a1 = new TCirraDoc(a, 1);
  THandler* a2 = new THandler(a, 3, "a2", 2);
  THandler* b = new THandler(&root, 2, "b", 3);
  THandler* b1 = new THandler(b, 3, "b1", 4);
};

TEST(DocTree, EveryDirectionAnswersWithTheFirstHandler) {
  Tree t;
  struct Case {
    const char* from_name;
    TCirraDoc* from;
    unsigned direction;
    long answer;
    std::vector<std::string> ran;
  };
  const Case cases[] = {
      {"a", t.a, 1, 1, {"a"}},
      {"a1", t.a1, 1, 0, {}},
      // Downward every handler runs; the answer is the first in tree order.
      {"a", t.a, 4, 2, {"a2"}},
      {"root", &t.root, 4, 1, {"a", "a2", "b", "b1"}},
      {"root", &t.root, 5, 9, {"root", "a", "a2", "b", "b1"}},
      {"b1", t.b1, 5, 4, {"b1"}},
      // Upward the first handler ends the walk.
      {"a1", t.a1, 64, 1, {"a"}},
      {"a1", t.a1, 32, 9, {"root"}},
      {"root", &t.root, 32, 9, {"root"}},
      {"a1", t.a1, 64 | 32, 1, {"a"}},
      {"a2", t.a2, 1 | 64, 2, {"a2"}},
      {"a1", t.a1, 1 | 64, 1, {"a"}},
      // Nothing below answered, so the question goes up.
      {"a1", t.a1, 4 | 32, 9, {"root"}},
      {"root", &t.root, 0, 0, {}},
      // The extra bits some callers add stand for nothing.
      {"b1", t.b1, 3, 4, {"b1"}},
      {"a1", t.a1, 3, 0, {}},
      {"a", t.a, 129, 1, {"a"}},
  };
  for (const Case& c : cases) {
    Log.clear();
    EXPECT_EQ(c.from->Message(kAsk, 0, c.direction), c.answer) << c.from_name << " direction " << c.direction;
    EXPECT_EQ(Log, c.ran) << c.from_name << " direction " << c.direction;
  }
}

TEST(DocTree, ResultsReachEveryDescendantAndTheRootAnswersTheUnitTable) {
  Tree t;
  Log.clear();
  t.root.Message(kResults, 0x1234, 4);
  for (const THandler* node : {t.a, t.a2, t.b, t.b1}) EXPECT_EQ(node->Seen, 0x1234) << node->Name;
  EXPECT_EQ(t.root.Seen, -1);  // not its own descendant
  EXPECT_EQ(t.a1->Message(kUnitTable, 0, 64), 0x5EED);
  EXPECT_EQ(t.b1->Message(kUnitTable, 0, 1), 0);
}

TEST(DocTree, IdsFindTheFirstChildAndCountsCoverTheSubtree) {
  Tree t;
  struct Case {
    TCirraDoc* parent;
    std::int32_t id;
    TCirraDoc* child;
  };
  TCirraDoc* twin = new TCirraDoc(t.a, 3);  // a second child with id 3
  const Case cases[] = {
      {t.a, 1, t.a1}, {t.a, 3, t.a2}, {t.a, 2, nullptr}, {&t.root, 2, t.b}, {t.b1, 1, nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(c.parent->ChildWithId(c.id), c.child) << c.id;
  EXPECT_EQ(t.root.CountDescendants(), 6u);
  EXPECT_EQ(t.a->CountDescendants(), 3u);
  EXPECT_EQ(t.b1->CountDescendants(), 0u);
  EXPECT_EQ(twin->Root(), &t.root);
}

TEST(DocTree, ADetachedNodeOutlivesItsOldParent) {
  std::unique_ptr<TCirraDoc> kept;
  {
    Tree t;
    t.b->SetParent(nullptr);
    kept.reset(t.b);
    EXPECT_EQ(t.root.Children(), std::vector<TCirraDoc*>{t.a});
    EXPECT_EQ(t.b->Parent(), nullptr);
  }
  // The old tree is gone; the detached node still owns its child.
  ASSERT_EQ(kept->Children().size(), 1u);
  EXPECT_EQ(kept->Children()[0]->GetId(), 3);
  EXPECT_EQ(kept->Children()[0]->Parent(), kept.get());
}

TEST(DocTree, SetParentMovesANodeAndRefusesACycle) {
  Tree t;
  t.a2->SetParent(t.b);
  EXPECT_EQ(t.a->Children(), std::vector<TCirraDoc*>{t.a1});
  EXPECT_EQ(t.b->Children(), (std::vector<TCirraDoc*>{t.b1, t.a2}));
  t.a->SetParent(t.a1);  // under its own child: refused
  EXPECT_EQ(t.a->Parent(), &t.root);
  t.a->SetParent(t.a);
  EXPECT_EQ(t.a->Parent(), &t.root);

  t.b1->MoveDown();
  EXPECT_EQ(t.b->Children(), (std::vector<TCirraDoc*>{t.a2, t.b1}));
  t.b1->MoveDown();  // already last
  t.a2->MoveUp();    // already first
  EXPECT_EQ(t.b->Children(), (std::vector<TCirraDoc*>{t.a2, t.b1}));
  t.b1->MoveUp();
  EXPECT_EQ(t.b->Children(), (std::vector<TCirraDoc*>{t.b1, t.a2}));
}

TEST(DocTree, DirtySpreadsUpAndCleanSpreadsDown) {
  Tree t;
  EXPECT_FALSE(t.root.IsDirty());
  t.b1->SetDirty();
  struct Case {
    TCirraDoc* node;
    bool dirty;
  };
  for (const Case& c : {Case{&t.root, true}, {t.b, true}, {t.b1, true}, {t.a, false}, {t.a2, false}}) {
    EXPECT_EQ(c.node->IsDirty(), c.dirty) << c.node->GetId();
  }
  t.a2->SetDirty();
  t.b->SetClean();
  EXPECT_FALSE(t.b1->IsDirty());
  EXPECT_TRUE(t.root.IsDirty());  // a2 still is
  t.root.SetClean();
  EXPECT_FALSE(t.a2->IsDirty());
  EXPECT_FALSE(t.root.IsDirty());
}

// Reports, as it goes, whether its parent is being deleted.
class TWitness : public TCirraDoc {
 public:
  TWitness(TCirraDoc* parent, std::vector<bool>& seen) : TCirraDoc(parent, 7), Seen(seen) {}
  ~TWitness() override { Seen.push_back(Parent() && Parent()->HasFlag(DocFlag::BeingDeleted)); }
  std::vector<bool>& Seen;
};

TEST(DocTree, DeletionDeletesTheChildrenUnderTheBeingDeletedFlag) {
  std::vector<bool> seen;
  auto* parent = new TCirraDoc(nullptr, 1);
  new TWitness(parent, seen);
  new TWitness(new TCirraDoc(parent, 2), seen);
  EXPECT_FALSE(parent->HasFlag(DocFlag::BeingDeleted));
  delete parent;
  EXPECT_EQ(seen, (std::vector<bool>{true, true}));

  // A child deleted on its own is no deletion of its parent.
  seen.clear();
  TCirraDoc keeper;
  delete new TWitness(&keeper, seen);
  EXPECT_EQ(seen, std::vector<bool>{false});
  EXPECT_TRUE(keeper.Children().empty());
}

TEST(DocTree, FlagWordKeepsItsBitsApart) {
  TCirraDoc doc;
  doc.SetFlag(DocFlag::OwnMenus);
  doc.SetFlag(DocFlag::NoContent);
  doc.ClearFlag(DocFlag::NoContent);
  EXPECT_EQ(doc.Flags(), DocFlag::OwnMenus);
  EXPECT_TRUE(doc.HasFlag(DocFlag::OwnMenus));
  EXPECT_FALSE(doc.HasFlag(DocFlag::NoContent));
}

// Nodes of a class that takes its storage from a few fixed places, the
// first free one first, so that nodes made anew stand where the deleted
// ones stood, as the heap often has them: a walk that still asked a
// deleted node would ask the new one in its place, and the log shows it.
template <class Node>
struct TFixedPlaces {
  static void* operator new(std::size_t size) {
    for (std::size_t i = 0; i < std::size(Places); ++i) {
      if (!Taken[i] && size <= sizeof(Places[i])) return Taken[i] = true, &Places[i];
    }
    throw std::bad_alloc();
  }
  static void operator delete(void* place) { Taken[static_cast<TPlace*>(place) - Places] = false; }
  struct alignas(std::max_align_t) TPlace {
    std::byte Bytes[512];
  };
  static inline TPlace Places[4];
  static inline bool Taken[4] = {};
};

class TLeg : public THandler, public TFixedPlaces<TLeg> {
 public:
  using THandler::THandler;
};

// Answers the results by making the legs under `Renewed` anew, as a
// process line does with its own when results come or go.
class TRenewer : public THandler {
 public:
  TRenewer(TCirraDoc* parent, std::string name, std::size_t legs)
      : THandler(parent, 5, std::move(name), 0), Legs(legs) {}
  long OnResults(gui::TParam1, gui::TParam2) {
    Log.push_back(Name);
    while (!Renewed->Children().empty()) delete Renewed->Children().back();
    for (std::size_t i = 0; i < Legs; ++i) new TLeg(Renewed, 6, "new leg", 0);
    return 0;
  }
  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }
  TCirraDoc* Renewed = this;
  std::size_t Legs;
};
const gui::TResponseTable TRenewer::ResponseTable{&THandler::ResponseTable,
                                                  {gui::OnMessage(kResults, &TRenewer::OnResults)}};

TEST(DocTree, AWalkAsksNoNodeThatAHandlerDeletedBeforeItsTurn) {
  struct Case {
    const char* what;
    bool sibling;  // the renewer renews a later sibling's legs, not its own
    std::size_t legs;
    std::vector<std::string> ran;
  };
  const Case cases[] = {
      {"own legs made anew", false, 2, {"line", "box"}},
      {"own legs gone", false, 0, {"line", "box"}},
      {"a later sibling's legs made anew", true, 2, {"line", "box"}},
  };
  for (const Case& c : cases) {
    TTestRoot root;
    auto* line = new TRenewer(&root, "line", c.legs);
    auto* box = new THandler(&root, 2, "box", 0);
    if (c.sibling) line->Renewed = box;
    for (int i = 0; i < 2; ++i) new TLeg(line->Renewed, 6, "old leg", 0);
    Log.clear();
    root.Message(kResults, 1, Direction::Descendants);
    EXPECT_EQ(Log, c.ran) << c.what;
    EXPECT_EQ(line->Renewed->Children().size(), c.legs) << c.what;
  }
}

// A view that makes its child views anew when told, logging that.
class TRenewingView : public TCirraView {
 public:
  TRenewingView(TCirraDoc& doc, TCirraView* parent, std::string name)
      : TCirraView(doc, ViewKind::InDrawingWindow, parent), Name(std::move(name)) {}
  long OnResults(gui::TParam1, gui::TParam2);
  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }
  std::string Name;
};
const gui::TResponseTable TRenewingView::ResponseTable{&gui::TEventHandler::ResponseTable,
                                                       {gui::OnMessage(kResults, &TRenewingView::OnResults)}};

class TLegView : public TRenewingView, public TFixedPlaces<TLegView> {
 public:
  using TRenewingView::TRenewingView;
};

long TRenewingView::OnResults(gui::TParam1, gui::TParam2) {
  Log.push_back(Name);
  const std::size_t count = ChildViews().size();
  while (!ChildViews().empty()) delete ChildViews().back();
  for (std::size_t i = 0; i < count; ++i) new TLegView(*GetDocument(), this, "new leg");
  return 0;
}

TEST(CirraView, AWalkAsksNoViewThatAHandlerDeletedBeforeItsTurn) {
  TCirraDoc doc;
  TRenewingView top(doc, nullptr, "top");
  for (int i = 0; i < 2; ++i) new TLegView(doc, &top, "old leg");
  Log.clear();
  top.Message(kResults, 1, Direction::Self | Direction::Descendants);
  EXPECT_EQ(Log, std::vector<std::string>{"top"});
  EXPECT_EQ(top.ChildViews().size(), 2u);
}

}  // namespace
}  // namespace corvane::ovista
