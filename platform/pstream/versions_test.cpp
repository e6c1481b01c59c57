#include <gtest/gtest.h>

#include "platform/pstream/objects.h"
#include "platform/pstream/test_support.h"

namespace corvane::pstream {
namespace {

using test::Bag;
using test::Box;
using test::Bytes;
using test::Node;

TEST(Versions, CurrentClassReadsItsOlderRecords) {
  struct Case {
    std::uint32_t version;
    Bytes fields;  // after the leaf count and the leaves
    float weight;
    bool dry;
  };
  const Case cases[] = {
      {1, Bytes(), -1.0f, true},                              // neither field yet
      {2, Bytes().word32(0x40200000), 2.5f, true},            // the weight only
      {3, Bytes().word32(0x40200000).word32(0), 2.5f, false},  // both
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    Bytes b;
    b.mark().record("Bag", c.version).word32(1).leaf("CO2", 0.03);
    b.v.insert(b.v.end(), c.fields.v.begin(), c.fields.v.end());
    b.end();
    imemstream is(b.v);
    Bag* bag = nullptr;
    readPtr(is, bag);
    ASSERT_TRUE(is.good());
    const std::unique_ptr<Bag> owner(bag);
    EXPECT_EQ(bag->read_version, c.version);
    ASSERT_EQ(bag->leaves.size(), 1u);
    EXPECT_EQ(bag->leaves[0]->name, "CO2");
    EXPECT_EQ(bag->weight, c.weight);
    EXPECT_EQ(bag->dry, c.dry);
    EXPECT_EQ(is.remaining(), 0u);
  }
}

std::unique_ptr<Box> diamondTree() {
  auto root = std::make_unique<Box>(1);
  root->at = {10, 20};
  root->colour = 0x00FF0000;
  root->label = 7;
  Box* child = root->add(2);
  child->at = {-3, 4};
  child->colour = 0x000000FF;
  child->label = 8;
  return root;
}

// Each Box writes its Movable and its Shape part; both share the Doc part,
// which holds the children, and each child points back at its parent.
TEST(Versions, DiamondWritesItsVirtualBaseOncePerObject) {
  const auto root = diamondTree();
  omemstream os;
  writePtr(os, root.get());
  ASSERT_TRUE(os.good());
  Bytes b;
  b.mark().record("Box", 1);
  b.word32(4);                                // root's Movable part, version 4
  b.byte(2).word32(2).null().word32(1).word32(1);  // its Doc part: marker 2, v2, no parent, id 1, 1 child
  b.record("Box", 1).word32(4);               //   the child
  b.byte(2).word32(2).ref(0).word32(2).word32(0);  //   another object: marker 2; its parent is the root
  b.word32(0xFFFFFFFD).word32(4);             //   at (-3, 4)
  b.word32(1).byte(1).word32(0x000000FF);     //   Shape part v1: the same object's Doc part again: 1
  b.word32(8).end();                          //   label
  b.word32(10).word32(20);                    // root's at
  b.word32(1).byte(1).word32(0x00FF0000);     // root's Shape part: 1
  b.word32(7).end();
  EXPECT_EQ(os.bytes(), b.v);
}

TEST(Versions, BasePartVersionsComeBackToTheirReaders) {
  struct Case {
    std::uint8_t format;
    std::uint32_t box, movable, shape, doc;
  };
  const Case cases[] = {
      {kFormatVersion, 1, 4, 1, 2},
      {kOldestFormat, 0, 0, 0, 0},  // no version words at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.format});
    const std::unique_ptr<Box> box = test::roundTrip(*diamondTree(), c.format);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->box_version, c.box);
    EXPECT_EQ(box->movable_version, c.movable);
    EXPECT_EQ(box->shape_version, c.shape);
    EXPECT_EQ(box->tree_version, c.doc);
    EXPECT_EQ(box->at, (TPoint{10, 20}));
    EXPECT_EQ(box->colour, 0x00FF0000u);
    EXPECT_EQ(box->label, 7);
    ASSERT_EQ(box->children.size(), 1u);
    const auto* child = dynamic_cast<const Box*>(box->children[0].get());
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->parent, box.get());  // resolved while the root's own Doc part was read
    EXPECT_EQ(child->at, (TPoint{-3, 4}));
    EXPECT_EQ(child->label, 8);
  }
}

TEST(Versions, OldestFormatHasNoVersionWordsAndSixteenBitWords) {
  Node root(1);
  root.add(2);
  omemstream os(kOldestFormat);
  writePtr(os, &root);
  ASSERT_TRUE(os.good());
  Bytes b;
  b.mark(0).record0("Node").null().word32(1).word16(1);
  b.record0("Node").ref(0).word32(2).word16(0).end();
  b.end();
  EXPECT_EQ(os.bytes(), b.v);

  const std::unique_ptr<Node> read = test::roundTrip(root, kOldestFormat);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->tree_version, 0u);
  ASSERT_EQ(read->children.size(), 1u);
  EXPECT_EQ(read->children[0]->parent, read.get());
  EXPECT_EQ(read->children[0]->tree_version, 0u);
}

}  // namespace
}  // namespace corvane::pstream
