// Test classes and a byte builder shared by the stream's tests.
//
// The classes count their live objects, so that a test sees every object a
// failed read built released again. Owned pointers are read with
// readOwnedPtr and kept in unique_ptr, as a real owner would.
#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pstream/objects.h"
#include "platform/pstream/registry.h"

namespace corvane::pstream::test {

struct Counted {
  static inline int alive = 0;
  Counted() { ++alive; }
  Counted(const Counted&) { ++alive; }
  ~Counted() { --alive; }
};

// A named value, class version 1.
class Leaf : public TStreamableBase, Counted {
 public:
  explicit Leaf(StreamableInit) {}
  Leaf(std::string n, double v) : name(std::move(n)), value(v) {}
  std::string name;
  double value = 0;

  class Streamer : public pstream::Streamer<Leaf> {
   public:
    using pstream::Streamer<Leaf>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(opstream& os) const {
      os.writeString(GetObject().name);
      os.writeDouble(GetObject().value);
    }
    void Read(ipstream& is, std::uint32_t) {
      GetObject().name = is.readString();
      GetObject().value = is.readDouble();
    }
  };
};

// Owns its leaves; class version 3. Version 1 holds the leaves only,
// version 2 adds the weight, version 3 the dry flag.
class Bag : public TStreamableBase, Counted {
 public:
  explicit Bag(StreamableInit) {}
  Bag() = default;
  std::vector<std::unique_ptr<Leaf>> leaves;
  float weight = -1;
  bool dry = true;
  std::uint32_t read_version = 0;

  class Streamer : public pstream::Streamer<Bag> {
   public:
    using pstream::Streamer<Bag>::Streamer;
    static std::uint32_t ClassVersion() { return 3; }
    void Write(opstream& os) const {
      const Bag& bag = GetObject();
      os.writeWord32(static_cast<std::uint32_t>(bag.leaves.size()));
      for (const auto& leaf : bag.leaves) writePtr(os, leaf.get());
      os.writeFloat(bag.weight);
      os.writeBool(bag.dry);
    }
    void Read(ipstream& is, std::uint32_t version) {
      Bag& bag = GetObject();
      bag.read_version = version;
      const std::uint32_t n = is.readCount(1);
      for (std::uint32_t i = 0; i < n; ++i) {
        Leaf* leaf = nullptr;
        readOwnedPtr(is, leaf);
        if (leaf != nullptr) bag.leaves.emplace_back(leaf);
      }
      if (version >= 2) bag.weight = is.readFloat();
      if (version >= 3) bag.dry = is.readBool();
    }
  };
};

// Refers to a leaf that someone else owns; class version 1.
class Tag : public TStreamableBase, Counted {
 public:
  explicit Tag(StreamableInit) {}
  explicit Tag(Leaf* l) : leaf(l) {}
  Leaf* leaf = nullptr;

  class Streamer : public pstream::Streamer<Tag> {
   public:
    using pstream::Streamer<Tag>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(opstream& os) const { writePtr(os, GetObject().leaf); }
    void Read(ipstream& is, std::uint32_t) { readPtr(is, GetObject().leaf); }
  };
};

// The fields of a tree node: the parent it points back at, an id, and the
// children it owns. The child count is a `readWord`, 16 bits in a format-0
// stream.
template <class N>
struct TreeFields {
  N* parent = nullptr;
  std::int32_t id = 0;
  std::vector<std::unique_ptr<N>> children;
  std::uint32_t tree_version = 99;

