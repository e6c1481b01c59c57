// The object base, object sets and the selection, on a small test object.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <vector>

#include "platform/outside/draw/drawing_status.h"
#include "platform/outside/draw/object_set.h"
#include "platform/gui/picture.h"
#include "platform/outside/ovista/view.h"
#include "platform/pstream/registry.h"
#include "platform/pstream/test_support.h"

namespace corvane::draw {
namespace {

// A box of 20 by 10 around its reference point that counts its live
// objects; its kind is chosen per object.
class TBoxObject : public TMovableObject {
 public:
  // This counts the boxes alive; the tests compare it with a value taken before they start to
  // detect leaks and double deletes.
  static inline int Alive = 0;
  // As the most-derived class, the box initializes the virtual TCirraDoc base itself. Its region
  // is 20 by 10 centred on the point: at (100,50) it is (90,45,110,55).
  TBoxObject(ovista::TCirraDoc* parent, POINT at, int number, int kind = 7)
      : ovista::TCirraDoc(parent, 0), TMovableObject(parent, at, number), Kind(kind) {
    ++Alive;
    SetRegion(at.x - 10, at.y - 5, at.x + 10, at.y + 5);
  }
  // The stream constructor sets no region; the Read call that follows fills in every field.
  explicit TBoxObject(pstream::StreamableInit init) : ovista::TCirraDoc(init), TMovableObject(init) { ++Alive; }
  ~TBoxObject() override { --Alive; }

  void Draw(gui::TDC& dc, float scale, POINT origin, TDrawingStatus* status) override {
    // It returns before any pen is selected, so a measuring pass leaves no record at all on the
    // device.
    if (status && !status->Painting) return;
    const gui::TPen previous = SetUpPen(dc, 2, static_cast<int>(gui::TPenStyle::Dash));
    const TRect r = Region();
    dc.MoveTo(gui::ToDevice({r.left, r.top}, scale, origin));
    dc.LineTo(gui::ToDevice({r.right, r.bottom}, scale, origin));
    DeletePen(dc, previous);
  }
  int ObjectKind() const override { return Kind; }

  int Kind = 7;
  std::int32_t Extra = 0;

