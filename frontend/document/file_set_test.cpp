// The file set of a document: its eleven names, the copies between related
// and work files and the deletions, on files in a folder of the test's own.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "frontend/document/file_set.h"
#include "frontend/document/test_support.h"
#include "platform/gui/testing/script.h"

namespace corvane::document {
namespace {

namespace fs = std::filesystem;
using testing::Bytes;

void Write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// A fresh folder for each test.
class FileSet : public ::testing::Test {
 protected:
  FileSet() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dir = fs::path(::testing::TempDir()) / (std::string("FileSet.") + test->name());
    fs::remove_all(Dir);
    fs::create_directories(Dir);
    gui::testing::Script().Reset();
  }
  fs::path At(const std::string& name) const { return Dir / name; }
  fs::path Dir;
};

TEST_F(FileSet, NamesFollowTheDocumentsNameWithoutItsExtension) {
  struct Case {
    const char* document;
    const char* base;
  };
  const Case cases[] = {
      {"/plants/unit1.cir", "/plants/unit1"},
      {"plants/unit1.cir", "plants/unit1"},
      {"plants/Unit 1.CIR", "plants/Unit 1"},
      {"plants.old/unit1", "plants.old/unit1"},  // a dot of the folder is no extension
      {"unit1.v2.cir", "unit1.v2"},
  };
  for (const Case& c : cases) {
    const TFileSet set(c.document);
    const std::string base = c.base;
    EXPECT_EQ(set.Name(), fs::path(c.document));
    EXPECT_EQ(set.Base(), fs::path(base)) << c.document;
    // Kind: related file, work file.
    const struct {
      TFileSet::TKind kind;
      std::string related, work;
    } files[] = {
        {TFileSet::Export, base + ".ner", base + ".ne#"},    {TFileSet::Messages, base + ".err", base + ".er#"},
        {TFileSet::OffDesign, base + ".pld", base + ".pl#"}, {TFileSet::DataSet, base, base + ".in#"},
        {TFileSet::Listing, base + ".out", base + ".ou#"},
    };
    for (const auto& f : files) {
      EXPECT_EQ(set.Related(f.kind), fs::path(f.related)) << c.document;
      EXPECT_EQ(set.Work(f.kind), fs::path(f.work)) << c.document;
    }
  }
  EXPECT_FALSE(fs::exists("plants"));  // building the names touches nothing
}

TEST_F(FileSet, OpeningCopiesTheRelatedFilesThatExistAndSavingMirrorsTheWorkFiles) {
  const TFileSet never(At("never.cir"));
  never.CopyRelatedToWorkFiles();
  EXPECT_TRUE(fs::is_empty(Dir));  // never calculated: no work files appear

  const TFileSet set(At("unit1.cir"));
  Write(At("unit1"), "&CYCLE NAP=3 &END\r\n");
  Write(At("unit1.out"), "listing");
  Write(At("unit1.err"), "old messages");
  set.CopyRelatedToWorkFiles();
  EXPECT_EQ(Bytes(At("unit1.in#")), "&CYCLE NAP=3 &END\r\n");
  EXPECT_EQ(Bytes(At("unit1.ou#")), "listing");
  EXPECT_EQ(Bytes(At("unit1.er#")), "old messages");
  EXPECT_FALSE(fs::exists(At("unit1.ne#")));
  EXPECT_FALSE(fs::exists(At("unit1.pl#")));

  // A run that wrote an export and a listing but no messages: the old
  // messages belong to an older data set and go.
  fs::remove(At("unit1.er#"));
  Write(At("unit1.ne#"), "export");
  Write(At("unit1.ou#"), "new listing");
  set.SaveWorkToRelatedFiles();
  EXPECT_EQ(Bytes(At("unit1.ner")), "export");
  EXPECT_EQ(Bytes(At("unit1.out")), "new listing");
  EXPECT_FALSE(fs::exists(At("unit1.err")));
  EXPECT_FALSE(fs::exists(At("unit1.pld")));

  // A run stopped before the engine leaves only the data set: a save keeps
  // no results of the run before.
  set.DeleteWorkFiles();
  Write(At("unit1.in#"), "&CYCLE NAP=4 &END\r\n");
  set.SaveWorkToRelatedFiles();
  EXPECT_EQ(Bytes(At("unit1")), "&CYCLE NAP=4 &END\r\n");
  for (const char* gone : {"unit1.ner", "unit1.out", "unit1.err", "unit1.pld"}) {
    EXPECT_FALSE(fs::exists(At(gone))) << gone;
  }
  EXPECT_TRUE(gui::testing::Script().Calls().empty());
}

// The species file and old related files may be packed by the old
// compression tool; the work file is the text itself.
TEST_F(FileSet, APackedRelatedFileBecomesAnExpandedWorkFile) {
  fs::copy_file(fs::path(SZDD_FIXTURES) / "listing.txt_", At("unit1.out"));
  const TFileSet set(At("unit1.cir"));
  set.CopyRelatedToWorkFiles();
  EXPECT_EQ(Bytes(At("unit1.ou#")), Bytes(fs::path(SZDD_FIXTURES) / "listing.txt"));
}

TEST_F(FileSet, ATargetThatCannotBeWrittenIsSaid) {
  Write(At("a.ou#"), "work listing of a");
  const TFileSet to(At("missing folder/b.cir"));
  gui::testing::Script().Answer(gui::IdOk);
  to.CopyWorkFilesContentsFrom(TFileSet(At("a.cir")));
  const auto& calls = gui::testing::Script().Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Text, "Cannot write the file " + QString::fromStdString(At("missing folder/b.ou#").string()) + ".");
  EXPECT_EQ(calls[0].Caption, "Copying files");
  gui::testing::Script().Reset();
}

