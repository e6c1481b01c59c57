#include "engine/electrochem/fuel_cell_results.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/electrochem/cell_constants.h"
#include "engine/electrochem/fuel_cell_defaults.h"
#include "shared/formats/apparatus.h"
#include "engine/gasmix/formation.h"
#include "platform/runtime/format.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/guarded.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/base/workar.h"
#include "engine/passkit/protocol.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;
using corvane::runtime::write_fmt;

constexpr std::array<std::string_view, kFuelCellKinds> kKindNames = {
    "SOFC-ER", "SOFC-IIR", "SOFC-DIR", "MCFC-ER", "MCFC-IIR", "MCFC-DIR", "PAFC", "SPFC", "AFC", "DCFC"};
constexpr std::array<std::string_view, 3> kFlowNames = {"CO-FLOW", "COUNTER-FLOW", "CROSS-FLOW"};

constexpr int kUfl = item_slot(ty::kFuelCell, "UFL"), kUox = item_slot(ty::kFuelCell, "UOX"),
              kIpufl = item_slot(ty::kFuelCell, "IPUFL"), kIpuox = item_slot(ty::kFuelCell, "IPUOX"),
              kDcac = item_slot(ty::kFuelCell, "DCAC"), kPower = item_slot(ty::kFuelCell, "POWER"),
              kPfcell = item_slot(ty::kFuelCell, "PFCELL"), kTfcell = item_slot(ty::kFuelCell, "TFCELL"),
              kIccufl = item_slot(ty::kFuelCell, "ICCUFL"), kUflall = item_slot(ty::kFuelCell, "UFLALL"),
              kUflPass = item_slot(ty::kFuelCell, "(UFL)"), kUoxPass = item_slot(ty::kFuelCell, "(UOX)"),
              kUc = item_slot(ty::kFuelCell, "(UC)");
using enum FuelCellGeo::Real;
using enum FuelCellGeo::Int;

// The factor of a gas without the reactant of a carbon-forming reaction,
// and of one with the reactant but without the product.
constexpr double kNoReactant = 10.0, kNoProduct = -1.0;

// One fuel cell's view of the tables.
struct FuelCellView {
  const FuelCellTableData& t;
  std::int32_t position, geo;  // from 1

  double item(int slot) const {
    return t.apdat[static_cast<std::size_t>((slot - 1) * t.napp + position - 1)];
  }
  double real(int k) const { return t.georea[static_cast<std::size_t>((k - 1) * t.numgeo + geo - 1)]; }
  std::int32_t integer(int k) const { return t.geoint[static_cast<std::size_t>((k - 1) * t.numgeo + geo - 1)]; }
  std::int32_t con(std::int32_t k, std::int32_t column) const {
    return t.pipcon[static_cast<std::size_t>((column - 1) * t.nlin + k - 1)];
  }
  // The anode pipe that enters (`inlet`) or leaves the cell: link code 2
  // at the cell; 0 when there is none.
  std::int32_t anode(bool inlet) const {
    for (std::int32_t k = 1; k <= t.nlin; ++k) {
      if (inlet && con(k, kToApparatus) == position && con(k, kEndCode) == 2) return k;
      if (!inlet && con(k, kFromApparatus) == position && con(k, kStartCode) == 2) return k;
    }
    return 0;
  }
  double fraction(std::int32_t k, std::string_view species) const {
    if (k == 0) return 0.0;
    const std::size_t rows = static_cast<std::size_t>(t.nlin) + 7;
    for (std::size_t c = 0; c < static_cast<std::size_t>(t.ncomp); ++c)
      if (t.compnm[c] == species) return t.pipcmp[c * rows + static_cast<std::size_t>(k - 1)];
    return 0.0;
  }
};

// reactant -> product + C(S): x_product^n / x_reactant / K, the guarded
// exponential's stand-ins where a fraction is missing.
double safety_factor(double reactant, double product, double squared_side, double K) {
  if (reactant == 0.0) return SAFPOW(kNoReactant);
  if (product == 0.0) return SAFPOW(kNoProduct);
  return squared_side / K;
}

void head_once(bool& written) {
  if (written) return;
  write_fmt(kUnitListing, "(///' DATA FOR FUEL CELLS  '/' ===================  ')");
  written = true;
}