  // Base part first, then the box's own fields; Read takes them back in the same order.
  class Streamer : public pstream::Streamer<TBoxObject> {
   public:
    using pstream::Streamer<TBoxObject>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const {
      pstream::writeBase<TMovableObject>(os, GetObject());
      os.writeInt32(GetObject().Kind);
      os.writeInt32(GetObject().Extra);
    }
    void Read(pstream::ipstream& is, std::uint32_t) {
      pstream::readBase<TMovableObject>(is, GetObject());
      GetObject().Kind = is.readInt32();
      GetObject().Extra = is.readInt32();
    }
  };
};
// Registering the class under this 10-letter name is what lets readPtr rebuild a box. The name's
// length shows up in the byte offsets of the version test.
const pstream::ClassRegistration<TBoxObject> BoxClass("TBoxObject");

std::string Lines(const gui::TPicture& picture) { return picture.Describe().join("\n").toStdString(); }

TEST(MovableObjectDraw, FiguresAreBracketedByTheObjectsPen) {
  TBoxObject box(nullptr, {100, 50}, 1);
  box.SetPenColor(gui::RGB(0, 128, 255));
  gui::TMetaFileDC dc;
  const gui::TPen before{gui::TColor::LtGreen, 3, gui::TPenStyle::Dot};
  dc.SelectObject(before);
  TDrawingStatus status;
  // Device coordinates are value times scale minus origin: 90*2-10 = 170, 45*2-20 = 70, 110*2-10 =
  // 210 and 55*2-20 = 90.
  box.Draw(dc, 2.0f, {10, 20}, &status);
  // The pen text lists style, then width, then the colour as its COLORREF value, blue byte first,
  // so RGB(0,128,255) prints as #ff8000.
  EXPECT_EQ(Lines(dc.GetPicture()), "Polyline (170,70) (210,90); pen 1 2 #ff8000");
  // DeletePen restored the pen that was selected before the draw.
  EXPECT_EQ(dc.GetState().Pen, before);

  // Measuring only: nothing drawn.
  status.Painting = false;
  box.Draw(dc, 2.0f, {10, 20}, &status);
  // The count is still the one record from the first draw.
  EXPECT_EQ(dc.GetPicture().GetRecords().size(), 1u);

  // The selection frame: the region dotted, unfilled, in the pen colour.
  gui::TMetaFileDC frame;
  box.DrawRegion(frame, 1.0f, {0, 0});
  EXPECT_EQ(Lines(frame.GetPicture()), "Rectangle (90,45,110,55); pen 2 1 #ff8000; brush null");
}

TEST(MovableObject, PlacingMovingAndRescalingCarryTheRegion) {
  TBoxObject box(nullptr, {100, 50}, 1);
  box.Move({5, -10});
  EXPECT_EQ(box.GetRefPoint(), (POINT{105, 40}));
  EXPECT_EQ(box.Region(), (TRect{95, 35, 115, 45}));
  box.SetRefPoint({0, 0});
  EXPECT_EQ(box.Region(), (TRect{-10, -5, 10, 5}));
  // Rescale by 1.5 about (10, 10): the offset (-10, -10) becomes -15, so the
  // point goes to (-5, -5); 0.25 about (0, 0) from (-5, -5) gives -1.25,
  // rounded half away from zero to -1.
  box.Rescale({10, 10}, 1.5);
  EXPECT_EQ(box.GetRefPoint(), (POINT{-5, -5}));
  // The region moved by the same (-5,-5) as the reference point and kept its 20 by 10 size.
  EXPECT_EQ(box.Region(), (TRect{-15, -10, 5, 0}));
  box.Rescale({0, 0}, 0.25);
  EXPECT_EQ(box.GetRefPoint(), (POINT{-1, -1}));

  // Hit: inside the region, right and bottom edges outside.
  struct Case {
    POINT p;
    bool hit;
  };
  box.SetRefPoint({0, 0});
  // With the reference point at (0,0) the region is (-10,-5,10,5), so (10,0) and (0,5) fall on the
  // excluded edges.
  const Case cases[] = {{{0, 0}, true}, {{-10, -5}, true}, {{9, 4}, true}, {{10, 0}, false}, {{0, 5}, false}};
  for (const Case& c : cases) EXPECT_EQ(box.IsThatYou(c.p, nullptr), c.hit) << c.p.x << "," << c.p.y;
}

// Notes the hints its document sends.
class THintView : public ovista::TCirraView {
 public:
  using ovista::TCirraView::TCirraView;
  void IsChanged(int hint) override { Hints.push_back(hint); }
  std::vector<int> Hints;
};

TEST(MovableObject, InvalidateAsksTheViewsToDrawTheRegionAgain) {
  TBoxObject box(nullptr, {0, 0}, 1);
  THintView view(box, 11);
  box.Invalidate();
  EXPECT_EQ(view.Hints, std::vector<int>{InvalidateHint});
}

TEST(DrawingStatus, StartsSelectingAndPaintingAndKeepsThePreviousMode) {
  TDrawingStatus status;
  EXPECT_EQ(status.GetMode(), TDrawMode::Selecting);
  EXPECT_TRUE(status.Painting);
  EXPECT_TRUE(status.IdleFlag);
  EXPECT_TRUE(status.DrawFlag);
  EXPECT_FALSE(status.FlagA || status.FlagB);
  status.SetMode(TDrawMode::Moving);
  status.SetMode(TDrawMode::ZoomingIn);
  EXPECT_EQ(status.GetMode(), TDrawMode::ZoomingIn);
  EXPECT_EQ(status.GetPreviousMode(), TDrawMode::Moving);
  // The enumerators' numeric values are checked as well, since code elsewhere may store them as
  // plain 32-bit numbers.
  EXPECT_EQ(static_cast<int>(TDrawMode::ZoomingIn), 6);
}

TEST(MovableObject, SameKindAndNumberIsTheSameAndOrderIsByKindThenNumber) {
  std::vector<std::unique_ptr<TBoxObject>> objects;
  // Each pair is {kind, number}, made deliberately out of order.
  const int made[][2] = {{6, 3}, {2, 9}, {6, 1}, {2, 1}, {341, 0}, {4, 12}};
  for (const auto& m : made) objects.push_back(std::make_unique<TBoxObject>(nullptr, POINT{}, m[1], m[0]));
  std::vector<TMovableObject*> sorted;
  for (const auto& o : objects) sorted.push_back(o.get());
  std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return *a < *b; });
  std::vector<std::pair<int, int>> order;
  for (auto* o : sorted) order.emplace_back(o->ObjectKind(), o->GetNumber());
  EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{2, 1}, {2, 9}, {4, 12}, {6, 1}, {6, 3}, {341, 0}}));

  TBoxObject twin(nullptr, {500, 500}, 3, 6);
  // The twin is placed elsewhere, yet kind 6 and number 3 make it equal to objects[0].
  EXPECT_TRUE(twin == *objects[0]);
  EXPECT_FALSE(twin == *objects[2]);
  TBoxObject otherKind(nullptr, {}, 3, 2);
  EXPECT_FALSE(otherKind == *objects[0]);
  // Neither object is less than the other, so they are equivalent under the sort order too.
  EXPECT_FALSE(*objects[0] < twin);
  EXPECT_FALSE(twin < *objects[0]);

  std::ostringstream text;
  objects[0]->printOn(text);
  EXPECT_EQ(text.str(), "object of kind 6 number 3 at (0, 0)");
}

