#include "platform/runtime/units.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/runtime/format.h"

namespace corvane::runtime::units_test {
namespace {

std::string slurp(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void put(const std::string& name, std::string_view content) {
  std::ofstream(name, std::ios::binary) << content;
}

// Each test works in a fresh folder of its own, wherever it is started.
class Units : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("units_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
  }

 private:
  std::filesystem::path dir_, previous_;
};

TEST_F(Units, OldFileMustExistAndFailureIsAStatus) {
  UnitTable t;
  std::filesystem::remove("NOSUCHFILE");
  EXPECT_NE(t.open(9, "NOSUCHFILE", OpenStatus::Old), 0);
  EXPECT_FALSE(t.is_open(9));
  EXPECT_FALSE(std::filesystem::exists("NOSUCHFILE"));
}

TEST_F(Units, UnknownCreatesAndRecordsEndInCrLf) {
  UnitTable t;
  std::filesystem::remove("OUTTEST");
  ASSERT_EQ(t.open(7, "OUTTEST", OpenStatus::Unknown), 0);
  EXPECT_TRUE(std::filesystem::exists("OUTTEST"));
  t.write_record(7, " LINE 1");
  t.write_record(7, "");
  EXPECT_EQ(slurp("OUTTEST"), " LINE 1\r\n\r\n");  // written through before close
  t.close(7);
  t.close(7);  // a closed unit closes again without harm
  EXPECT_EQ(slurp("OUTTEST"), " LINE 1\r\n\r\n");
}

// The observer of a unit sees that unit's records, however they are
// written, and no other unit's; it sees them also while the unit waits
// for a flush.
TEST_F(Units, ObserverSeesEveryRecordOfItsUnitOnly) {
  static std::vector<std::string> seen;
  seen.clear();
  UnitTable t;
  ASSERT_EQ(t.open(3, "OBSERVED", OpenStatus::Unknown), 0);
  t.set_buffered(3);
  t.observe_records(3, [](std::string_view record) { seen.emplace_back(record); });
  t.write_record(3, " FIRST");
  t.write_record(7, " ELSEWHERE");
  t.write_record(3, "");
  t.write_records(3, " SECOND\r\n\r\n THIRD\r\n");
  t.observe_records(3, nullptr);
  t.write_record(3, " UNSEEN");
  EXPECT_EQ(seen, (std::vector<std::string>{" FIRST", "", " SECOND", "", " THIRD"}));
  EXPECT_EQ(t.content(3), " FIRST\r\n\r\n SECOND\r\n\r\n THIRD\r\n UNSEEN\r\n");
}

// Records written as a block are those records: in the file, in what a
// rewrite after a backspace replaces, and on standard output.
TEST_F(Units, RecordsWrittenAsABlock) {
  UnitTable t;
  std::filesystem::remove("BLOCK");
  ASSERT_EQ(t.open(8, "BLOCK", OpenStatus::Unknown), 0);
  t.write_record(8, "one");
  t.write_records(8, "two\r\n\r\nfour\r\n");
  t.backspace(8);
  t.write_record(8, "FOUR");
  t.write_records(8, "");
  t.close(8);
  EXPECT_EQ(slurp("BLOCK"), "one\r\ntwo\r\n\r\nFOUR\r\n");

  testing::internal::CaptureStdout();
  t.write_records(kStandardOutput, "a\r\nb\r\n");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "a\nb\n");
}

// An observer that formats a text of its own (as a count shown in a
// status line is) leaves the statement it watches whole: every record of
// a formatted WRITE reaches the file as it was made.
TEST_F(Units, ObserverThatFormatsLeavesTheStatementWhole) {
  units().close_all();
  ASSERT_EQ(units().open(3, "WATCHED", OpenStatus::Unknown), 0);
  units().observe_records(3, [](std::string_view) {
    std::array<char, 3> field{};
    write_internal(field, "(I3)", 7);
  });
  write_fmt(3, "(' FIRST ',I2/' SECOND ',A/' THIRD')", 12, "TEXT");
  units().observe_records(3, nullptr);
  EXPECT_EQ(units().content(3), " FIRST 12\r\n SECOND TEXT\r\n THIRD\r\n");
  units().close(3);
}

// A buffered unit's records reach the file in one write, at the latest
// when any file is opened: a second unit connected to the same file reads
// them all.
TEST_F(Units, BufferedRecordsReachTheFileBeforeAnyFileIsOpened) {
  UnitTable t;
  std::filesystem::remove("OUTFLUSH");
  ASSERT_EQ(t.open(7, "OUTFLUSH", OpenStatus::Unknown), 0);
  t.set_buffered(7);
  t.write_record(7, "one");
  EXPECT_EQ(slurp("OUTFLUSH"), "");
  t.write_record(7, "two");
  ASSERT_EQ(t.open(8, "OUTFLUSH", OpenStatus::Old), 0);
  std::string r;
  ASSERT_EQ(t.read_record(8, r), ReadStatus::Ok);
  EXPECT_EQ(r, "one");
  t.write_record(7, "three");
  t.flush_all();
  EXPECT_EQ(slurp("OUTFLUSH"), "one\r\ntwo\r\nthree\r\n");
  t.close_all();
  EXPECT_EQ(slurp("OUTFLUSH"), "one\r\ntwo\r\nthree\r\n");
}

// A buffered unit of many megabytes writes its file in pieces and holds
// only what the file does not hold yet; the file has every record in its
// order, and an observer sees each as it was written.
TEST_F(Units, LargeBufferedOutputIsWrittenInPieces) {
  UnitTable t;
  std::filesystem::remove("OUTLARGE");
  ASSERT_EQ(t.open(7, "OUTLARGE", OpenStatus::Unknown), 0);
  t.set_buffered(7);
  static std::size_t observed = 0;
  observed = 0;
  t.observe_records(7, [](std::string_view record) { observed += record.size(); });
  std::string expected;
  for (int i = 0; i < 60'000; ++i) {
    const std::string record = "RECORD " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 90), '.');
    t.write_record(7, record);
    expected += record + "\r\n";
    EXPECT_LE(t.content(7).size(), std::size_t{2} << 20);
  }
  EXPECT_GT(slurp("OUTLARGE").size(), std::size_t{1} << 20);  // pieces reached the file before the end
  t.close_all();
  EXPECT_EQ(slurp("OUTLARGE"), expected);
  EXPECT_EQ(observed, expected.size() - 2 * 60'000);
}

