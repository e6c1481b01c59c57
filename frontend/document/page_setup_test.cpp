// The plant's page set-up: the header and footer library and the dialog,
// headless.

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "frontend/document/page_setup.h"
#include "frontend/document/test_support.h"
#include "platform/outside/kadro/base_dialog.h"

namespace corvane::document {
namespace {

using testing::Control;
using testing::RunDialog;
using Texts = std::array<QString, ovista::TPageData::TextCount>;

const QString Entries[] = {"Program Name",        "Filename",    "This is ...", "Date + Time Printed",
                           "Page Number",         "Page Number + Total", ""};

TEST(HeaderFooterLibrary, HoldsTheSevenFieldKindsInOrderAndFindsThem) {
  const THeaderFooterLibrary library;
  ASSERT_EQ(library.GetItemsInContainer(), 7);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(library[i], Entries[i]) << i;
    EXPECT_EQ(library.Find(Entries[i]), i) << i;
  }
  EXPECT_EQ(library.Find("Page number"), -1);  // the case counts

  ovista::TPageData data;
  SetDefaultFields(data);
  EXPECT_EQ(data.Texts, (Texts{"Program Name", "Filename", "Date + Time Printed", "Page Number + Total"}));
}

std::vector<QString> Items(QComboBox& box) {
  std::vector<QString> items;
  for (int i = 0; i < box.count(); ++i) items.push_back(box.itemText(i));
  return items;
}

TEST(CirraPageSetupDialog, ShowsTheFourTextsWithTheSevenEntriesAndDefaultSetsTheDefaultFields) {
  ovista::TPageData data;
  data.Texts = {"Filename", "", "", "Page Number"};
  data.Margins = {5, 5, 5, 5};
  TCirraPageSetupDialog dialog(nullptr, "PageSetupDialog", &data);
  const int answer = RunDialog(
      dialog,
      [](QDialog& shown) {
        const QString texts[] = {"Filename", "", "", "Page Number"};
        for (int i = 0; i < 4; ++i) {
          auto* box = Control<QComboBox>(shown, ovista::PageSetupId::FirstText + i);
          ASSERT_NE(box, nullptr);
          EXPECT_EQ(box->currentText(), texts[i]) << i;
          EXPECT_EQ(Items(*box), std::vector<QString>(std::begin(Entries), std::end(Entries))) << i;
        }
        QTest::mouseClick(Control<QPushButton>(shown, kadro::IdDefault), Qt::LeftButton);
        const QString defaults[] = {"Program Name", "Filename", "Date + Time Printed", "Page Number + Total"};
        for (int i = 0; i < 4; ++i) {
          EXPECT_EQ(Control<QComboBox>(shown, ovista::PageSetupId::FirstText + i)->currentText(), defaults[i]) << i;
        }
        // The base's Default still resets the margins.
        EXPECT_EQ(Control<QLineEdit>(shown, ovista::PageSetupId::FirstMargin)->text(), "20");
      },
      gui::IdOk);
  EXPECT_EQ(answer, gui::IdOk);
  EXPECT_EQ(data.Texts, (Texts{"Program Name", "Filename", "Date + Time Printed", "Page Number + Total"}));
  EXPECT_EQ(data.Margins, (std::array<int, 4>{20, 15, 15, 15}));
}

TEST(CirraPageSetupDialog, APickedEntryIsStoredOnOkAndCancelKeepsThePageData) {
  ovista::TPageData data;
  SetDefaultFields(data);
  const ovista::TPageData before = data;
  const auto pickThisIs = [](QDialog& shown) {
    Control<QComboBox>(shown, ovista::PageSetupId::FirstText + 2)->setCurrentIndex(2);  // "This is ..."
    Control<QComboBox>(shown, ovista::PageSetupId::FirstText + 3)->setCurrentIndex(6);  // the empty field
  };
  {
    TCirraPageSetupDialog dialog(nullptr, "PageSetupDialog", &data);
    EXPECT_EQ(RunDialog(dialog, pickThisIs, gui::IdCancel), gui::IdCancel);
  }
  EXPECT_EQ(data, before);
  TCirraPageSetupDialog dialog(nullptr, "PageSetupDialog", &data);
  EXPECT_EQ(RunDialog(dialog, pickThisIs, gui::IdOk), gui::IdOk);
  EXPECT_EQ(data.Texts, (Texts{"Program Name", "Filename", "This is ...", ""}));
}

}  // namespace
}  // namespace corvane::document
