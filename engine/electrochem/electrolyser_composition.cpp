#include "engine/electrochem/electrolyser_composition.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/apparatus_kit/pass_support.h"
#include "engine/electrochem/component_list.h"
#include "shared/formats/apparatus.h"
#include "engine/gasmix/species.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/passkit/columns.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;
using corvane::runtime::write_fmt;

constexpr int kUh2o = item_slot(ty::kFuelCell, "UFL"), kUox = item_slot(ty::kFuelCell, "UOX"),
              kEstmfl = item_slot(ty::kFuelCell, "ESTMFL"), kEstmox = item_slot(ty::kFuelCell, "ESTMOX"),
              kAnodeRatio = item_slot(ty::kFuelCell, "RMA1"), kCathodeRatio = item_slot(ty::kFuelCell, "RMK"),
              kFlowRatio = item_slot(ty::kFuelCell, "OFRAT"), kUh2oUsed = item_slot(ty::kFuelCell, "(UFL)"),
              kUoxUsed = item_slot(ty::kFuelCell, "(UOX)");

constexpr std::int32_t kCathodeCode = 2;
constexpr double kStartRatio = 10.0;
constexpr double kOxygenCap = 0.95;

// Position (0-based) of `name` among the first n names; -1 when absent.
int position_of(std::int32_t n, std::span<const SpeciesName> names, std::string_view name) {
  for (int k = 0; k < n; ++k)
    if (names[static_cast<std::size_t>(k)] == name) return k;
  return -1;
}

void normalise(std::int32_t n, std::span<double> x, double& total) {
  total = 0.0;
  for (int k = 0; k < n; ++k) total += x[static_cast<std::size_t>(k)];
  if (total == 0.0) return;
  for (int k = 0; k < n; ++k) x[static_cast<std::size_t>(k)] /= total;
}

// A chapter-31 message of the stage: heading with the apparatus number,
// then `lines` indented by 20; counted as an error or a warning.
void stage_message(std::string_view head, bool error, std::int32_t no, std::string_view same_line,
                   std::initializer_list<std::string_view> lines) {
  std::string format = "(/' " + std::string(head) + " ---> ELECTROLYSER (APPARATUS NUMBER',I4,')'";
  if (!same_line.empty()) format += ",'" + std::string(same_line) + "'";
  for (std::string_view line : lines) format += "/20X,'" + std::string(line) + "'";
  format += ")";
  write_fmt(kUnitMessages, format, no);
  if (error) CNTERR();
}

// The pipes of the cell by role; 0 where none.
struct ElectrolyserPipes {
  std::int32_t cathode_in = 0, anode_in = 0, cathode_out = 0, anode_out = 0;
};

}  // namespace

void ELCATH(std::int32_t n, std::span<const SpeciesName> names, double U, std::span<double> x, double& total) {
  const int w = position_of(n, names, "H2O"), h = position_of(n, names, "H2");
  if (w >= 0) {
    double& water = x[static_cast<std::size_t>(w)];
    if (h >= 0) x[static_cast<std::size_t>(h)] += U * water;
    water *= 1.0 - U;
  }
  normalise(n, x, total);
}

void ELANOD(std::int32_t n, std::span<const SpeciesName> names, double U, double x_w, double r, std::span<double> x,
            double& total) {
  const int o = position_of(n, names, "O2");
  if (o >= 0) x[static_cast<std::size_t>(o)] += 0.5 * U * x_w / r;
  normalise(n, x, total);
}

