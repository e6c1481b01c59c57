/*
 * Tests ExpandCopy and ExpandSzdd against fixtures. Each compressed fixture "<name>_" must expand
 * to its plain "<name>", and a plain file must copy unchanged. Damaged compressed input must give
 * Corrupt and leave the old target in place. The helpers read and write whole files in binary, and
 * scratch files go in the test framework's temporary folder.
 */
#include "platform/gui/expand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace corvane::gui {
namespace {

namespace fs = std::filesystem;

const fs::path Fixtures = fs::path(CORVANE_GUI_TESTDATA) / "szdd";

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& path, const std::string& bytes) {
  // The temporary stream is flushed and closed at the end of this statement, so the file is
  // complete before a caller reads it.
  std::ofstream(path, std::ios::binary) << bytes;
}

fs::path Scratch(const std::string& name) { return fs::path(::testing::TempDir()) / name; }

TEST(ExpandCopy, CompressedFixturesExpandToTheirOriginals) {
  // empty.txt covers a declared length of zero, where the decoding loop never runs.
  for (const char* name : {"listing.txt", "bytes.bin", "empty.txt"}) {
    const fs::path target = Scratch(std::string(name) + ".out");
    ASSERT_EQ(ExpandCopy(Fixtures / (std::string(name) + "_"), target), TExpandResult::Copied) << name;
    EXPECT_EQ(Read(target), Read(Fixtures / name)) << name;
  }
}

TEST(ExpandCopy, PlainFileIsCopiedAsItIs) {
  const fs::path target = Scratch("plain.out");
  ASSERT_EQ(ExpandCopy(Fixtures / "bytes.bin", target), TExpandResult::Copied);
  EXPECT_EQ(Read(target), Read(Fixtures / "bytes.bin"));
  // "SZDD" alone, without the rest of the signature, is plain text.
  Write(Scratch("szdd.txt"), "SZDD is a name");
  ASSERT_EQ(ExpandCopy(Scratch("szdd.txt"), target), TExpandResult::Copied);
  EXPECT_EQ(Read(target), "SZDD is a name");
}

TEST(ExpandCopy, TruncatedAndCorruptFilesAreErrorsAndLeaveTheTargetAsItWas) {
  const std::string good = Read(Fixtures / "listing.txt_");
  std::string wrongMethod = good;
  // Byte 8 holds the method, and only 'A' is decoded.
  wrongMethod[8] = 'B';
  std::string longerThanData = good;
  longerThanData[13] = '\x01';  // declares 16 MB more than the data gives
  struct TCase {
    const char* What;
    std::string Bytes;
  };
  // The cases at 11 and 8 bytes are shorter than the 14-byte header. The other cut cases run out
  // of input before the declared length is reached.
  const TCase cases[] = {
      {"header only", good.substr(0, 14)},
      {"header cut", good.substr(0, 11)},
      {"signature only", good.substr(0, 8)},
      {"half the data", good.substr(0, good.size() / 2)},
      {"all but the last byte", good.substr(0, good.size() - 1)},
      {"all but the last two bytes", good.substr(0, good.size() - 2)},
      {"unknown method", wrongMethod},
      {"length beyond the data", longerThanData},
  };
  const fs::path target = Scratch("kept.out");
  for (const TCase& c : cases) {
    // The target is rewritten for each case, so every case is checked against the same known
    // contents.
    Write(target, "the old target");
    Write(Scratch("bad.txt_"), c.Bytes);
    EXPECT_EQ(ExpandCopy(Scratch("bad.txt_"), target), TExpandResult::Corrupt) << c.What;
    EXPECT_EQ(Read(target), "the old target") << c.What;
    // Checking the decoder directly shows that Corrupt comes from decoding and not from reading
    // the file.
    EXPECT_FALSE(ExpandSzdd(c.Bytes).has_value()) << c.What;
  }
  // Corrupt returns before the partial file is opened, so none is left behind.
  EXPECT_FALSE(fs::exists(Scratch("kept.out.part")));
}

TEST(ExpandCopy, MissingSourceAndUnwritableTargetAreReported) {
  const fs::path target = Scratch("never.out");
  EXPECT_EQ(ExpandCopy(Scratch("no such file_"), target), TExpandResult::SourceMissing);
  EXPECT_FALSE(fs::exists(target));
  // The ".part" file cannot be created in a missing folder, so the write fails.
  EXPECT_EQ(ExpandCopy(Fixtures / "listing.txt_", Scratch("no such folder") / "x.out"),
            TExpandResult::TargetFailed);
  // A folder where the target should be cannot be replaced by the copy.
  fs::create_directories(Scratch("a folder"));
  // Writing "a folder.part" succeeds, but renaming a file onto a directory fails. ExpandCopy then
  // removes the partial file, which the check after this one confirms.
  EXPECT_EQ(ExpandCopy(Fixtures / "bytes.bin", Scratch("a folder")), TExpandResult::TargetFailed);
  EXPECT_TRUE(fs::is_directory(Scratch("a folder")));
  EXPECT_FALSE(fs::exists(Scratch("a folder.part")));
}

}  // namespace
}  // namespace corvane::gui