  void writeTree(opstream& os) const {
    writePtr(os, parent);
    os.writeInt32(id);
    os.writeWord(static_cast<std::uint32_t>(children.size()));
    for (const auto& child : children) writePtr(os, child.get());
  }
  void readTree(ipstream& is, std::uint32_t version) {
    tree_version = version;
    readPtr(is, parent);
    id = is.readInt32();
    const std::uint32_t n = is.checkCount(is.readWord(), 1);
    for (std::uint32_t i = 0; i < n; ++i) {
      N* child = nullptr;
      readOwnedPtr(is, child);
      if (child != nullptr) children.emplace_back(child);
    }
  }
};

// A plain tree; class version 1.
class Node : public TStreamableBase, Counted, public TreeFields<Node> {
 public:
  explicit Node(StreamableInit) {}
  explicit Node(std::int32_t i) { id = i; }
  Node* add(std::int32_t child_id) {
    children.push_back(std::make_unique<Node>(child_id));
    children.back()->parent = this;
    return children.back().get();
  }

  class Streamer : public pstream::Streamer<Node> {
   public:
    using pstream::Streamer<Node>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(opstream& os) const { GetObject().writeTree(os); }
    void Read(ipstream& is, std::uint32_t version) { GetObject().readTree(is, version); }
  };
};

// A diamond: Box derives from Movable and Shape, which share the virtual
// base Doc (class version 2). A Doc owns its child documents, and each
// child points back at its parent from inside its own Doc part.
class Doc : public virtual TStreamableBase, Counted, public TreeFields<Doc> {
 public:
  class Streamer : public pstream::Streamer<Doc> {
   public:
    using pstream::Streamer<Doc>::Streamer;
    static std::uint32_t ClassVersion() { return 2; }
    void Write(opstream& os) const { GetObject().writeTree(os); }
    void Read(ipstream& is, std::uint32_t version) { GetObject().readTree(is, version); }
  };
};

class Movable : public virtual Doc {
 public:
  TPoint at;
  std::uint32_t movable_version = 99;

  class Streamer : public pstream::Streamer<Movable> {
   public:
    using pstream::Streamer<Movable>::Streamer;
    static std::uint32_t ClassVersion() { return 4; }
    void Write(opstream& os) const {
      writeVirtualBase<Doc>(os, GetObject());
      os.writePoint(GetObject().at);
    }
    void Read(ipstream& is, std::uint32_t version) {
      GetObject().movable_version = version;
      readVirtualBase<Doc>(is, GetObject());
      GetObject().at = is.readPoint();
    }
  };
};

class Shape : public virtual Doc {
 public:
  COLORREF colour = 0;
  std::uint32_t shape_version = 99;

  class Streamer : public pstream::Streamer<Shape> {
   public:
    using pstream::Streamer<Shape>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(opstream& os) const {
      writeVirtualBase<Doc>(os, GetObject());
      os.writeColor(GetObject().colour);
    }
    void Read(ipstream& is, std::uint32_t version) {
      GetObject().shape_version = version;
      readVirtualBase<Doc>(is, GetObject());
      GetObject().colour = is.readColor();
    }
  };
};

class Box final : public Movable, public Shape {
 public:
  explicit Box(StreamableInit) {}
  explicit Box(std::int32_t doc_id) { id = doc_id; }
  Box* add(std::int32_t child_id) {
    auto child = std::make_unique<Box>(child_id);
    child->parent = this;
    Box* raw = child.get();
    children.push_back(std::move(child));
    return raw;
  }
  std::int32_t label = 0;
  std::uint32_t box_version = 99;

  class Streamer : public pstream::Streamer<Box> {
   public:
    using pstream::Streamer<Box>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(opstream& os) const {
      writeBase<Movable>(os, GetObject());
      writeBase<Shape>(os, GetObject());
      os.writeInt32(GetObject().label);
    }
    void Read(ipstream& is, std::uint32_t version) {
      GetObject().box_version = version;
      readBase<Movable>(is, GetObject());
      readBase<Shape>(is, GetObject());
      GetObject().label = is.readInt32();
    }
  };
};

// Registered for the whole test program, as a library registers its
// classes for as long as it is loaded.
inline const ClassRegistration<Leaf> leaf_class{"Leaf"};
inline const ClassRegistration<Bag> bag_class{"Bag"};
inline const ClassRegistration<Tag> tag_class{"Tag"};
inline const ClassRegistration<Node> node_class{"Node"};
inline const ClassRegistration<Box> box_class{"Box"};

// Builds expected and hostile streams byte by byte, in the documented layout.
struct Bytes {
  std::vector<std::uint8_t> v;

