#include "platform/outside/tables/system_tables.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/exergy_rows.h"
#include "platform/outside/nerida/result_codes.h"
#include "shared/formats/apparatus.h"
#include "shared/formats/apparatus_catalogue.h"
#include "shared/formats/messages.h"

namespace corvane::tables {

namespace {

using nerida::TAResultCombination;
using nerida::TApparatusResult;
using nerida::TCalculationResults;
namespace code = nerida::code;
namespace lookup = nerida::lookup;
using formats::exportfile::apparatus::carries;
using formats::exportfile::apparatus::power_code;

// A boiler or reheater: it burns a fuel whose exergy its record carries.
bool Fired(int type) { return carries(type, code::kFuelExergyFlow); }

struct THead {
  const char* Title;
  const char* Unit;
};


const QString NotGiven = QString::fromLatin1(nerida::kNotGivenText);

std::optional<double> Given(const TAResultCombination* item, int code, int index = 0) {
  const float* value = item ? item->FloatOf(code, index) : nullptr;
  if (!value || !nerida::IsGiven(*value)) return std::nullopt;
  return *value;
}

QString Fixed(double value, int decimals) { return QString::asprintf("%.*f", decimals, value); }
QString Fixed(std::optional<double> value, int decimals) { return value ? Fixed(*value, decimals) : NotGiven; }

const TAResultCombination* SystemOf(const TCalculationResults& results) {
  return dynamic_cast<const TAResultCombination*>(results.Get(lookup::kSystem, 0));
}

const TApparatusResult* ApparatusOf(const TCalculationResults& results, int number) {
  return dynamic_cast<const TApparatusResult*>(results.Get(lookup::kApparatus, number));
}

QString NameOf(const TAResultCombination& item) {
  const std::string* name = item.TextOf(code::kApparatusName, 0);
  return name ? QString::fromLatin1(name->c_str()).trimmed() : QString();
}

int NumberOf(const TAResultCombination& item) {
  const std::int32_t* number = item.IntOf(code::kNumber, 0);
  return number ? *number : 0;
}

// The number the user knows an item by: a compound's part goes by the
// compound's (its row keeps the name the compound gave it, "Fuel (GT)").
int ShownNumber(const TAResultCombination& item) { return item.ShownToUser() ? NumberOf(item) : item.OwnerCompound(); }

// The environment of the exergy values is in the results when the run
// calculated them.
bool HasExergy(const TAResultCombination& system) {
  const std::int32_t* components = system.IntOf(code::kEnvironmentCount, 0);
  return components && *components > 0;
}

TTableGrid Headed(std::span<const THead> heads) { return TTableGrid::Headed(heads); }

// ---- System efficiencies -------------------------------------------------------

constexpr THead EfficiencyHeads[] = {{"", ""},           {"No", ""},           {"Apparatus", ""},
                                     {"Type", ""},       {"Energy", "kW"},     {"Totals", "kW"},
                                     {"Exergy", "kW"},   {"Exergy totals", "kW"}};

// The rows of the table block by block: a block's label stands on its first
// row, its total (when it is positive) on a row of its own; with the exergy
// values every amount has its exergy beside it (power is pure exergy).
class TEfficiencyRows {
 public:
  TEfficiencyRows(const TCalculationResults& results, bool exergy)
      : Results(results), Exergy(exergy), Grid(Headed(std::span<const THead>(EfficiencyHeads).first(exergy ? 8 : 6))) {}

  void Block(const char* label) { Label = QString::fromUtf8(label); }
  // An amount of an apparatus of the results (or of a consumer by name).
  void Amount(int number, const QString& name, const QString& type, double energy, std::optional<double> exergy) {
    Add({number ? QString::number(number) : QString(), name, type, Fixed(energy, 2), QString()},
        {Fixed(exergy, 2), QString()});
  }
  void Amount(const TAResultCombination& apparatus, double energy, std::optional<double> exergy) {
    const auto* a = dynamic_cast<const TApparatusResult*>(&apparatus);
    Amount(ShownNumber(apparatus), NameOf(apparatus), a ? QString::number(a->ApparatusType()) : QString(), energy,
           exergy);
  }
  void Total(double energy, std::optional<double> exergy) {
    Add({QString(), QString(), QString(), QString(), Fixed(energy, 2)}, {QString(), Fixed(exergy, 2)});
  }
  void Efficiency(const char* label, std::optional<double> energy, std::optional<double> exergy) {
    Block(label);
    const auto percent = [](std::optional<double> value) { return value ? Fixed(*value, 3) + " %" : NotGiven; };
    Add({QString(), QString(), QString(), percent(energy), QString()}, {percent(exergy), QString()});
  }