void ELCOMP(std::int32_t position, StageLists& s, PassData& d) {
  const std::int32_t no = at(d.APNUM, position);
  if (d.ITER == 0 && !add_components(kElectrolyserSpecies, d, d)) return;

  bool has_cell_data = false;
  for (std::int32_t g = 1; g <= d.NUMGEO; ++g) has_cell_data = has_cell_data || at(d.GEONO, g) == no;
  if (!has_cell_data) {
    stage_message("31.40 ERROR", true, no, "", {"NO GEOMETRICAL DATA FOUND."});
    return;
  }
  const double U = item(d, position, kUh2o), uox = item(d, position, kUox);
  const double estmfl = item(d, position, kEstmfl), estmox = item(d, position, kEstmox);

  ElectrolyserPipes p;
  for (std::int32_t i = 0; i < s.nin; ++i) {
    const std::int32_t k = s.inlets[static_cast<std::size_t>(i)];
    (d.end_code(k) == kCathodeCode ? p.cathode_in : p.anode_in) = k;
  }
  for (std::int32_t i = 0; i < s.nout; ++i) {
    const std::int32_t k = s.outlets[static_cast<std::size_t>(i)];
    (d.start_code(k) == kCathodeCode ? p.cathode_out : p.anode_out) = k;
  }
  if (s.nin != 2) stage_message("31.41 ERROR", true, no, " MUST HAVE TWO INLET PIPES.", {});
  if (s.nout != 2) stage_message("31.42 ERROR", true, no, " MUST HAVE TWO OUTLET PIPES.", {});
  if (p.cathode_in == 0 || p.anode_in == 0 || p.cathode_out == 0 || p.anode_out == 0)
    stage_message("31.43 ERROR", true, no, "",
                  {"INCORRECT NUMBER OF CONNECTED PIPES. THE ANODE INLET AND ",
                   "OUTLET AS WELL AS THE CATHODE INLET AND OUTLET SHOULD HAVE", "EXACTLY ONE PIPE CONNECTED!"});
  if (ANYERR()) {
    write_fmt(kUnitMessages,
              "(//' ** COMPUTATION STOPPED DUE TO ERRORS IN INPUT DATA',' FOR ELECTROLYSER. (APPARATUS NUMBER',I4,"
              "')'/' ** NUMBER OF ERRORS =',I3)",
              no, NERRS());
    return;
  }

  const auto x = [&](std::int32_t pipe, std::int32_t c) -> double& { return at(d.PIPCMP, d.NLIN + 7, pipe, c); };
  const std::span<const SpeciesName> names = d.COMPNM;
  const auto fraction = [&](std::int32_t pipe, std::string_view name) {
    const int c = position_of(d.NCOMP, names, name);
    return c >= 0 ? x(pipe, c + 1) : 0.0;
  };
  const auto update = [&](std::int32_t from, std::int32_t to, auto&& change) {
    std::vector<double> work(static_cast<std::size_t>(d.MAXCOM));
    for (std::int32_t c = 1; c <= d.MAXCOM; ++c) work[static_cast<std::size_t>(c - 1)] = x(from, c);
    double total = 0.0;
    change(std::span<double>(work), total);
    for (std::int32_t c = 1; c <= d.MAXCOM; ++c) x(to, c) = work[static_cast<std::size_t>(c - 1)];
    MIXMM(to, d.PIPCMP, d.CMPIDX, d.NLIN, d.NCOMP, d.PIPMM);
    return total;
  };

  const double x_w = fraction(p.cathode_in, "H2O");
  item(d, position, kUh2oUsed) = U;
  item(d, position, kCathodeRatio) = update(p.cathode_in, p.cathode_out, [&](std::span<double> w, double& total) {
    ELCATH(d.NCOMP, names, U, w, total);
  });

  item(d, position, kUoxUsed) = uox;
  // The ratio is sized by the oxygen the sweep gas brings: without any
  // there is nothing to size it by.
  const double x_o = fraction(p.anode_in, "O2");
  if (!(x_o > 0.0)) {
    stage_message("31.44 ERROR", true, no, "",
                  {"NO OXYGEN IN THE SWEEP GAS AT THE ANODE INLET:", "THE OXIDANT/FUEL RATIO CANNOT BE DETERMINED."});
    return;
  }
  const double O = 0.5 * x_w * U / x_o;
  const double M_ca = at(d.PIPMM, p.cathode_in), M_an = at(d.PIPMM, p.anode_in);
  double r = 0.0;
  if (ISDEF(uox)) {
    r = O / uox;
  } else if (d.ITER > 0) {
    const double m_ca = at(d.PIPMFL, p.cathode_in);
    if (m_ca == 0.0) {
      stage_message("31.45 ERROR", true, no, "",
                    {"NO MASS FLOW AT THE CATHODE INLET:", "THE OXIDANT/FUEL RATIO CANNOT BE DETERMINED."});
      return;
    }
    r = at(d.PIPMFL, p.anode_in) / m_ca * (M_ca / M_an);
    if (r < 0.0) {
      stage_message("31.53 WARNING", false, no, "",
                    {"NEGATIVE MASSFLOW ENCOUNTERED. ESTIMATED",
                     "OXIDANT/FUEL RATIO = 10 HAS BEEN USED TO CALCULATE COMPOSITIONS."});
      r = kStartRatio;
    }
  } else if (ISDEF(estmfl) && ISDEF(estmox)) {
    r = estmox / estmfl * (M_ca / M_an);
  } else {
    stage_message("31.52 WARNING", false, no, "",
                  {"ESTIMATED OXIDANT/FUEL RATIO = 10 HAS BEEN USED IN FIRST ITERATION.",
                   "YOU CAN ASSIGN AN OTHER VALUE BY SPECIFYING ESTMOX AND ESTMFL."});
    r = kStartRatio;
  }
  if (O / r > 1.0) {
    write_fmt(kUnitMessages,
              "(/' 31.54 WARNING ---> ELECTROLYSER (APPARATUS NUMBER',I4,')'/20X,'OXIDANT/FUEL RATIO USED IN',"
              "' ITERATION ',I3,' TOO LOW,'/20X,'RESULTING IN NEGATIVE O2',' CONCENTRATION:'/20X,"
              "'OXYGEN UTILISATION LOWERED TO',F6.3)",
              no, d.ITER, kOxygenCap);
    r = O / kOxygenCap;
  }
  item(d, position, kFlowRatio) = r;
  item(d, position, kAnodeRatio) = update(p.anode_in, p.anode_out, [&](std::span<double> w, double& total) {
    ELANOD(d.NCOMP, names, U, x_w, r, w, total);
  });
}

}  // namespace vorcalc
