/*
 * Tests TRecentFiles for order, single entries, capacity, lookup by menu id, reading an ini file
 * written elsewhere and making a missing folder. Each test uses its own ini file in the test temp
 * folder. Most checks also read the file with a fresh object, so the stored list must match the
 * one in memory.
 */
#include "platform/gui/recent_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace corvane::gui {
namespace {

namespace fs = std::filesystem;

// Each test names its own file, so tests do not read each other's lists.
fs::path Ini(const std::string& name) { return fs::path(::testing::TempDir()) / name; }

std::vector<QString> Names(std::initializer_list<const char*> names) {
  std::vector<QString> list;
  for (const char* name : names) list.emplace_back(QString::fromUtf8(name));
  return list;
}

TEST(RecentFiles, NewestFirstEachNameOnceAndNoMoreThanTheCapacity) {
  struct Case {
    const char* what;
    std::vector<const char*> closed;  // in closing order
    std::vector<QString> listed;
  };
  const Case cases[] = {
      {"nothing closed", {}, {}},
      {"newest first", {"a.cir", "b.cir", "c.cir"}, Names({"c.cir", "b.cir", "a.cir"})},
      {"a name closed again moves up", {"a.cir", "b.cir", "a.cir"}, Names({"a.cir", "b.cir"})},
      {"the oldest drops out", {"1", "2", "3", "4"}, Names({"4", "3", "2"})},
      {"a name with a line break is not kept", {"a.cir", "b\n.cir"}, Names({"a.cir"})},
  };
  // Numbers each case's ini file so every case starts from a file of its own.
  int n = 0;
  for (const Case& c : cases) {
    const fs::path ini = Ini("list" + std::to_string(++n) + ".ini");
    {
      // Capacity 3 lets the fourth case push the oldest name out.
      TRecentFiles recent(ini, 3);
      for (const char* name : c.closed) recent.SaveMenuChoice(QString::fromUtf8(name));
      EXPECT_EQ(recent.Names(), c.listed) << c.what;
    }
    // The list lives in its file: a new facility reads the same.
    EXPECT_EQ(TRecentFiles(ini, 3).Names(), c.listed) << c.what;
  }
}

TEST(RecentFiles, MenuIdsGiveTheEntriesNamesAndNothingBeyond) {
  // Capacity 9 is above the two names saved, so neither is dropped.
  TRecentFiles recent(Ini("ids.ini"), 9);
  recent.SaveMenuChoice("first.cir");
  recent.SaveMenuChoice("second.cir");
  EXPECT_EQ(recent.GetMenuText(TRecentFiles::FirstId), "second.cir");
  EXPECT_EQ(recent.GetMenuText(TRecentFiles::FirstId + 1), "first.cir");
  EXPECT_EQ(recent.GetMenuText(TRecentFiles::FirstId + 1, 5), "first");
  // One past the last entry and one before the first both give an empty string.
  EXPECT_EQ(recent.GetMenuText(TRecentFiles::FirstId + 2), "");
  EXPECT_EQ(recent.GetMenuText(TRecentFiles::FirstId - 1), "");
}

TEST(RecentFiles, AnIniFileOfOtherHandsGivesOnlyItsWellFormedEntries) {
  const fs::path ini = Ini("foreign.ini");
  // Traced: the File1 under [Other] is ignored; File2 and File1 fill slots 2 and 1; File4 is past
  // capacity 3; Filex is no number; "File3" has no "="; File3=one.cir repeats slot 1 and is
  // dropped.
  std::ofstream(ini) << "[Other]\nFile1=elsewhere.cir\n"
                        "[Recent Files]\nFile2=two.cir\nFile1=one.cir\nFile4=beyond.cir\n"
                        "Filex=bad.cir\nFile3\nFile3=one.cir\n";
  EXPECT_EQ(TRecentFiles(ini, 3).Names(), Names({"one.cir", "two.cir"}));
}

TEST(RecentFiles, AUsersFirstListMakesItsFolder) {
  const fs::path folder = Ini("fresh-config");
  // Removing the folder makes the save below create the nested folders.
  fs::remove_all(folder);
  const fs::path ini = folder / "Corvane" / "Corvane.ini";
  // The temporary object writes the file and is gone before a new one reads it.
  TRecentFiles(ini, 3).SaveMenuChoice("first.cir");
  EXPECT_EQ(TRecentFiles(ini, 3).Names(), Names({"first.cir"}));
}

}  // namespace
}  // namespace corvane::gui
