#include "frontend/media/old_composition_dialog.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>

#include <cmath>
#include <cstdlib>

#include "platform/gui/interaction.h"
#include "frontend/media/medium.h"
#include "frontend/media/module.h"

namespace corvane::media {

namespace Ids = CompositionIds;

namespace {

QString Printf(const char* format, double value) { return QString::asprintf(format, value); }

QString SpeciesName(int j) {
  const auto& name = kSpecies[static_cast<std::size_t>(j)].Name;
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

struct TOldStandard {
  QString Name;
  TComposition (*Build)();
};

const TOldStandard kOldStandards[] = {
    {QStringLiteral("Standard Air"), [] { return TComposition(TAirComposition()); }},
    {QStringLiteral("Standard Natural Gas"), [] { return TComposition(TNaturalGas()); }},
    {QStringLiteral("Standard Fluegas"), [] { return TComposition(TFluegasComposition()); }},
    {QStringLiteral("Standard Coal"), [] { return TComposition(TCoal()); }},
};

gui::TResponseEntry EditRow(int row) {
  return {gui::TEventKind::Command, Ids::FirstEdit + row, gui::TResponseEntry::AnyCode,
          [row](gui::TEventHandler& h, const gui::TEvent&) {
            return dynamic_cast<TOldCompositionDlg&>(h).ConcEditBox(row), 0L;
          }};
}

class TDoubleClickSelects : public QObject {
 public:
  explicit TDoubleClickSelects(QListWidget* list) : QObject(list), List(list) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonDblClick)
      if (QListWidgetItem* item = List->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
        List->setCurrentItem(item);
    return false;
  }

 private:
  QListWidget* List;
};

}  // namespace

double LeadingValue(const QString& text) {
  const QByteArray bytes = text.trimmed().toLatin1();
  const double v = std::strtod(bytes.constData(), nullptr);
  return std::isfinite(v) ? v : 0;
}

QString SizeFormat(double percent) {
  if (percent < 10) return Printf("   %3.2f", percent);
  if (percent < 100) return Printf(" %4.2f", percent);
  return Printf("%5.2f", percent);
}

// ---- the component list ----

void TCompositionListBox::SetupWindow() {
  gui::TItemList::SetupWindow();
  if (auto* list = qobject_cast<QListWidget*>(GetWidget())) list->viewport()->installEventFilter(new TDoubleClickSelects(list));
}

void TCompositionListBox::SetScroller(bool on) {
  if (auto* list = qobject_cast<QListWidget*>(GetWidget())) {
    list->verticalScrollBar()->setEnabled(on);
    // The wheel scrolls through the bar; a disabled bar ignores it.
    list->setVerticalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn);
  }
}

// ---- the editor ----

TOldCompositionDlg::TOldCompositionDlg(gui::TWindow* parent, gui::TResId name, TComposition* composition,
                                       bool fuelForm, gui::TModule* module)
    : kadro::TBaseDialog(parent, std::move(name), module ? module : &GetMediumModule()),
      Composition(composition),
      FuelForm(fuelForm),
      Group(new gui::TGroupFrame(this, Ids::Group)),
      List(new TCompositionListBox(this, Ids::List)),
      Total(new gui::TStaticText(this, Ids::Total)),
      Delete(new gui::TPushButton(this, Ids::Delete)),
      SpeciesList(new gui::TItemList(this, Ids::Species)),
      Standards(new gui::TComboBox(this, Ids::Standards)) {
  for (int i = 0; i < kEditCount; ++i) Edits[static_cast<std::size_t>(i)] = new gui::TEdit(this, Ids::FirstEdit + i, kTextWidth);
  if (FuelForm) Lhv = new gui::TEdit(this, Ids::Lhv, 15);
  TOldCompositionDlg::Restore(composition);
}

int TOldCompositionDlg::SpeciesIndex(const QString& name) const {
  for (int j = 0; j < kSpeciesCount; ++j)
    if (name == SpeciesName(j)) return j;
  return -1;
}

int TOldCompositionDlg::SpeciesOfLine(int line) const {
  if (line < 0 || line >= List->GetCount()) return -1;
  return SpeciesIndex(SelectStrToCompName(List->GetString(line)));
}

double TOldCompositionDlg::TextValue(int species) const { return LeadingValue(Texts[static_cast<std::size_t>(species)]); }

double TOldCompositionDlg::ConcSum() const {
  double sum = 0;
  for (int j = 0; j < kSpeciesCount; ++j)
    if (Selected[static_cast<std::size_t>(j)]) sum += TextValue(j);
  return sum;
}

QString TOldCompositionDlg::SelectStrToCompName(const QString& line) const {
  const qsizetype tab = line.indexOf(QLatin1Char('\t'));
  return tab < 0 ? line : line.left(tab);
}

void TOldCompositionDlg::Restore(const TComposition* composition) {
  for (int i = 0; i < composition->GetCount(); ++i) {
    const TComponent& c = (*composition)[i];
    const int j = SpeciesIndex(QString::fromStdString(c.GetName()));
    if (j < 0) continue;
    Selected[static_cast<std::size_t>(j)] = true;
    Texts[static_cast<std::size_t>(j)] = SizeFormat(c.GetFraction()).left(kTextWidth - 1);
  }
}

