#include "frontend/apparatus/apparatus_dialog.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/dialog_templates.h"
#include "frontend/apparatus/kinds.h"
#include "frontend/apparatus/module.h"
#include "frontend/apparatus/slot_meanings.h"
#include "platform/gui/codepage.h"
#include "platform/gui/controls.h"
#include "platform/gui/interaction.h"
#include "frontend/media/help.h"
#include "platform/outside/misc/help_file.h"

namespace corvane::apparatus {

namespace Id = ApparatusDlgIds;

namespace {

constexpr int kNumberChars = 9;
constexpr int kNameChars = 28;
constexpr int kLastNumber = 24999;

// The rows of value controls the template has.
int TemplateRows(gui::TModule* module, const gui::TResId& resId) {
  const gui::TDialogTemplate* dialog = (module ? *module : GetApparatusModule()).FindDialog(resId);
  if (!dialog) return 0;
  int rows = 0;
  for (const gui::TControlTemplate& control : dialog->Controls)
    if (control.Id >= Id::Edit && control.Id < Id::Edit + 100) ++rows;
  return rows;
}

// Whether the template has a meaning column: a kind's own template (the
// gas turbine's) names its rows in words already.
bool HasMeanings(gui::TModule* module, const gui::TResId& resId) {
  const gui::TDialogTemplate* dialog = (module ? *module : GetApparatusModule()).FindDialog(resId);
  return dialog && std::ranges::any_of(dialog->Controls,
                                       [](const gui::TControlTemplate& control) { return control.Id == Id::Meaning; });
}

}  // namespace

// "%g" of the value: six significant digits, whatever the locale.
QString ValueText(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6).ptr;
  return QString::fromLatin1(text, end - text);
}

QString ShownText(const TProperty& slot) { return slot.IsInitValue() ? QString() : ValueText(slot.GetValue()); }

