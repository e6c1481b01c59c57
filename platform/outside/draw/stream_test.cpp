// Diagram objects saved as the children of their document, as a scheme is
// saved.

#include <gtest/gtest.h>

#include <memory>

#include "platform/outside/draw/polyline.h"
#include "platform/outside/draw/text.h"
#include "platform/outside/ovista/main_doc.h"
#include "platform/pstream/objects.h"

namespace corvane::draw {
namespace {

// The scheme is a document the user opens in windows of its own.
std::vector<std::uint8_t> SchemeBytes(std::uint8_t format) {
  // Each object created with the scheme as its document becomes one of its children, in creation
  // order, which is the order the reading test checks.
  ovista::TMainDoc scheme("Scheme", nullptr, 0, 0);
  auto* comment = new TComplexCirraText(&scheme, "T_out| = 540 \xc2\xb0""C", {120, 80}, 2);
  comment->SetPenColor(gui::RGB(0, 0, 255));
  auto* line = new TPLine(&scheme, {0, 0}, 1);
  line->AddPoint({100, 0});
  // Not kept in a variable: the scheme holds the polygon as its third child.
  new TPGon(&scheme, {5, 5}, 3);
  pstream::omemstream os(format);
  // Written by reference, so the scheme's own part and all its children go into one stream.
  pstream::writeRef(os, scheme);
  EXPECT_TRUE(os.good()) << static_cast<int>(os.error());
  return os.bytes();
}

TEST(SchemeStream, ChildrenComeBackWithTheirKindsAndPlaces) {
  // Both the current format and format 0 must round-trip to the same children.
  for (const std::uint8_t format : {pstream::kFormatVersion, std::uint8_t{0}}) {
    pstream::imemstream is(SchemeBytes(format));
    ovista::TMainDoc scheme(pstream::streamableInit);
    pstream::readRef(is, scheme);
    ASSERT_TRUE(is.good()) << int(format) << " error " << static_cast<int>(is.error());
    // Zero remaining bytes shows that reading consumed exactly what was written, nothing more or
    // less.
    EXPECT_EQ(is.remaining(), 0u);
    ASSERT_EQ(scheme.Children().size(), 3u);
    const auto* comment = dynamic_cast<const TComplexCirraText*>(scheme.Children()[0]);
    const auto* line = dynamic_cast<const TPLine*>(scheme.Children()[1]);
    const auto* gon = dynamic_cast<const TPGon*>(scheme.Children()[2]);
    ASSERT_TRUE(comment && line && gon) << int(format);
    EXPECT_EQ(comment->GetText(), QString::fromUtf8("T_out| = 540 \xc2\xb0""C"));
    EXPECT_EQ(comment->GetRefPoint(), (POINT{120, 80}));
    EXPECT_EQ(comment->GetPenColor(), gui::RGB(0, 0, 255));
    EXPECT_EQ(comment->Parent(), &scheme);
    EXPECT_EQ(line->Points(), (std::vector<POINT>{{0, 0}, {100, 0}}));
    EXPECT_EQ(gon->GetNumber(), 3);
  }
}

TEST(SchemeStream, ACutAnywhereFailsCleanly) {
  const std::vector<std::uint8_t> bytes = SchemeBytes(pstream::kFormatVersion);
  // Every prefix that is shorter than the full stream must leave the stream failed instead of
  // reading as good.
  for (std::size_t cut = 4; cut < bytes.size(); ++cut) {
    pstream::imemstream is(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(cut)));
    ovista::TMainDoc scheme(pstream::streamableInit);
    pstream::readRef(is, scheme);
    EXPECT_FALSE(is.good()) << cut;
  }
}

}  // namespace
}  // namespace corvane::draw
