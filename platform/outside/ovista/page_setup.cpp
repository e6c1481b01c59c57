#include "platform/outside/ovista/page_setup.h"

#include <QFontDatabase>

#include <array>
#include <optional>

#include "platform/gui/controls.h"
#include "platform/gui/interaction.h"
#include "platform/outside/ovista/services.h"

namespace corvane::ovista {

namespace {

using K = gui::TControlKind;
constexpr gui::TControlTemplate PageSetupControls[] = {
    {-1, K::GroupBox, "Header", 7, 4, 236, 30, 0},
    {-1, K::Static, "&Left:", 14, 17, 24, 8, 0},
    {PageSetupId::FirstText, K::ComboBox, "", 40, 15, 85, 80, 0},
    {-1, K::Static, "&Right:", 131, 17, 24, 8, 0},
    {PageSetupId::FirstText + 1, K::ComboBox, "", 155, 15, 82, 80, 0},
    {-1, K::GroupBox, "Footer", 7, 38, 236, 30, 0},
    {-1, K::Static, "L&eft:", 14, 51, 24, 8, 0},
    {PageSetupId::FirstText + 2, K::ComboBox, "", 40, 49, 85, 80, 0},
    {-1, K::Static, "R&ight:", 131, 51, 24, 8, 0},
    {PageSetupId::FirstText + 3, K::ComboBox, "", 155, 49, 82, 80, 0},
    {-1, K::GroupBox, "Margins (mm)", 7, 72, 236, 30, 0},
    {-1, K::Static, "Left:", 14, 85, 20, 8, 0},
    {PageSetupId::FirstMargin, K::Edit, "", 36, 83, 22, 12, 0},
    {-1, K::Static, "Top:", 66, 85, 20, 8, 0},
    {PageSetupId::FirstMargin + 1, K::Edit, "", 88, 83, 22, 12, 0},
    {-1, K::Static, "Right:", 118, 85, 22, 8, 0},
    {PageSetupId::FirstMargin + 2, K::Edit, "", 142, 83, 22, 12, 0},
    {-1, K::Static, "Bottom:", 172, 85, 26, 8, 0},
    {PageSetupId::FirstMargin + 3, K::Edit, "", 200, 83, 22, 12, 0},
    {-1, K::Static, "&Font:", 14, 110, 24, 8, 0},
    {PageSetupId::Face, K::ComboBox, "", 40, 108, 120, 80, gui::Style::Sorted},
    {-1, K::Static, "&Size:", 168, 110, 20, 8, 0},
    {PageSetupId::Size, K::Edit, "", 190, 108, 22, 12, 0},
    {gui::IdOk, K::PushButton, "OK", 7, 128, 44, 14, gui::Style::DefaultButton},
    {gui::IdCancel, K::PushButton, "Cancel", 55, 128, 44, 14, 0},
    {kadro::IdDefault, K::PushButton, "&Default", 103, 128, 44, 14, 0},
    {kadro::IdHelp, K::PushButton, "Help", 199, 128, 44, 14, 0},
};
constexpr gui::TDialogTemplate PageSetupTemplate{"Page Setup", 250, 149, "Helv", 8, PageSetupControls};

// The whole number within the limits that the text holds.
std::optional<int> NumberIn(const QString& text, int min, int max) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  if (!ok || value < min || value > max) return std::nullopt;
  return value;
}

constexpr const char* MarginNames[4] = {"Left margin", "Top margin", "Right margin", "Bottom margin"};

}  // namespace

gui::TModule& OvistaModule() {
  static gui::TModule module = [] {
    gui::TModule m("Ovista.dll");
    m.AddDialog("PageSetupDialog", PageSetupTemplate);
    return m;
  }();
  return module;
}

TPageSetupDialog::TPageSetupDialog(gui::TWindow* parent, gui::TResId resId, TPageData* data, gui::TModule* module)
    : kadro::TBaseDialog(parent, std::move(resId), module ? module : &OvistaModule()),
      Data(data),
      FaceBox(new gui::TComboBox(this, PageSetupId::Face)),
      SizeEdit(new gui::TEdit(this, PageSetupId::Size, 4)) {
  for (int i = 0; i < TPageData::TextCount; ++i) TextBoxes[i] = new gui::TComboBox(this, PageSetupId::FirstText + i);
  for (int i = 0; i < 4; ++i) MarginEdits[i] = new gui::TEdit(this, PageSetupId::FirstMargin + i, 4);
}

void TPageSetupDialog::SetupWindow() {
  kadro::TBaseDialog::SetupWindow();
  for (const QString& family : QFontDatabase::families()) FaceBox->AddString(family);
  ShowPageData();
}

void TPageSetupDialog::ShowPageData() {
  for (int i = 0; i < TPageData::TextCount; ++i) TextBoxes[i]->SetText(Data->Texts[i]);
  for (int i = 0; i < 4; ++i) MarginEdits[i]->SetText(QString::number(Data->Margins[i]));
  if (FaceBox->FindExactString(Data->FontFace) < 0) FaceBox->AddString(Data->FontFace);
  FaceBox->SetText(Data->FontFace);
  SizeEdit->SetText(QString::number(Data->FontSize));
}

bool TPageSetupDialog::CanClose() {
  // A margin or size the page data cannot take is named, and the dialog
  // stays open with the text, instead of keeping the old value unseen.
  const auto refuse = [this](const QString& text, const QString& field, int min, int max, const char* unit) {
    gui::MessageBox(this,
                    QStringLiteral("The value \"%1\" of %2 is not a whole number from %3 to %4%5.")
                        .arg(text.trimmed(), field)
                        .arg(min)
                        .arg(max)
                        .arg(QLatin1String(unit)),
                    QStringLiteral("Page Setup"), gui::Box::Ok | gui::Box::IconExclamation);
  };
  std::array<int, 4> margins{};
  for (int i = 0; i < 4; ++i) {
    const std::optional<int> margin = NumberIn(MarginEdits[i]->GetText(), 0, TPageData::MaxMargin);
    if (!margin) {
      refuse(MarginEdits[i]->GetText(), QLatin1String(MarginNames[i]), 0, TPageData::MaxMargin, " mm");
      return false;
    }
    margins[static_cast<std::size_t>(i)] = *margin;
  }
  const std::optional<int> size = NumberIn(SizeEdit->GetText(), TPageData::MinFontSize, TPageData::MaxFontSize);
  if (!size) {
    refuse(SizeEdit->GetText(), QStringLiteral("Size"), TPageData::MinFontSize, TPageData::MaxFontSize, " pt");
    return false;
  }
  for (int i = 0; i < TPageData::TextCount; ++i) Data->Texts[i] = TextBoxes[i]->GetText();
  for (int i = 0; i < 4; ++i) Data->Margins[i] = margins[static_cast<std::size_t>(i)];
  const QString face = FaceBox->GetText().trimmed();
  if (!face.isEmpty()) Data->FontFace = face;
  Data->FontSize = *size;
  return true;
}

void TPageSetupDialog::Default() {
  TPageData fresh = *Data;
  fresh.SetDefaultLayout();
  for (int i = 0; i < 4; ++i) MarginEdits[i]->SetText(QString::number(fresh.Margins[i]));
  FaceBox->SetText(fresh.FontFace);
  SizeEdit->SetText(QString::number(fresh.FontSize));
}

void TPageSetupDialog::Help() {
  if (!HelpFile.isEmpty()) ovista::HelpSystem(this, HelpFile, gui::Help::Context, HelpContext);
}

}  // namespace corvane::ovista