std::optional<double> NumberOf(const QString& trimmed) {
  const std::string text = trimmed.toStdString();
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i - from;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t mantissa = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digits() == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  const char* first = text.data() + (text[0] == '+' ? 1 : 0);
  double value = 0;
  const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

int ApparatusNumberOf(const QString& text, const TApparatus& apparatus, const TApparatusArray* array) {
  if (text.isEmpty()) return 0;
  for (const QChar c : text)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return 0;
  // More digits than a long long holds read as 0: invalid too.
  const long long value = text.toLongLong();
  if (value == 0 || value > kLastNumber) return 0;
  const int number = static_cast<int>(value);
  if (number == std::abs(apparatus.GetNumber())) return number;
  const bool electric = IsElectric(apparatus.GetType());
  if (array && array->NumberExists(electric ? -number : number)) return -1;
  return number;
}

namespace {

void Refuse(gui::TWindow* owner, const QString& text) {
  gui::MessageBox(owner, text, QStringLiteral("Error"), gui::Box::Ok | gui::Box::IconExclamation);
}

}  // namespace

TApparatusDialog::TApparatusDialog(gui::TWindow* parent, gui::TResId resId, TApparatus* apparatus,
                                   TApparatusArray* array, gui::TModule* module)
    : kadro::TBaseDialog(parent, resId, module ? module : &GetApparatusModule()),
      Apparatus(apparatus),
      ApparatusArray(array),
      NumberEdit(new gui::TEdit(this, Id::Number)),
      NameEdit(new gui::TEdit(this, Id::Name)) {
  if (Apparatus->HasSubtypes()) {
    TypeLabel = new gui::TStaticText(this, Id::TypeLabel);
    TypeCombo = new gui::TComboBox(this, Id::TypeCombo);
  }
  NormalButton1 = new gui::TPushButton(this, Id::NormalButton1);
  NormalButton2 = new gui::TPushButton(this, Id::NormalButton2);
  GeometryButton = new gui::TPushButton(this, Id::GeometryButton);
  OffDesignButton = new gui::TPushButton(this, Id::OffDesignButton);
  PageTitle = new gui::TStaticText(this, Id::PageTitle);
  PageFrame = new gui::TDialogItem(this, Id::PageFrame);
  // A list longer than the template's rows keeps its further slots as
  // they are: they have no row to show or edit them.
  const int rows = std::min(static_cast<int>(Apparatus->NormalSlots.size()), TemplateRows(module, resId));
  const bool meanings = HasMeanings(module, resId);
  for (int i = 0; i < rows; ++i) {
    Labels.push_back(new gui::TStaticText(this, Id::Label + i));
    Units.push_back(new gui::TStaticText(this, Id::Unit + i));
    Meanings.push_back(meanings ? new gui::TStaticText(this, Id::Meaning + i) : nullptr);
    Edits.push_back(new gui::TEdit(this, Id::Edit + i));
  }
  NormalTmpStrings.resize(Apparatus->NormalSlots.size());
  GeometryTmpStrings.resize(Apparatus->GeometrySlots.size());
  OffDesignTmpStrings.resize(Apparatus->OffDesignSlots.size());
}

bool TApparatusDialog::IsElectric() const { return apparatus::IsElectric(Apparatus->GetType()); }

void TApparatusDialog::SetupWindow() {
  kadro::TBaseDialog::SetupWindow();
  const int number = Apparatus->GetNumber();
  if (apparatus::IsGenerator(Apparatus->GetType())) {
    SetCaption(QStringLiteral("Generator no. %1").arg(-number));
  } else if (IsElectric()) {
    SetCaption(QStringLiteral("Electromotor no. %1").arg(-number));
  } else {
    SetCaption(QStringLiteral("Apparatus %1  %2").arg(number).arg(gui::FromWindows(Apparatus->GetName())));
  }
  NumberEdit->SetText(QString::number(std::abs(number)));
  NameEdit->SetText(gui::FromWindows(Apparatus->GetName()));
  if (TypeCombo) {
    TypeLabel->Show();
    TypeCombo->Show();
    for (const std::string& name : Apparatus->GetSubtypeNames()) TypeCombo->AddString(gui::FromWindows(name));
    TypeCombo->SetSelIndex(Apparatus->GetSubtype());
  }
  PropToTmpString(Apparatus->NormalSlots, NormalTmpStrings);
  PropToTmpString(Apparatus->GeometrySlots, GeometryTmpStrings);
  PropToTmpString(Apparatus->OffDesignSlots, OffDesignTmpStrings);
  TmpStringToEdit(Apparatus->NormalSlots, NormalTmpStrings);
  if (Apparatus->HasGeometryData()) {
    GeometryButton->EnableWindow(true);
    NormalButton1->EnableWindow(true);
  }
  if (Apparatus->HasOffDesignData()) {
    OffDesignButton->EnableWindow(true);
    NormalButton2->EnableWindow(true);
  }
}

TSlotList& TApparatusDialog::SlotsOf(int page) {
  return page == 1 ? Apparatus->GeometrySlots : page == 2 ? Apparatus->OffDesignSlots : Apparatus->NormalSlots;
}

TTmpStrings& TApparatusDialog::TextsOf(int page) {
  return page == 1 ? GeometryTmpStrings : page == 2 ? OffDesignTmpStrings : NormalTmpStrings;
}

void TApparatusDialog::ShowRow(int row, bool show) {
  if (row < 0 || row >= static_cast<int>(Edits.size())) return;
  Labels[static_cast<std::size_t>(row)]->Show(show);
  Units[static_cast<std::size_t>(row)]->Show(show);
  if (gui::TStaticText* meaning = Meanings[static_cast<std::size_t>(row)]) meaning->Show(show);
  Edits[static_cast<std::size_t>(row)]->Show(show);
}

void TApparatusDialog::PropToTmpString(const TSlotList& list, TTmpStrings& texts) {
  texts.resize(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) texts[i] = ShownText(list[i]);
}

void TApparatusDialog::TmpStringToEdit(const TSlotList& list, const TTmpStrings& texts) {
  for (std::size_t i = 0; i < list.size() && i < Edits.size(); ++i) {
    // The hidden edit of a gap still holds its text, which goes back into
    // the buffer when the page is left.
    Edits[i]->SetText(texts[i]);
    if (std::string_view(list[i].GetName()) == "NotUsd") continue;
    ShowRow(static_cast<int>(i), true);
    Labels[i]->SetText(gui::FromWindows(list[i].GetName()));
    Units[i]->SetText(gui::FromWindows(list[i].Unit()));
    if (Meanings[i]) Meanings[i]->SetText(QString::fromLatin1(SlotMeaning(Apparatus->GetType(), list[i].GetName())));
  }
}

void TApparatusDialog::EditToTmpString(TTmpStrings& texts) {
  for (std::size_t i = 0; i < texts.size() && i < Edits.size(); ++i)
    texts[i] = Edits[i]->GetText().left(kValueTextChars);
}

void TApparatusDialog::TmpStringToProp(TSlotList& list, const TTmpStrings& texts) {
  for (std::size_t i = 0; i < list.size() && i < texts.size(); ++i) {
    // An untouched text would only round the stored value to six digits.
    if (texts[i] == ShownText(list[i])) continue;
    const QString trimmed = texts[i].trimmed();
    if (trimmed.isEmpty()) {
      list[i].InitValue();
    } else if (const std::optional<double> value = NumberOf(trimmed)) {
      list[i] = *value;
    }
  }
}

void TApparatusDialog::ClearProperties() {
  const int count = static_cast<int>(SlotsOf(Page).size());
  for (int i = 0; i < count; ++i) ShowRow(i, false);
}

void TApparatusDialog::ChangeButtons() {
  static const QString titles[3] = {QStringLiteral("Input data"), QStringLiteral("Geometry data"),
                                    QStringLiteral("Off-design data")};
  PageTitle->SetText(titles[Page]);
  // Each page hides the button that leads to itself; the normal buttons
  // share their places with the other two.
  NormalButton1->Show(Page == 1);
  NormalButton2->Show(Page == 2);
  GeometryButton->Show(Page != 1);
  OffDesignButton->Show(Page != 2);
  ShowPasteButton(Page == 2);
}

void TApparatusDialog::GoToPage(int page) {
  EditToTmpString(TextsOf(Page));
  ClearProperties();
  TmpStringToEdit(SlotsOf(page), TextsOf(page));
  Page = page;
  ChangeButtons();
}

void TApparatusDialog::NormalInputButton1Msg() { GoToPage(0); }
void TApparatusDialog::NormalInputButton2Msg() { NormalInputButton1Msg(); }
void TApparatusDialog::GeometryButtonMsg() { GoToPage(1); }
void TApparatusDialog::OffDesignButtonMsg() { GoToPage(2); }

void TApparatusDialog::ClearAll() {
  const std::size_t count = SlotsOf(Page).size();
  for (std::size_t i = 0; i < count && i < Edits.size(); ++i) Edits[i]->SetText(QString());
}

void TApparatusDialog::OpenHelp(long context) {
  media::HelpSystem(this, misc::GetHelpFileName(), gui::Help::Context, context);
}

void TApparatusDialog::Help() {
  if (Page == 2 && Apparatus->HelpContextOffDesign() != 0) return OpenHelp(Apparatus->HelpContextOffDesign());
  if (Page == 1 && Apparatus->HelpContextGeometry() != 0) return OpenHelp(Apparatus->HelpContextGeometry());
  OpenHelp(Apparatus->HelpContextNormal());
}

QString TApparatusDialog::SlotCaption(int page, std::size_t slot) {
  return gui::FromWindows(SlotsOf(page).at(slot).GetName());
}

int TApparatusDialog::ApparatusNo(const QString& text) const {
  return ApparatusNumberOf(text, *Apparatus, ApparatusArray);
}

bool TApparatusDialog::CanClose() {
  if (!kadro::TBaseDialog::CanClose()) return false;
  const int number = ApparatusNo(NumberEdit->GetText().left(kNumberChars));
  if (number == 0) {
    Refuse(this, QStringLiteral(
                     "Apparatus number should contain only digits and must be greater than 0 and less than 25000!"));
    return false;
  }
  if (number == -1) {
    Refuse(this, QStringLiteral("Apparatus number already exists!"));
    return false;
  }
  EditToTmpString(TextsOf(Page));
  // Every text is judged before anything is stored, so that a refused one
  // leaves the apparatus as it was.
  for (int page = 0; page < 3; ++page) {
    const TSlotList& list = SlotsOf(page);
    const TTmpStrings& texts = TextsOf(page);
    for (std::size_t i = 0; i < list.size() && i < texts.size(); ++i) {
      const QString trimmed = texts[i].trimmed();
      if (trimmed.isEmpty()) continue;
      const std::optional<double> value = NumberOf(trimmed);
      if (!value) {
        Refuse(this, QStringLiteral("The value of %1 is not a number!").arg(SlotCaption(page, i)));
        return false;
      }
      // A value no plant can have would run as if it were given and leave
      // the results as they were.
      if (const std::string why = ImpossibleValue(list[i], *value, Apparatus->EngineType()); !why.empty()) {
        Refuse(this, QStringLiteral("The value %1 of %2 is not possible: %3.")
                         .arg(trimmed, SlotCaption(page, i), gui::FromWindows(why)));
        return false;
      }
    }
  }
  if (number != std::abs(Apparatus->GetNumber())) {
    Apparatus->SetNumber(IsElectric() ? -number : number);
    // The array stays sorted by number.
    if (ApparatusArray && ApparatusArray->Detach(Apparatus)) ApparatusArray->Add(Apparatus);
  }
  TmpStringToProp(Apparatus->NormalSlots, NormalTmpStrings);
  TmpStringToProp(Apparatus->GeometrySlots, GeometryTmpStrings);
  TmpStringToProp(Apparatus->OffDesignSlots, OffDesignTmpStrings);
  if (TypeCombo) Apparatus->SetSubtype(std::max(TypeCombo->GetSelIndex(), 0));
  Apparatus->SetName(gui::ToWindows(NameEdit->GetText().left(kNameChars)));
  return true;
}

const gui::TResponseTable TApparatusDialog::ResponseTable{
    &kadro::TBaseDialog::ResponseTable,
    {
        gui::OnCommand(Id::NormalButton1, &TApparatusDialog::NormalInputButton1Msg),
        gui::OnCommand(Id::NormalButton2, &TApparatusDialog::NormalInputButton2Msg),
        gui::OnCommand(Id::GeometryButton, &TApparatusDialog::GeometryButtonMsg),
        gui::OnCommand(Id::OffDesignButton, &TApparatusDialog::OffDesignButtonMsg),
    }};

std::unique_ptr<TApparatusDialog> MakeApparatusDialog(gui::TWindow* parent, TApparatus* apparatus,
                                                      TApparatusArray* array) {
  const TKindRow* kind = FindKind(apparatus->GetType());
  // A template without value rows (the valve's) belongs to the kind's own
  // dialog; here the slot count chooses.
  const char* const own = kind ? kind->DialogTemplate : nullptr;
  const bool small = apparatus->NormalSlots.size() <= static_cast<std::size_t>(Id::SmallRows);
  const char* const name = own && TemplateRows(nullptr, own) > 0 ? own
                           : small                                      ? "ApparatusDlgSmall"
                                                                        : "ApparatusDlgBig";
  if (kind && kind->Dialog) return kind->Dialog(parent, name, apparatus, array);
  return std::make_unique<TApparatusDialog>(parent, name, apparatus, array);
}

}  // namespace corvane::apparatus
