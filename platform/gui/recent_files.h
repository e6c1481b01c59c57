// The recent-file list: the names of the files last closed, newest first,
// kept in an ini file and shown as numbered entries in the main window's
// File menu. Picking an entry calls the owner's handler with the entry's
// menu id; the owner asks for the name with GetMenuText.

#pragma once

#include <QPointer>
#include <QString>

#include <filesystem>
#include <functional>
#include <vector>

class QAction;
class QMenu;

namespace corvane::gui {

class TDecoratedMDIFrame;

class TRecentFiles {
 public:
  // Menu ids of the entries: the first entry's, then one more each.
  static constexpr int FirstId = 31001;

  // Reads the list from the ini file (none there: an empty list).
  TRecentFiles(std::filesystem::path iniFile, int capacity);
  ~TRecentFiles();
  TRecentFiles(const TRecentFiles&) = delete;
  TRecentFiles& operator=(const TRecentFiles&) = delete;

  // Puts the name at the top of the list (once), drops what passes the
  // capacity, writes the ini file and renews the menu entries.
  void SaveMenuChoice(const QString& name);
  // The name of the entry with that menu id, at most maxLength characters;
  // empty for an id that is no entry.
  QString GetMenuText(int id, int maxLength = 259) const;
  const std::vector<QString>& Names() const { return List; }

  // Shows the entries in the frame's popup that holds the item `before`,
  // above it and followed by a separator.
  void ShowInMenu(TDecoratedMDIFrame& frame, int before);
  // Called with the menu id of an entry the user picked.
  void SetPickHandler(std::function<void(int id)> handler) { Picked = std::move(handler); }

 private:
  void Read();
  void Write() const;
  void RenewMenu();

  std::filesystem::path IniFile;
  int Capacity;
  std::vector<QString> List;
  TDecoratedMDIFrame* Frame = nullptr;
  int Before = 0;
  std::vector<QPointer<QAction>> Entries;
  std::function<void(int id)> Picked;
};

}  // namespace corvane::gui
