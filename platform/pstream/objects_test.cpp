/*
 * Tests object streaming: a golden stream checked byte for byte, and round trips that bring a
 * shared object back as one. Further tests cover a tree with parent pointers, in-place records,
 * the per-object hook, and a class whose registration bounds its lifetime. Each test writes with
 * an omemstream and reads the same bytes with an imemstream. Objects come from the test_support
 * builders or are built in place.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/pstream/objects.h"
#include "platform/pstream/registry.h"
#include "platform/pstream/test_support.h"

namespace corvane::pstream {
namespace {

using test::Bag;
using test::Bytes;
using test::Counted;
using test::Leaf;
using test::Node;
using test::Tag;

// Two lowercase hex digits per byte (0x5b gives "5b"); the three-char buffer holds both digits and
// the terminator.
std::string hex(const std::vector<std::uint8_t>& bytes) {
  std::string s;
  char two[3];
  for (std::uint8_t b : bytes) {
    std::snprintf(two, sizeof two, "%02x", b);
    s += two;
  }
  return s;
}

TEST(Objects, GoldenStreamByteForByte) {
  omemstream os;
  writeGolden(os, test::makeGolden());
  ASSERT_TRUE(os.good());
  EXPECT_EQ(os.bytes(), test::goldenBytes());
  // The same, spelled out once, so that a change of the builder cannot
  // move both sides together.
  EXPECT_EQ(hex(os.bytes()),
            "43505301"                                            // "CPS", format 1
            "5b" "03000000" "426167" "03000000" "02000000"        // [ "Bag" v3, 2 leaves
            "5b" "04000000" "4c656166" "01000000"                 //   [ "Leaf" v1
            "02000000" "4e32" "000000000000e03f" "5d"             //     "N2", 0.5 ]
            "5b" "04000000" "4c656166" "01000000"                 //   [ "Leaf" v1
            "02000000" "4f32" "0000000000000040" "5d"             //     "O2", 2.0 ]
            "0000c03f" "00000000" "5d"                            //   1.5f, false ]
            "5b" "03000000" "546167" "01000000" "23" "02000000" "5d"  // [ "Tag" v1, #2 ]
            "00");                                                // null
}

TEST(Objects, SharedObjectIsWrittenOnceAndReadBackAsOne) {
  omemstream os;
  writeGolden(os, test::makeGolden());
  imemstream is(os.bytes());
  const test::Golden g = test::readGolden(is);
  ASSERT_TRUE(is.good());
  ASSERT_NE(g.bag, nullptr);
  ASSERT_EQ(g.bag->leaves.size(), 2u);
  EXPECT_EQ(g.bag->leaves[0]->name, "N2");
  EXPECT_EQ(g.bag->leaves[1]->value, 2.0);
  EXPECT_EQ(g.bag->weight, 1.5f);
  EXPECT_FALSE(g.bag->dry);
  ASSERT_NE(g.tag, nullptr);
  // The tag resolves to the very object the bag owns, not to a copy.
  EXPECT_EQ(g.tag->leaf, g.bag->leaves[1].get());  // one object, two holders
  EXPECT_EQ(g.none, nullptr);
  // Nothing is left over, so the reader consumed exactly what was written.
  EXPECT_EQ(is.remaining(), 0u);
}

TEST(Objects, TreeWithParentPointersAndNulls) {
  Node root(1);
  Node* a = root.add(2);
  a->add(4);
  root.add(3);
  omemstream os;
  writePtr(os, &root);
  // The second pointer to a produces only a '#' tag and an index.
  writePtr(os, a);  // written already: a reference
  ASSERT_TRUE(os.good());

  imemstream is(os.bytes());
  Node* read = nullptr;
  Node* again = nullptr;
  readPtr(is, read);
  readPtr(is, again);
  ASSERT_TRUE(is.good());
  // The root read by pointer belongs to the caller; its children are owned through it.
  std::unique_ptr<Node> owner(read);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->parent, nullptr);
  ASSERT_EQ(read->children.size(), 2u);
  Node* ra = read->children[0].get();
  EXPECT_EQ(ra->id, 2);
  EXPECT_EQ(ra->parent, read);
  EXPECT_EQ(read->children[1]->id, 3);
  EXPECT_EQ(read->children[1]->parent, read);
  ASSERT_EQ(ra->children.size(), 1u);
  EXPECT_EQ(ra->children[0]->id, 4);
  EXPECT_EQ(ra->children[0]->parent, ra);
  // The reference resolves to the child object built while the root was read.
  EXPECT_EQ(again, ra);
}

TEST(Objects, InPlaceRecordsFillAnExistingObjectAndCanBePointedAtLater) {
  Leaf member("H2O", 1.01);
  Tag pointing(&member);
  omemstream os;
  writeRef(os, member);
  writePtr(os, &pointing);
  // Each writeRef writes the object's full record again, although the object already has an index.
  writeRef(os, member);  // in place again: a full record, not a reference
  ASSERT_TRUE(os.good());

  imemstream is(os.bytes());
  Leaf target(streamableInit);
  Leaf second(streamableInit);
  Tag* tag = nullptr;
  readRef(is, target);
  readPtr(is, tag);
  readRef(is, second);
  ASSERT_TRUE(is.good());
  std::unique_ptr<Tag> owner(tag);
  EXPECT_EQ(target.name, "H2O");
  EXPECT_EQ(second.value, 1.01);
  ASSERT_NE(tag, nullptr);
  // The tag's reference resolves to index 0, which is target, the object filled in place by the
  // first record.
  EXPECT_EQ(tag->leaf, &target);

  imemstream other(os.bytes());
  Bag wrong;
  readRef(other, wrong);  // a Leaf record is no Bag
  // A Leaf record read into a Bag fails on the class name before any field is read.
  EXPECT_EQ(other.error(), StreamError::wrong_class);
}

TEST(Objects, HookCountsEveryObjectOnceWritingAndReading) {
  const test::Golden g = test::makeGolden();
  Leaf extra("Ar", 0.92);
  int written = 0;
  omemstream os;
  os.setObjectHook([&] { ++written; });
  writeGolden(os, g);
  // A second pointer to bag writes a reference, which the hook does not count.
  writePtr(os, g.bag.get());  // a reference: no object
  writeRef(os, extra);
  EXPECT_EQ(written, 5);  // bag, two leaves, tag, extra

  int read = 0;
  imemstream is(os.bytes());
  is.setObjectHook([&] { ++read; });
  const test::Golden back = test::readGolden(is);
  Bag* same = nullptr;
  readPtr(is, same);
  Leaf into(streamableInit);
  readRef(is, into);
  ASSERT_TRUE(is.good());
  EXPECT_EQ(same, back.bag.get());
  // The reader counts the same five records; the reference yields the bag already read.
  EXPECT_EQ(read, 5);
}

// A class only this test registers, as a library that is loaded and unloaded.
struct Loose : TStreamableBase {
  // Registered only inside the test below, with version 7 and a one-byte body.
  explicit Loose(StreamableInit) {}
  struct Streamer : pstream::Streamer<Loose> {
    using pstream::Streamer<Loose>::Streamer;
    static std::uint32_t ClassVersion() { return 7; }
    void Write(opstream& os) const { os.writeByte(0xAB); }
    void Read(ipstream& is, std::uint32_t) { is.readByte(); }
  };
};

TEST(Registry, LivesAsLongAsTheLibraryHoldsItsRegistration) {
  Loose loose(streamableInit);
  std::vector<std::uint8_t> bytes;
  {
    ClassRegistration<Loose> registration("Loose");
    ASSERT_TRUE(registration.registered());
    // A second registration of the same name is refused, and so is the same class under another
    // name.
    EXPECT_FALSE(ClassRegistration<Loose>("Loose").registered());  // the name is taken
    EXPECT_FALSE(registerClass(classEntry<Loose>("Other")));       // and so is the class
    ASSERT_NE(findClass("Loose"), nullptr);  // the refused one removed nothing when it went
    EXPECT_EQ(findClass(typeid(Loose))->version, 7u);
    omemstream os;
    writePtr(os, &loose);
    ASSERT_TRUE(os.good());
    bytes = os.bytes();
  }
  // Once the registration is destroyed, neither lookup finds the class.
  EXPECT_EQ(findClass("Loose"), nullptr);
  EXPECT_EQ(findClass(typeid(Loose)), nullptr);

  omemstream os;
  os.writeWord32(1);
  writePtr(os, &loose);
  EXPECT_EQ(os.error(), StreamError::unregistered_class);
  const std::size_t size = os.bytes().size();
  os.writeWord32(2);
  writePtr(os, nullptr);
  // Once the stream is in error, the word and the null pointer add no bytes.
  EXPECT_EQ(os.bytes().size(), size);  // nothing is written in the error state

  imemstream is(bytes);
  Loose* back = nullptr;
  readPtr(is, back);
  EXPECT_EQ(back, nullptr);
  // The bytes saved while Loose was registered name a class that no lookup now finds.
  EXPECT_EQ(is.error(), StreamError::unknown_class);
}

}  // namespace
}  // namespace corvane::pstream
