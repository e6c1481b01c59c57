// The polyline and comment lists of a scheme: numbering, shifting, parents
// and their streams.

#include <gtest/gtest.h>

#include <vector>

#include "frontend/document/object_lists.h"
#include "platform/outside/ovista/main_doc.h"
#include "platform/pstream/objects.h"

namespace corvane::document {
namespace {

using draw::POINT;

std::vector<int> Numbers(const std::vector<draw::TPLine*>& lines) {
  std::vector<int> numbers;
  for (const draw::TPLine* line : lines) numbers.push_back(line->GetNumber());
  return numbers;
}

TEST(ObjectLists, NewNumbersTakeTheSmallestFreeOne) {
  struct Case {
    std::vector<int> numbers;
    int next;
  };
  const Case cases[] = {
      {{}, 1}, {{1, 2, 4}, 3}, {{2, 3}, 1}, {{4, 3, 2, 1}, 5}, {{1, 1, 3}, 2}, {{-1, 0, 2}, 1},
  };
  for (const Case& c : cases) {
    ovista::TMainDoc scheme("Scheme", nullptr, 0, 0);
    TPolyLinesList lines;
    TCommentList comments;
    for (int n : c.numbers) {
      lines.Add(new draw::TPLine(&scheme, {0, 0}, n));
      comments.Add(new draw::TComplexCirraText(&scheme, "Text", {0, 0}, n));
    }
    EXPECT_EQ(lines.NewPolyLineNumber(), c.next) << ::testing::PrintToString(c.numbers);
    EXPECT_EQ(comments.NewCommentNumber(), c.next) << ::testing::PrintToString(c.numbers);
    EXPECT_FALSE(lines.NumberExists(c.next));
    for (int n : c.numbers) EXPECT_TRUE(lines.NumberExists(n) && comments.NumberExists(n)) << n;
  }
}

TEST(ObjectLists, AnAddedNumberIsTakenAndADetachedOneFreedWithoutDeletingTheObject) {
  ovista::TMainDoc scheme("Scheme", nullptr, 0, 0);
  TPolyLinesList lines;
  for (int n : {1, 2, 4}) lines.Add(new draw::TPLine(&scheme, {0, 0}, n));
  lines.Add(new draw::TPLine(&scheme, {0, 0}, lines.NewPolyLineNumber()));
  EXPECT_EQ(lines.NewPolyLineNumber(), 5);

  draw::TPLine* second = lines.Elements()[1];
  EXPECT_TRUE(lines.Detach(second));
  EXPECT_FALSE(lines.Detach(second));
  EXPECT_EQ(lines.NewPolyLineNumber(), 2);
  EXPECT_EQ(second->Parent(), &scheme);  // still the scheme's
  EXPECT_EQ(scheme.Children().size(), 4u);

  draw::TPLine* first = lines.Elements()[0];
  EXPECT_TRUE(lines.Detach(first, true));
  EXPECT_EQ(scheme.Children().size(), 3u);  // deleted, so it left the scheme
  lines.Flush();
  EXPECT_TRUE(lines.IsEmpty());
  EXPECT_EQ(scheme.Children().size(), 3u);
}

TEST(ObjectLists, ShiftMovesEveryElementAndKeepsTheOrder) {
  ovista::TMainDoc scheme("Scheme", nullptr, 0, 0);
  TCommentList comments;
  auto* first = new draw::TComplexCirraText(&scheme, "Feed water", {100, 40}, 2);
  auto* second = new draw::TComplexCirraText(&scheme, "Live steam", {0, 0}, 1);
  comments.Add(first);
  comments.Add(second);
  const draw::TRect region = first->Region();
  comments.Shift(10, -5);
  EXPECT_EQ(first->GetRefPoint(), (POINT{110, 35}));
  EXPECT_EQ(second->GetRefPoint(), (POINT{10, -5}));
  EXPECT_EQ(first->Region(), (draw::TRect{region.left + 10, region.top - 5, region.right + 10, region.bottom - 5}));
  EXPECT_EQ(comments.Elements(), (std::vector<draw::TComplexCirraText*>{first, second}));

  // A polyline takes its points along.
  TPolyLinesList lines;
  auto* line = new draw::TPLine(&scheme, {0, 0}, 1);
  line->AddPoint({100, 20});
  lines.Add(line);
  lines.Shift(10, -5);
  EXPECT_EQ(line->Points(), (std::vector<POINT>{{10, -5}, {110, 15}}));
}

TEST(ObjectLists, SetParentsPutsEveryElementUnderTheDocument) {
  ovista::TMainDoc old("Scheme", nullptr, 0, 0);
  ovista::TMainDoc scheme("Scheme", nullptr, 0, 0);
  TPolyLinesList lines;
  for (int n : {1, 2}) lines.Add(new draw::TPLine(&old, {0, 0}, n));
  lines.SetParents(&scheme);
  EXPECT_TRUE(old.Children().empty());
  ASSERT_EQ(scheme.Children().size(), 2u);
  EXPECT_EQ(scheme.Children()[0], lines.Elements()[0]);
}

// Both lists written, as an older file holds them, after the objects'
// scheme, so that the lists' pointers are references to objects read
// before; and once more on their own, so that the lists carry the objects.
TEST(ObjectLists, StreamsGiveTheSameElementsInTheSameOrder) {
  for (const std::uint8_t format : {pstream::kFormatVersion, std::uint8_t{0}}) {
    for (const bool withScheme : {true, false}) {
      std::vector<std::uint8_t> bytes;
      {
        ovista::TMainDoc scheme("Scheme", nullptr, 0, 0);
        TPolyLinesList lines;
        TCommentList comments;
        auto* line = new draw::TPLine(&scheme, {5, 5}, 4);
        line->AddPoint({50, 5});
        lines.Add(line);
        lines.Add(new draw::TPGon(&scheme, {0, 0}, 1));
        comments.Add(new draw::TComplexCirraText(&scheme, "Comment", {30, 40}, 2));
        pstream::omemstream os(format);
        if (withScheme) pstream::writeRef(os, scheme);
        pstream::writeRef(os, lines);
        pstream::writeRef(os, comments);
        ASSERT_TRUE(os.good());
        bytes = os.bytes();
      }
      pstream::imemstream is(bytes);
      ovista::TMainDoc scheme(pstream::streamableInit);
      TPolyLinesList lines;
      TCommentList comments;
      if (withScheme) pstream::readRef(is, scheme);
      pstream::readRef(is, lines);
      pstream::readRef(is, comments);
      ASSERT_TRUE(is.good()) << int(format) << withScheme;
      EXPECT_EQ(is.remaining(), 0u);
      if (!withScheme) {
        lines.SetParents(&scheme);
        comments.SetParents(&scheme);
      }
      EXPECT_EQ(scheme.Children().size(), 3u);
      ASSERT_EQ(Numbers(lines.Elements()), (std::vector<int>{4, 1}));
      EXPECT_EQ(lines.Elements()[0]->Points(), (std::vector<POINT>{{5, 5}, {50, 5}}));
      EXPECT_NE(dynamic_cast<draw::TPGon*>(lines.Elements()[1]), nullptr);
      ASSERT_EQ(comments.GetItemsInContainer(), 1u);
      EXPECT_EQ(comments.Elements()[0]->GetText(), "Comment");
      EXPECT_EQ(comments.Elements()[0]->GetRefPoint(), (POINT{30, 40}));
    }
  }
}

// The count is a word: 32 bits, or 16 in a stream without versions.
TEST(ObjectLists, AnEmptyCountGivesAnEmptyListAndAnAbsurdOneFailsTheRead) {
  struct Case {
    const char* what;
    std::uint8_t format;
    std::uint32_t count;
    bool good;
  };
  const Case cases[] = {
      {"empty", pstream::kFormatVersion, 0, true},
      {"empty, no versions", 0, 0, true},
      {"four billion", pstream::kFormatVersion, 0xFFFFFFFFu, false},
      {"more than the stream holds", pstream::kFormatVersion, 3, false},
      {"more than the stream holds, no versions", 0, 0xFFFF, false},
  };
  for (const Case& c : cases) {
    TCommentList written;
    pstream::omemstream os(c.format);
    pstream::writeRef(os, written);
    std::vector<std::uint8_t> bytes = os.bytes();
    // The count is the record's last field, before its closing byte.
    const std::size_t width = c.format == 0 ? 2 : 4;
    const std::size_t at = bytes.size() - 1 - width;
    for (std::size_t i = 0; i < width; ++i) bytes[at + i] = static_cast<std::uint8_t>(c.count >> (8 * i));
    pstream::imemstream is(bytes);
    TCommentList read;
    pstream::readRef(is, read);
    EXPECT_EQ(is.good(), c.good) << c.what;
    EXPECT_TRUE(read.IsEmpty()) << c.what;
  }
}

}  // namespace
}  // namespace corvane::document
