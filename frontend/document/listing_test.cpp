// The listing's carriage control turned into plain lines. Each expected
// text is written out by hand from the control characters.

#include "frontend/document/listing.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane::document {
namespace {

TEST(ListingConversion, ControlCharactersBecomePlainLines) {
  struct Case {
    const char* what;
    std::string listing;
    std::string text;
  };
  const Case cases[] = {
      {"page, blank line, plain, overprint, plain",
       "1TITLE\r\n0A\r\n B\r\n+XYZW\r\n C\r\n",
       // "+XYZW" adds what lies beyond the 2 characters of " B"; the line
       // after an overprint starts with two blanks.
       "TITLE\r\n \r\nA\r\nBYZW\r\n  C\r\n"},
      {"a last overprint line", " AB\r\n+ABCD\r\n", "ABCD\r\n  "},  // beyond the 3 characters of " AB"
      {"a later new page starts with a tab", "1FIRST\r\n x\r\n1SECOND\r\n", "FIRST\r\nx\r\n\tSECOND\r\n"},
      {"a plain line after an overprint", " 12345\r\n+\r\n y\r\n", "12345\r\n  y\r\n"},
      {"an overprint no longer than its line adds nothing", " ABCDEF\r\n+XY\r\n z", "ABCDEF\r\n  z"},
      {"lines ended by LF alone", "1T\n A\n", "T\r\nA\r\n"},
      {"no line end at the end", "1T\r\n A", "T\r\nA"},
      {"an empty listing", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ConvertListing(c.listing), c.text) << c.what;
}

TEST(ListingConversion, ALongLineIsConvertedWhole) {
  const std::string wide(400, 'w');
  EXPECT_EQ(ConvertListing(" " + wide + "\r\n+" + wide + "XY\r\n"), wide + "XY\r\n  ");
}

}  // namespace
}  // namespace corvane::document