// Units are found again by number however they are opened, closed and
// connected anew, in turn or by a record written on a closed unit.
TEST_F(Units, AUnitClosedAndConnectedAgainIsTheNewOne) {
  UnitTable t;
  ASSERT_EQ(t.open(7, "OUTA", OpenStatus::Unknown), 0);
  ASSERT_EQ(t.open(8, "OUTB", OpenStatus::Unknown), 0);
  t.write_record(7, "a1");
  t.write_record(8, "b1");
  t.close(7);
  t.write_record(8, "b2");
  ASSERT_EQ(t.open(7, "OUTC", OpenStatus::Unknown), 0);
  t.write_record(7, "c1");
  t.close(7);
  t.write_record(7, "d1");  // connected to fort.7 anew
  t.open(8, "OUTE", OpenStatus::Unknown);  // closes OUTB first
  t.write_record(8, "e1");
  t.close_all();
  EXPECT_EQ(slurp("OUTA"), "a1\r\n");
  EXPECT_EQ(slurp("OUTB"), "b1\r\nb2\r\n");
  EXPECT_EQ(slurp("OUTC"), "c1\r\n");
  EXPECT_EQ(slurp("fort.7"), "d1\r\n");
  EXPECT_EQ(slurp("OUTE"), "e1\r\n");
  EXPECT_FALSE(t.is_open(7));
  EXPECT_EQ(t.content(8), "");
}

