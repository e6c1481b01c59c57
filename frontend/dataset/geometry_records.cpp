// The geometry and off-design records: &GEODAT, &TERLIN, &PARTLD and
// &ODPIPE.
#include <algorithm>
#include <cstring>
#include <string>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/kinds.h"
#include "frontend/dataset/data_set.h"
#include "frontend/dataset/line_rules.h"
#include "frontend/dataset/number_format.h"
#include "frontend/dataset/plant_walk.h"
#include "frontend/document/energy_system.h"
#include "frontend/document/engine_numbers.h"
#include "frontend/pipe/pipe_array.h"

namespace corvane::dataset {

using apparatus::TApparatus;
using apparatus::TProperty;

namespace {

namespace Kind = apparatus::DiagramType;

// The fuel cell's geometry values that its &APDATA record carries.
constexpr std::size_t kFuelCellOverVoltage = 12, kFuelCellResistance = 13;

// Lines of these records break once they pass 70 characters.
constexpr int kLineLimit = 70;
constexpr int kContinuedLength = 9;

bool IsGiven(const TProperty& p) { return !p.IsInitValue(); }

// Only the flashed heater and the heat exchanger have these values: their
// design flows and heat-transfer capacity go by the engine's keys, and of
// a furnace only its radiation constant does.
std::string OffDesignKey(const TApparatus& a, const std::string& name, bool engineKeys) {
  const bool furnace = apparatus::IsFurnace(a);
  if (!furnace) {
    if (name == "DSMAS1") return "DESMAS(1)";
    if (name == "DSMAS2") return "DESMAS(2)";
  }
  if (engineKeys && !furnace && name == "UA") return "KA";
  if (engineKeys && furnace && name == "CRAD") return "CSTR";
  return name;
}

}  // namespace

void AddGeometryItem(std::string& record, int& length, const std::string& key, const TProperty& p,
                     const char* continuation) {
  record += ", ";
  length += 2;
  if (length > kLineLimit) {
    record += continuation;
    length = kContinuedLength;
  }
  const std::string value = FloatToString(p.GetValue());
  record += key + "=" + value;
  length += static_cast<int>(std::strlen(p.GetName()) + value.size()) + 3;
}

std::string OffDesignItems(const TApparatus& a, int number, const char* continuation, bool engineKeys) {
  const apparatus::TSlotList& values = a.OffDesignSlots;
  const TItems items = RelevantOffDesign(a);
  std::string text;
  int length = static_cast<int>(Format(" &PARTLD\tNO=%d", number).size());
  for (std::size_t i = items.First; i < items.End; ++i) {
    if (!IsGiven(values[i])) continue;
    text += ", ";
    if (length + 2 > kLineLimit) {
      text += continuation;
      length = kContinuedLength;
    } else {
      length += 2;
    }
    const std::string key = OffDesignKey(a, values[i].GetName(), engineKeys);
    const std::string value = FloatToString(values[i].GetValue());
    text += key + "=" + value;
    length += static_cast<int>(key.size() + value.size()) + 3;
  }
  return text;
}

std::string TurbineOffDesignItems(const TApparatus& turbine, const char* continuation) {
  constexpr std::size_t kFirstBleedItem = 2;
  std::string items;
  std::string lists[] = {",LBLEED=", "PBLEED=", "MBLEED=", "VBLEED="};
  const apparatus::TSlotList& values = turbine.OffDesignSlots;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!IsGiven(values[i])) continue;
    const std::string value = FloatToString(values[i].GetValue());
    if (i < kFirstBleedItem) {
      items += std::string(", ") + values[i].GetName() + "=" + value;
    } else {
      lists[(i - kFirstBleedItem) % 4] += value + ", ";
    }
  }
  return items + lists[0] + continuation + lists[1] + continuation + lists[2] + continuation + lists[3];
}

void TDataSet::GetNlGeodat() {
  const document::TEngineNumbers numbers = Numbers();
  for (const TApparatus* a : GeometryApparatus(*Plant())) {
    const apparatus::TSlotList& values = a->GeometrySlots;
    const bool fuelCell = a->GetType() == Kind::FuelCell;
    std::string record = Format(" &GEODAT\tNO=%d", numbers.Apparatus(a->GetNumber())) + GeometrySubtypeItem(*a);
    int length = static_cast<int>(record.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
      // The fuel cell's two values belong to its &APDATA record.
      if (!IsGiven(values[i]) || (fuelCell && (i == kFuelCellOverVoltage || i == kFuelCellResistance))) continue;
      const std::string name = values[i].GetName();
      AddGeometryItem(record, length, fuelCell && name == "ESTCDN" ? "CD_DES" : name, values[i], "\r\n\t\t");
    }
    Text += record + "  &END\r\n";
  }
}

void TDataSet::GetNlTerlin() {
  const document::TEngineNumbers numbers = Numbers();
  for (const TApparatus* a : TerlinApparatus(*Plant())) {
    std::string record = Format(" &TERLIN\tNO=%d", numbers.Apparatus(a->GetNumber()));
    int length = static_cast<int>(record.size());
    for (const TProperty& p : a->GeometrySlots)
      if (IsGiven(p)) AddGeometryItem(record, length, p.GetName(), p, "\r\n\t\t");
    Text += record + "  &END\r\n";
  }
}

void TDataSet::GetNlPartld() {
  const document::TEngineNumbers numbers = Numbers();
  for (const TApparatus* a : OffDesignApparatus(*Plant())) {
    const int number = numbers.Apparatus(a->GetNumber());
    const std::string items =
        HasBleedLists(*a) ? TurbineOffDesignItems(*a, "\r\n\t\t") : OffDesignItems(*a, number, "\r\n\t\t", true);
    Text += Format(" &PARTLD\tNO=%d", number) + items + "  &END\r\n";
  }
}

void TDataSet::GetNlODPipe() {
  const document::TEngineNumbers numbers = Numbers();
  for (const pipe::TPipe* p : Plant()->Pipes()) {
    if (p->IsShaft()) continue;
    std::string items;
    for (const TProperty& property : p->OffDesign)
      if (IsGiven(property)) items += std::string(", ") + property.GetName() + "=" + FloatToString(property.GetValue());
    if (!items.empty()) Text += Format(" &ODPIPE\tPIPE=%d", numbers.Pipe(p->GetNumber())) + items + "  &END\r\n";
  }
}

}  // namespace corvane::dataset
