// The apparatus records (&NONCEC and &APDATA) and the pipe connection
// lines.
#include <algorithm>
#include <cstring>
#include <vector>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/kinds.h"
#include "frontend/dataset/data_set.h"
#include "frontend/dataset/line_rules.h"
#include "frontend/dataset/number_format.h"
#include "frontend/dataset/plant_walk.h"
#include "frontend/gasturbine/compound_apparatus.h"
#include "frontend/gasturbine/gas_turbine.h"
#include "frontend/document/energy_system.h"
#include "frontend/pipe/pipe_array.h"
#include "frontend/pipe/pipe_collection.h"
#include "frontend/apparatus/chem_equil_apparatus.h"
#include "shared/formats/namelist.h"

namespace corvane::dataset {

using apparatus::TApparatus;
using apparatus::TProperty;

namespace {

namespace Kind = apparatus::DiagramType;

// The fuel cell's two geometry values that belong to its &APDATA record.
constexpr std::size_t kFuelCellOverVoltage = 12, kFuelCellResistance = 13;
// The heat exchanger's off-design value that a general exchanger writes as
// PRISEC (a furnace keeps its radiation constant there).
constexpr std::size_t kExchangerPriSec = 4;
// The gas turbine's stack among its components, and the stack's inlet
// pressure, pressure drop and enthalpy difference among its normal inputs.
constexpr int kGasTurbineStack = 5;
constexpr std::size_t kStackPIN = 0, kStackDELP = 2, kStackDELH = 10;
constexpr double kAtmosphere = 1.01325;
constexpr const char* kContinuation = "\r\n\t\t";

}  // namespace

void AddApparatusItem(std::string& record, int& length, const TProperty& property, const char* continuation,
                      bool engineKeys) {
  constexpr int kLineLimit = 60;
  constexpr int kContinuedLength = 9;
  record += ", ";
  length += 1;
  if (length > kLineLimit) {
    record += continuation;
    length = kContinuedLength;
  }
  const char* name = property.GetName();
  if (engineKeys && std::strncmp(name, "RMASS", 5) == 0 && name[5] != '\0') {
    record += std::string("RMASS(") + name[5] + ")";
    length += 7;
  } else {
    record += name;
    length += static_cast<int>(std::strlen(name));
  }
  const std::string value = FloatToString(property.GetValue());
  record += "=" + value;
  length += static_cast<int>(value.size()) + 3;
}

void TDataSet::GetNlApdata(const pipe::TPipeCollection& pipes) {
  for (TApparatus* a : Plant()->Apparatus()) {
    if (const auto* compound = dynamic_cast<const gasturbine::TCompoundedApparatus*>(a)) {
      if (a->GetType() == Kind::GasTurbine) AdjustGasTurbineStack(*compound, pipes);
      continue;
    }
    NamelistAPDATA(*a, pipes);
  }
}

namespace {

// Whether a sink of the plant's own where the exhaust's cycle ends is
// given its pressure: the exhaust then takes its pressure from there.
bool EndsAtAGivenPressure(const document::TEnergySystem& plant, const gasturbine::TCompoundedApparatus& gasTurbine,
                          const pipe::TPipeCollection& pipes, int exhaust) {
  const int cycle = pipes.GetCycleNumber(exhaust);
  for (const pipe::TCollectedPipe& p : pipes.Pipes) {
    if (p.Cycle != cycle) continue;
    TApparatus* sink = nullptr;
    plant.Apparatus().GetApparatus(p.ExitApparatus, sink);
    if (!sink || apparatus::CycleRoleOf(sink->EngineType()) != apparatus::TCycleRole::PlantEdge ||
        sink->Parent() == &gasTurbine)
      continue;
    if (!sink->NormalSlots[kStackPIN].IsInitValue()) return true;
  }
  return false;
}

}  // namespace

// A stack that leads nowhere releases to the atmosphere. One with an
// outlet passes the exhaust on unchanged; its pressure is that of a sink
// given one where the exhaust ends, else the atmosphere's at the stack, so
// that a plant behind a gas turbine runs without a guessed pressure.
void TDataSet::AdjustGasTurbineStack(const gasturbine::TCompoundedApparatus& gasTurbine,
                                     const pipe::TPipeCollection& pipes) {
  TApparatus* stack = gasTurbine.GetApparatus(kGasTurbineStack);
  if (!stack || stack->NormalSlots.size() <= kStackDELH) return;
  apparatus::TSlotList& values = stack->NormalSlots;
  const int exhaust = pipes.GetOutletPipe(stack->GetNumber());
  if (exhaust == 0) {
    values[kStackPIN] = kAtmosphere;
    values[kStackDELP].InitValue();
    values[kStackDELH].InitValue();
    return;
  }
  if (EndsAtAGivenPressure(*Plant(), gasTurbine, pipes, exhaust))
    values[kStackPIN].InitValue();
  else
    values[kStackPIN] = kAtmosphere;
  values[kStackDELP] = 0.0;
  values[kStackDELH] = 0.0;
}

// The gas turbine's air and fuel sources are the plant's border, and so is
// its stack where the exhaust leaves to the atmosphere: what enters or
// leaves there is the plant's. Its other parts, the dummy steam cycle that
// carries its power among them, lie within its border.
void TDataSet::GetNlCompound(const pipe::TPipeCollection& pipes) {
  using gasturbine::TGasTurbine;
  const document::TEngineNumbers numbers = Numbers();
  for (TApparatus* a : Plant()->Apparatus()) {
    const auto* gasTurbine = dynamic_cast<const TGasTurbine*>(a);
    if (!gasTurbine) continue;
    std::string parts;
    for (const unsigned part : {TGasTurbine::Compressor, TGasTurbine::Combustor, TGasTurbine::Expander,
                                TGasTurbine::Stack, TGasTurbine::DummySource, TGasTurbine::DummyExpand,
                                TGasTurbine::DummyStack}) {
      const TApparatus* p = gasTurbine->GetApparatus(part);
      if (!p || (part == TGasTurbine::Stack && pipes.GetOutletPipe(p->GetNumber()) == 0)) continue;
      parts += (parts.empty() ? "" : ", ") + std::to_string(numbers.Apparatus(p->GetNumber()));
    }
    Text += Format(" &COMPND\tNO=%d, APNAME=", numbers.Apparatus(a->GetNumber())) +
            formats::QuotedText(a->GetName()) + ", " + kContinuation + "PARTS=" + parts + "  &END\r\n";
  }
}

void TDataSet::NamelistAPDATA(TApparatus& a, const pipe::TPipeCollection& pipes) {
  const int type = a.GetType();
  if (apparatus::WritesNoApparatusRecord(type)) return;
  if (const auto* chemical = dynamic_cast<const apparatus::TChemEquilApparatus*>(&a))
    GetNlNonReaction(*chemical, pipes);

  std::string record =
      Format(" &APDATA\tNO=%d, TYPE=%d, APNAME=", Numbers().Apparatus(a.GetNumber()), RecordType(a)) +
      formats::QuotedText(a.GetName());
  int length = static_cast<int>(record.size());
  const auto append = [&](const std::string& item) {
    record += item;
    length += static_cast<int>(item.size());
  };
  append(SubtypeItem(a));
  const int subtype = a.GetSubtype();

  if (apparatus::HasTwoMedia(a)) {
    const int medium = GetMedNr(a.GetNumber(), pipes);
    if (medium > 1) append(Format(", MEDNR=%d", medium));
  } else if (const apparatus::TKindRow* kind = apparatus::FindKind(type); kind && kind->EngineSubtype != 0) {
    append(Format(", SUBTYP=%d", kind->EngineSubtype));
  }

  if (type == Kind::HeatExchanger && subtype == 0 && a.OffDesignSlots.size() > kExchangerPriSec &&
      !a.OffDesignSlots[kExchangerPriSec].IsInitValue()) {
    const std::string value = Format("%.0f", a.OffDesignSlots[kExchangerPriSec].GetValue());
    record += ", PRISEC=" + value;
    length += 9 + static_cast<int>(value.size());
  }

  if (type == Kind::FuelCell) {
    for (const std::size_t i : {kFuelCellOverVoltage, kFuelCellResistance})
      if (i < a.GeometrySlots.size() && !a.GeometrySlots[i].IsInitValue()) AddApparatusItem(record, length, a.GeometrySlots[i], kContinuation, true);
  }

  if (type == Kind::Valve) {
    record += ValveItems(a);
  } else {
    // The first slot of nodes and heat exchangers went into TYPE.
    const std::size_t first = apparatus::FirstValueChoosesType(type) ? 1 : 0;
    for (std::size_t i = first; i < a.NormalSlots.size(); ++i)
      if (!a.NormalSlots[i].IsInitValue()) AddApparatusItem(record, length, a.NormalSlots[i], kContinuation, true);
  }
  Text += record + "  &END\r\n";
}

// The records of the species kept out of the reaction name the pipe that
// feeds the reaction (link code 2, at a separator also 1).
void TDataSet::GetNlNonReaction(const apparatus::TChemEquilApparatus& a, const pipe::TPipeCollection& pipes) {
  const int feed = NonReactionFeed(a, pipes);
  if (feed == 0) return;
  const int engineFeed = Numbers().Pipe(feed);
  if (!a.BypassedComponents->IsEmpty()) Text += a.BypassedComponents->Namelist(false, engineFeed);
  if (!a.SeparatedComponents->IsEmpty()) Text += a.SeparatedComponents->Namelist(true, engineFeed);
}

std::string TDataSet::ValveItems(const TApparatus& valve) const {
  // The valve's inputs: DELP, PIPE, FLOW, ABSREL, PIPREL, FLTYPE.
  constexpr std::size_t DELP = 0, PIPE = 1, FLOW = 2, ABSREL = 3, PIPREL = 4, FLTYPE = 5;
  const apparatus::TSlotList& values = valve.NormalSlots;
  std::string items;
  if (values.size() <= FLTYPE) return items;
  const auto given = [&](std::size_t i) { return !values[i].IsInitValue(); };
  if (given(DELP)) items += ", DELP=" + FloatToString(values[DELP].GetValue());

  if (given(PIPE) && given(FLOW)) {
    std::vector<int> leaving, entering;
    for (const pipe::TPipe* p : Plant()->Pipes()) {
      if (p->GetAppAtEntranceNr() == valve.GetNumber()) leaving.push_back(p->GetNumber());
      if (p->GetAppAtExitNr() == valve.GetNumber()) entering.push_back(p->GetNumber());
    }
    // A valve that one pipe enters divides its flow over the pipes that
    // leave it; the flow of one of them is given by its place among them.
    std::vector<int> candidates = entering.size() == 1 ? leaving : entering;
    std::sort(candidates.begin(), candidates.end());
    const int k = static_cast<int>(values[PIPE].GetValue());
    int index = 0;
    if (entering.size() == 1 && leaving.size() == 1) {
      if (k == entering[0] || k == leaving[0]) index = 1;
    } else {
      const auto at = std::find(candidates.begin(), candidates.end(), k);
      if (at != candidates.end()) index = static_cast<int>(at - candidates.begin()) + 1;
    }
    static const char* const keys[] = {", RMASS(%d)=", ", RVOL(%d)=", ", RVOLN(%d)="};
    const int flowType = static_cast<int>(values[FLTYPE].GetValue());
    if (index > 0 && flowType >= 0 && flowType <= 2)
      items += Format(keys[flowType], index) + FloatToString(values[FLOW].GetValue());
  }

  if (given(PIPREL) && values[ABSREL].GetValue() == 1.0)
    items += ", PIPE=" + FloatToString(Numbers().Pipe(static_cast<int>(values[PIPREL].GetValue())));
  return items;
}

int TDataSet::GetMedNr(int apparatus, const pipe::TPipeCollection& pipes) {
  pipe::TiStack outlets;
  pipes.GetOutletPipeCollection(apparatus, outlets);
  pipe::TiStack inlets;
  pipes.GetInletPipeCollection(apparatus, inlets);
  if (outlets.IsEmpty() || inlets.IsEmpty()) return 0;

  const int reference = pipes.GetCycleNumber(outlets.Pop());
  bool oneCycle = true;
  while (oneCycle && !outlets.IsEmpty()) oneCycle = pipes.GetCycleNumber(outlets.Pop()) == reference;

  int g = 0;
  do {
    g = inlets.Pop();
  } while (pipes.GetCirraPipeCodeExit(g) != 1 && !inlets.IsEmpty());
  return oneCycle ? pipes.GetCyclePipeCodeExit(g) : pipes.GetCycleNumber(g);
}

int TDataSet::GetPipeCode(const pipe::TPipeCollection& pipes, int pipe) {
  return 10 * pipes.GetCyclePipeCodeEntrance(pipe) + pipes.GetCyclePipeCodeExit(pipe);
}

void TDataSet::GetTopograph(const pipe::TPipeCollection& pipes) {
  const document::TEngineNumbers numbers = Numbers();
  std::string message;
  for (const pipe::TPipe* p : Plant()->Pipes()) {
    const int number = p->GetNumber();
    if (!p->GetAppAtEntrance() || !p->GetAppAtExit()) {
      message += Format("Pipe number %d disconnected.", number);
      continue;
    }
    if (p->IsShaft()) continue;
    Text += Format("%d\t%d\t%d  \t%d   \t%d\r\n", numbers.Pipe(number), numbers.Apparatus(p->GetAppAtEntranceNr()),
                   numbers.Apparatus(p->GetAppAtExitNr()), GetPipeCode(pipes, number), pipes.GetCycleNumber(number));
  }
  // The data set goes on without those lines; the engine then finds fewer
  // lines than NLIN and says so itself.
  if (!message.empty()) ConnectionFaults = message + " Unable to proceed. Please check your pipe connections.";
}

}  // namespace corvane::dataset
