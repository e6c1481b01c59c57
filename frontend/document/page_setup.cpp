#include "frontend/document/page_setup.h"

#include <algorithm>

#include "frontend/document/module.h"
#include "platform/gui/controls.h"

namespace corvane::document {

THeaderFooterLibrary::THeaderFooterLibrary()
    : Entries{QStringLiteral("Program Name"),
              QStringLiteral("Filename"),
              QStringLiteral("This is ..."),
              QStringLiteral("Date + Time Printed"),
              QStringLiteral("Page Number"),
              QStringLiteral("Page Number + Total"),
              QString()} {}

int THeaderFooterLibrary::Find(const QString& entry) const {
  const auto found = std::find(Entries.begin(), Entries.end(), entry);
  return found == Entries.end() ? -1 : static_cast<int>(found - Entries.begin());
}

void SetDefaultFields(ovista::TPageData& data) {
  const THeaderFooterLibrary library;
  for (int i = 0; i < ovista::TPageData::TextCount; ++i) {
    data.Texts[static_cast<std::size_t>(i)] = library[DefaultFieldIndexes[static_cast<std::size_t>(i)]];
  }
}

TCirraPageSetupDialog::TCirraPageSetupDialog(gui::TWindow* parent, gui::TResId resId, ovista::TPageData* data)
    : ovista::TPageSetupDialog(parent, std::move(resId), data, &GetEsmaraModule()) {}

void TCirraPageSetupDialog::SetupWindow() {
  ovista::TPageSetupDialog::SetupWindow();
  const THeaderFooterLibrary library;
  for (int i = 0; i < ovista::TPageData::TextCount; ++i) {
    for (int entry = 0; entry < library.GetItemsInContainer(); ++entry) TextBox(i).AddString(library[entry]);
    TextBox(i).SetText(GetPageData().Texts[static_cast<std::size_t>(i)]);
  }
}

void TCirraPageSetupDialog::Default() {
  ovista::TPageSetupDialog::Default();
  SetDefaultFields(GetPageData());
  for (int i = 0; i < ovista::TPageData::TextCount; ++i) {
    TextBox(i).SetText(GetPageData().Texts[static_cast<std::size_t>(i)]);
  }
}

}  // namespace corvane::document