TEST_F(FileSet, ContentsOfAnotherSetComeAcrossKindByKind) {
  const TFileSet from(At("a.cir"));
  const TFileSet to(At("b.cir"));
  Write(At("a.ou#"), "work listing of a");
  Write(At("a.pld"), "off-design of a");
  Write(At("a"), "data set of a");
  Write(At("b.pl#"), "work off-design of b");

  to.CopyWorkFilesContentsFrom(from);
  EXPECT_EQ(Bytes(At("b.ou#")), "work listing of a");
  EXPECT_EQ(Bytes(At("b.pl#")), "work off-design of b");  // a has none to give
  EXPECT_FALSE(fs::exists(At("b.pld")));

  to.CopyRelatedFilesContentsFrom(from);
  EXPECT_EQ(Bytes(At("b.pld")), "off-design of a");
  EXPECT_EQ(Bytes(At("b")), "data set of a");

  const TFileSet third(At("c.cir"));
  third.CopyContentsFrom(from);
  EXPECT_EQ(Bytes(At("c.ou#")), "work listing of a");
  EXPECT_EQ(Bytes(At("c.pld")), "off-design of a");
  EXPECT_EQ(Bytes(At("a.ou#")), "work listing of a");  // the source stays
}

TEST_F(FileSet, DeletionsTakeTheirFiveFilesAndNothingElse) {
  const TFileSet set(At("unit1.cir"));
  const char* related[] = {"unit1", "unit1.out", "unit1.pld", "unit1.ner", "unit1.err"};
  const char* work[] = {"unit1.in#", "unit1.ou#", "unit1.pl#", "unit1.ne#", "unit1.er#"};
  for (const char* name : related) Write(At(name), name);
  for (const char* name : work) Write(At(name), name);
  Write(At("unit1.cir"), "document");
  Write(At("unit1.bak"), "backup");
  Write(At("unit10.out"), "another plant");

  fs::remove(At("unit1.pl#"));  // a missing one is passed over
  set.DeleteWorkFiles();
  for (const char* name : work) EXPECT_FALSE(fs::exists(At(name))) << name;
  for (const char* name : related) EXPECT_TRUE(fs::exists(At(name))) << name;

  set.DeleteRelatedFiles();
  for (const char* name : related) EXPECT_FALSE(fs::exists(At(name))) << name;
  for (const char* name : {"unit1.cir", "unit1.bak", "unit10.out"}) EXPECT_TRUE(fs::exists(At(name))) << name;
}

// A folder where a file of the set would be: the set is refused, and should
// one be made all the same, no copy or deletion touches the folder.
TEST_F(FileSet, AFolderInPlaceOfAFileIsRefusedAndNeverWrittenOverOrDeleted) {
  EXPECT_TRUE(TFileSet::Refusal(At("unit1.cir")).isEmpty());
  fs::create_directories(At("unit1"));
  fs::create_directories(At("unit1.ner"));  // empty: a plain remove would take it
  fs::create_directories(At("unit1.ou#"));
  Write(At("unit1") / "keep.txt", "a file of the folder");
  const QString refusal = TFileSet::Refusal(At("unit1.cir"));
  EXPECT_TRUE(refusal.contains(QString::fromStdString(At("unit1").string()))) << refusal.toStdString();
  EXPECT_TRUE(TFileSet::Refusal(At("unit2.cir")).isEmpty());

  const TFileSet set(At("unit1.cir"));
  Write(At("unit1.in#"), "work data set");
  Write(At("unit1.ne#"), "work export");
  Write(At("unit1.out"), "listing");
  set.SaveWorkToRelatedFiles();
  set.CopyRelatedToWorkFiles();
  set.DeleteRelatedFiles();
  set.DeleteWorkFiles();
  EXPECT_TRUE(fs::is_directory(At("unit1")));
  EXPECT_EQ(Bytes(At("unit1") / "keep.txt"), "a file of the folder");
  EXPECT_TRUE(fs::is_directory(At("unit1.ner")));
  EXPECT_TRUE(fs::is_directory(At("unit1.ou#")));
  EXPECT_FALSE(fs::exists(At("unit1.out")));  // the files of the set went as usual
  EXPECT_FALSE(fs::exists(At("unit1.in#")));
}

TEST_F(FileSet, FileNotEmptyOnlyForAnExistingFileWithBytes) {
  Write(At("empty.er#"), "");
  Write(At("one.er#"), "x");
  Write(At("listing.ou#"), " 1 CALCULATION\r\n");  // a text, not an object stream
  fs::create_directories(At("folder.ou#"));
  struct Case {
    const char* file;
    bool notEmpty;
  };
  const Case cases[] = {
      {"missing.er#", false}, {"empty.er#", false},  {"one.er#", true},
      {"listing.ou#", true},  {"folder.ou#", false},
  };
  for (const Case& c : cases) EXPECT_EQ(TFileSet::FileNotEmpty(At(c.file)), c.notEmpty) << c.file;
}

}  // namespace
}  // namespace corvane::document
