#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "frontend/apparatus/module.h"
#include "frontend/apparatus/sankey_apparatus.h"
#include "frontend/document/sankey_doc.h"
#include "platform/pstream/objects.h"

namespace corvane::document {
namespace {

std::vector<std::uint8_t> Save(const TSankeyDoc& doc) {
  pstream::omemstream os;
  pstream::writePtr(os, &doc);
  EXPECT_TRUE(os.good());
  return os.bytes();
}

// The diagram saved and read back under the same parent; none when the
// stream failed.
TSankeyDoc* Reread(const TSankeyDoc& doc, ovista::TCirraDoc& root) {
  const std::vector<std::uint8_t> bytes = Save(doc);
  pstream::imemstream is(bytes);
  TSankeyDoc* copy = nullptr;
  pstream::readOwnedPtr(is, copy);
  EXPECT_TRUE(is.good());
  if (copy) copy->SetParent(&root);
  return copy;
}

// A diagram keeps its quantity and the boxes where the user left them.
TEST(SankeyDoc, KeepsItsQuantityAndItsBoxesThroughTheStream) {
  apparatus::GetApparatusModule();
  ovista::TCirraDoc root(nullptr, 0);
  auto* diagram = new TSankeyDoc(ExergyDiagramTitle, &root, TSankeyQuantity::Exergy);
  apparatus::NewApparatus<apparatus::TSankeyApparatus>(diagram, {120, -40}, 7);

  TSankeyDoc* copy = Reread(*diagram, root);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Quantity(), TSankeyQuantity::Exergy);
  EXPECT_EQ(copy->GetName(), ExergyDiagramTitle);
  ASSERT_EQ(copy->Children().size(), 1u);
  auto* box = dynamic_cast<apparatus::TSankeyApparatus*>(copy->Children().front());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetNumber(), 7);
  EXPECT_EQ(box->GetRefPoint(), (draw::POINT{120, -40}));
}

// A diagram read from a file is titled by what it shows, whatever name
// the file gave it.
TEST(SankeyDoc, ReadIsTitledByItsQuantity) {
  apparatus::GetApparatusModule();
  ovista::TCirraDoc root(nullptr, 0);
  struct Case {
    TSankeyQuantity quantity;
    const char* saved;
    const char* title;
  };
  const Case cases[] = {{TSankeyQuantity::Exergy, EnergyDiagramTitle, ExergyDiagramTitle},
                        {TSankeyQuantity::Energy, "Sankey", EnergyDiagramTitle},
                        {TSankeyQuantity::Exergy, ExergyDiagramTitle, ExergyDiagramTitle}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    const TSankeyDoc* copy = Reread(*new TSankeyDoc(c.saved, &root, c.quantity), root);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Quantity(), c.quantity);
    EXPECT_EQ(copy->GetName(), c.title);
  }
}

// The quantity word names a pipe result code; any other is refused.
TEST(SankeyDoc, RefusesAQuantityItDoesNotKnow) {
  apparatus::GetApparatusModule();
  ovista::TCirraDoc root(nullptr, 0);
  const std::vector<std::uint8_t> good = Save(*new TSankeyDoc(EnergyDiagramTitle, &root, TSankeyQuantity::Energy));
  const std::uint8_t energy[] = {0x36, 0x01, 0x00, 0x00};  // 310
  const auto at = std::find_end(good.begin(), good.end(), std::begin(energy), std::end(energy));
  ASSERT_NE(at, good.end());
  std::vector<std::uint8_t> bad = good;
  bad[static_cast<std::size_t>(at - good.begin())] = 99;
  pstream::imemstream is(bad);
  TSankeyDoc* copy = nullptr;
  pstream::readOwnedPtr(is, copy);
  EXPECT_FALSE(is.good());
  EXPECT_EQ(copy, nullptr);
}

}  // namespace
}  // namespace corvane::document