TEST(MovableObject, CopyTakesTheStateButNotTheSelectionOrTheDocument) {
  ovista::TCirraDoc scheme;
  TBoxObject source(&scheme, {40, 30}, 5);
  source.SetTag(11);
  source.SetOrder(-1);
  source.SetPenColor(gui::TColor::LtRed);
  source.SetBaseColor(gui::TColor::Gray);
  source.Select(nullptr);
  TBoxObject copy(nullptr, {}, 0);
  copy.Copy(source);
  EXPECT_EQ(copy.GetRefPoint(), (POINT{40, 30}));
  EXPECT_EQ(copy.GetNumber(), 5);
  EXPECT_EQ(copy.GetTag(), 11);
  EXPECT_EQ(copy.GetOrder(), -1);
  EXPECT_EQ(copy.GetPenColor(), gui::TColor::LtRed);
  EXPECT_EQ(copy.GetBaseColor(), gui::TColor::Gray);
  EXPECT_EQ(copy.Region(), source.Region());
  EXPECT_FALSE(copy.IsSelected());
  // The copy was made without a parent, and Copy does not move it into the source's document.
  EXPECT_EQ(copy.Parent(), nullptr);
}

TEST(ObjectSet, DetachingWithZeroLeavesTheObjectAliveAndOwnedOnesGoWithTheSet) {
  const int before = TBoxObject::Alive;
  auto kept = std::make_unique<TBoxObject>(nullptr, POINT{}, 1);
  {
    TMOSet set;
    // The second argument says whether the set owns the object: 0 means it does not. Add refuses
    // an object it already holds and refuses null.
    EXPECT_TRUE(set.Add(kept.get(), 0));
    EXPECT_FALSE(set.Add(kept.get(), 0));  // once only
    EXPECT_FALSE(set.Add(nullptr, 0));
    set.Add(new TBoxObject(nullptr, POINT{}, 2), 1);
    auto* detached = new TBoxObject(nullptr, POINT{}, 3);
    set.Add(detached, 1);
    // Detaching with 0 hands the object back undeleted. A second Detach fails because the object
    // is no longer in the set, and nothing is deleted then.
    EXPECT_TRUE(set.Detach(detached, 0));   // the caller has it now
    EXPECT_FALSE(set.Detach(detached, 1));  // not in the set: not deleted
    EXPECT_EQ(TBoxObject::Alive, before + 3);
    delete detached;
    EXPECT_TRUE(set.Detach(kept.get(), 0));
    EXPECT_TRUE(set.Add(kept.get(), 0));
    // The set now holds kept and the owned number 2.
    EXPECT_EQ(set.GetItemsInContainer(), 2);
    auto* gone = new TBoxObject(nullptr, POINT{}, 4);
    set.Add(gone, 0);
    // Detaching with 1 deletes the object even though it was added unowned.
    EXPECT_TRUE(set.Detach(gone, 1));       // detached and deleted
    EXPECT_EQ(TBoxObject::Alive, before + 2);
  }
  // The set deleted the object it owned and left the other alone.
  EXPECT_EQ(TBoxObject::Alive, before + 1);
  kept->SetNumber(9);  // still alive
}

