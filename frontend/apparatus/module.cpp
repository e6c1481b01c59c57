#include "apparatus/module.h"

#include <algorithm>
#include <map>

#include "apparatus/apparatus_array.h"
#include "apparatus/boiler.h"
#include "apparatus/chem_equil_apparatus.h"
#include "apparatus/condensor.h"
#include "apparatus/cycle_stack.h"
#include "apparatus/deaerator.h"
#include "apparatus/dialog_templates.h"
#include "apparatus/drum.h"
#include "apparatus/flashed_heater.h"
#include "apparatus/generator.h"
#include "apparatus/heat_sink.h"
#include "apparatus/heatexchanger.h"
#include "apparatus/junction.h"
#include "apparatus/moisture_separator.h"
#include "apparatus/pump.h"
#include "apparatus/reheater.h"
#include "apparatus/sink_source.h"
#include "apparatus/turbine.h"
#include "apparatus/valve.h"
#include "media/module.h"

namespace corvane::apparatus {

namespace {

struct TKindEntry {
  std::string ClassName;
  detail::TKindFactory Factory;
};

std::map<int, TKindEntry>& Kinds() {
  static std::map<int, TKindEntry> kinds;
  return kinds;
}

struct TApparatusLibrary {
  // The process descriptors' fluids and the saturation states come from
  // the media library: it starts first.
  media::TMediumModuleState& Media = media::MediumLibrary();
  gui::TModule Module{QStringLiteral("Appora.Dll")};

  template <class T>
  using Registration = pstream::ClassRegistration<T>;
  Registration<TProperty> PropertyClass{"TProperty"};
  Registration<TApparatus> ApparatusClass{"TApparatus"};
  Registration<TApparatusArray> ApparatusArrayClass{"TApparatusArray"};
  Registration<TNonReaction> NonReactionClass{"TNonReaction"};
  Registration<TChemEquilApparatus> ChemEquilApparatusClass{"TChemEquilApparatus"};
  TKindRegistration<TBoiler> Boiler{1, "TBoiler"};
  TKindRegistration<TCondensor> Condensor{5, "TCondensor"};
  TKindRegistration<TFlashedHeater> FlashedHeater{6, "TFlashedHeater"};
  TKindRegistration<TDeaerator> Deaerator{8, "TDeaerator"};
  TKindRegistration<TDrum> Drum{15, "TDrum"};
  TKindRegistration<TTurbine> Turbine{4, "TTurbine"};
  TKindRegistration<TSmallTurbine> SmallTurbine{3, "TSmallTurbine"};
  TKindRegistration<TReheater> Reheater{2, "TReheater"};

  TKindRegistration<THeatexchanger> Heatexchanger{DiagramType::HeatExchanger, "THeatexchanger"};
  TKindRegistration<TPump> Pump{9, "TPump"};
  TKindRegistration<TJunction> Junction{DiagramType::Node, "TJunction"};
  TKindRegistration<TSinkSource> SinkSource{11, "TSinkSource"};
  TKindRegistration<THeatSink> HeatSink{12, "THeatSink"};
  TKindRegistration<TValve> Valve{14, "TValve"};
  TKindRegistration<TMoistureSeparator> MoistureSeparator{18, "TMoistureSeparator"};
  TKindRegistration<TGenerator> Generator{DiagramType::Generator, "TGenerator"};
  TKindRegistration<TCycleStack> CycleStack{27, "TCycleStack"};

  TApparatusLibrary() { AddDialogTemplates(Module); }
};

TApparatusLibrary& ApparatusLibrary() {
  static TApparatusLibrary library;
  return library;
}

// The stream registrations must exist before a document is read, so the
// library starts when the program loads it.
[[maybe_unused]] const TApparatusLibrary& Loaded = ApparatusLibrary();

}  // namespace

gui::TModule& GetApparatusModule() { return ApparatusLibrary().Module; }

std::vector<std::string> RegisteredClassNames() {
  ApparatusLibrary();
  std::vector<std::string> names{"TProperty", "TApparatus", "TApparatusArray"};
  for (const auto& [type, kind] : Kinds()) names.push_back(kind.ClassName);
  return names;
}

std::vector<int> RegisteredDiagramTypes() {
  ApparatusLibrary();
  std::vector<int> types;
  for (const auto& [type, kind] : Kinds()) types.push_back(type);
  return types;
}

TApparatus* CreateApparatus(int diagramType, ovista::TCirraDoc* parent, POINT refPoint, int number) {
  const auto at = Kinds().find(diagramType);
  return at == Kinds().end() ? nullptr : at->second.Factory(parent, refPoint, number);
}

namespace detail {

bool RegisterKind(int diagramType, const std::string& className, TKindFactory factory) {
  return Kinds().emplace(diagramType, TKindEntry{className, factory}).second;
}

void UnregisterKind(int diagramType, const std::string& className) {
  const auto at = Kinds().find(diagramType);
  if (at != Kinds().end() && at->second.ClassName == className) Kinds().erase(at);
}

}  // namespace detail

}  // namespace corvane::apparatus
