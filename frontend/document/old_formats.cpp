// Plant documents of earlier releases (the layout of versions 1 to 6 in
// oldest_formats.cpp): the scheme document of versions 10 to 13, and the
// apparatus data those releases stored under other names, in other
// places, or for the valve's former model, brought to the current classes
// after reading.
#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/boiler.h"
#include "frontend/apparatus/condensor.h"
#include "frontend/apparatus/fuel_cell.h"
#include "frontend/apparatus/heat_sink.h"
#include "frontend/apparatus/heatexchanger.h"
#include "frontend/apparatus/junction.h"
#include "frontend/apparatus/module.h"
#include "frontend/apparatus/reheater.h"
#include "frontend/apparatus/sink_source.h"
#include "frontend/apparatus/turbine.h"
#include "frontend/apparatus/valve.h"
#include "frontend/document/energy_system.h"
#include "frontend/document/module.h"
#include "frontend/pipe/pipe_array.h"

namespace corvane::document {

using apparatus::TApparatus;
using apparatus::TProperty;
using apparatus::TSlotList;

namespace {

const pstream::ClassRegistration<TCanvasDoc> CanvasDocClass("TCanvasDoc");

// Versions up to these stored the data the conversions below mend.
constexpr std::uint32_t kOldChemistryAndLists = 12;  // lists of several kinds
constexpr std::uint32_t kOldTurbineCodes = 14;       // turbine pipe codes, boiler list
constexpr std::uint32_t kOldValveModel = 15;         // the valve's former model

// A new entry: name and quantity, no value.
TProperty Entry(const char* name, apparatus::TQuantity quantity) {
  TProperty p;
  p.Set(name, quantity);
  return p;
}

struct TNamed {
  const char* Name;
  apparatus::TQuantity Quantity;
};

TSlotList Entries(std::initializer_list<TNamed> names) {
  TSlotList list;
  for (const TNamed& n : names) list.push_back(Entry(n.Name, n.Quantity));
  return list;
}

// The whole entry: name, value and quantity (a property assigned keeps
// its own name, so a new list also takes the place of the old one by
// moving, never by assignment).
void CopyWhole(TProperty& to, const TProperty& from) {
  to = from;
  to.AddName(from.GetName());
}

// The old entry at the place, whole. An entry the old list held no value
// for was never stored (the reader left the present slot there), and a
// place the old list lacks, leave the new entry as it is.
void Take(TSlotList& to, std::size_t place, const TSlotList& from, std::size_t old) {
  if (place < to.size() && old < from.size() && !from[old].IsInitValue()) CopyWhole(to[place], from[old]);
}

const TProperty* PropertyNamed(const TSlotList& list, const char* name) {
  const auto found =
      std::find_if(list.begin(), list.end(), [name](const TProperty& p) { return std::string(p.GetName()) == name; });
  return found == list.end() ? nullptr : &*found;
}

void Rename(TSlotList& list, std::size_t place, const char* name) {
  if (place < list.size()) list[place].AddName(name);
}

// Every pipe with the apparatus at one of its ends asks it again for its
// link codes.
void UpdateCodesAt(const pipe::TPipeArray& pipes, int apparatus) {
  for (pipe::TPipe* p : pipes)
    if (p->GetAppAtEntranceNr() == apparatus || p->GetAppAtExitNr() == apparatus) p->UpdatePipeCodes();
}

// The lists of versions 1 to 12 (the chemical-equilibrium kinds aside).
void ConvertOldLists(TApparatus& a) {
  if (dynamic_cast<apparatus::TBoiler*>(&a) || dynamic_cast<apparatus::TReheater*>(&a)) {
    Rename(a.NormalSlots, 10, "LHV");
  } else if (dynamic_cast<apparatus::TCondensor*>(&a)) {
    const TSlotList old = a.GeometrySlots;
    TSlotList list = Entries({{"DIAIN", 1}, {"DIAOUT", 1}, {"PITCH", 1}, {"NPIPES", 0}, {"NEDGE", 0}, {"PRISEC", 0},
                              {"LAMBDW", 16}, {"RFOUL", 17}, {"AIRFAC", 0}});
    for (std::size_t i = 0; i < 5; ++i) Take(list, i, old, i);
    for (std::size_t i = 6; i < old.size(); ++i) Take(list, i - 1, old, i);
    a.GeometrySlots = std::move(list);
  } else if (dynamic_cast<apparatus::THeatexchanger*>(&a)) {
    const TSlotList old = a.OffDesignSlots;
    TSlotList list = Entries(
        {{"DSMAS1", 6}, {"DSMAS2", 6}, {"UA", 18}, {"ETHA", 0}, {"CRAD", 19}, {"TP", 3}, {"ESTTFU", 3}});
    for (TProperty& entry : list)
      if (const TProperty* same = PropertyNamed(old, entry.GetName())) CopyWhole(entry, *same);
    // The former names of two values: the value moves, name and quantity
    // are the new ones.
    if (const TProperty* ka = PropertyNamed(old, "KA")) list[2] = ka->GetValue();
    if (const TProperty* cstr = PropertyNamed(old, "CSTR")) list[4] = cstr->GetValue();
    a.OffDesignSlots = std::move(list);
  } else if (dynamic_cast<apparatus::TJunction*>(&a)) {
    const TSlotList old = a.NormalSlots;
    TSlotList list = Entries({{"EEQCOD", 0}, {"DELP", 2}, {"RMASS1", 0}, {"RMASS2", 0}, {"RMASS3", 0}, {"RMASS4", 0},
                              {"RMASS5", 0}, {"RMASS6", 0}, {"DELE", 5}});
    Take(list, 0, old, 0);
    list[1] = 0.0;
    for (std::size_t i = 2; i <= 8; ++i) Take(list, i, old, i - 1);
    a.NormalSlots = std::move(list);
  } else if (dynamic_cast<apparatus::TValve*>(&a)) {
    const TSlotList old = a.NormalSlots;
    TSlotList list = Entries({{"DELP", 2}, {"RMASS1", 6}, {"RMASS2", 6}, {"RMASS3", 6}, {"RMASS4", 6}, {"PIPE", 0}});
    list[0] = 0.0;
    for (std::size_t i = 1; i <= 5; ++i) Take(list, i, old, i - 1);
    a.NormalSlots = std::move(list);
  } else if (dynamic_cast<apparatus::THeatSink*>(&a)) {
    const TSlotList old = a.NormalSlots;
    TSlotList list = Entries({{"PIN", 2}, {"POUT", 2}, {"DELP", 2}, {"TIN", 3}, {"TOUT", 3}, {"DELT", 3},
                              {"DELE", 5}, {"DELM", 6}, {"HIN", 10}, {"HOUT", 10}, {"DELH", 10}, {"XIN", 0},
                              {"XOUT", 0}, {"PIPE", 0}, {"ESTMAS", 6}, {"DTSUBC", 3}, {"DTSUPH", 3}});
    for (std::size_t i = 0; i <= 14; ++i) Take(list, i, old, i);
    Take(list, 15, old, 17);
    Take(list, 16, old, 18);
    a.NormalSlots = std::move(list);
  } else if (dynamic_cast<apparatus::TSinkSource*>(&a)) {
    Rename(a.NormalSlots, 15, "LHV");
  }
}

// The boiler's list of versions 1 to 14: its seventh entry moved to the
// end.
void ConvertOldBoiler(TApparatus& boiler) {
  const TSlotList old = boiler.NormalSlots;
  TSlotList list = Entries({{"PIN", 2}, {"POUT", 2}, {"DELP", 2}, {"TIN", 3}, {"TOUT", 3}, {"DELT", 3},
                            {"DELE", 5}, {"ESTMAS", 6}, {"ETHAB", 0}, {"LHV", 10}, {"EXFUEL", 10}, {"NotUsd", 0}});
  for (std::size_t i = 0; i <= 5; ++i) Take(list, i, old, i);
  for (std::size_t i = 7; i <= 11; ++i) Take(list, i - 1, old, i);
  Take(list, 11, old, 6);
  boiler.NormalSlots = std::move(list);
}

// The valve's former model (a flow for each of its first four pipes and
// a pipe the flows are relative to) as the present one: the flow of one
// pipe, absolute or relative.
void ConvertOldValve(TApparatus& valve, const pipe::TPipeArray& pipes) {
  constexpr int kNoPipe = 1000000;
  constexpr std::size_t kPipesOnASide = 4;
  const TSlotList old = valve.NormalSlots;  // DELP, RMASS1 to RMASS4, PIPE
  if (old.size() < 6) return;
  std::vector<int> outgoing, incoming;
  for (const pipe::TPipe* p : pipes) {
    if (p->GetAppAtEntranceNr() == valve.GetNumber() && outgoing.size() < kPipesOnASide)
      outgoing.push_back(p->GetNumber());
    if (p->GetAppAtExitNr() == valve.GetNumber() && incoming.size() < kPipesOnASide)
      incoming.push_back(p->GetNumber());
  }
  std::vector<int> numbers = incoming.size() == 1 ? outgoing : incoming;
  numbers.resize(kPipesOnASide, kNoPipe);
  std::sort(numbers.begin(), numbers.end());

  TSlotList list = Entries({{"DELP", 2}, {"PIPE", 0}, {"FLOW", 0}, {"ABSREL", 0}, {"PIPREL", 0}, {"FLTYPE", 0}});
  list[0] = old[0].GetValue();
  // The first flow given names the pipe. The third place holds 0.0 when
  // the file gave it no value (the reader leaves the present ABSREL
  // there), so there 0.0 counts as not given.
  constexpr std::size_t kThird = 2;
  for (std::size_t i = 0; i < kPipesOnASide; ++i) {
    const TProperty& flow = old[i + 1];
    if (i == kThird ? flow.GetValue() == 0.0 : flow.IsInitValue()) continue;
    list[1] = numbers[i];
    list[2] = flow.GetValue();
    break;
  }
  if (old[5].GetValue() != 0.0) {
    list[3] = 1.0;
    list[4] = old[5].GetValue();
  } else {
    list[3] = 0.0;
  }
  list[5] = 0.0;
  valve.NormalSlots = std::move(list);
}

// A converted list keeps the entries the present class has beyond it, not
// given; and a list that now has the class's names no longer needs the
// user's check.
void FitToClass(TApparatus& a) {
  std::unique_ptr<TApparatus> fresh(apparatus::CreateApparatus(a.GetType(), nullptr, {0, 0}, 0));
  if (!fresh) return;
  bool same = true;
  for (auto [list, model] : {std::pair{&a.NormalSlots, &fresh->NormalSlots},
                             std::pair{&a.GeometrySlots, &fresh->GeometrySlots},
                             std::pair{&a.OffDesignSlots, &fresh->OffDesignSlots}}) {
    for (std::size_t i = list->size(); i < model->size(); ++i) list->push_back((*model)[i]);
    same = same && list->size() == model->size();
    for (std::size_t i = 0; same && i < list->size(); ++i)
      same = std::string((*list)[i].GetName()) == (*model)[i].GetName();
  }
  if (same) a.CompatibilityProblem = false;
}

}  // namespace

TCanvasDoc::TCanvasDoc(pstream::StreamableInit init) : ovista::TCirraDoc(init), ovista::TMainDoc(init) {}

void TCanvasDoc::Streamer::Write(pstream::opstream& os) const { pstream::writeBase<ovista::TMainDoc>(os, GetObject()); }

void TCanvasDoc::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  pstream::readBase<ovista::TMainDoc>(is, GetObject());
}