TEST(ObjectSet, WalksInDrawingOrderAndFindsTheTopmostHit) {
  // The regions span x -10..10 for low and high, -5..15 for first and -2..18 for second. All of
  // them span y -5..5.
  TBoxObject low(nullptr, {0, 0}, 1), first(nullptr, {5, 0}, 2), second(nullptr, {8, 0}, 3), high(nullptr, {0, 0}, 4);
  low.SetOrder(-1);
  high.SetOrder(1);
  TMOSet set;
  for (TMovableObject* o : {static_cast<TMovableObject*>(&first), static_cast<TMovableObject*>(&high),
                            static_cast<TMovableObject*>(&low), static_cast<TMovableObject*>(&second)}) {
    set.Add(o);
  }
  std::vector<int> walked;
  TMOSetIterator it(set);
  while (TMovableObject* o = it++) walked.push_back(o->GetNumber());
  EXPECT_EQ(walked, (std::vector<int>{1, 2, 3, 4}));
  // After the end, further steps keep answering null rather than wrapping around.
  EXPECT_EQ(it++, nullptr);  // stays at the end
  it.Restart();
  EXPECT_EQ(it.Current(), &low);

  // Every object contains (0,0), and the one drawn last (high, order 1) wins. At x 16 only second
  // still reaches, since first's right edge at 15 is excluded.
  EXPECT_EQ(set.FindHit({0, 0}, nullptr), &high);
  EXPECT_EQ(set.FindHit({16, 0}, nullptr), &second);
  EXPECT_EQ(set.FindHit({100, 0}, nullptr), nullptr);
  // This is the union of all four regions: x from -10 to 18, y from -5 to 5.
  EXPECT_EQ(set.UnitedRegion(), (TRect{-10, -5, 18, 5}));

  TMOSet empty;
  EXPECT_EQ(TMOSetIterator(empty).Current(), nullptr);
}

TEST(Selection, ObjectsAreSelectedAndMovedTogetherWithTheirFrame) {
  ovista::TCirraDoc scheme;
  auto* a = new TBoxObject(&scheme, {100, 100}, 1);
  auto* b = new TBoxObject(&scheme, {200, 150}, 2);
  auto* c = new TBoxObject(&scheme, {300, 300}, 3);
  TSelection selection(&scheme);
  TDrawingStatus status;
  EXPECT_TRUE(selection.Add(a, &status));
  EXPECT_TRUE(selection.Add(b, &status));
  // A second Add of the same object is refused, and the object stays selected.
  EXPECT_FALSE(selection.Add(a, &status));
  EXPECT_TRUE(a->IsSelected());
  EXPECT_TRUE(b->IsSelected());
  EXPECT_FALSE(c->IsSelected());

  // Without arguments the frame becomes the union of the members' regions: a (90,95,110,105) and b
  // (190,145,210,155) give (90,95,210,155). Its reference point is the top-left corner.
  selection.SetRegion();
  EXPECT_EQ(selection.Region(), (TRect{90, 95, 210, 155}));
  EXPECT_EQ(selection.GetRefPoint(), (POINT{90, 95}));

  // The move shifts every member and the frame by the same offset, and leaves non-members where
  // they are.
  selection.Move({-10, 20});
  EXPECT_EQ(a->GetRefPoint(), (POINT{90, 120}));
  EXPECT_EQ(b->GetRefPoint(), (POINT{190, 170}));
  EXPECT_EQ(c->GetRefPoint(), (POINT{300, 300}));
  EXPECT_EQ(selection.Region(), (TRect{80, 115, 200, 175}));
  EXPECT_EQ(selection.GetRefPoint(), (POINT{80, 115}));

  EXPECT_TRUE(selection.Detach(b));
  EXPECT_FALSE(b->IsSelected());
  selection.Clear();
  EXPECT_FALSE(a->IsSelected());
  EXPECT_TRUE(selection.Objects().IsEmpty());
  // The objects are still the scheme's, and the selection is no node of it.
  EXPECT_EQ(selection.GetDocument(), &scheme);
  // The selection was given the scheme but did not become one of its children; the three boxes are
  // its only children.
  EXPECT_EQ(scheme.Children().size(), 3u);
}

