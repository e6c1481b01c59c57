#include "platform/outside/tables/standard_tables.h"

#include <algorithm>
#include <memory>

#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"
#include "platform/outside/tables/apparatus_tables.h"
#include "platform/outside/tables/system_tables.h"

namespace corvane::tables {

TStandardTableGenerator::TStandardTableGenerator(ovista::TCirraDoc& plant, nerida::TCalculationResults& results)
    : Plant(plant), Results(results) {}

std::vector<int> TStandardTableGenerator::GetTableTypes() const {
  std::vector<int> types{Contents::PipeData, Contents::EnergyExergy};
  for (int i = 0; i < Results.PipeCount(); ++i) {
    const auto* pipe = dynamic_cast<const nerida::TAResultCombination*>(Results.Get(nerida::lookup::kPipeAt, i));
    if (pipe && HasLosses(*pipe)) {
      types.push_back(Contents::Losses);
      break;
    }
  }
  // A table of the apparatus when the plant has one it lists.
  for (const TApparatusContents& contents : AllApparatusContents()) {
    if (!ApparatusGrid(contents, Results).Rows.empty()) types.push_back(contents.Id);
  }
  // A table of the plant as a whole when the run has its results.
  for (const TSystemContents& contents : AllSystemContents()) {
    if (!contents.Grid(Results).Rows.empty()) types.push_back(contents.Id);
  }
  return types;
}

TTable& TStandardTableGenerator::Generate(int type) {
  const TTableContents* contents = FindContents(type);
  const TApparatusContents* apparatus = FindApparatusContents(type);
  const TSystemContents* system = FindSystemContents(type);
  const char* standard = contents    ? contents->StandardTitle
                         : apparatus ? apparatus->StandardTitle
                         : system    ? system->StandardTitle
                                     : AllContents().front().StandardTitle;
  const QString title = QString::fromUtf8(standard);
  if (TTable* table = FindTable(Plant, title)) {
    table->UpdateViews(0);
    return *table;
  }
  return *new TTable(&Plant, title, contents || apparatus || system ? type : Contents::PipeData);
}

TTable* FindTable(const ovista::TCirraDoc& plant, const QString& title) {
  for (ovista::TCirraDoc* child : plant.Children()) {
    if (auto* table = dynamic_cast<TTable*>(child); table && table->GetName() == title) return table;
  }
  return nullptr;
}

void ConvertOldTables(ovista::TCirraDoc& plant) {
  static const QString Standard[] = {QStringLiteral("Data for all pipes"), QStringLiteral("Energy and exergy flows"),
                                     QStringLiteral("Losses in the pipes"), QStringLiteral("Losses in pipes")};
  std::vector<TTable*> old;
  for (ovista::TCirraDoc* child : plant.Children()) {
    if (auto* table = dynamic_cast<TTable*>(child)) old.push_back(table);
  }
  for (TTable* table : old) {
    const bool standard = std::find(std::begin(Standard), std::end(Standard), table->GetName()) != std::end(Standard);
    if (table->Kind() == PipeTableKind && !standard) new TUserPipeTable(*table);
    delete table;
  }
}

}  // namespace corvane::tables
