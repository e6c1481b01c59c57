#include <gtest/gtest.h>

#include "misc/help_file.h"
#include "misc/strings.h"

namespace corvane::misc {
namespace {

TEST(StringTrim, RemovesBlanksAtBothEndsOnly) {
  struct Case {
    std::string_view text, trimmed;
  };
  const Case cases[] = {
      {"IF97", "IF97"}, {"  IF97  ", "IF97"}, {"Water Steam ", "Water Steam"}, {"   ", ""},
      {"", ""},         {" a", "a"},          {"\tTab\t", "\tTab\t"},          {" x  y ", "x  y"},
  };
  for (const Case& c : cases) EXPECT_EQ(StringTrim(c.text), c.trimmed) << '"' << c.text << '"';
}

TEST(HelpFileName, IsACompiledHtmlHelpFile) {
  EXPECT_TRUE(GetHelpFileName().endsWith(QStringLiteral(".chm"), Qt::CaseInsensitive));
}

}  // namespace
}  // namespace corvane::misc