void cell_block(const FuelCellView& c) {
  const double ncell = c.integer(kNcell);
  write_fmt(kUnitListing,
            "(/' CELL'/' ---- '/' VOLTAGE/CELL         = ',F10.4,6X,' [V]'/"
            "' CURRENT DENSITY      = ',F8.2,8X,' [A/m2]'/' CELLAREA/CELL        = ',F8.2,8X,' [m2]'/"
            "' CELLRESISTANCE       = ',F14.8,2X,' [ohm m2]','                    ( =',F5.2,' [ohm cm2])'/"
            "' POWER DENSITY        = ',F10.4,6X,' [kW/m2]')",
            c.real(kVcell), c.real(kCdens), c.real(kAcell) / ncell, c.real(kRcell), c.real(kRcell) * 10000.0,
            c.real(kVcell) * c.real(kCdens) / 1000.0);
}

// The stack: ACELL is the active area of all cells together, which are in
// series, so the stack current is that of one cell.
void stack_block(const FuelCellView& c) {
  const double ac = c.item(kPower), dc = ac / c.item(kDcac);
  const std::int32_t ncell = c.integer(kNcell);
  const double voltage = c.real(kVcell) * ncell, current = c.real(kCdens) * c.real(kAcell) / ncell;
  write_stack({"' STACK'/' ----- '/", "' STACK VOLTAGE        = ',F8.2,' [V]'/' CURRENT              = ',F8.2,' [A]'/",
               "' DC-POWER             = ',F12.4,' [kW]'/", "' AC-POWER             = ',F12.4,' [kW]')"},
              ncell, voltage, current, dc, ac);
}

void utilisation_block(const FuelCellView& c) {
  const bool by_fuel_pipe = ISDEF(c.item(kIpufl)), by_oxidant_pipe = ISDEF(c.item(kIpuox));
  constexpr std::string_view kOverallFuel = "' OVERALL FUEL UTILISATION = ',F10.4/";
  constexpr std::string_view kFuelPass = "' FUEL-UTILISATION/PASS    = ',F10.4/";
  constexpr std::string_view kOverallO2 = "' OVERALL O2-UTILISATION   = ',F10.4/";
  constexpr std::string_view kO2Pass = "' O2-UTILISATION/PASS      = ',F10.4/";
  constexpr std::string_view kCo2Pass = "' CO2-UTILISATION/PASS     = ',F10.4)";
  std::string f = "(/";
  if (by_fuel_pipe) f += kOverallFuel;
  f += kFuelPass;
  if (by_oxidant_pipe) f += kOverallO2;
  f += kO2Pass;
  f += kCo2Pass;
  const double ufl = c.item(kUfl), pass = c.item(kUflPass), uox = c.item(kUox), uox_pass = c.item(kUoxPass),
               uc = c.item(kUc);
  if (by_fuel_pipe && by_oxidant_pipe)
    write_fmt(kUnitListing, f, ufl, pass, uox, uox_pass, uc);
  else if (by_fuel_pipe)
    write_fmt(kUnitListing, f, ufl, pass, uox_pass, uc);
  else if (by_oxidant_pipe)
    write_fmt(kUnitListing, f, pass, uox, uox_pass, uc);
  else
    write_fmt(kUnitListing, f, pass, uox_pass, uc);
}

// The utilisations on the user's own basis (ICCUFL): UFL as given, and the
// utilisation per pass on all combustibles brought back to that basis.
void user_definition_block(const FuelCellView& c) {
  const double all = c.item(kUflall);
  if (!ISDEF(c.item(kIccufl)) || !ISDEF(all) || all == 0.0) return;
  const double ufl = c.item(kUfl);
  write_fmt(kUnitListing,
            "(/' UTILISATION BASED ON USER DEFINITION'/' OVERALL FUEL UTILISATION = ',F10.4/"
            "' FUEL-UTILISATION/PASS    = ',F10.4)",
            ufl, c.item(kUflPass) * ufl / all);
}

