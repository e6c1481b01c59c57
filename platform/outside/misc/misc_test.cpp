/*
 * Table-driven tests of the misc helpers: each case's input is echoed in the failure message so a
 * broken row is easy to find. File tests work in a temporary folder. The stream test writes texts,
 * a null text and a point to a memory stream, then reads them back in the same order.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/outside/misc/files.h"
#include "platform/outside/misc/help_file.h"
#include "platform/outside/misc/stream_forms.h"
#include "platform/outside/misc/strings.h"

namespace corvane::misc {
namespace {

// Only the space character is trimmed, so tabs at the ends stay; an all-blank or empty text gives
// an empty string.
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

// DEL and every byte up to the space are invisible, while bytes from 128 up count. The NUL case
// has an explicit length of 2, so the x after the NUL is still seen.
TEST(IsVisibleString, OnlyPrintingCharactersCount) {
  struct Case {
    std::string_view text;
    bool visible;
  };
  const Case cases[] = {
      {"", false},       {"   ", false}, {"\t\r\n", false}, {"\x7F", false},
      {"  a ", true},    {".", true},    {"\xB0", true},    {std::string_view("\0x", 2), true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsVisibleString(c.text), c.visible) << '"' << c.text << '"';
}

// Backslash and slash both separate folders, so a dot before the last separator is not taken as an
// extension.
TEST(NameNoExt, DropsOnlyTheExtensionOfTheFileName) {
  struct Case {
    std::string_view path, name;
  };
  const Case cases[] = {
      {"GTWH1997", "GTWH1997"},
      {"GTWH1997.cir", "GTWH1997"},
      {"C:\\Plants\\GTWH1997.cir", "C:\\Plants\\GTWH1997"},
      {"C:\\Plants.old\\GTWH1997", "C:\\Plants.old\\GTWH1997"},  // the dot is the folder's
      {"plants.v2/GTWH1997", "plants.v2/GTWH1997"},
      {"GTWH1997.in#.bak", "GTWH1997.in#"},  // only the last extension goes
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NameNoExt(c.path), c.name) << c.path;
}

// With 50, the end gets 50 - 3 - 3 = 44 characters, which start inside Corvane; cutting at the
// first separator leaves the 38-character tail. With 28, the 22 characters start inside Combined
// Cycles, so only the file name remains.
TEST(CuttedPath, KeepsTheDriveAndTheEndWithinTheLength) {
  // Lengths by hand: the long path has 57 characters, its tail
  // "\Examples\Combined Cycles\GTWH1997.cir" 38.
  constexpr std::string_view kLong = "C:\\Programs\\Corvane\\Examples\\Combined Cycles\\GTWH1997.cir";
  struct Case {
    std::string_view path;
    std::size_t max;
    std::string_view shortened;
  };
  const Case cases[] = {
      {kLong, 50, "C:\\...\\Examples\\Combined Cycles\\GTWH1997.cir"},
      {kLong, 28, "C:\\...\\GTWH1997.cir"},
      {kLong, 57, kLong},
      {"C:\\Plants\\GTWH1997.cir", 28, "C:\\Plants\\GTWH1997.cir"},
      // No separator in the end that fits: the end is cut inside the name.
      {"C:\\a\\VeryLongFileNameOfAPlantModel.cir", 20, "C:\\...PlantModel.cir"},
      // No room for the start.
      {"Programs-and-more\\plants\\GTWH1997.cir", 15, "...GTWH1997.cir"},
      {"GTWH1997GTWH1997GTWH1997.cir", 12, "...H1997.cir"},
      {"GTWH1997.cir", 3, "cir"},
      {"GTWH1997.cir", 0, ""},
  };
  for (const Case& c : cases) {
    const std::string shortened = CuttedPath(c.path, c.max);
    EXPECT_EQ(shortened, c.shortened) << c.path << " to " << c.max;
    // Whatever the case, the result may not exceed the limit.
    EXPECT_LE(shortened.size(), c.max) << c.path;
  }
}

// A folder and an empty name both count as no file.
TEST(FileExists, TellsFilesFromFoldersAndMissingNames) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath(QStringLiteral("GTWH1997.cir"));
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.close();
  EXPECT_TRUE(FileExists(file));
  EXPECT_FALSE(FileExists(dir.path()));
  EXPECT_FALSE(FileExists(dir.filePath(QStringLiteral("missing.cir"))));
  EXPECT_FALSE(FileExists(QString()));
}

TEST(GetProgramDirectory, IsEmptyWithoutTheApplication) {
  EXPECT_TRUE(GetProgramDirectory().isEmpty());
}

// Reads must follow the write order; the null text comes back as a null pointer, not as an empty
// string.
TEST(StreamForms, TextsAndPointsRoundTripNullIncluded) {
  pstream::omemstream os;
  os << "Combined Cycle" << static_cast<const char*>(nullptr) << POINT{-120, 4500};
  ASSERT_TRUE(os.good());
  pstream::imemstream is(os.bytes());
  std::unique_ptr<char[]> text, none;
  POINT p;
  is >> text >> none >> p;
  ASSERT_TRUE(is.good());
  EXPECT_STREQ(text.get(), "Combined Cycle");
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(p, (POINT{-120, 4500}));
}

TEST(HelpFileName, IsACompiledHtmlHelpFile) {
  // The comparison ignores case, so a name ending in .CHM passes as well.
  EXPECT_TRUE(GetHelpFileName().endsWith(QStringLiteral(".chm"), Qt::CaseInsensitive));
}

}  // namespace
}  // namespace corvane::misc
