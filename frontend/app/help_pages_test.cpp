// The help pages a person reaches: each apparatus page lists exactly the
// keys its dialog shows, with the meaning and unit the dialog shows beside
// them, and the contents page leads to every page of the help table.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "frontend/apparatus/apparatus.h"
#include "frontend/apparatus/kinds.h"
#include "frontend/apparatus/module.h"
#include "frontend/apparatus/slot_meanings.h"
#include "frontend/apparatus/help_pages.h"
#include "platform/gui/codepage.h"

namespace corvane::app::testing {
namespace {

namespace fs = std::filesystem;

// The pages the build copies beside the program.
const fs::path Folder = HELP_PAGES;

QString Page(const std::string& name) {
  QFile file(QString::fromStdString((Folder / name).string()));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// A row of an item table: key, meaning, unit.
std::string Row(const QString& key, const QString& meaning, const QString& unit) {
  return QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>").arg(key, meaning, unit).toStdString();
}

std::set<std::string> RowsOn(const QString& page) {
  std::set<std::string> rows;
  static const QRegularExpression row(QStringLiteral("<tr><td>[^<]*</td><td>[^<]*</td><td>[^<]*</td></tr>"));
  for (auto match = row.globalMatch(page); match.hasNext();) rows.insert(match.next().captured(0).toStdString());
  return rows;
}

TEST(HelpPages, EachApparatusPageListsTheKeysItsDialogShowsWithTheirMeaningsAndUnits) {
  const gui::THelpPages& pages = apparatus::HelpPages();
  // What each kind's dialog shows, by page. Kinds that share a page (the
  // two turbines) must show the same rows: a row one of them lacks is a
  // field its dialog does not have.
  std::map<std::string, std::map<std::string, std::set<std::string>>> shown;
  for (const apparatus::TKindRow& kind : apparatus::KindTable()) {
    // Kinds whose dialogs come with them show no value rows of this table;
    // kinds that are drawn only have no page (their Help opens the
    // contents).
    if (!kind.Make || !kind.Dialog || kind.Help.Normal == 0) continue;
    std::unique_ptr<apparatus::TApparatus> made(apparatus::CreateApparatus(kind.Type, nullptr, {0, 0}, 1));
    ASSERT_NE(made, nullptr) << kind.ClassName;
    const struct {
      const apparatus::TSlotList& Slots;
      int Context;
    } lists[] = {{made->NormalSlots, kind.Help.Normal},
                 {made->GeometrySlots, kind.Help.Geometry ? kind.Help.Geometry : kind.Help.Normal},
                 {made->OffDesignSlots, kind.Help.OffDesign ? kind.Help.OffDesign : kind.Help.Normal}};
    for (const auto& list : lists) {
      for (const apparatus::TProperty& slot : list.Slots) {
        // The fuel cell's "R_OHM " shows without its blank.
        const std::string key = QString::fromLatin1(slot.GetName()).trimmed().toStdString();
        // Gaps and the turbine's bleed table have no key of their own.
        if (key.empty() || key == "NotUsd") continue;
        const auto page = pages.find(list.Context);
        ASSERT_NE(page, pages.end()) << kind.ClassName << " " << key;
        const QString meaning = QString::fromLatin1(apparatus::SlotMeaning(kind.Type, key));
        EXPECT_FALSE(meaning.isEmpty()) << kind.ClassName << " shows " << key << " without its meaning";
        shown[page->second][kind.ClassName].insert(
            Row(QString::fromStdString(key), meaning, gui::FromWindows(slot.Unit())));
      }
    }
  }
  for (const auto& [page, kinds] : shown) {
    const QString text = Page(page);
    ASSERT_FALSE(text.isEmpty()) << page;
    const std::set<std::string> listed = RowsOn(text);
    for (const auto& [kind, rows] : kinds) {
      std::string missing, extra;
      for (const std::string& row : rows)
        if (!listed.contains(row)) missing += row + "\n";
      for (const std::string& row : listed)
        if (!rows.contains(row)) extra += row + "\n";
      EXPECT_EQ(missing, "") << page << " lacks these rows of the " << kind << " dialog";
      EXPECT_EQ(extra, "") << page << " lists rows the " << kind << " dialog does not show";
    }
  }
}

// Help > Contents opens the contents page; from there every page of the
// table is one link away.
TEST(HelpPages, TheContentsLeadToEveryPage) {
  const QString contents = Page("index.html");
  ASSERT_FALSE(contents.isEmpty());
  std::set<std::string> pages;
  for (const auto& [context, page] : apparatus::HelpPages()) pages.insert(page);
  for (const std::string& page : pages) {
    if (page == "index.html") continue;
    EXPECT_TRUE(contents.contains(QStringLiteral("href=\"%1\"").arg(QString::fromStdString(page))))
        << "the contents have no link to " << page;
  }
}

}  // namespace
}  // namespace corvane::app::testing
