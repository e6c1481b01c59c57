#include "engine/electrochem/electrolyser_results.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/electrochem/cell_constants.h"
#include "engine/electrochem/electrolyser_input.h"
#include "engine/electrochem/electrolyser_voltage.h"
#include "shared/formats/apparatus.h"
#include "engine/gasmix/formation.h"
#include "platform/runtime/format.h"
#include "engine/base/files.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/passkit/protocol.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;
using corvane::runtime::write_fmt;

constexpr int kDcac = item_slot(ty::kFuelCell, "DCAC"), kPower = item_slot(ty::kFuelCell, "POWER"),
              kPcell = item_slot(ty::kFuelCell, "PFCELL"), kTcell = item_slot(ty::kFuelCell, "TFCELL"),
              kFlowRatio = item_slot(ty::kFuelCell, "OFRAT"), kUh2oUsed = item_slot(ty::kFuelCell, "(UFL)"),
              kUoxUsed = item_slot(ty::kFuelCell, "(UOX)");
constexpr std::int32_t kCathodeCode = 2;
constexpr int kProfilePoints = 101;

// One cell's view of the tables.
struct CellView {
  const FuelCellTableData& t;
  std::int32_t position, geo;  // from 1

  double item(int slot) const { return t.apdat[static_cast<std::size_t>((slot - 1) * t.napp + position - 1)]; }
  double real(int k) const { return t.georea[static_cast<std::size_t>((k - 1) * t.numgeo + geo - 1)]; }
  std::int32_t integer(int k) const { return t.geoint[static_cast<std::size_t>((k - 1) * t.numgeo + geo - 1)]; }
  std::int32_t con(std::int32_t k, std::int32_t column) const {
    return t.pipcon[static_cast<std::size_t>((column - 1) * t.nlin + k - 1)];
  }
  // The cathode inlet (link code 2 at the cell) or the anode inlet; 0
  // when there is none.
  std::int32_t inlet(bool cathode) const {
    std::int32_t found = 0;
    for (std::int32_t k = 1; k <= t.nlin; ++k)
      if (con(k, kToApparatus) == position && (con(k, kEndCode) == kCathodeCode) == cathode) found = k;
    return found;
  }
  std::vector<double> gas(std::int32_t k) const {
    std::vector<double> x(static_cast<std::size_t>(t.ncomp));
    const std::size_t rows = static_cast<std::size_t>(t.nlin) + 7;
    for (std::size_t c = 0; c < x.size(); ++c) x[c] = k == 0 ? 0.0 : t.pipcmp[c * rows + static_cast<std::size_t>(k - 1)];
    return x;
  }
};

double fraction(const FuelCellTableData& t, const std::vector<double>& x, std::string_view name) {
  for (std::int32_t c = 0; c < t.ncomp; ++c)
    if (t.compnm[static_cast<std::size_t>(c)] == name) return x[static_cast<std::size_t>(c)];
  return 0.0;
}

void cell_block(const CellView& c, std::int32_t no) {
  const double V = c.real(kElVcell), i = c.real(kElCdens), A = c.real(kElAcell), R = c.real(kElRcell);
  write_fmt(kUnitListing,
            "(/' ELECTROLYSER: APPARATUS NR.',I3//' CELL '/' ---- '//' VOLTAGE / CELL       = ',F10.4,6X,' [V]'/"
            "' CURRENT DENSITY      = ',F8.2,8X,' [A/m2]'/' CELL AREA / CELL     = ',F8.2,8X,' [m2]'/"
            "' CELL RESISTANCE      = ',F14.8,2X,' [ohm m2]','                    ( =',F5.2,' [ohm cm2])'/"
            "' POWER DENSITY        = ',F10.4,6X,' [kW/m2]')",
            no, V, i, A, R, R * 10000.0, V * i / 1000.0);
}

// The stack: its cells in series carry the current of one cell, i A / n.
void stack_block(const CellView& c) {
  const double ac = c.item(kPower), dc = ac * c.item(kDcac);
  const std::int32_t n = c.integer(kElNcell);
  const double voltage = c.real(kElVcell) * n, current = c.real(kElCdens) * c.real(kElAcell) / n;
  write_stack({"' STACK '/' ----- '/", "/' STACK VOLTAGE        = ',F8.2,8X,' [V]'/' CURRENT              = ',F8.2,8X,' [A]'",
               "/' DC-POWER             = ',F12.4,4X,' [kW]'", "/' AC-POWER             = ',F12.4,4X,' [kW]')"},
              n, voltage, current, dc, ac);
}