void TOldCompositionDlg::ClearSpecies() {
  Selected.fill(false);
  for (QString& t : Texts) t.clear();
}

void TOldCompositionDlg::ShowForm() {
  if (FuelForm) {
    SetCaption(QStringLiteral("Fuel Composition"));
    Group->SetText(QStringLiteral("   Component  Mass %"));
    for (int id : {Ids::LhvGroup, Ids::LhvLabel, Ids::Lhv, Ids::LhvUnit}) Item(id)->show();
    if (Composition->HeatingValue > 0) Lhv->SetText(Printf("%.2f", Composition->HeatingValue));
  } else {
    SetCaption(QStringLiteral("Composition of a gas mixture"));
  }
}

void TOldCompositionDlg::SetupWindow() {
  kadro::TBaseDialog::SetupWindow();
  if (auto* list = qobject_cast<QListWidget*>(List->GetWidget()))
    list->setStyleSheet(QStringLiteral("QListWidget::item { height: %1px; }").arg(BaseUnits().height()));
  ShowForm();
  // 30 dialog units per column of species.
  if (auto* species = qobject_cast<QListWidget*>(SpeciesList->GetWidget()))
    species->setGridSize(QSize(BaseUnits().width() * 60 / 8, species->fontMetrics().height() + 2));
  for (int j = 0; j < kSpeciesCount; ++j) SpeciesList->AddString(SpeciesName(j));
  for (const TOldStandard& s : kOldStandards)
    if ((s.Name == QStringLiteral("Standard Coal")) == FuelForm) Standards->AddString(s.Name);
  SetupCompositListBox();
  if (List->GetCount() > 0) {
    List->SetSelIndex(0);
    Delete->EnableWindow(true);
  }
}

void TOldCompositionDlg::SetupCompositListBox() {
  for (int j = 0; j < kSpeciesCount; ++j) {
    if (!Selected[static_cast<std::size_t>(j)]) continue;
    QString line = SpeciesName(j);
    if (!Texts[static_cast<std::size_t>(j)].isEmpty()) line += QStringLiteral("\t   ") + Texts[static_cast<std::size_t>(j)];
    List->AddString(line);
  }
  DisplayConcTotal();
}

void TOldCompositionDlg::ComponentListBoxMsg() {
  const int picked = SpeciesList->GetSelIndex();
  if (picked < 0) return;
  const int j = SpeciesIndex(SpeciesList->GetString(picked));
  if (j >= 0 && !Selected[static_cast<std::size_t>(j)]) {
    Selected[static_cast<std::size_t>(j)] = true;
    List->SetSelIndex(List->AddString(SpeciesList->GetString(picked)));
    Delete->EnableWindow(true);
  }
}

void TOldCompositionDlg::DelComponentButtonMsg() {
  ReplaceListBoxString();
  const int line = List->GetSelIndex();
  const int j = SpeciesOfLine(line);
  if (j >= 0) {
    Selected[static_cast<std::size_t>(j)] = false;
    Texts[static_cast<std::size_t>(j)].clear();
    List->DeleteString(line);
    if (List->GetCount() > 0) {
      List->SetSelIndex(line < List->GetCount() ? line : line - 1);
    } else {
      Delete->EnableWindow(false);
    }
  }
  DisplayConcTotal();
}

void TOldCompositionDlg::CompostionListBoxMsg(int code) {
  ReplaceListBoxString();
  if (code != gui::Notify::DoubleClick) return;
  const int top = List->GetTopIndex();
  List->SetScrollerOff();
  const int line = List->GetSelIndex();
  const int row = line - top;
  const int j = SpeciesOfLine(line);
  if (row < 0 || row >= kEditCount || j < 0) {
    List->SetScrollerOn();
    return;
  }
  gui::TEdit* edit = Edits[static_cast<std::size_t>(row)];
  edit->Show(true);
  edit->EnableWindow(true);
  edit->SetText(Texts[static_cast<std::size_t>(j)].trimmed());
  edit->SetFocus();
  // What is typed replaces the percentage shown.
  if (auto* box = qobject_cast<QLineEdit*>(edit->GetWidget())) box->selectAll();
  EditingLine = line;
}

void TOldCompositionDlg::ConcEditBox(int row) {
  // Only the box of the line being edited speaks for its species.
  if (EditingLine < 0 || !Edits[static_cast<std::size_t>(row)]->IsWindowEnabled()) return;
  const int j = SpeciesOfLine(List->GetSelIndex());
  if (j >= 0) Texts[static_cast<std::size_t>(j)] = Edits[static_cast<std::size_t>(row)]->GetText().left(kTextWidth - 1);
}

