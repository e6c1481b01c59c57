// The header and footer fields of a plant's printed pages. The user picks
// each of the page data's four texts from a fixed list of field kinds; the
// entries are the kinds' texts themselves, which the printing code reads.
#pragma once

#include <QString>

#include <array>
#include <vector>

#include "platform/outside/ovista/page_setup.h"

namespace corvane::document {

class THeaderFooterLibrary {
 public:
  // "Program Name", "Filename", "This is ...", "Date + Time Printed",
  // "Page Number", "Page Number + Total" and the empty field, in this order.
  THeaderFooterLibrary();

  int GetItemsInContainer() const { return static_cast<int>(Entries.size()); }
  const QString& operator[](int index) const { return Entries[static_cast<std::size_t>(index)]; }
  // The index of the entry, or -1.
  int Find(const QString& entry) const;

 private:
  std::vector<QString> Entries;
};

// The entries a new plant's page data and the Default button give the four
// texts, in their order.
inline constexpr std::array<int, ovista::TPageData::TextCount> DefaultFieldIndexes{0, 1, 3, 5};
void SetDefaultFields(ovista::TPageData& data);

// The page set-up of a plant: the four header and footer boxes list the
// library's entries; Default also gives the four texts the default fields.
class TCirraPageSetupDialog : public ovista::TPageSetupDialog {
 public:
  TCirraPageSetupDialog(gui::TWindow* parent, gui::TResId resId, ovista::TPageData* data);

  void SetupWindow() override;
  void Default() override;
};

}  // namespace corvane::document
