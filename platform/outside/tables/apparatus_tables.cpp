#include "platform/outside/tables/apparatus_tables.h"

#include <algorithm>
#include <cmath>

#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"
#include "shared/formats/apparatus.h"
#include "shared/formats/apparatus_catalogue.h"

namespace corvane::tables {

namespace {


// The heat an apparatus transmits is in the results in MW and kW; the
// energy balance shows MW, as the listing's does.
constexpr double PerMega = 0.001;

constexpr TItemColumn EnergyBalanceColumns[] = {
    {"No", "", TItemCell::Number},
    {"Apparatus", "", TItemCell::Name},
    {"Type", "", TItemCell::Type},
    {"Based on enthalpy flows", "MW", TItemCell::Value, 322, "%.3f", PerMega},
    {"Total energy, Def. 1 (HHV)", "MW", TItemCell::Value, 402, "%.3f", PerMega},
    {"Total energy, Def. 2 (LHV)", "MW", TItemCell::Value, 403, "%.3f", PerMega},
};

constexpr TItemColumn RotatingColumns[] = {
    {"No", "", TItemCell::Number},
    {"Apparatus", "", TItemCell::Name},
    {"Type", "", TItemCell::Type},
    {"Isentropic eff.", "%", TItemCell::Value, 413, "%.2f"},
    {"Mechanical eff.", "%", TItemCell::MachineEfficiency, 414, "%.2f"},
    {"Exhaust losses", "kJ/kg", TItemCell::NonZero, 470, "%.2f"},
};

constexpr TItemColumn MotorColumns[] = {
    {"No", "", TItemCell::Number},
    {"Apparatus", "", TItemCell::Name},
    {"Type", "", TItemCell::Type},
    {"Mechanical eff.", "%", TItemCell::DrivePart, 414, "%.2f"},
    {"Electrical eff.", "%", TItemCell::DrivePart, 428, "%.2f"},
    {"Both", "%", TItemCell::Overall, 465, "%.2f"},
};

constexpr TItemColumn HeatExchangerColumns[] = {
    {"No", "", TItemCell::Number},
    {"Apparatus", "", TItemCell::Name},
    {"Type", "", TItemCell::Type},
    {"Heat transmitted", "kJ/s", TItemCell::Magnitude, nerida::code::kHeat, "%.2f", 1000.0},
    {"High terminal temp. difference", "K", TItemCell::Value, 417, "%.2f"},
    {"Low terminal temp. difference", "K", TItemCell::Value, 418, "%.2f"},
    {"Flow direction", "", TItemCell::FlowSense},
};

// Which apparatus each table lists, asked of their export records: the
// machines whose shaft gives or takes power, those of them a motor drives,
// and the exchangers of heat across a wall, whose records end with the
// heat exchanged, its terminal differences and flow sense, and whose kinds
// work out the pressure drop and temperature change of both sides.
namespace exported = formats::exportfile::apparatus;
bool Rotating(int type) {
  const int power = exported::power_code(type);
  return power == nerida::code::kTurbinePower || power == nerida::code::kMachinePower;
}
bool Driven(int type) { return exported::power_code(type) == nerida::code::kMachinePower; }
bool AcrossAWall(int type) {
  const exported::TypeExport* part = exported::type_export(type);
  return part != nullptr && part->heat_profile &&
         std::ranges::find(part->computed, nerida::code::kPressureDrop2) != part->computed.end();
}

constexpr TApparatusContents Every[] = {
    {Contents::EnergyBalance, "Energy balance", nullptr, false, EnergyBalanceColumns},
    {Contents::RotatingEquipment, "Rotating equipment", Rotating, false, RotatingColumns},
    {Contents::MotorsAndGenerators, "Motors and generators", Driven, true, MotorColumns},
    {Contents::HeatExchangers, "Heat exchanging equipment", AcrossAWall, false, HeatExchangerColumns},
};

QString Number(double value, const char* format) { return QString::asprintf(format, value); }

const QString NotGiven = QString::fromLatin1(nerida::kNotGivenText);

// Whether a drive's total efficiency was given on its own: the results
// then hold 100 % for its mechanical and its electrical part, whose
// product is not the total.
bool TotalAlone(const nerida::TAResultCombination& drive) {
  const float* mechanical = drive.FloatOf(414, 0);
  const float* electrical = drive.FloatOf(428, 0);
  const float* total = drive.FloatOf(465, 0);
  if (!mechanical || !electrical || !total || !nerida::IsGiven(*total)) return false;
  return std::fabs(*mechanical * *electrical / 100.0f - *total) > 0.01f;
}

QString Cell(const TItemColumn& column, const nerida::TAResultCombination& item) {
  const auto* apparatus = dynamic_cast<const nerida::TApparatusResult*>(&item);
  const float* given = item.FloatOf(column.Code, 0);
  const float* value = given && nerida::IsGiven(*given) ? given : nullptr;
  switch (column.Cell) {
    case TItemCell::Number: {
      const std::int32_t* number = item.IntOf(nerida::code::kNumber, 0);
      return number ? QString::number(*number) : QString();
    }
    case TItemCell::Name: {
      const std::string* name = item.TextOf(nerida::code::kApparatusName, 0);
      return name ? QString::fromLatin1(name->c_str()).trimmed() : QStringLiteral("GENERATOR");
    }
    case TItemCell::Type:
      return apparatus ? QString::number(apparatus->ApparatusType()) : QString();
    case TItemCell::Value:
      // A generator has its one efficiency alone: the other columns stay
      // empty.
      if (!apparatus) return {};
      return value ? Number(*value * column.Scale, column.Format) : NotGiven;
    case TItemCell::DrivePart:
      if (!apparatus) return {};
      if (TotalAlone(item)) return NotGiven;
      return value ? Number(*value * column.Scale, column.Format) : NotGiven;
    case TItemCell::Overall: {
      const float* overall = apparatus ? value : item.FloatOf(428, 0);
      return overall && nerida::IsGiven(*overall) ? Number(*overall, column.Format) : NotGiven;
    }
    case TItemCell::Magnitude:
      return value ? Number(std::fabs(*value * column.Scale), column.Format) : NotGiven;
    case TItemCell::FlowSense: {
      const std::int32_t* sense = item.IntOf(489, 0);
      return sense && *sense != 1 ? QStringLiteral("Parallel") : QStringLiteral("Counter");
    }
    case TItemCell::MachineEfficiency:
      // Only a turbine gives its shaft's power with a mechanical efficiency
      // of its own.
      if (apparatus && formats::exportfile::apparatus::power_code(apparatus->ApparatusType()) != nerida::code::kTurbinePower)
        return Number(100.0, column.Format);
      return value ? Number(*value, column.Format) : NotGiven;
    case TItemCell::NonZero:
      return value && *value != 0.0f ? Number(*value, column.Format) : QString();
  }
  return {};
}

}  // namespace

std::span<const TApparatusContents> AllApparatusContents() { return Every; }

const TApparatusContents* FindApparatusContents(int id) {
  const auto found = std::find_if(std::begin(Every), std::end(Every), [id](const auto& c) { return c.Id == id; });
  return found == std::end(Every) ? nullptr : found;
}

TTableGrid ApparatusGrid(const TApparatusContents& contents, const nerida::TCalculationResults& results) {
  std::vector<const nerida::TAResultCombination*> items, apparatus;
  for (std::size_t i = 0; i < results.Count(); ++i) {
    const nerida::TAResult& item = results.At(i);
    if (!item.ShownToUser()) continue;
    if (const auto* a = dynamic_cast<const nerida::TApparatusResult*>(&item)) {
      if (contents.Lists == nullptr || contents.Lists(a->ApparatusType())) apparatus.push_back(a);
    } else if (const auto* g = dynamic_cast<const nerida::TGeneratorResults*>(&item); g && contents.Generators) {
      items.push_back(g);
    }
  }
  items.insert(items.end(), apparatus.begin(), apparatus.end());

  TTableGrid grid = TTableGrid::Headed(contents.Columns);
  for (const nerida::TAResultCombination* item : items) {
    QStringList row;
    for (const TItemColumn& column : contents.Columns) row << Cell(column, *item);
    grid.Rows.push_back(row);
  }
  return grid;
}

}  // namespace corvane::tables
