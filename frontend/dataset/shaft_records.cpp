// The records of the shaft lines: &TDP for each line on which turbines
// drive pumps or compressors, &PAVOLI for each generator.
#include <cstdlib>
#include <vector>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/kinds.h"
#include "frontend/dataset/data_set.h"
#include "frontend/dataset/number_format.h"
#include "frontend/dataset/plant_walk.h"
#include "frontend/dataset/shaft_line.h"
#include "frontend/document/energy_system.h"
#include "frontend/pipe/pipe_array.h"

namespace corvane::dataset {

void TDataSet::GetNlTdp(int& count, std::string& text) const {
  const std::vector<TShaftLineRecord> lines = ShaftLineRecords(*Plant(), false, Numbers());
  count = static_cast<int>(lines.size());
  for (const TShaftLineRecord& line : lines) {
    text += " &TDP   \tIPUMP=" + line.Pumps + ", ITURBP=" + line.Turbines;
    if (!line.Speed.empty()) text += ", SURPMW=" + line.Speed;
    text += "  &END\r\n";
  }
}

void TDataSet::GetNlPavoli() {
  const document::TEnergySystem& plant = *Plant();
  const document::TEngineNumbers numbers = Numbers();
  for (const apparatus::TApparatus* generator : plant.Apparatus()) {
    if (!apparatus::IsGenerator(generator->GetType())) continue;
    // Generators carry negative numbers; the engine and the results know
    // them by the number made positive.
    std::string record = Format(" &PAVOLI\tNO=%d", std::abs(numbers.Apparatus(generator->GetNumber())));
    if (GetShaftOfApparatus(plant.Pipes(), generator->GetNumber()))
      record += ", IGAPP=" + GeneratorTurbines(plant, *generator, numbers);
    for (const apparatus::TProperty& p : generator->NormalSlots)
      if (!p.IsInitValue()) record += std::string(", ") + p.GetName() + "=" + FloatToString(p.GetValue());
    Text += record + "  &END\r\n";
  }
}

}  // namespace corvane::dataset