void safety_block(const FuelCellView& c) {
  const std::int32_t in = c.anode(true), out = c.anode(false);
  const double p = ISDEF(c.item(kPfcell)) || in == 0
                       ? c.item(kPfcell)
                       : c.t.pipp[static_cast<std::size_t>((kPipeEnd - 1) * c.t.nlin + in - 1)];
  const double T = c.item(kTfcell);
  const std::array<SpeciesName, 5> names = {SpeciesName("CO"), SpeciesName("C(S)"), SpeciesName("CO2"),
                                            SpeciesName("H2"), SpeciesName("CH4")};
  std::array<double, 5> g{};
  SPCGIB(p, T, 5, names, g);
  const double RT = kR * (T + 273.15);
  const double KB = SAFPOW((2.0 * g[0] - g[1] - g[2]) / RT);
  const double KM = SAFPOW(-(2.0 * g[3] + g[1] - g[4]) / RT);
  std::array<double, 4> f{};
  for (std::size_t s = 0; s < 2; ++s) {
    const std::int32_t k = s == 0 ? in : out;
    const double co = c.fraction(k, "CO"), co2 = c.fraction(k, "CO2");
    const double ch4 = c.fraction(k, "CH4"), h2 = c.fraction(k, "H2");
    f[s] = safety_factor(co, co2, co != 0.0 ? co2 / co / co : 0.0, KB);
    f[2 + s] = safety_factor(ch4, h2, ch4 != 0.0 ? h2 * h2 / ch4 : 0.0, KM);
  }
  write_fmt(kUnitListing,
            "(/' SAFETY FACTORS FOR CARBON DEPOSITION: '//"
            "' BOUDOUARD REACTION:     INLET CELL  = ',F14.2/'                         OUTLET CELL = ',F14.2/"
            "' METHANE DECOMPOSITION : INLET CELL  = ',F14.2/'                         OUTLET CELL = ',F14.2)",
            f[0], f[1], f[2], f[3]);
}

// Each cell of the table's TYPE (type code TYPE x 10 + subtype) with its
// &GEODAT entry, in apparatus order, after the heading the first one
// writes. A cell
// without its cell data never gets through its composition stage: there
// is nothing to show.
template <class Block>
void each_cell(const FuelCellTableData& t, Block block) {
  bool headed = false;
  for (std::int32_t i = 1; i <= t.napp; ++i) {
    if (t.aptype[static_cast<std::size_t>(i - 1)] / 10 != t.type) continue;
    std::int32_t geo = 0;
    for (std::int32_t g = 1; g <= t.numgeo && geo == 0; ++g)
      if (t.geono[static_cast<std::size_t>(g - 1)] == t.apnum[static_cast<std::size_t>(i - 1)]) geo = g;
    if (geo == 0) continue;
    head_once(headed);
    block(FuelCellView{t, i, geo});
  }
}

}  // namespace

void write_stack(const StackRows& rows, std::int32_t ncell, double voltage, double current, double dc, double ac) {
  const auto format = [&](std::string_view lead, bool series, bool direct) {
    std::string f = "(";
    f += lead;
    f += rows.stack;
    if (series) f += rows.series;
    if (direct) f += rows.dc;
    f += rows.ac;
    return f;
  };
  if (dc != ac && ncell != 1)
    write_fmt(kUnitListing, format("/", true, true), voltage, current, dc, ac);
  else if (dc != ac)
    write_fmt(kUnitListing, format("/", false, true), dc, ac);
  else if (ncell != 1)
    write_fmt(kUnitListing, format("//", true, false), voltage, current, ac);
  else
    write_fmt(kUnitListing, format("/", false, false), ac);
}

FuelCellKind FCKNAM(std::int32_t code) {
  return code >= 1 && code <= kFuelCellKinds ? FuelCellKind(kKindNames[static_cast<std::size_t>(code - 1)])
                                             : FuelCellKind();
}

corvane::runtime::Text<12> FLOWNM(std::int32_t code) {
  return code >= 0 && code <= 2 ? corvane::runtime::Text<12>(kFlowNames[static_cast<std::size_t>(code)])
                                : corvane::runtime::Text<12>();
}

corvane::runtime::Text<17> FCREFN(std::int32_t code) {
  switch (code) {
    case 2:
    case 5: return "INDIRECT INTERNAL";
    case 3:
    case 6: return "DIRECT INTERNAL";
    default: return "EXTERNAL";
  }
}

void OUTFCEL(const FuelCellTableData& t) {
  each_cell(t, [&](const FuelCellView& c) {
    const std::int32_t code = c.integer(kKindCode);
    write_fmt(kUnitListing, "(/' FUEL CELL: APPARATUS NR.',I3//' TYPE : ',A4,'    /  REFORMING : ',A17,'/  FLOW : ',A12)",
              t.apnum[static_cast<std::size_t>(c.position - 1)], FCKNAM(code).view(), FCREFN(code).view(),
              FLOWNM(c.integer(kFlow)).view());
    cell_block(c);
    stack_block(c);
    utilisation_block(c);
    user_definition_block(c);
    safety_block(c);
  });
}