void TEnergySystem::ReadOld(pstream::ipstream& is, std::uint32_t version) {
  if (version < kOldestVersionRead) {
    is.refuse("a plant of version " + std::to_string(version) + ", from a release this one no longer reads");
    return;
  }
  if (version <= kLastOldestVersion) {
    ReadOldestLayout(is, version);
  } else if (version <= kLastTransientVersion) {
    ReadTransientLayout(is, version);
  } else {
    ReadStored(is, version);
  }
  if (!is.good()) return;
  std::vector<TApparatus*> converted;
  for (TApparatus* a : *ApparatusArray) {
    bool changed = false;
    if (version <= kOldChemistryAndLists) {
      if (dynamic_cast<apparatus::TFuelcell*>(a)) UpdateCodesAt(*PipeArray, a->GetNumber());
      ConvertOldLists(*a);
      changed = true;
    }
    if (version <= kOldTurbineCodes) {
      if (dynamic_cast<apparatus::TTurbine*>(a)) UpdateCodesAt(*PipeArray, a->GetNumber());
      if (dynamic_cast<apparatus::TBoiler*>(a)) {
        ConvertOldBoiler(*a);
        changed = true;
      }
    }
    if (version <= kOldValveModel && dynamic_cast<apparatus::TValve*>(a)) {
      ConvertOldValve(*a, *PipeArray);
      changed = true;
    }
    if (changed) converted.push_back(a);
  }
  for (TApparatus* a : converted) FitToClass(*a);
}