TEST(Selection, CopyTakesTheFrameAndAProgramWideSelectionHasNoDocument) {
  ovista::TCirraDoc scheme;
  TSelection source(&scheme);
  TBoxObject member(&scheme, {0, 0}, 1);
  source.Add(&member, nullptr);
  source.SetRefPoint({5, 6});
  source.SetRegion(5, 6, 70, 80);
  TSelection clipboard(nullptr);
  EXPECT_EQ(clipboard.GetDocument(), nullptr);
  clipboard.Copy(source);
  EXPECT_EQ(clipboard.Region(), (TRect{5, 6, 70, 80}));
  EXPECT_EQ(clipboard.GetRefPoint(), (POINT{5, 6}));
  // Copy takes the frame and the reference point only, never the members.
  EXPECT_TRUE(clipboard.Objects().IsEmpty());
}

TEST(MovableObjectStream, RoundTripInBothFormatsWithTheDocumentPart) {
  ovista::TCirraDoc scheme;
  TBoxObject object(&scheme, {-40, 75}, 12, 6);
  object.SetTag(3);
  object.SetOrder(-2);
  object.SetPenColor(gui::RGB(1, 2, 3));
  object.SetBaseColor(gui::RGB(4, 5, 6));
  object.SetFlag(0x8);
  object.Extra = 99;
  object.Select(nullptr);
  // Both the current stream format and format 0 must round-trip every field.
  for (const std::uint8_t format : {pstream::kFormatVersion, std::uint8_t{0}}) {
    const auto back = pstream::test::roundTrip(object, format);
    ASSERT_TRUE(back) << int(format);
    EXPECT_EQ(back->GetRefPoint(), (POINT{-40, 75}));
    EXPECT_EQ(back->GetNumber(), 12);
    EXPECT_EQ(back->ObjectKind(), 6);
    EXPECT_EQ(back->GetTag(), 3);
    EXPECT_EQ(back->GetOrder(), -2);
    EXPECT_EQ(back->GetPenColor(), gui::RGB(1, 2, 3));
    EXPECT_EQ(back->GetBaseColor(), gui::RGB(4, 5, 6));
    // The box's region around (-40,75) is (-50,70,-30,80), read back as stored, not recomputed.
    EXPECT_EQ(back->Region(), (TRect{-50, 70, -30, 80}));
    EXPECT_TRUE(back->HasFlag(0x8));
    EXPECT_EQ(back->Extra, 99);
    EXPECT_FALSE(back->IsSelected());  // a selection is not saved
  }
}

TEST(MovableObjectStream, TheBasePartIsItsVersionWordAndFields) {
  TBoxObject object(nullptr, {1, 2}, 3, 5);
  pstream::omemstream os;
  pstream::writePtr(os, &object);
  const std::vector<std::uint8_t>& b = os.bytes();
  // Mark 4, "[" 1, name 4 + 10, class version 4: the base part's version
  // word follows at 23, then the document part's marker 2.
  ASSERT_GT(b.size(), 28u);
  // The version word is 32 bits with its low byte first, so 4 shows as 4 followed by three zero
  // bytes.
  EXPECT_EQ(b[23], 4);
  EXPECT_EQ(b[24] | b[25] | b[26], 0);
  EXPECT_EQ(b[27], 2);
}

TEST(MovableObjectStream, DamagedInputFailsCleanlyAndLeavesNothingBehind) {
  TBoxObject object(nullptr, {1, 2}, 3);
  pstream::omemstream os;
  pstream::writePtr(os, &object);
  const int alive = TBoxObject::Alive;
  // Each cut keeps only the first cut bytes, in steps of 3 from 5. Every cut must make readPtr
  // give null, leave the stream failed and leave no half-built box alive.
  for (std::size_t cut = 5; cut < os.bytes().size(); cut += 3) {
    std::vector<std::uint8_t> bytes(os.bytes().begin(), os.bytes().begin() + static_cast<long>(cut));
    pstream::imemstream is(bytes);
    TBoxObject* read = nullptr;
    pstream::readPtr(is, read);
    EXPECT_EQ(read, nullptr) << cut;
    EXPECT_FALSE(is.good()) << cut;
    EXPECT_EQ(TBoxObject::Alive, alive) << cut;
  }
}

}  // namespace
}  // namespace corvane::draw