namespace {

// The older model's texts: the kind by its cell and its reforming, and the
// flow arrangement, each 12 characters.
constexpr std::array<std::string_view, 9> kOldCells = {"SOFC", "SOFC", "SOFC", "MCFC", "MCFC",
                                                       "MCFC", "PAFC", "SPFC", "AFC"};
constexpr std::array<std::string_view, 3> kOldFlows = {"CO-FLOW", "COUNTERFLOW", "CROSS-FLOW"};

void old_cell_block(const FuelCellView& c) {
  write_fmt(kUnitListing,
            "(/' CELL'/' ---- '//' VOLTAGE/CELL         = ',F10.4,6X,' [V]'/"
            "' CURRENT DENSITY      = ',F8.2,8X,' [A/m2]'/' CELLAREA/CELL        = ',F8.2,8X,' [m2]'/"
            "' CELLRESISTANCE       = ',F14.8,2X,' [ohm m2]','                    ( =',F5.2,' [ohm cm2])'/"
            "' POWER DENSITY        = ',F10.4,6X,' [kW/m2]')",
            c.real(kVcell), c.real(kCdens), c.real(kAcell), c.real(kRcell), c.real(kRcell) * 10000.0,
            c.real(kVcell) * c.real(kCdens) / 1000.0);
}

// The stack of NCELL cells in series on the area ACELL: the current is
// CDENS ACELL / NCELL, in A.
void old_stack_block(const FuelCellView& c) {
  const double dcac = ISDEF(c.item(kDcac)) ? c.item(kDcac) : 1.0;
  const std::int32_t ncell = ISDEFI(c.integer(kNcell)) ? c.integer(kNcell) : 1;
  const double ac = c.item(kPower), dc = ac / dcac;
  const double voltage = c.real(kVcell) * ncell, current = c.real(kCdens) * c.real(kAcell) / ncell;
  const bool series = ncell != 1, converted = dc != ac;
  std::string f = "(/' STACK '/' ----- '/";
  if (series) f += "/' STACK VOLTAGE        = ',F8.2,8X,' [V]'/' CURRENT              = ',F8.2,8X,' [A]'";
  if (series || converted) f += "/' DC-POWER             = ',F12.4,4X,' [kW]'";
  if (converted || !series) f += "/' AC-POWER             = ',F12.4,4X,' [kW]'";
  f += ")";
  if (series && converted)
    write_fmt(kUnitListing, f, voltage, current, dc, ac);
  else if (series)
    write_fmt(kUnitListing, f, voltage, current, dc);
  else if (converted)
    write_fmt(kUnitListing, f, dc, ac);
  else
    write_fmt(kUnitListing, f, ac);
}

}  // namespace

void FCRES1(const FuelCellTableData& t) {
  each_cell(t, [&](const FuelCellView& c) {
    const std::int32_t code = c.integer(kKindCode), flow = c.integer(kFlow);
    const bool known = code >= 1 && code <= static_cast<std::int32_t>(kOldCells.size());
    write_fmt(kUnitListing, "(/' FUEL CELL: APPARATUS NR.',I3//' TYPE : ',A12,'/  REFORMING : ',A12,'/  FLOW : ',A12)",
              t.apnum[static_cast<std::size_t>(c.position - 1)],
              corvane::runtime::Text<12>(known ? kOldCells[static_cast<std::size_t>(code - 1)] : "").view(),
              corvane::runtime::Text<12>(FCREFN(code).view().substr(0, 12)).view(),
              corvane::runtime::Text<12>(kOldFlows[static_cast<std::size_t>(flow == 0 ? 0 : flow == 1 ? 1 : 2)])
                  .view());
    old_cell_block(c);
    old_stack_block(c);
    utilisation_block(c);
    safety_block(c);
  });
}

void OUTFCEL(std::int32_t type) {
  const CycleControl& c = CYCCOM;
  WorkArea& w = WORKAR;
  const std::span<char> names = w.chars(cCOMPNM);
  OUTFCEL({.type = type, .napp = c.NAPP, .numgeo = c.NUMGEO, .nlin = c.NLIN, .ncomp = c.NCOMP,
           .aptype = w.integers(cAPTYPE), .apnum = w.integers(cAPNUM), .apdat = w.reals(cAPDAT),
           .geono = w.integers(cGEONO), .geoint = w.integers(cGEOINT), .georea = w.reals(cGEOREA),
           .pipcon = w.integers(cPIPCON), .pipp = w.reals(cPIPP), .pipcmp = w.reals(cPIPCMP),
           .compnm = {reinterpret_cast<const SpeciesName*>(names.data()), names.size() / 8}});
}

}  // namespace vorcalc