// The message file: the cell's data and E along it, from just after the
// inlet (where a hydrogen-free steam has both products present) to the
// utilisation per pass in 100 steps.
void profile(const CellView& c) {
  const FuelCellTableData& t = c.t;
  const std::int32_t cathode = c.inlet(true), anode = c.inlet(false);
  const double p = ISDEF(c.item(kPcell)) || cathode == 0
                       ? c.item(kPcell)
                       : t.pipp[static_cast<std::size_t>((kPipeEnd - 1) * t.nlin + cathode - 1)];
  const double T = c.item(kTcell);
  std::vector<double> g(static_cast<std::size_t>(t.ncomp));
  const std::span<const SpeciesName> names = t.compnm.first(static_cast<std::size_t>(t.ncomp));
  SPCGIB(p, T, t.ncomp, names, g);
  const std::vector<double> x_ca = c.gas(cathode), x_an = c.gas(anode);
  const double E0 = -fraction(t, g, "H2O") / kTwoFaraday;
  const double V = c.real(kElVcell), i = c.real(kElCdens), A = c.real(kElAcell), R = c.real(kElRcell);
  const double n = c.integer(kElNcell);
  write_fmt(kUnitMessages,
            "(' ==================================================='/"
            "'                Electrolyser data                   '/"
            "' ==================================================='//"
            "' Std. Nernst potential E0 = ',F10.4,' [V]'/' Cell voltage          V  = ',F10.4,' [V]'/"
            "' Avg. current density  i  = ',F10.4,' [A/cm2]'/' Cell area             A  = ',F10.4,' [m2]'/"
            "' Eq. cell resistance   R  = ',F10.4,' [Ohm.cm2]'//"
            "' Reversible cell voltage at position x/L in cell    '/"
            "' -----------------------------------------------    '/"
            "'  x/L         UH2O        Erev [V]    ','  y_H2O(ca)   y_H2(ca)    y_O2(an)    ')",
            E0, V, i / 10000.0, A / n * n, R * 10000.0);
  write_fmt(kUnitMessages, "(38X,3F10.4)", fraction(t, x_ca, "H2O"), fraction(t, x_ca, "H2"),
            fraction(t, x_an, "O2"));

  const ElectrolyserCell cell{0, t.ncomp, names, x_ca, x_an, c.item(kFlowRatio), p, T, g};
  std::vector<double> ca(x_ca.size()), an(x_an.size());
  double u = 1e-6;
  for (int k = 0; k < kProfilePoints; ++k) {
    double dz = 0.0;
    const double E = ELEREV(cell, ca, an, u, dz);
    const double at = k / 100.0;
    const double y_w = fraction(t, ca, "H2O"), y_h = fraction(t, ca, "H2"), y_o = fraction(t, an, "O2");
    if (E >= 1e20)
      write_fmt(kUnitMessages, "(F7.3,5X,F7.3,6X,'1.0e+20',4X,3F10.4)", at, u, y_w, y_h, y_o);
    else
      write_fmt(kUnitMessages, "(F7.3,5X,F7.3,5X,G15.8,3F10.4)", at, u, E, y_w, y_h, y_o);
    u += c.item(kUh2oUsed) / 100.0;
  }
}

}  // namespace

void ELOUT(const FuelCellTableData& t) {
  bool headed = false;
  for (std::int32_t a = 1; a <= t.napp; ++a) {
    if (t.aptype[static_cast<std::size_t>(a - 1)] != t.type) continue;
    const std::int32_t no = t.apnum[static_cast<std::size_t>(a - 1)];
    std::int32_t geo = 0;
    for (std::int32_t g = 1; g <= t.numgeo && geo == 0; ++g)
      if (t.geono[static_cast<std::size_t>(g - 1)] == no) geo = g;
    if (geo == 0) continue;
    if (!headed) write_fmt(kUnitListing, "(///' DATA FOR ELECTROLYSERS  '/' ======================  ')");
    headed = true;
    const CellView c{t, a, geo};
    cell_block(c, no);
    stack_block(c);
    write_fmt(kUnitListing, "(/' H2O-UTILISATION / PASS   = ',F10.4/' O2-UTILISATION  / PASS   = ',F10.4)",
              c.item(kUh2oUsed), c.item(kUoxUsed));
    profile(c);
  }
}

}  // namespace vorcalc