  Bytes& byte(std::uint8_t b) {
    v.push_back(b);
    return *this;
  }
  Bytes& word16(std::uint16_t w) { return byte(w & 0xFF).byte(w >> 8); }
  Bytes& word32(std::uint32_t w) { return word16(w & 0xFFFF).word16(w >> 16); }
  Bytes& word64(std::uint64_t w) { return word32(w & 0xFFFFFFFF).word32(w >> 32); }
  Bytes& text(std::string_view s) {
    word32(static_cast<std::uint32_t>(s.size()));
    for (char c : s) byte(static_cast<std::uint8_t>(c));
    return *this;
  }
  Bytes& mark(std::uint8_t format = kFormatVersion) { return byte('C').byte('P').byte('S').byte(format); }
  // The head of an object record; in a format-0 stream pass no version.
  Bytes& record(std::string_view class_name, std::uint32_t version) {
    return byte('[').text(class_name).word32(version);
  }
  Bytes& record0(std::string_view class_name) { return byte('[').text(class_name); }
  Bytes& end() { return byte(']'); }
  Bytes& null() { return byte(0); }
  Bytes& ref(std::uint32_t index) { return byte('#').word32(index); }
  Bytes& leaf(std::string_view name, double value) {
    return record("Leaf", 1).text(name).word64(std::bit_cast<std::uint64_t>(value)).end();
  }
};

// Writes `object` by pointer and reads it back as a T: none when the
// stream failed or did not end with the object.
template <class T>
std::unique_ptr<T> roundTrip(const T& object, std::uint8_t format = kFormatVersion) {
  omemstream os(format);
  writePtr(os, &object);
  imemstream is(os.bytes());
  T* read = nullptr;
  readPtr(is, read);
  std::unique_ptr<T> owner(read);
  if (!os.good() || !is.good() || is.remaining() != 0) owner.reset();
  return owner;
}

// The small golden stream: a bag of two leaves, a tag that shares the
// second leaf, and a null pointer.
struct Golden {
  std::unique_ptr<Bag> bag;
  std::unique_ptr<Tag> tag;
  std::unique_ptr<Leaf> none;
};

inline Golden makeGolden() {
  Golden g;
  g.bag = std::make_unique<Bag>();
  g.bag->leaves.push_back(std::make_unique<Leaf>("N2", 0.5));
  g.bag->leaves.push_back(std::make_unique<Leaf>("O2", 2.0));
  g.bag->weight = 1.5f;
  g.bag->dry = false;
  g.tag = std::make_unique<Tag>(g.bag->leaves[1].get());
  return g;
}

inline void writeGolden(opstream& os, const Golden& g) {
  writePtr(os, g.bag.get());
  writePtr(os, g.tag.get());
  writePtr(os, g.none.get());
}

inline Golden readGolden(ipstream& is) {
  Bag* bag = nullptr;
  Tag* tag = nullptr;
  Leaf* none = nullptr;
  readPtr(is, bag);
  Golden g;
  g.bag.reset(bag);
  readPtr(is, tag);
  g.tag.reset(tag);
  readPtr(is, none);
  g.none.reset(none);
  return g;
}

inline std::vector<std::uint8_t> goldenBytes() {
  Bytes b;
  b.mark();
  b.record("Bag", 3).word32(2);
  b.leaf("N2", 0.5).leaf("O2", 2.0);
  b.word32(0x3FC00000).word32(0).end();  // weight 1.5f, dry false
  b.record("Tag", 1).ref(2).end();       // objects: bag 0, leaves 1 and 2, tag 3
  b.null();
  return b.v;
}

}  // namespace corvane::pstream::test
