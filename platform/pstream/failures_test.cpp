#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "platform/pstream/objects.h"
#include "platform/pstream/test_support.h"

namespace corvane::pstream {
namespace {

using test::Bag;
using test::Box;
using test::Bytes;
using test::Counted;
using test::Node;

void readAny(ipstream& is) {
  TStreamableBase* object = nullptr;
  readPtr(is, object);
  delete object;
}

void readBag(ipstream& is) {
  Bag* bag = nullptr;
  readPtr(is, bag);
  delete bag;
}

void readGolden(ipstream& is) { test::readGolden(is); }

// A Box record up to its Doc part's marker.
Bytes boxUpToDocMarker() { return Bytes().mark().record("Box", 1).word32(4); }

Bytes goldenCutAt(std::size_t n) {
  Bytes b{test::goldenBytes()};
  b.v.resize(n);
  return b;
}

// Object records nested deeper than any document: each Node's only child
// is the next one.
Bytes nestedNodes(int depth) {
  Bytes b;
  b.mark();
  for (int i = 0; i < depth; ++i) b.record("Node", 1).null().word32(i).word32(1);
  return b;
}

// Each failure keeps its reason in words, which the program shows the
// user: what went wrong, and with which class, count or object.
TEST(Failures, EachEndsInTheErrorStateWithItsReasonAndEveryObjectReleased) {
  struct Case {
    const char* name;
    Bytes bytes;
    void (*read)(ipstream&);
    StreamError error;
    const char* reason;
  };
  const char* const mark = "the file is no object stream of this program, or one of a later format";
  const Case cases[] = {
      {"empty", Bytes(), readAny, StreamError::truncated, "the file ends too early"},
      {"not a stream", Bytes().byte('C').byte('P').byte('X').byte(1), readAny, StreamError::bad_mark, mark},
      {"a later format", Bytes().mark(2), readAny, StreamError::bad_mark, mark},
      {"unknown class", Bytes().mark().record("TNoSuchClass", 1).end(), readAny, StreamError::unknown_class,
       "unknown object class TNoSuchClass"},
      {"unknown class of unprintable bytes", Bytes().mark().record("T\x01\xFF", 1).end(), readAny,
       StreamError::unknown_class, "unknown object class T??"},
      {"count 0x7FFFFFFF", Bytes().mark().record("Bag", 3).word32(0x7FFFFFFF).null().null(), readAny,
       StreamError::too_long, "a count of 2147483647, which the rest of the file cannot hold"},
      {"negative count", Bytes().mark().record("Bag", 3).word32(0xFFFFFFFF).null(), readAny, StreamError::too_long,
       "a count of 4294967295, which the rest of the file cannot hold"},
      {"over-long string", Bytes().mark().record("Leaf", 1).word32(0x7FFFFFF0).byte('N'), readAny,
       StreamError::too_long, "a text of 2147483632 bytes, which the rest of the file cannot hold"},
      {"string one byte past the end", Bytes().mark().record("Leaf", 1).word32(3).byte('N').byte('2'), readAny,
       StreamError::too_long, "a text of 3 bytes, which the rest of the file cannot hold"},
      {"over-long class name", Bytes().mark().byte('[').word32(0xFFFFFFF0), readAny, StreamError::too_long,
       "a text of 4294967280 bytes, which the rest of the file cannot hold"},
      {"bad object tag", Bytes().mark().byte('x'), readAny, StreamError::bad_marker, "an unknown object tag 120"},
      {"record without its end", Bytes().mark().record("Leaf", 1).text("N2").word64(0).null(), readAny,
       StreamError::bad_marker, "an object of class Leaf that does not end where its fields end"},
      {"virtual base marker 3", boxUpToDocMarker().byte(3).word32(2), readAny, StreamError::bad_marker,
       "a damaged base part of an object"},
      {"virtual base already written, never read", boxUpToDocMarker().byte(1), readAny, StreamError::bad_marker,
       "a damaged base part of an object"},
      {"dangling reference", Bytes().mark().record("Tag", 1).ref(5).end(), readAny, StreamError::dangling_reference,
       "a reference to object 5, which was never read"},
      {"reference to an object of another class", Bytes().mark().record("Tag", 1).ref(0).end(), readAny,
       StreamError::wrong_class, "a reference to an object of class Tag where another class belongs"},
      {"wrong class for a typed readPtr", Bytes().mark().leaf("N2", 1), readBag, StreamError::wrong_class,
       "an object of class Leaf where another class belongs"},
      {"owned object given a second owner",
       Bytes().mark().record("Bag", 3).word32(2).leaf("N2", 1).ref(1).word32(0).word32(0).end(), readAny,
       StreamError::second_owner, "a reference to object 1 where a new object belongs"},
      {"object made its own child", Bytes().mark().record("Node", 1).null().word32(1).word32(1).ref(0).end(), readAny,
       StreamError::second_owner, "a reference to object 0 where a new object belongs"},
      {"nested past the bound", nestedNodes(kMaxDepth + 10), readAny, StreamError::too_deep,
       "objects nested deeper than 256 levels"},
      {"golden stream cut inside a leaf", goldenCutAt(40), readGolden, StreamError::truncated,
       "the file ends too early"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    imemstream is(c.bytes.v);
    c.read(is);
    EXPECT_EQ(is.error(), c.error);
    EXPECT_EQ(is.reason(), c.reason);
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_EQ(is.readWord32(), 0u);  // nothing more is read
  }
}

// A class's reader refuses with its own words; the innermost object that
// names itself goes in front, and a later failure changes nothing.
TEST(Failures, ARefusalKeepsItsReasonWithTheInnermostObjectNamed) {
  imemstream is(Bytes().mark().word32(7).v);
  is.nameFailedObject("pipe 1");  // the stream is good: nothing to name
  is.readWord32();
  is.refuse("pipe 16 names apparatus 1048576, which the plant does not have");
  is.nameFailedObject("apparatus 3");
  is.nameFailedObject("the plant");
  is.readWord32();  // the end of the stream is no new failure
  EXPECT_EQ(is.error(), StreamError::bad_value);
  EXPECT_EQ(is.reason(), "apparatus 3: pipe 16 names apparatus 1048576, which the plant does not have");

  imemstream general(Bytes().mark().v);
  general.refuse();
  EXPECT_EQ(general.reason(), "a value that its object refuses");
}

// Numbers that stand for quantities: every finite value, however large,
// and the not-given marker pass; NaN and the infinities refuse the read.
TEST(Failures, FiniteReadsRefuseNaNAndInfinitiesOnly) {
  struct Case {
    double value;
    const char* reason;  // none: read as it is
  };
  const Case cases[] = {
      {-8888.8, nullptr},
      {1e300, nullptr},
      {-1e300, nullptr},
      {std::numeric_limits<double>::denorm_min(), nullptr},
      {std::numeric_limits<double>::quiet_NaN(), "the value of PIN is not a number"},
      {-std::numeric_limits<double>::quiet_NaN(), "the value of PIN is not a number"},
      {std::numeric_limits<double>::signaling_NaN(), "the value of PIN is not a number"},
      {std::numeric_limits<double>::infinity(), "the value of PIN is infinite"},
      {-std::numeric_limits<double>::infinity(), "the value of PIN is infinite"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    omemstream os;
    os.writeDouble(c.value);
    os.writeFloat(static_cast<float>(c.value));
    imemstream is(os.bytes());
    const double read = is.readFiniteDouble("the value of PIN");
    if (!c.reason) {
      EXPECT_EQ(read, c.value);
      // As a float the largest values are infinite.
      const float single = static_cast<float>(c.value);
      const float readSingle = is.readFiniteFloat("the value of PIN");
      EXPECT_EQ(is.good(), std::isfinite(single));
      if (std::isfinite(single)) {
        EXPECT_EQ(readSingle, single);
      }
      continue;
    }
    EXPECT_EQ(read, 0.0);
    EXPECT_EQ(is.error(), StreamError::bad_value);
    EXPECT_EQ(is.reason(), c.reason);
  }
}

TEST(Failures, EveryPrefixOfTheGoldenStream) {
  const std::vector<std::uint8_t> golden = test::goldenBytes();
  for (std::size_t n = 0; n < golden.size(); ++n) {
    SCOPED_TRACE(n);
    imemstream is(std::vector<std::uint8_t>(golden.begin(), golden.begin() + n));
    test::readGolden(is);
    EXPECT_FALSE(is.good());
    EXPECT_EQ(Counted::alive, 0);
  }
  imemstream whole(golden);
  test::readGolden(whole);
  EXPECT_TRUE(whole.good());
}

// Damaged documents: random bytes changed, sometimes cut short. Whatever a
// reader gets back it owns; nothing may crash, leak or be freed twice (the
// asan preset watches the last two).
TEST(Failures, FixedSeedMutationsNeverCrash) {
  omemstream tree;
  const auto root = std::make_unique<Box>(1);
  root->add(2)->add(3);
  root->add(4);
  writePtr(tree, root.get());
  struct Stream {
    std::vector<std::uint8_t> bytes;
    void (*read)(ipstream&);
  };
  const Stream streams[] = {
      {test::goldenBytes(), readGolden},
      {tree.bytes(), readAny},
  };
  std::mt19937 random(20261213);
  int refused = 0;
  for (const Stream& s : streams) {
    for (int round = 0; round < 3000; ++round) {
      std::vector<std::uint8_t> bytes = s.bytes;
      const int changes = 1 + static_cast<int>(random() % 4);
      for (int i = 0; i < changes; ++i) bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
      if (random() % 8 == 0) bytes.resize(random() % bytes.size());
      imemstream is(bytes);
      s.read(is);
      if (!is.good()) ++refused;
      ASSERT_EQ(Counted::alive, 1 + 3) << "round " << round;  // only the tree above lives
    }
  }
  EXPECT_GT(refused, 3000);  // most damage is noticed
}

// What the writer accepts the reader reads back: a chain of records just
// at the bound round-trips, one more is refused already when writing.
TEST(Failures, WriterKeepsTheNestingBoundItself) {
  for (const int depth : {kMaxDepth, kMaxDepth + 1}) {
    SCOPED_TRACE(depth);
    Node root(0);
    Node* last = &root;
    for (int i = 1; i < depth; ++i) last = last->add(i);
    omemstream os;
    writePtr(os, &root);
    if (depth > kMaxDepth) {
      EXPECT_EQ(os.error(), StreamError::too_deep);
      continue;
    }
    ASSERT_TRUE(os.good());
    imemstream is(os.bytes());
    Node* read = nullptr;
    readPtr(is, read);
    const std::unique_ptr<Node> owner(read);
    EXPECT_TRUE(is.good());
  }
}

}  // namespace
}  // namespace corvane::pstream