void TOldCompositionDlg::ReplaceListBoxString() {
  if (EditingLine >= 0) {
    for (gui::TEdit* edit : Edits)
      if (edit->IsWindowEnabled()) {
        edit->EnableWindow(false);
        edit->Show(false);
        break;
      }
    List->SetScrollerOn();
    const int j = SpeciesOfLine(EditingLine);
    if (List->GetSelIndex() >= 0 && j >= 0) {
      QString& text = Texts[static_cast<std::size_t>(j)];
      if (LeadingValue(text) != 0) text = SizeFormat(LeadingValue(text)).left(kTextWidth - 1);
      const QString name = SelectStrToCompName(List->GetString(EditingLine));
      List->DeleteString(EditingLine);
      List->AddString(name + QStringLiteral("\t   ") + text);
      List->SetSelIndex(EditingLine);
    }
  }
  DisplayConcTotal();
  EditingLine = -1;
}

void TOldCompositionDlg::DisplayConcTotal() { Total->SetText(Printf("%.2f", ConcSum())); }

void TOldCompositionDlg::SaveTmpComposition(TComposition* composition) {
  for (int j = 0; j < kSpeciesCount; ++j)
    if (Selected[static_cast<std::size_t>(j)]) composition->Add(kSpecies[static_cast<std::size_t>(j)].Name, TextValue(j));
  if (FuelForm) {
    const QString text = Lhv->GetText().left(14).trimmed();
    const double lhv = LeadingValue(text);
    if (text.isEmpty()) {
      composition->HeatingValue = -1;
    } else if (lhv > 0) {
      composition->HeatingValue = lhv;
    }
  }
}

void TOldCompositionDlg::RestartList() {
  List->ClearList();
  EditingLine = -1;
  SetupCompositListBox();
  List->SetSelIndex(0);
  Delete->EnableWindow(List->GetCount() > 0);
}

void TOldCompositionDlg::DefCompositListBoxMsg() {
  const QString chosen = Standards->GetText();
  if (List->GetCount() > 0 &&
      gui::MessageBox(this, QStringLiteral("Warning: data in inputbox will be lost!\nContinue?"), QStringLiteral("WARNING"),
                      gui::Box::YesNo | gui::Box::IconExclamation) != gui::IdYes)
    return;
  for (const TOldStandard& s : kOldStandards) {
    if (s.Name != chosen) continue;
    ClearSpecies();
    const TComposition standard = s.Build();
    Restore(&standard);
    if (FuelForm) Lhv->SetText(Printf("%.2f", standard.HeatingValue));
    RestartList();
    return;
  }
}

bool TOldCompositionDlg::CheckPercentages() {
  for (int j = 0; j < kSpeciesCount; ++j) {
    if (!Selected[static_cast<std::size_t>(j)]) continue;
    const QString text = Texts[static_cast<std::size_t>(j)].trimmed();
    bool number = text.isEmpty();
    const double v = number ? 0 : text.toDouble(&number);
    QString fault;
    if (!number || !std::isfinite(v)) {
      fault = QStringLiteral("The concentration \"%1\" of %2 is not a number.");
    } else if (v < 0) {
      fault = QStringLiteral("The concentration \"%1\" of %2 is negative.");
    }
    if (fault.isEmpty()) continue;
    gui::MessageBox(this, fault.arg(text, SpeciesName(j)), QStringLiteral("Corvane error"),
                    gui::Box::Ok | gui::Box::IconExclamation);
    return false;
  }
  return true;
}

bool TOldCompositionDlg::CanClose() {
  // A percentage still being typed counts.
  ReplaceListBoxString();
  if (!CheckPercentages()) return false;
  const double total = LeadingValue(Total->GetText().left(9));
  if (((std::fabs(total - 100) > 0.01 && total > 0) || (List->GetCount() > 0 && total == 0)) &&
      gui::MessageBox(this, QStringLiteral("Sum of concentrations does not equal 100 % !\nAccept?"),
                      QStringLiteral("WARNING"), gui::Box::YesNo | gui::Box::IconExclamation) != gui::IdYes)
    return false;
  if (!kadro::TBaseDialog::CanClose()) return false;
  Save();
  return true;
}

void TOldCompositionDlg::Save() {
  // Only the components and, in the fuel form, the heating value change.
  TComposition edited;
  edited.HeatingValue = Composition->HeatingValue;
  edited.Humidity = Composition->Humidity;
  edited.RelativeHumidity = Composition->RelativeHumidity;
  edited.Pressure = Composition->Pressure;
  edited.Temperature = Composition->Temperature;
  SaveTmpComposition(&edited);
  Composition->Copy(&edited);
}

const gui::TResponseTable TOldCompositionDlg::ResponseTable{
    &kadro::TBaseDialog::ResponseTable,
    {gui::OnCommand(Ids::Delete, &TOldCompositionDlg::DelComponentButtonMsg),
     gui::OnNotify(Ids::Species, gui::Notify::DoubleClick, &TOldCompositionDlg::ComponentListBoxMsg),
     gui::OnNotify(Ids::Standards, gui::Notify::SelChange, &TOldCompositionDlg::DefCompositListBoxMsg),
     gui::OnNotifyCode(Ids::List, &TOldCompositionDlg::CompostionListBoxMsg), EditRow(0), EditRow(1), EditRow(2),
     EditRow(3), EditRow(4), EditRow(5), EditRow(6), EditRow(7), EditRow(8), EditRow(9)}};

}  // namespace corvane::media
