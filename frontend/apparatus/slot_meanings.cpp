#include "frontend/apparatus/slot_meanings.h"

#include <algorithm>
#include <array>

#include "frontend/apparatus/kinds.h"

namespace corvane::apparatus {

namespace {

namespace D = DiagramType;

struct TMeaning {
  std::string_view Key;
  std::string_view Text;
};

// Keys that mean the same wherever they stand. Suffixes name the stream:
// 1 and 2 the sides of a two-sided apparatus, G and W the gas and the
// water of a saturator, AN and CA the fuel cell's anode and cathode.
constexpr std::array kCommon{
    TMeaning{"EEQCOD", "1: the energy balance is an equation"},
    TMeaning{"PIN", "inlet pressure"},
    TMeaning{"POUT", "outlet pressure"},
    TMeaning{"DELP", "pressure drop, inlet to outlet"},
    TMeaning{"TIN", "inlet temperature"},
    TMeaning{"TOUT", "outlet temperature"},
    TMeaning{"DELT", "temperature rise, outlet - inlet"},
    TMeaning{"HIN", "inlet enthalpy"},
    TMeaning{"HOUT", "outlet enthalpy"},
    TMeaning{"DELH", "enthalpy rise, outlet - inlet"},
    TMeaning{"XIN", "vapour quality at the inlet"},
    TMeaning{"XOUT", "vapour quality at the outlet"},
    TMeaning{"DELE", "heat loss"},
    TMeaning{"DELM", "mass flow, or its ratio to PIPE's"},
    TMeaning{"DELV", "volume flow, or its ratio to PIPE's"},
    TMeaning{"DELVN", "normal volume flow, or ratio to PIPE's"},
    TMeaning{"PIPE", "number of the reference pipe"},
    TMeaning{"ESTMAS", "estimated mass flow (first iterations)"},
    TMeaning{"LHV", "heating value"},
    TMeaning{"EXFUEL", "specific exergy of the fuel"},
    TMeaning{"ETHAB", "boiler efficiency"},
    TMeaning{"ETHAI", "isentropic efficiency"},
    TMeaning{"ETHAM", "mechanical efficiency"},
    TMeaning{"ETHAE", "efficiency of the electric drive"},
    TMeaning{"SUBTYP", "subtype of the sink/source"},
    TMeaning{"DTSUBC", "degree of subcooling"},
    TMeaning{"DTSUPH", "degree of superheating"},
    TMeaning{"WFOT", "weight of the old temperature"},
    TMeaning{"ESTTIN", "estimated inlet temperature (start)"},
    TMeaning{"ESTTOU", "estimated outlet temperature (start)"},
    // Two-sided apparatus.
    TMeaning{"PIN1", "inlet pressure, side 1"},
    TMeaning{"POUT1", "outlet pressure, side 1"},
    TMeaning{"DELP1", "pressure drop, side 1"},
    TMeaning{"TIN1", "inlet temperature, side 1"},
    TMeaning{"TOUT1", "outlet temperature, side 1"},
    TMeaning{"DELT1", "temperature rise, side 1"},
    TMeaning{"PIN2", "inlet pressure, side 2"},
    TMeaning{"POUT2", "outlet pressure, side 2"},
    TMeaning{"DELP2", "pressure drop, side 2"},
    TMeaning{"TIN2", "inlet temperature, side 2"},
    TMeaning{"TOUT2", "outlet temperature, side 2"},
    TMeaning{"DELT2", "temperature rise, side 2"},
    TMeaning{"RPSM", "positive: counter-flow, else parallel flow"},
    TMeaning{"DELTL", "low terminal temperature difference"},
    TMeaning{"DELTH", "high terminal temperature difference"},
    TMeaning{"SATCOD", "0: the condensate leaves saturated"},
    TMeaning{"DSMAS1", "design mass flow, side 1"},
    TMeaning{"DSMAS2", "design mass flow, side 2"},
    TMeaning{"UA", "heat-transfer capacity at design"},
    TMeaning{"ETHA", "exponent of the mass-flow ratio"},
    TMeaning{"CRAD", "radiation constant of the furnace"},
    TMeaning{"TP", "average pipe-wall temperature"},
    TMeaning{"ESTTFU", "estimated furnace outlet temperature"},
    // Condenser geometry.
    TMeaning{"DIAIN", "inner tube diameter"},
    TMeaning{"DIAOUT", "outer tube diameter"},
    TMeaning{"PITCH", "tube pitch"},
    TMeaning{"NPIPES", "number of tubes"},
    TMeaning{"NEDGE", "number of tubes at the bundle's edge"},
    TMeaning{"PRISEC", "side the heat flow is referred to"},
    TMeaning{"LAMBDW", "thermal conductivity of the tube wall"},
    TMeaning{"RFOUL", "fouling resistance"},
    TMeaning{"AIRFAC", "air factor of the condenser"},
    TMeaning{"A", "heat-transfer area"},
    // Turbines and compressors.
    TMeaning{"TUCODE", "five-digit turbine code"},
    TMeaning{"GDCODE", "governing code (0 either end, 1 sliding)"},
    TMeaning{"PINCND", "pressure of the kind-8 correction"},
    TMeaning{"POUTDS", "design outlet pressure"},
    TMeaning{"POUTRT", "pressure after the governing stage"},
    TMeaning{"ETHAID", "design isentropic efficiency"},
    TMeaning{"DESMAS", "design mass flow"},
    TMeaning{"SLENG", "second factor of the exhaust area"},
    TMeaning{"DESVOL", "design inlet volume flow"},
    TMeaning{"HOUTRT", "enthalpy after the governing stage"},
    TMeaning{"PRATI", "pressure ratio, outlet / inlet"},
    TMeaning{"PRATID", "design pressure ratio"},
    TMeaning{"PCTRPM", "speed in per cent of the design speed"},
    // Drum, node and valve.
    TMeaning{"CRATIO", "circulation ratio, circulated / steam"},
    TMeaning{"RMASS1", "mass-flow ratio of connected pipe 1"},
    TMeaning{"RMASS2", "mass-flow ratio of connected pipe 2"},
    TMeaning{"RMASS3", "mass-flow ratio of connected pipe 3"},
    TMeaning{"RMASS4", "mass-flow ratio of connected pipe 4"},
    TMeaning{"RMASS5", "mass-flow ratio of connected pipe 5"},
    TMeaning{"RMASS6", "mass-flow ratio of connected pipe 6"},
    TMeaning{"FLOW", "flow (or its ratio to PIPREL's)"},
    TMeaning{"ABSREL", "0 absolute flow, 1 relative to PIPREL"},
    TMeaning{"PIPREL", "pipe the flow is relative to"},
    TMeaning{"FLTYPE", "0 mass, 1 volume, 2 normal-volume flow"},
    // Reacting apparatus.
    TMeaning{"PREACT", "reaction pressure"},
    TMeaning{"TREACT", "reaction temperature"},
    TMeaning{"DPREAC", "reaction pressure - gas outlet pressure"},
    TMeaning{"DTREAC", "reaction temp. - gas outlet temperature"},
    TMeaning{"PASH", "ash pressure"},
    TMeaning{"TASH", "ash temperature"},
    TMeaning{"DPASH", "reaction pressure - ash pressure"},
    TMeaning{"DTASH", "reaction temperature - ash temperature"},
    TMeaning{"ESTPOU", "estimated gas outlet pressure (start)"},
    TMeaning{"LAMBDA", "air factor: oxidant / stoichiometric"},
    TMeaning{"OFRATI", "oxidant-to-fuel mass ratio"},
    TMeaning{"ESTOFR", "estimate of the oxidant-to-fuel ratio"},
    TMeaning{"SFRATI", "steam-to-fuel mass ratio"},
    TMeaning{"AFRATI", "ash-to-fuel mass ratio"},
    TMeaning{"TWGS", "water-gas shift equilibrium temperature"},
    TMeaning{"TCH4R", "methane-reforming equilibrium temp."},
    TMeaning{"TRUSER", "temperature of the user reaction"},
    TMeaning{"MAXIT", "iteration limit"},
    TMeaning{"ESTPGS", "estimated gas pressure (start)"},
    TMeaning{"ESTTGS", "estimated gas outlet temperature (start)"},
    TMeaning{"CGRATI", "condensate per gas inlet mass flow"},
    // Saturators.
    TMeaning{"PING", "gas inlet pressure"},
    TMeaning{"POUTG", "gas outlet pressure"},
    TMeaning{"DELPG", "gas pressure drop"},
    TMeaning{"TING", "gas inlet temperature"},
    TMeaning{"TOUTG", "gas outlet temperature"},
    TMeaning{"DELTG", "gas temperature rise"},
    TMeaning{"PINW", "water inlet pressure"},
    TMeaning{"POUTW", "water outlet pressure"},
    TMeaning{"DELPW", "water pressure drop"},
    TMeaning{"TINW", "water inlet temperature"},
    TMeaning{"TOUTW", "water outlet temperature"},
    TMeaning{"DELTW", "water temperature rise"},
    TMeaning{"RELHUM", "relative humidity of the gas outlet"},
    TMeaning{"DELMW", "water evaporated"},
    TMeaning{"MLFH2O", "water mole fraction of the gas outlet"},
    TMeaning{"ESTTEM", "estimated outlet temperature (start)"},
    TMeaning{"ESTMLF", "estimated water mole fraction (start)"},
    TMeaning{"WFOTEB", "damping of the balance temperature"},
    TMeaning{"DSPLIT", "1: trace the iteration in the listing"},
    // Separator.
    TMeaning{"POUT5", "main-outlet pressure"},
    TMeaning{"POUT6", "separated-outlet pressure"},
    TMeaning{"DELP5", "pressure drop to the main outlet"},
    TMeaning{"DELP6", "pressure drop to the separated outlet"},
    TMeaning{"TOUT5", "main-outlet temperature"},
    TMeaning{"TOUT6", "separated-outlet temperature"},
    TMeaning{"DELT5", "temperature rise to the main outlet"},
    TMeaning{"DELT6", "temperature rise to the separated outlet"},
    TMeaning{"TEMDIF", "main - separated outlet temperature"},
    // Fuel cell.
    TMeaning{"PINAN", "anode inlet pressure"},
    TMeaning{"POUTAN", "anode outlet pressure"},
    TMeaning{"DELPAN", "anode pressure drop"},
    TMeaning{"TINAN", "anode inlet temperature"},
    TMeaning{"PINCA", "cathode inlet pressure"},
    TMeaning{"POUTCA", "cathode outlet pressure"},
    TMeaning{"DELPCA", "cathode pressure drop"},
    TMeaning{"TINCA", "cathode inlet temperature"},
    TMeaning{"TOUTPS", "outlet temperature of anode and cathode"},
    TMeaning{"POWER", "AC power (negative when consumed)"},
    TMeaning{"DCAC", "DC to AC conversion efficiency"},
    TMeaning{"DELEP", "heat loss as a fraction of the power"},
    TMeaning{"PFCELL", "cell pressure"},
    TMeaning{"TFCELL", "cell temperature"},
    TMeaning{"UFL", "fuel utilisation"},
    TMeaning{"UOX", "oxidant utilisation"},
    TMeaning{"IPUFL", "pipe the fuel utilisation refers to"},
    TMeaning{"IPUOX", "pipe the oxidant utilisation refers to"},
    TMeaning{"ICCUFL", "utilisation definition code 1, 2 or 3"},
    TMeaning{"ESTUFL", "estimate of the fuel utilisation"},
    TMeaning{"ESTUOX", "estimate of the oxidant utilisation"},
    TMeaning{"ESTMFL", "estimated fuel mass flow (start)"},
    TMeaning{"ESTMOX", "estimated oxidant mass flow (start)"},
    TMeaning{"XSHIFT", "fraction of the shift equilibrium reached"},
    TMeaning{"TH2OOS", "water dragged through the membrane"},
    TMeaning{"NITER", "main iterations on the estimates"},
    TMeaning{"NCELL", "number of cells"},
    TMeaning{"RCELL", "area-specific cell resistance"},
    TMeaning{"VCELL", "cell voltage"},
    TMeaning{"CDENS", "current density"},
    TMeaning{"ACELL", "active cell area of the stack"},
    TMeaning{"ESTVLT", "estimated cell voltage (start)"},
    TMeaning{"ELECTH", "electrolyte thickness"},
    TMeaning{"CD_DES", "design current density (SPFC)"},
    TMeaning{"CD_IFC", "internal current density (SPFC)"},
    TMeaning{"CD_EXC", "exchange current density (SPFC)"},
    TMeaning{"CD_LIM", "limiting current density (SPFC)"},
    TMeaning{"V_OVER", "overvoltage (SPFC)"},
    TMeaning{"R_OHM", "ohmic resistance (SPFC)"},
    // Generator.
    TMeaning{"ETAGEN", "generator efficiency (losses then fixed)"},
    TMeaning{"COSPHI", "power factor"},
    TMeaning{"GENMVA", "rating (apparent power)"},
    TMeaning{"KTURB", "turbine code 1 to 5 (fixed losses)"},
    TMeaning{"KGEN", "generator code 1 to 4 (load losses)"},
    TMeaning{"CPRATI", "capacity-to-power ratio"},
};

struct TKindMeaning {
  int Type;
  std::string_view Key;
  std::string_view Text;
};

// Where a kind gives a key another meaning.
constexpr std::array kOwn{
    TKindMeaning{D::SinkSource, "DELE", "energy removed from the stream"},
    TKindMeaning{D::HeatSink, "DELE", "energy removed from the stream"},
    TKindMeaning{D::Condenser, "DTSUBC", "subcooling of the condensate"},
    TKindMeaning{D::Turbine, "DIAIN", "diameter of the kind-2 corrections"},
    TKindMeaning{D::Turbine, "DIAOUT", "first factor of the exhaust area"},
    TKindMeaning{D::SmallTurbine, "DIAIN", "diameter of the kind-2 corrections"},
    TKindMeaning{D::SmallTurbine, "DIAOUT", "first factor of the exhaust area"},
    TKindMeaning{D::Combustor, "POUT", "flue-gas outlet pressure"},
    TKindMeaning{D::Combustor, "TOUT", "flue-gas outlet temperature"},
    TKindMeaning{D::Gasifier, "PIN2", "inlet pressure of the reacting side"},
    TKindMeaning{D::Gasifier, "TIN2", "inlet temperature of the reacting side"},
    TKindMeaning{D::Gasifier, "POUT2", "product-gas outlet pressure"},
    TKindMeaning{D::Gasifier, "TOUT2", "product-gas outlet temperature"},
    TKindMeaning{D::MoistureSeparator, "RPSM", "start coolant flow per gas flow"},
    TKindMeaning{D::MoistureSeparator, "DELTH", "gas inlet - coolant outlet temperature"},
    TKindMeaning{D::MoistureSeparator, "DELTL", "gas outlet - coolant inlet temperature"},
    TKindMeaning{D::Reformer, "RPSM", "heating flow per reformed-gas flow"},
    TKindMeaning{D::Reactor, "ESTPGS", "estimated reaction pressure (start)"},
    TKindMeaning{D::Reactor, "RMASS", "mass-flow ratio"},
    TKindMeaning{D::Reactor, "MAXIT", "reaction steps per composition call"},
    TKindMeaning{D::Drum, "PIN", "drum pressure at the inlet side"},
    TKindMeaning{D::Drum, "POUT", "drum pressure at the outlet side"},
    TKindMeaning{D::Scrubber, "POUT", "outlet pressure of both outlets"},
    TKindMeaning{D::FuelCell, "PIN1", "cooling stream inlet pressure"},
    TKindMeaning{D::FuelCell, "POUT1", "cooling stream outlet pressure"},
    TKindMeaning{D::FuelCell, "DELP1", "cooling stream pressure drop"},
    TKindMeaning{D::FuelCell, "TIN1", "cooling stream inlet temperature"},
    TKindMeaning{D::FuelCell, "TOUT1", "cooling stream outlet temperature"},
    TKindMeaning{D::FuelCell, "DELT1", "cooling stream temperature rise"},
    TKindMeaning{D::FuelCell, "PREACT", "pressure of the internal reforming"},
    TKindMeaning{D::FuelCell, "TREACT", "temperature of the internal reforming"},
    TKindMeaning{D::FuelCell, "FLOW", "flow arrangement 0, 1 or 2"},
};

}  // namespace

std::string_view SlotMeaning(int diagramType, std::string_view keyword) {
  // The fuel cell's "R_OHM " carries the blank its saved files have.
  keyword = keyword.substr(0, keyword.find_last_not_of(' ') + 1);
  const auto own = std::ranges::find_if(
      kOwn, [&](const TKindMeaning& m) { return m.Type == diagramType && m.Key == keyword; });
  if (own != kOwn.end()) return own->Text;
  const auto common = std::ranges::find(kCommon, keyword, &TMeaning::Key);
  return common != kCommon.end() ? common->Text : std::string_view();
}

}  // namespace corvane::apparatus
