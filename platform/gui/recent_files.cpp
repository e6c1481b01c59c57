/*
 * Keeps file names, newest first and at most Capacity of them, in the "[Recent Files]" section of
 * an ini file, and mirrors them as numbered actions in a frame's menu. The constructor reads the
 * file once; each SaveMenuChoice reorders the list in memory, rewrites the whole file and rebuilds
 * the actions. The menu owns the actions, but Entries tracks them through QPointer, so a rebuild
 * or the destructor deletes only those still alive. Picking an action passes FirstId plus its
 * index to the pick handler, and GetMenuText maps that id back to the name.
 */
#include "platform/gui/recent_files.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>

#include "platform/gui/frame.h"

namespace corvane::gui {

namespace {

const QString Section = QStringLiteral("[Recent Files]");
const QString KeyPrefix = QStringLiteral("File");

// A name the ini file's one-line entries can carry.
bool Storable(const QString& name) {
  // Empty names are refused, and a line break would split the entry across lines on the next read.
  return !name.isEmpty() && !name.contains(QLatin1Char('\n')) && !name.contains(QLatin1Char('\r'));
}

}  // namespace

TRecentFiles::TRecentFiles(std::filesystem::path iniFile, int capacity)
    : IniFile(std::move(iniFile)), Capacity(std::max(capacity, 0)) {
  Read();
}

TRecentFiles::~TRecentFiles() {
  // The menu stops showing the entries once the list is gone; actions the menu already deleted are
  // null here.
  for (const QPointer<QAction>& entry : Entries) delete entry.data();
}

// The section holds "File<n>=<name>" lines, n from 1; other lines and
// sections, numbers out of range and repeated names are passed over.
void TRecentFiles::Read() {
  QFile file(QString::fromStdString(IniFile.string()));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return;
  QTextStream in(&file);
  // One slot per number; a later line with the same number replaces the earlier one.
  std::vector<QString> entries(static_cast<std::size_t>(Capacity));
  bool inSection = false;
  while (!in.atEnd()) {
    const QString line = in.readLine();
    if (line.startsWith(QLatin1Char('['))) {
      // Any header line switches sections, and only the exact header, spaces trimmed, turns
      // reading on.
      inSection = line.trimmed() == Section;
      continue;
    }
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (!inSection || equals < 0 || !line.startsWith(KeyPrefix)) continue;
    bool number = false;
    // The text between the prefix and "=" must be a number: "File12=x" gives "12", "Filex=bad" is
    // skipped.
    const int n = line.mid(KeyPrefix.size(), equals - KeyPrefix.size()).toInt(&number);
    if (!number || n < 1 || n > Capacity) continue;
    entries[static_cast<std::size_t>(n - 1)] = line.mid(equals + 1);
  }
  // Slots are taken in number order, so gaps close up and a name already listed under a lower
  // number is dropped.
  for (const QString& name : entries) {
    if (Storable(name) && std::find(List.begin(), List.end(), name) == List.end()) List.push_back(name);
  }
}

void TRecentFiles::Write() const {
  // A user's first list makes the configuration folder.
  std::error_code error;
  // The error-code form does not throw; if the folder cannot be made, the open below fails and
  // nothing is written.
  std::filesystem::create_directories(IniFile.parent_path(), error);
  // QSaveFile replaces the old file only on commit, so a write that breaks off leaves the previous
  // list.
  QSaveFile file(QString::fromStdString(IniFile.string()));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return;
  QTextStream out(&file);
  out << Section << '\n';
  // The file is written with this section alone, numbered from 1 in list order.
  for (std::size_t i = 0; i < List.size(); ++i) out << KeyPrefix << (i + 1) << '=' << List[i] << '\n';
  out.flush();
  file.commit();
}

void TRecentFiles::SaveMenuChoice(const QString& name) {
  // With capacity 0 nothing is kept, written or shown.
  if (!Storable(name) || Capacity == 0) return;
  // Erasing first keeps each name once: saving "a" into [b, a] gives [a, b]; with capacity 3,
  // saving "4" into [3, 2, 1] gives [4, 3, 2].
  std::erase(List, name);
  List.insert(List.begin(), name);
  if (List.size() > static_cast<std::size_t>(Capacity)) List.resize(static_cast<std::size_t>(Capacity));
  Write();
  RenewMenu();
}

QString TRecentFiles::GetMenuText(int id, int maxLength) const {
  // FirstId maps to the first entry and FirstId + 1 to the second; ids outside the list give an
  // empty string.
  const int index = id - FirstId;
  if (index < 0 || index >= static_cast<int>(List.size())) return {};
  // Cuts the name after maxLength characters: "first.cir" with 5 gives "first".
  return List[static_cast<std::size_t>(index)].left(maxLength);
}

void TRecentFiles::ShowInMenu(TDecoratedMDIFrame& frame, int before) {
  // The frame is kept as a plain pointer and used on every later rebuild, so it must stay alive
  // while names are saved.
  Frame = &frame;
  Before = before;
  RenewMenu();
}

void TRecentFiles::RenewMenu() {
  // The old entries and separator go first, so a rebuild never shows them twice.
  for (const QPointer<QAction>& entry : Entries) delete entry.data();
  Entries.clear();
  QAction* anchor = Frame ? Frame->FindMenuItem(Before) : nullptr;
  // The popup is the parent of the anchor item; with no anchor, or an anchor outside a QMenu, no
  // entries are shown.
  auto* menu = anchor ? qobject_cast<QMenu*>(anchor->parent()) : nullptr;
  if (!menu || List.empty()) return;
  for (std::size_t i = 0; i < List.size(); ++i) {
    // The number before the name is the mnemonic, as in "&1 c.cir".
    auto* entry = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(List[i]), menu);
    const int id = FirstId + static_cast<int>(i);
    // The connection ends with the action, and the handler gets the id rather than the name.
    QObject::connect(entry, &QAction::triggered, entry, [this, id] {
      if (Picked) Picked(id);
    });
    // Inserting each one before the anchor keeps list order, with all entries above the anchor
    // item.
    menu->insertAction(anchor, entry);
    Entries.emplace_back(entry);
  }
  // The separator lies between the entries and the anchor, and is tracked so the next rebuild
  // removes it.
  Entries.emplace_back(menu->insertSeparator(anchor));
}

}  // namespace corvane::gui