// Versions 7 to 9: the general data first, then the scheme's objects and
// the other child documents each in a document of its own that only
// carries them, then the page data.
void TEnergySystem::ReadTransientLayout(pstream::ipstream& is, std::uint32_t version) {
  constexpr std::uint32_t kFirstWithOptimisation = 8;
  for (pstream::TStreamableBase* part : std::initializer_list<pstream::TStreamableBase*>{
           &CalcSettings, &OutputControl, &ProFunSet, &UserSubroutine, &AuxPowSet, &Environment})
    pstream::readRef(is, *part);
  if (version >= kFirstWithOptimisation) pstream::readRef(is, Optimization);
  pstream::readRef(is, UserDefinedInput);
  ovista::TMainDoc schemeObjects(QStringLiteral("Untitled"), nullptr, 0, 0);
  ovista::TMainDoc otherDocuments(QStringLiteral("Untitled"), nullptr, 0, 0);
  pstream::readRef(is, schemeObjects);
  pstream::readRef(is, otherDocuments);
  pstream::readRef(is, PageData);
  if (!is.good()) return;
  SchemeDoc = new TCanvasDoc2(QStringLiteral("Scheme"), this, PlantResource::Scheme, &GetEsmaraModule());
  for (ovista::TCirraDoc* object : std::vector<ovista::TCirraDoc*>(schemeObjects.Children()))
    object->SetParent(SchemeDoc);
  new TInputSummaryDoc(QStringLiteral("Input Summary"), this, PlantResource::InputSummary, &GetEsmaraModule());
  for (ovista::TCirraDoc* document : std::vector<ovista::TCirraDoc*>(otherDocuments.Children()))
    document->SetParent(this);
  BuildStored(is);
}

// The scheme of versions 10 to 13 was a plain document: its objects move
// to a scheme document of the present class, first among the children.
TCanvasDoc2* TEnergySystem::AdoptOldScheme(TCanvasDoc& old) {
  auto* scheme = new TCanvasDoc2(QStringLiteral("Scheme"), this, PlantResource::Scheme, &GetEsmaraModule());
  const std::vector<ovista::TCirraDoc*> objects(old.Children().begin(), old.Children().end());
  for (ovista::TCirraDoc* object : objects) object->SetParent(scheme);
  delete &old;
  for (std::size_t i = Children().size(); i > 1; --i) scheme->MoveUp();
  return scheme;
}

}  // namespace corvane::document
