// The document tree through the object streams.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/window.h"
#include "platform/outside/ovista/main_doc.h"
#include "platform/outside/ovista/services.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/registry.h"

namespace corvane::ovista {
namespace {

// Two parts that both bring the document base, as diagram objects do.
class TShapePart : public virtual TCirraDoc {
 public:
  explicit TShapePart(std::int32_t shape) : Shape(shape) {}
  explicit TShapePart(pstream::StreamableInit init) : TCirraDoc(init) {}
  std::int32_t Shape = 0;
  class Streamer : public pstream::Streamer<TShapePart> {
   public:
    using pstream::Streamer<TShapePart>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const {
      pstream::writeVirtualBase<TCirraDoc>(os, GetObject());
      os.writeInt32(GetObject().Shape);
    }
    void Read(pstream::ipstream& is, std::uint32_t) {
      pstream::readVirtualBase<TCirraDoc>(is, GetObject());
      GetObject().Shape = is.readInt32();
    }
  };
};

class TLabelPart : public virtual TCirraDoc {
 public:
  explicit TLabelPart(std::string label) : Label(std::move(label)) {}
  explicit TLabelPart(pstream::StreamableInit init) : TCirraDoc(init) {}
  std::string Label;
  class Streamer : public pstream::Streamer<TLabelPart> {
   public:
    using pstream::Streamer<TLabelPart>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const {
      pstream::writeVirtualBase<TCirraDoc>(os, GetObject());
      os.writeString(GetObject().Label);
    }
    void Read(pstream::ipstream& is, std::uint32_t) {
      pstream::readVirtualBase<TCirraDoc>(is, GetObject());
      GetObject().Label = is.readString();
    }
  };
};

class TTestNode : public TShapePart, public TLabelPart {
 public:
  TTestNode(TCirraDoc* parent, std::int32_t id, std::int32_t shape, std::string label)
      : TCirraDoc(parent, id), TShapePart(shape), TLabelPart(std::move(label)) {}
  explicit TTestNode(pstream::StreamableInit init) : TCirraDoc(init), TShapePart(init), TLabelPart(init) {}
  class Streamer : public pstream::Streamer<TTestNode> {
   public:
    using pstream::Streamer<TTestNode>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const {
      pstream::writeBase<TShapePart>(os, GetObject());
      pstream::writeBase<TLabelPart>(os, GetObject());
    }
    void Read(pstream::ipstream& is, std::uint32_t) {
      pstream::readBase<TShapePart>(is, GetObject());
      pstream::readBase<TLabelPart>(is, GetObject());
    }
  };
};
const pstream::ClassRegistration<TTestNode> TestNodeClass("TTestNode");

TEST(DocStream, TheDocumentPartOfAnObjectIsWrittenOnce) {
  TTestNode node(nullptr, 7, 5, "x");
  node.SetFlag(DocFlag::NoContent | DocFlag::BeingDeleted);  // the second is no state to keep
  pstream::omemstream os;
  pstream::writePtr(os, &node);
  ASSERT_TRUE(os.good());
  const std::vector<std::uint8_t> expected{
      0x43, 0x50, 0x53, 0x01,                                           // stream mark
      0x5B, 9, 0, 0, 0, 'T', 'T', 'e', 's', 't', 'N', 'o', 'd', 'e',  // record, class name
      1, 0, 0, 0,                                                       // class version
      1, 0, 0, 0,                                                       // shape part version
      0x02, 2, 0, 0, 0,                                                 // document part, version 2
      7, 0, 0, 0, 0x20, 0, 0, 0, 0, 0, 0, 0,                            // id, flags, no children
      5, 0, 0, 0,                                                       // shape
      1, 0, 0, 0,                                                       // label part version
      0x01,                                                             // document part: written
      1, 0, 0, 0, 'x',                                                  // label
      0x5D};
  EXPECT_EQ(os.bytes(), expected);
}

// Stands for the MDI client: counts progress steps.
class TCounter : public gui::TWindow {
 public:
  long Step(gui::TParam1, gui::TParam2) { return ++Steps, 0; }
  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }
  int Steps = 0;
};
const gui::TResponseTable TCounter::ResponseTable{&gui::TWindow::ResponseTable,
                                                  {gui::OnMessage(ClientMsg::ProgressStep, &TCounter::Step)}};

TEST(DocStream, ATreeOfDocumentsRoundTripsWithOneStepPerObject) {
  for (const std::uint8_t format : {std::uint8_t{1}, std::uint8_t{0}}) {
    TCounter client;
    SetMDIClient(&client);
    TMainDoc file("gtwh1997.cir", nullptr, 1204, 1205);
    file.SetFlag(DocFlag::OwnMenus);
    auto* boiler = new TTestNode(&file, 1, 11, "boiler");
    new TTestNode(boiler, 3, 12, "result box");
    new TTestNode(&file, 1, 13, "turbine");
    file.SetDirty();

    pstream::omemstream os(format);
    SendProgressSteps(os);
    pstream::writePtr(os, &file);
    ASSERT_TRUE(os.good());
    EXPECT_EQ(client.Steps, 4) << "format " << int(format);

    client.Steps = 0;
    pstream::imemstream is(os.bytes());
    SendProgressSteps(is);
    TMainDoc* read = nullptr;
    pstream::readOwnedPtr(is, read);
    std::unique_ptr<TMainDoc> owner(read);
    SetMDIClient(nullptr);
    ASSERT_TRUE(is.good()) << "format " << int(format);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(client.Steps, 4);
    EXPECT_EQ(read->GetName(), "gtwh1997.cir");
    EXPECT_EQ(read->Flags(), DocFlag::OwnMenus);
    EXPECT_FALSE(read->IsDirty());  // just read is unchanged
    EXPECT_EQ(read->CountDescendants(), 3u);

    struct Case {
      const TCirraDoc* node;
      const TCirraDoc* parent;
      std::int32_t id, shape;
      const char* label;
    };
    ASSERT_EQ(read->Children().size(), 2u);
    const TCirraDoc* boiler_read = read->Children()[0];
    ASSERT_EQ(boiler_read->Children().size(), 1u);
    const Case cases[] = {
        {boiler_read, read, 1, 11, "boiler"},
        {boiler_read->Children()[0], boiler_read, 3, 12, "result box"},
        {read->Children()[1], read, 1, 13, "turbine"},
    };
    for (const Case& c : cases) {
      const auto* node = dynamic_cast<const TTestNode*>(c.node);
      ASSERT_NE(node, nullptr) << c.label;
      EXPECT_EQ(node->Parent(), c.parent) << c.label;
      EXPECT_EQ(node->GetId(), c.id) << c.label;
      EXPECT_EQ(node->Shape, c.shape) << c.label;
      EXPECT_EQ(node->Label, c.label);
    }
  }
}

TEST(DocStream, AChildCountBeyondTheStreamFailsWithoutReadingOn) {
  TCirraDoc doc;
  pstream::omemstream os;
  pstream::writePtr(os, &doc);
  std::vector<std::uint8_t> bytes = os.bytes();
  // The record: mark 4, tag 1, name 4 + 9, version 4, then id 4, flags 4
  // and the count.
  const std::size_t count_at = 4 + 1 + 4 + 9 + 4 + 4 + 4;
  bytes[count_at + 3] = 0x7F;
  pstream::imemstream is(bytes);
  TCirraDoc* read = nullptr;
  pstream::readOwnedPtr(is, read);
  EXPECT_FALSE(is.good());
  EXPECT_EQ(read, nullptr);
}

}  // namespace
}  // namespace corvane::ovista
