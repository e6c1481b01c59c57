// Rows of apparatus or pipe numbers typed as one line: the syntax test,
// the numbers taken, their text and their stream form.
#include "frontend/generaldata/row_no.h"

#include "frontend/generaldata/test_support.h"

namespace corvane::generaldata {
namespace {

using namespace test;

TEST(RowNo, LinesAndTheNumbersTheyGive) {
  const char* const kept = "(unchanged)";
  const struct {
    const char* line;
    const char* text;  // String afterwards; kept: refused, the earlier 5,6 stay
  } cases[] = {
      {"1, 2,3", "1,2,3"},
      {"3,1,3", "3,1,3"},       // a repeat keeps its place
      {" 7 ,\t8 ", "7,8"},      // white space around a number
      {"", ""},
      {"   ", ""},
      {"0012", "12"},
      {"2147483647", "2147483647"},
      {"1,2,", kept},           // a closing comma would add apparatus 0
      {"1 2", kept},            // two numbers without a comma would lose the second
      {",1", kept},
      {"1,,2", kept},
      {"12a", kept},
      {"-1", kept},
      {"1;2", kept},
      {"2147483648", kept},     // beyond the numbers a row holds
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    TRowNo row;
    ASSERT_TRUE(row.MakeSet("5,6"));
    const bool taken = c.text != kept;
    EXPECT_EQ(TRowNo::IsRowNo(c.line), taken);
    EXPECT_EQ(row.MakeSet(c.line), taken);
    EXPECT_EQ(row.String(), taken ? c.text : "5,6");
    EXPECT_EQ(row.IsEmpty(), taken && *c.text == '\0');
  }
}

TEST(RowNo, StreamHoldsTheLastTypedFirstAndReadsBackInTypedOrder) {
  TRowNo row;
  ASSERT_TRUE(row.MakeSet("1, 2,3"));
  Bytes expected;
  expected.mark().record("TRowNo", 1).word32(3).word32(3).word32(2).word32(1).end();
  EXPECT_EQ(Written(row), expected.v);
  const auto read = Read<TRowNo>(expected.v);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->String(), "1,2,3");
  EXPECT_TRUE(*read == row);

  TRowNo other;
  ASSERT_TRUE(other.MakeSet("3,2,1"));
  EXPECT_FALSE(other == row);

  // A count the stream cannot hold is refused before anything is built.
  Bytes damaged;
  damaged.mark().record("TRowNo", 1).word32(1000000).word32(1).end();
  EXPECT_EQ(Read<TRowNo>(damaged.v), nullptr);
}

}  // namespace
}  // namespace corvane::generaldata
