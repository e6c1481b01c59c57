#include "platform/outside/tables/table_dialog.h"

#include "platform/gui/interaction.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"
#include "platform/outside/tables/standard_tables.h"

namespace corvane::tables {

namespace {

using K = gui::TControlKind;
constexpr gui::TControlTemplate TableControls[] = {
    {-1, K::Static, "&Title:", 7, 9, 40, 8, 0},
    {TableDialogId::Title, K::Edit, "", 50, 7, 150, 12, 0},
    {-1, K::Static, "&Contents:", 7, 27, 40, 8, 0},
    {TableDialogId::Contents, K::ComboBox, "", 50, 25, 150, 60, gui::Style::DropDownList},
    {-1, K::Static, "&Pipes:", 7, 45, 40, 8, 0},
    {TableDialogId::Pipes, K::ListBox, "", 50, 43, 150, 92, gui::Style::MultipleSel},
    {TableDialogId::AllPipes, K::PushButton, "&All pipes", 50, 139, 60, 14, 0},
    {gui::IdOk, K::PushButton, "OK", 210, 7, 50, 14, gui::Style::DefaultButton},
    {gui::IdCancel, K::PushButton, "Cancel", 210, 25, 50, 14, 0},
};
constexpr gui::TDialogTemplate TableTemplate{"New table", 268, 160, "MS Sans Serif", 8, TableControls};

// The user's tables of the plant.
int UserTables(const ovista::TCirraDoc& plant) {
  int count = 0;
  for (ovista::TCirraDoc* child : plant.Children()) count += dynamic_cast<TUserPipeTable*>(child) != nullptr;
  return count;
}

}  // namespace

gui::TModule& TablesModule() {
  static gui::TModule module = [] {
    gui::TModule m("tables.dll");
    m.AddDialog("TableDialog", TableTemplate);
    return m;
  }();
  return module;
}

const gui::TResponseTable TTableDialog::ResponseTable{
    &kadro::TBaseDialog::ResponseTable, {gui::OnCommand(TableDialogId::AllPipes, &TTableDialog::CmAllPipes)}};

TTableDialog::TTableDialog(gui::TWindow* parent, ovista::TCirraDoc& plant, nerida::TCalculationResults* results,
                           TTable*& result)
    : TBaseDialog(parent, "TableDialog", &TablesModule()),
      Plant(plant),
      Result(result),
      TitleText(new gui::TEdit(this, TableDialogId::Title, 80)),
      ContentsList(new gui::TComboBox(this, TableDialogId::Contents)),
      PipeList(new gui::TItemList(this, TableDialogId::Pipes)) {
  Result = nullptr;
  for (int i = 0; results && i < results->PipeCount(); ++i) {
    const auto* pipe = dynamic_cast<const nerida::TAResultCombination*>(results->Get(nerida::lookup::kPipeAt, i));
    const std::int32_t* number = pipe && pipe->ShownToUser() ? pipe->IntOf(nerida::code::kNumber, 0) : nullptr;
    if (!number) continue;
    // The pipe named with the apparatus it runs from and to, by the
    // numbers the scheme shows (a gas turbine's exhaust leaves the gas
    // turbine, not its internal turbine).
    const std::int32_t* from = pipe->IntOf(nerida::code::kFromApparatus, 0);
    const std::int32_t* to = pipe->IntOf(nerida::code::kToApparatus, 0);
    Numbers.push_back(*number);
    Lines << QStringLiteral("Pipe %1 (%2 to %3)")
                 .arg(*number)
                 .arg(from ? results->ShownApparatus(*from) : 0)
                 .arg(to ? results->ShownApparatus(*to) : 0);
  }
}

void TTableDialog::SetupWindow() {
  TBaseDialog::SetupWindow();
  TitleText->SetText(QStringLiteral("Table %1").arg(UserTables(Plant) + 1));
  for (const TTableContents& contents : AllContents()) ContentsList->AddString(QString::fromUtf8(contents.Name));
  ContentsList->SetSelIndex(0);
  for (const QString& line : Lines) PipeList->AddString(line);
}

void TTableDialog::CmAllPipes() {
  for (int i = 0; i < PipeList->GetCount(); ++i) PipeList->SetSel(i, true);
}

bool TTableDialog::Refuse(const QString& text) {
  gui::MessageBox(this, text, QStringLiteral("Error"), gui::Box::Ok | gui::Box::IconExclamation);
  return false;
}

bool TTableDialog::CanClose() {
  const QString title = TitleText->GetText().trimmed();
  if (title.isEmpty()) return Refuse(QStringLiteral("The table needs a title...."));
  if (FindTable(Plant, title)) return Refuse(QStringLiteral("A table with this title exists already...."));
  std::vector<std::int32_t> pipes;
  for (const int line : PipeList->GetSelIndexes()) pipes.push_back(Numbers[static_cast<std::size_t>(line)]);
  if (pipes.empty()) return Refuse(QStringLiteral("No pipe selected...."));
  const int chosen = ContentsList->GetSelIndex();
  const TTableContents& contents = AllContents()[static_cast<std::size_t>(chosen < 0 ? 0 : chosen)];
  Result = new TUserPipeTable(&Plant, title, contents.Id, std::move(pipes));
  return true;
}

}  // namespace corvane::tables