TEST_F(Units, ReadsLfAndCrLfRecordsAndRewinds) {
  UnitTable t;
  put("INTEST", "first\r\nsecond\nthird");
  ASSERT_EQ(t.open(9, "INTEST", OpenStatus::Old), 0);
  std::string r;
  const char* expected[] = {"first", "second", "third"};
  for (const char* e : expected) {
    ASSERT_EQ(t.read_record(9, r), ReadStatus::Ok);
    EXPECT_EQ(r, e);
  }
  EXPECT_EQ(t.read_record(9, r), ReadStatus::EndOfFile);
  t.rewind(9);
  ASSERT_EQ(t.read_record(9, r), ReadStatus::Ok);
  EXPECT_EQ(r, "first");
  t.backspace(9);
  ASSERT_EQ(t.read_record(9, r), ReadStatus::Ok);
  EXPECT_EQ(r, "first");
}

// The bytes a unit holds are the file's, whatever was read, and follow
// what is written; an unconnected unit holds none.
TEST_F(Units, ContentIsTheFileAsTheUnitHoldsIt) {
  UnitTable t;
  put("HELD", "first\rsecond\r\n");
  EXPECT_EQ(t.content(9), "");
  ASSERT_EQ(t.open(9, "HELD", OpenStatus::Old), 0);
  std::string r;
  t.read_record(9, r);
  EXPECT_EQ(t.content(9), "first\rsecond\r\n");
  t.write_record(9, "third");
  EXPECT_EQ(t.content(9), "first\rsecond\r\nthird\r\n");
  t.close(9);
  EXPECT_EQ(t.content(9), "");
}

TEST_F(Units, WritingAfterRewindEndsTheFileThere) {
  UnitTable t;
  put("REWRITE", "a\r\nb\r\nc\r\n");
  ASSERT_EQ(t.open(12, "REWRITE", OpenStatus::Unknown), 0);
  std::string r;
  t.read_record(12, r);
  t.write_record(12, "B");
  t.close(12);
  EXPECT_EQ(slurp("REWRITE"), "a\r\nB\r\n");
}

// An earlier run's output is written over from its start, whether the
// unit reads it first or not, and shows as the file until then.
TEST_F(Units, ExistingFileOpenedUnknownIsReadOnlyWhenAsked) {
  UnitTable t;
  put("EARLIER", "old 1\r\nold 2\r\nold 3\r\n");
  ASSERT_EQ(t.open(14, "EARLIER", OpenStatus::Unknown), 0);
  t.write_record(14, "new");
  EXPECT_EQ(t.content(14), "new\r\n");
  t.close(14);
  EXPECT_EQ(slurp("EARLIER"), "new\r\n");

  put("EARLIER", "old 1\r\nold 2\r\n");
  ASSERT_EQ(t.open(14, "EARLIER", OpenStatus::Unknown), 0);
  EXPECT_EQ(t.content(14), "old 1\r\nold 2\r\n");
  std::string r;
  ASSERT_EQ(t.read_record(14, r), ReadStatus::Ok);
  EXPECT_EQ(r, "old 1");
  t.rewind(14);
  t.write_record(14, "first");
  t.close(14);
  EXPECT_EQ(slurp("EARLIER"), "first\r\n");
}