  const TCalculationResults& Results;
  const bool Exergy;
  TTableGrid Grid;

 private:
  void Add(QStringList energy, const QStringList& exergy) {
    energy.prepend(Label);
    Label.clear();
    if (Exergy) energy << exergy;
    Grid.Rows.push_back(energy);
  }
  QString Label;
};

// The lower heating value flow of the fuel a source delivers through its
// last outlet. (The source's own results show no heat input: the plant
// clears it where a source is drawn, so it is taken from the fuel.)
double FuelHeat(const TCalculationResults& results, int source) {
  const TAResultCombination* outlet = nullptr;
  for (int i = 0; i < results.PipeCount(); ++i) {
    const auto* pipe = dynamic_cast<const TAResultCombination*>(results.Get(lookup::kPipeAt, i));
    const std::int32_t* from = pipe ? pipe->IntOf(code::kFromApparatus, 0) : nullptr;
    if (from && *from == source) outlet = pipe;
  }
  const std::int32_t* number = outlet ? outlet->IntOf(code::kFluidNumber, 0) : nullptr;
  const auto* fuel =
      number ? dynamic_cast<const TAResultCombination*>(results.Get(lookup::kComposition, *number)) : nullptr;
  return fuel ? Given(fuel, code::kLowerHeatingValue).value_or(0) * Given(outlet, code::kMassFlow).value_or(0) : 0;
}

// The heat or fuel that a supplier brings in: a boiler's fuel heat (the
// results hold its balance divided by its efficiency) and the fuel exergy,
// a fuel source's heating-value flow and the exergy it carries in.
void AbsorbedRows(TEfficiencyRows& rows, const TAResultCombination& system) {
  rows.Block("Absorbed power");
  bool any = false;
  for (const int number : system.IntsOf(code::kSupplier)) {
    const TApparatusResult* a = ApparatusOf(rows.Results, number);
    if (!a) continue;
    const bool boiler = Fired(a->ApparatusType());
    const double heat = boiler ? -Given(a, code::kHeatSupplied).value_or(0) : FuelHeat(rows.Results, number);
    const std::optional<double> exergy = boiler ? Given(a, code::kFuelExergyFlow) : Given(a, code::kExergyLoss);
    rows.Amount(*a, heat, exergy ? std::optional(boiler ? *exergy : -*exergy) : std::nullopt);
    any = true;
  }
  if (const double input = Given(&system, code::kHeatInput).value_or(0); any && input > 0)
    rows.Total(input, Given(&system, code::kExergyInput));
}

// The generators of the drive trains first, then the turbines that drive
// no generator with the machines they drive, then the fuel cells.
void GrossPowerRows(TEfficiencyRows& rows, const TAResultCombination& system) {
  rows.Block("Gross power delivered");
  bool any = false;
  std::vector<const TAResultCombination*> trains;
  for (int g = 0; const auto* train = dynamic_cast<const TAResultCombination*>(system.Get(code::kDriveTrain, g)); ++g)
    trains.push_back(train);
  for (const TAResultCombination* train : trains) {
    const std::int32_t* generator = train->IntOf(code::kTrainGenerator, 0);
    if (!generator || *generator == 0) continue;
    const double power = Given(train, code::kTrainPower).value_or(0);
    const auto* own =
        dynamic_cast<const TAResultCombination*>(rows.Results.Get(lookup::kGenerator, std::abs(*generator)));
    // A compound's generator goes by the compound's number, so it takes
    // the name and type the compound gave it as well: it is not the
    // plant's generator of that number.
    const bool compound = own && !own->ShownToUser();
    const std::string* type = compound ? own->TextOf(code::kApparatusType, 0) : nullptr;
    rows.Amount(own ? ShownNumber(*own) : *generator, compound ? NameOf(*own) : QStringLiteral("GENERATOR"),
                type ? QString::fromLatin1(type->c_str()) : QString(), power, power);
    any = true;
  }
  for (const TAResultCombination* train : trains) {
    const std::int32_t* generator = train->IntOf(code::kTrainGenerator, 0);
    if (generator && *generator != 0) continue;
    std::vector<const TApparatusResult*> driven, turbines;
    for (const int number : train->IntsOf(code::kMember)) {
      if (const TApparatusResult* a = ApparatusOf(rows.Results, number))
        (power_code(a->ApparatusType()) == code::kTurbinePower ? turbines : driven).push_back(a);
    }
    driven.insert(driven.end(), turbines.begin(), turbines.end());
    for (const TApparatusResult* a : driven) {
      const double power = Given(a, power_code(a->ApparatusType())).value_or(0);
      rows.Amount(*a, power, power);
      any = true;
    }
  }
  for (std::size_t i = 0; i < rows.Results.Count(); ++i) {
    const auto* a = dynamic_cast<const TApparatusResult*>(&rows.Results.At(i));
    if (!a || power_code(a->ApparatusType()) != code::kCellPower) continue;
    const double power = Given(a, code::kCellPower).value_or(0);
    rows.Amount(*a, power, power);
    any = true;
  }
  if (const double gross = Given(&system, code::kGrossPower).value_or(0); any && gross > 0) rows.Total(gross, gross);
}

// The pumps and compressors that no turbine drives, at the power their
// motors take, and the auxiliary consumers of the plant's data.
void ConsumptionRows(TEfficiencyRows& rows, const TAResultCombination& system) {
  rows.Block("Auxiliary power consumption");
  bool any = false;
  for (const int number : system.IntsOf(code::kAuxiliaryDrive)) {
    const TApparatusResult* a = ApparatusOf(rows.Results, number);
    if (!a) continue;
    const double power = -Given(a, code::kMachinePower).value_or(0);
    rows.Amount(*a, power, power);
    any = true;
  }
  for (int i = 0; const auto* consumer = dynamic_cast<const TAResultCombination*>(
                      system.Get(code::kAuxiliaryConsumer, i));
       ++i) {
    const std::string* name = consumer->TextOf(code::kName, 0);
    const double power = Given(consumer, code::kAuxiliaryConsumerPower).value_or(0);
    rows.Amount(0, name ? QString::fromLatin1(name->c_str()) : QString(), QString(), power, power);
    any = true;
  }
  if (const double auxiliary = Given(&system, code::kAuxiliaryPower).value_or(0); any && auxiliary > 0)
    rows.Total(auxiliary, auxiliary);
}

void HeatRows(TEfficiencyRows& rows, const TAResultCombination& system) {
  rows.Block("Heat delivered");
  bool any = false;
  for (const int number : system.IntsOf(code::kHeatConsumer)) {
    const TApparatusResult* a = ApparatusOf(rows.Results, number);
    if (!a) continue;
    rows.Amount(*a, Given(a, code::kEnergyBalance).value_or(0), Given(a, code::kExergyLoss));
    any = true;
  }
  if (any) rows.Total(Given(&system, code::kHeatDelivered).value_or(0), Given(&system, code::kHeatExergy));
}

TTableGrid SystemEfficiencies(const TCalculationResults& results) {
  const TAResultCombination* system = SystemOf(results);
  if (!system) return {};
  TEfficiencyRows rows(results, HasExergy(*system));
  AbsorbedRows(rows, *system);
  GrossPowerRows(rows, *system);
  ConsumptionRows(rows, *system);

  const double input = Given(system, code::kHeatInput).value_or(0);
  const double gross = Given(system, code::kGrossPower).value_or(0);
  const double net = gross - Given(system, code::kAuxiliaryPower).value_or(0);
  const double heat = Given(system, code::kHeatDelivered).value_or(0);
  const std::optional<double> heatExergy = Given(system, code::kHeatExergy);
  if (gross > 0) {
    rows.Block("Net power delivered");
    rows.Total(net, net);
  }
  HeatRows(rows, *system);
  if (gross > 0 && heat > 0) {
    rows.Block("Total delivered");
    rows.Total(net + heat, heatExergy ? std::optional(net + *heatExergy) : std::nullopt);
  }

  const auto efficiency = [&](const char* label, int index) {
    rows.Efficiency(label, Given(system, code::kEnergyEfficiency, index),
                    Given(system, code::kExergyEfficiency, index));
  };
  if (input > 0 && gross > 0) efficiency("Gross efficiency", 0);
  if (input > 0 && net > 0) efficiency("Net efficiency", 1);
  if (input > 0 && heat > 0) {
    efficiency("Heat efficiency", 2);
    if (gross > 0) efficiency("Total efficiency", 3);
  }
  return std::move(rows.Grid);
}

// ---- Exergy values -------------------------------------------------------------

constexpr THead ExergyHeads[] = {
    {"No", ""},     {"Apparatus", ""},  {"Type", ""},
    {"Total", "kW"}, {"Power/heat", "kW"}, {"Losses", "kW"},
    {"Share of the exergy input", "%"}, {"Exergy efficiency 1", "%"}, {"Exergy efficiency 2", "%"},
};

// Why a run with exergy values shows none: its export was written before
// it carried the table's rows.
constexpr const char* NoExergyRowsNote =
    "The results carry no rows of the exergy table (an export of an earlier release): run the calculation again.";

// What the shares are of, as the listing says under its table: the exergy
// the plant takes in; where nothing brings exergy in, its total loss; of
// nothing where that is not positive either.
struct TShareWhole {
  const char* Header = "Share of the exergy input";
  double Amount = 0;
  QString Note;
};

TShareWhole ShareWhole(const TAResultCombination& system) {
  const double input = Given(&system, code::kExergyBroughtIn).value_or(0);
  if (input > 0)
    return {"Share of the exergy input", input,
            QStringLiteral("Shares of the exergy input (TOT.EX.INPUT) = %1 kW: the exergy brought in by streams, fuel, "
                           "heat and drives")
                .arg(Fixed(input, 2))};
  const double loss = Given(&system, code::kExergyLost).value_or(0);
  if (loss > 0)
    return {"Share of the exergy losses", loss,
            QStringLiteral("Shares of the total exergy loss (TOT.EX.LOSS) = %1 kW: nothing brings exergy in")
                .arg(Fixed(loss, 2))};
  return {"Share of the exergy losses", 0,
          QStringLiteral("No shares: nothing brings exergy in and the total loss is not positive")};
}

// The engine's rows, cell for cell as its listing prints them: the
// apparatus and compounds, the pipes, the streams, fuel and heat at the
// plant's border, each balance row "1)" under the row it checks, and the
// total. A compound's part at the border (a gas turbine's air and fuel)
// goes by the compound's number and the name it gave the part, as the user
// knows it.
TTableGrid ExergyValues(const TCalculationResults& results) {
  const TAResultCombination* system = SystemOf(results);
  if (!system || !HasExergy(*system)) return {};
  TTableGrid grid = Headed(ExergyHeads);
  const std::vector<nerida::TExergyRow> rows = nerida::ExergyRows(results);
  if (rows.empty()) {
    grid.Notes << QString::fromLatin1(NoExergyRowsNote);
    return grid;
  }
  const TShareWhole whole = ShareWhole(*system);
  grid.Headers[6] = QString::fromUtf8(whole.Header);
  const auto share = [&](std::optional<double> value) { return whole.Amount > 0 ? Fixed(value, 2) : NotGiven; };

  bool border = false, remark = false;
  for (const nerida::TExergyRow& row : rows) {
    if (row.Section == nerida::TExergySection::Total) {
      grid.Rows.push_back({QString(), QStringLiteral("Total"), QString(), Fixed(row.Total, 2), Fixed(row.PowerHeat, 2),
                           Fixed(row.Loss, 2), share(row.Share), QString(), QString()});
      continue;
    }
    const bool pipe = row.Section == nerida::TExergySection::Pipe;
    if (row.Section == nerida::TExergySection::Environment && !border) {
      grid.Rows.push_back({QString(), QStringLiteral("Medium to/from environment"), QString(), QString(), QString(),
                           QString(), QString(), QString(), QString()});
      border = true;
    }
    const TApparatusResult* part = pipe ? nullptr : ApparatusOf(results, row.Number);
    const bool inCompound = part && !part->ShownToUser();
    const QString number = QString::number(inCompound ? part->OwnerCompound() : row.Number);
    const QString name = pipe ? QStringLiteral("PIPE") : inCompound ? NameOf(*part) : QString::fromLatin1(row.Name.c_str()).trimmed();
    const bool efficiencies = row.Section == nerida::TExergySection::Apparatus;
    grid.Rows.push_back({number, name, pipe ? QString() : QString::number(row.Type), Fixed(row.Total, 2),
                         pipe ? QString() : Fixed(row.PowerHeat, 2), Fixed(row.Loss, 2), share(row.Share),
                         efficiencies ? Fixed(row.Efficiency1, 2) : QString(),
                         efficiencies ? Fixed(row.Efficiency2, 2) : QString()});
    if (!row.BalanceTotal) continue;
    // The loss as the balance from the states gives it.
    const double balanceLoss = *row.BalanceTotal - (pipe ? 0.0 : row.PowerHeat);
    grid.Rows.push_back({QString(), QString(), QString(), Fixed(*row.BalanceTotal, 2),
                         pipe ? QString() : Fixed(row.PowerHeat, 2), Fixed(balanceLoss, 2),
                         share(100.0 * balanceLoss / whole.Amount) + QStringLiteral(" 1)"), QString(), QString()});
    remark = true;
  }
  grid.Notes << whole.Note;
  if (remark)
    grid.Notes << QStringLiteral("1) The loss by the exergy balance of the states, which deviates from the row's by more "
                                 "than a millionth: check for warning %1")
                      .arg(QString::fromLatin1(formats::kUndefinedElementWarning.data(),
                                               formats::kUndefinedElementWarning.size()));
  return grid;
}

// ---- Compositions and heating values ------------------------------------------------

// The pipes that carry a gas mixture or a fuel, with their composition.
std::vector<std::pair<const TAResultCombination*, const TAResultCombination*>> GasPipes(
    const TCalculationResults& results) {
  std::vector<std::pair<const TAResultCombination*, const TAResultCombination*>> gases;
  for (int i = 0; i < results.PipeCount(); ++i) {
    const auto* pipe = dynamic_cast<const TAResultCombination*>(results.Get(lookup::kPipeAt, i));
    const std::string* medium = pipe && pipe->ShownToUser() ? pipe->TextOf(code::kMedium, 0) : nullptr;
    const std::int32_t* number = pipe ? pipe->IntOf(code::kFluidNumber, 0) : nullptr;
    if (!medium || !number || (*medium != "GASMIX" && *medium != "FUEL")) continue;
    if (const auto* composition = dynamic_cast<const TAResultCombination*>(results.Get(lookup::kComposition, *number)))
      gases.emplace_back(pipe, composition);
  }
  return gases;
}

const TAResultCombination* SpeciesOf(const TAResultCombination& composition, int j) {
  return dynamic_cast<const TAResultCombination*>(composition.Get(code::kSpecies, j));
}

QString SpeciesName(const TAResultCombination& species) {
  const std::string* name = species.TextOf(code::kName, 0);
  return name ? QString::fromLatin1(name->c_str()) : QString();
}

QStringList PipeCells(const TAResultCombination& pipe) {
  const std::string* medium = pipe.TextOf(code::kMedium, 0);
  return {QString::number(NumberOf(pipe)), medium ? QString::fromLatin1(medium->c_str()) : QString()};
}

constexpr THead PipeHeads[] = {{"Pipe", ""}, {"Medium", ""}};

// The mole fractions of every species of the run in each pipe, and the
// molar mass of the mixture.
TTableGrid Compositions(const TCalculationResults& results) {
  const auto gases = GasPipes(results);
  if (gases.empty()) return {};
  TTableGrid grid = Headed(PipeHeads);
  const TAResultCombination& first = *gases.front().second;
  for (int j = 0; const TAResultCombination* species = SpeciesOf(first, j); ++j) {
    grid.Headers << SpeciesName(*species);
    grid.Units << QStringLiteral("[mol/mol]");
  }
  const int count = static_cast<int>(grid.Headers.size()) - 2;
  grid.Headers << QStringLiteral("Molar mass");
  grid.Units << QStringLiteral("[kg/kmol]");
  for (const auto& [pipe, composition] : gases) {
    QStringList row = PipeCells(*pipe);
    for (int j = 0; j < count; ++j) {
      const TAResultCombination* species = SpeciesOf(*composition, j);
      row << Fixed(Given(species, code::kFraction), 4);
    }
    row << Fixed(Given(composition, code::kMolarMass), 2);
    grid.Rows.push_back(row);
  }
  return grid;
}

constexpr THead HeatingValueHeads[] = {{"Pipe", ""},
                                       {"Medium", ""},
                                       {"LHV", "MJ/kg"},
                                       {"HHV", "MJ/kg"},
                                       {"LHV without water", "MJ/kg"},
                                       {"HHV without water", "MJ/kg"}};

// Steam alone in a gas pipe has no heating value worth a line.
bool PureWater(const TAResultCombination& composition) {
  for (int j = 0; const TAResultCombination* species = SpeciesOf(composition, j); ++j) {
    const float* fraction = species->FloatOf(code::kFraction, 0);
    if (SpeciesName(*species) == "H2O" && fraction && std::fabs(1.0f - *fraction) <= 1e-5f) return true;
  }
  return false;
}

// The heating values per kilogram of each gas or fuel, and per kilogram of
// its part that is not water.
TTableGrid HeatingValues(const TCalculationResults& results) {
  const auto gases = GasPipes(results);
  if (gases.empty()) return {};
  TTableGrid grid = Headed(HeatingValueHeads);
  for (const auto& [pipe, composition] : gases) {
    if (PureWater(*composition)) continue;
    QStringList row = PipeCells(*pipe);
    for (const int c : {code::kLowerHeatingValue, code::kHigherHeatingValue, code::kLowerHeatingValueDry,
                        code::kHigherHeatingValueDry}) {
      const std::optional<double> value = Given(composition, c);
      row << Fixed(value ? std::optional(*value / 1000.0) : std::nullopt, 4);
    }
    grid.Rows.push_back(row);
  }
  return grid;
}

// ---- Applied fluids ----------------------------------------------------------------

constexpr THead FluidHeads[] = {{"Fluid", ""}, {"Model", ""}, {"Component", ""}, {"Concentration", ""}};

// Water and steam and every fluid of the property server that the pipes
// apply, a row for each of its components.
TTableGrid AppliedFluids(const TCalculationResults& results) {
  TTableGrid grid = Headed(FluidHeads);
  for (int k = 1; k <= results.FluidCount(); ++k) {
    const auto* fluid = dynamic_cast<const TAResultCombination*>(results.Get(lookup::kFluid, k));
    if (!fluid) continue;
    const std::string* model = fluid->TextOf(code::kModel, 0);
    for (int j = 0; const auto* component = dynamic_cast<const TAResultCombination*>(fluid->Get(code::kComponent, j));
         ++j) {
      const std::string* name = component->TextOf(code::kName, 0);
      grid.Rows.push_back({QString::number(k), model ? QString::fromLatin1(model->c_str()) : QString(),
                           name ? QString::fromLatin1(name->c_str()) : QString(),
                           Fixed(Given(component, code::kFraction), 8)});
    }
  }
  return grid;
}

constexpr TSystemContents Every[] = {
    {Contents::SystemEfficiencies, "System efficiencies", SystemEfficiencies},
    {Contents::Compositions, "Compositions of fluids", Compositions},
    {Contents::HeatingValues, "Heating values", HeatingValues},
    {Contents::AppliedFluids, "Applied fluids", AppliedFluids},
    {Contents::ExergyValues, "Exergy values in the system", ExergyValues},
};

}  // namespace

std::span<const TSystemContents> AllSystemContents() { return Every; }

bool ExergiesCalculated(const TCalculationResults& results) {
  const TAResultCombination* system = SystemOf(results);
  return system && HasExergy(*system);
}

const TSystemContents* FindSystemContents(int id) {
  const auto found = std::find_if(std::begin(Every), std::end(Every), [id](const auto& c) { return c.Id == id; });
  return found == std::end(Every) ? nullptr : found;
}

}  // namespace corvane::tables