// A unit writing over a longer file of an earlier run, buffered or written
// through: another unit opening the file reads just the new records, and
// the file ends with them once the unit is closed, by itself or with the
// table. Before, the old text may follow the new.
TEST_F(Units, WritingOverALongerFileLeavesOnlyTheNewText) {
  const std::string old_text = std::string(3'000'000, 'o') + "\r\n";
  std::string large;
  for (int i = 0; i < 20'000; ++i) large += "NEW RECORD " + std::to_string(i) + std::string(40, '.') + "\r\n";
  struct Case {
    const char* what;
    bool buffered;
    std::string records;
  };
  const Case cases[] = {{"written through", false, "one\r\ntwo\r\n"},
                        {"buffered", true, "one\r\ntwo\r\n"},
                        {"buffered, in pieces", true, large}};
  for (const Case& c : cases) {
    for (const bool with_table : {false, true}) {
      put("OVER", old_text);
      {
        UnitTable t;
        ASSERT_EQ(t.open(7, "OVER", OpenStatus::Unknown), 0);
        if (c.buffered) t.set_buffered(7);
        t.write_records(7, c.records);
        EXPECT_EQ(slurp("OVER").size(), old_text.size()) << c.what << ": blocks kept while written";
        if (!with_table) {
          ASSERT_EQ(t.open(8, "OVER", OpenStatus::Old), 0);
          EXPECT_EQ(t.content(8), c.records) << c.what << ": read by a second unit";
          t.close(7);
          EXPECT_EQ(slurp("OVER"), c.records) << c.what;
        }
      }
      EXPECT_EQ(slurp("OVER"), c.records) << c.what << (with_table ? ", closed with the table" : "");
    }
  }
}

// A file is held whole and byte for byte, whether it fits the room its
// size asks for or is read on in blocks (a file whose size the system does
// not tell: /proc's).
TEST_F(Units, AFileIsHeldWholeWhateverItsLength) {
  std::string bytes;
  for (int i = 0; i < 100'000; ++i) bytes += static_cast<char>((i * 7919) % 256);
  UnitTable t;
  for (const std::size_t length : {0, 1, 16'383, 16'384, 16'385, 100'000}) {
    put("WHOLE", std::string_view(bytes).substr(0, length));
    ASSERT_EQ(t.open(9, "WHOLE", OpenStatus::Old), 0) << length;
    EXPECT_EQ(t.content(9), std::string_view(bytes).substr(0, length)) << length;
    t.close(9);
  }
  if (std::filesystem::exists("/proc/self/cmdline")) {
    ASSERT_EQ(std::filesystem::file_size("/proc/self/cmdline"), 0u);
    const std::string told_no_size = slurp("/proc/self/cmdline");
    ASSERT_FALSE(told_no_size.empty());
    ASSERT_EQ(t.open(9, "/proc/self/cmdline", OpenStatus::Old), 0);
    EXPECT_EQ(t.content(9), told_no_size);
  }
}

// A unit made buffered takes its room at once: what it held, where it
// reads and what its file holds stay as they were, and its records go on
// after them.
TEST_F(Units, ABufferedUnitHoldsWhatItHeldBefore) {
  UnitTable t;
  put("HELD", "first\r\nsecond\r\n");
  ASSERT_EQ(t.open(9, "HELD", OpenStatus::Old), 0);
  std::string r;
  ASSERT_EQ(t.read_record(9, r), ReadStatus::Ok);
  t.set_buffered(9);
  EXPECT_EQ(t.content(9), "first\r\nsecond\r\n");
  ASSERT_EQ(t.read_record(9, r), ReadStatus::Ok);
  EXPECT_EQ(r, "second");

  std::filesystem::remove("GROWN");
  ASSERT_EQ(t.open(7, "GROWN", OpenStatus::Unknown), 0);
  t.write_record(7, "one");
  t.set_buffered(7);
  EXPECT_EQ(t.content(7), "one\r\n");
  EXPECT_EQ(slurp("GROWN"), "one\r\n");
  t.write_record(7, "two");
  EXPECT_EQ(t.content(7), "one\r\ntwo\r\n");
  EXPECT_EQ(slurp("GROWN"), "one\r\n");
  t.close(7);
  EXPECT_EQ(slurp("GROWN"), "one\r\ntwo\r\n");
}

TEST_F(Units, BytesPassUnchanged) {
  UnitTable t;
  const std::string bytes = "T \xB0" "C \xF8";
  std::filesystem::remove("BYTES");
  t.open(13, "BYTES", OpenStatus::Unknown);
  t.write_record(13, bytes);
  t.rewind(13);
  std::string r;
  ASSERT_EQ(t.read_record(13, r), ReadStatus::Ok);
  EXPECT_EQ(r, bytes);
}

}  // namespace
}  // namespace corvane::runtime::units_test
