// The old fuel-cell model's composition stage: anode and cathode outlet
// gases, the utilisations per pass and the oxidant/fuel ratio.
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/apparatus_kit/pass_support.h"
#include "engine/electrochem/cell_constants.h"
#include "engine/electrochem/component_list.h"
#include "engine/electrochem/fuel_cell_old.h"
#include "engine/electrochem/fuel_cell_old_support.h"
#include "engine/electrochem/fuel_cell_stage.h"
#include "engine/gasmix/elements.h"
#include "engine/gasmix/formation.h"
#include "engine/gasmix/shift_equilibria.h"
#include "engine/gasmix/species.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/listing.h"
#include "engine/base/marker.h"
#include "engine/passkit/protocol.h"

namespace vorcalc {

namespace {

using corvane::runtime::write_fmt;
using namespace cell_items;

// Default for TH2OOS when it is not given, and stored back into the item. It is in moles of water
// per mole of H+, so the membrane drag is 2 × TH2OOS per mole of hydrogen converted.
constexpr double kSolidPolymerDrag = 3.75;
// The oxidant/fuel ratio when nothing better is known, and the
// utilisation to which a ratio too low for the cathode gas is raised.
constexpr double kRatioEstimate = 10.0, kLoweredUtilisation = 0.95;

// Positions of the cell's four pipes in the pipe list. A 0 means no pipe was found for that role,
// and checked_input reports error 3.229 when any of them is still 0.
struct CellPipes {
  std::int32_t anode_in = 0, anode_out = 0, cathode_in = 0, cathode_out = 0;
};

// An inlet whose end code is kAnodeCode is the anode inlet, and an outlet whose start code is
// kAnodeCode is the anode outlet. Every other pipe counts as cathode. When more pipes share a
// role, the later one in the list wins.
CellPipes cell_pipes(const StageLists& s, Pipes pipes) {
  CellPipes p;
  for (std::int32_t k : s.inlets) (pipes.end_code(k) == kAnodeCode ? p.anode_in : p.cathode_in) = k;
  for (std::int32_t k : s.outlets) (pipes.start_code(k) == kAnodeCode ? p.anode_out : p.cathode_out) = k;
  return p;
}

// The position of the pipe with user number `number`; 0 when none.
std::int32_t pipe_numbered(double number, Pipes pipes) {
  // Positions are 1-based and the first pipe whose user number compares equal is returned. The
  // comparison is an exact one on the double passed in.
  for (std::int32_t k = 1; k <= pipes.count(); ++k)
    if (pipes.number(k) == number) return k;
  return 0;
}

// The per-pass utilisation from the overall one, by the flow through the
// virtual pipe v that stands for the recycled part: `share` is the
// reactant in v relative to that entering the cell, per mole. Warnings
// 3.236 and 3.237: an impossible per-pass utilisation gives way to the
// estimate, or (outside 0 to 1 without one) to the overall value.
double reported_per_pass(std::int32_t no, double overall, double share, double m_in, double m_v, double m_out,
                         double estimate, double pipe_number) {
  // In the tests, overall 0.8 with share 0.5, m_in 1, m_v 0.5 and m_out 0.1 gives 1.025. That is
  // outside 0 to 1, so warning 3.236 is written and ESTUFL or 0.8 is used. With m_out 2 it gives
  // 0.8667, which is above UFL, so warning 3.237 is written.
  const CheckedPerPass checked =
      checked_per_pass(per_pass(overall, share, loop_exit_share(m_in, m_v, m_out)), overall, estimate);
  if (checked.finding == CheckedPerPass::Finding::Plausible) return checked.used;
  const bool outside = checked.finding == CheckedPerPass::Finding::OutsideUnit;
  const double used = checked.used;
  write_fmt(kUnitMessages,
            outside ? "(/' 3.236 WARNING ---> FUEL CELL (APPARATUS NUMBER',I4,') CALCULATED UTILISATION/PASSAGE '/"
                      "20X,'BASED ON COMPOSITION IN PIPE',I4,' NOT BETWEEN 0 AND 1: USING'/"
                      "20X,'UTILISATION PER PASSAGE = ',F6.2)"
                    : "(/' 3.237 WARNING ---> FUEL CELL (APPARATUS NUMBER',I4,') CALCULATED UTILISATION/PASSAGE '/"
                      "20X,'BASED ON COMPOSITION IN PIPE',I4,' HIGHER THAN TOTAL UTILISATION: USING'/"
                      "20X,'UTILISATION PER PASSAGE = ',F6.2)",
            no, static_cast<std::int32_t>(pipe_number), used);
  return used;
}

// Errors 3.221 and 3.222: the virtual pipe of the anode or the cathode
// side is not in the pipe list.
void missing_virtual_pipe(std::string_view number, std::string_view side, std::int32_t no, double pipe_number) {
  // The error number and the side name are spliced into the Fortran-style format. This lets one
  // routine serve both 3.221 (anode) and 3.222 (cathode).
  const std::string format = "(/' " + std::string(number) + " ERROR ---> FUEL CELL (APPARATUS NUMBER ',I3,') " +
                             "INCORRECT VIRTUAL " + std::string(side) + ".'/18X,'PIPE',I4,' DOES NOT EXIST')";
  write_fmt(kUnitMessages, format, no, static_cast<std::int32_t>(pipe_number));
  CNTERR();
}

// The checks of the cell's data before anything is computed; false when
// the run has counted an error (this cell's or another's).
struct CellInput {
  // treact stays kNotGiven except for the internal-reforming kinds. CMFCEL relies on this, so no
  // other kind is pre-reformed.
  CellKind kind{};
  CellPipes pipes;
  double ufl = 0.0, uox = 0.0, pfcell = 0.0, tfcell = 0.0, treact = kNotGiven;
};

// A missing geometry record returns at once, before the closing "COMPUTATION STOPPED" lines. Every
// later check only counts its error and goes on, so all input faults of the cell are listed
// together before the single verdict.
bool checked_input(std::int32_t position, const StageLists& s, Pipes pipes, ApparatusTable apps,
                   const GeometryTables& geometry, std::int32_t numgeo, const IterationControl& run, CellInput& in) {
  const std::int32_t no = apps.number(position);
  const auto data = [&](std::int32_t k) { return item(apps, position, k); };
  std::int32_t g = 0;
  // The loop stops at the first geometry record whose GEONO matches the apparatus number.
  for (std::int32_t k = 1; k <= numgeo && g == 0; ++k)
    if (at(geometry.GEONO, k) == no) g = k;
  if (g == 0) {
    write_fmt(kUnitMessages, "(/' 3.220 ERROR ---> FUEL CELL (APPARATUS NUMBER ',I3,') NO GEOMETRICAL DATA FOUND.')",
              no);
    CNTERR();
    return false;
  }
  // The cell kind is the first integer of the geometry record. Every kind-dependent branch below
  // depends on it.
  in.kind = static_cast<CellKind>(at(geometry.GEOINT, numgeo, g, 1));

  if (s.nin != 2) {
    write_fmt(kUnitMessages, "(/' 3.223 ERROR ---> FUELCELL (APPARATUS NUMBER ',I3,') MUST HAVE TWO INLET PIPES.')",
              no);
    CNTERR();
  }
  if (s.nout != 2) {
    write_fmt(kUnitMessages, "(/' 3.224 ERROR ---> FUELCELL (APPARATUS NUMBER ',I3,') MUST HAVE TWO OUTLET PIPES.')",
              no);
    CNTERR();
  }
  // The pipes are classified even when the inlet or outlet count was wrong. That way a bad count
  // and bad codes can both be reported, as with three inlets and no anode, which gives two errors.
  in.pipes = cell_pipes(s, pipes);
  const CellPipes& p = in.pipes;
  if (p.anode_in == 0 || p.anode_out == 0 || p.cathode_in == 0 || p.cathode_out == 0) {
    write_fmt(kUnitMessages,
              "(/' 3.229 ERROR ---> INCORRECT PIPECODES FOR FUEL CELL (APPARATUS NUMBER ',I3,').'/"
              "18X,'USE THE FOLLOWING CODES AT THE FUEL CELL:'/"
              "18X,'- ANODE INLET PIPE  :  CODE = 2'/"
              "18X,'- ANODE OUTLET PIPE :  CODE = 2'/"
              "18X,'- CATHODE PIPES     :  A CODE OTHER THAN 2')",
              no);
    CNTERR();
  }

  // The utilisations divide later: 0 is refused as well.
  in.ufl = data(kUfl);
  if (!ISDEF(in.ufl)) {
    write_fmt(kUnitMessages,
              "(/' 3.225 ERROR ---> NAMELIST &APDATA'/"
              "18X,'FUEL UTILISATION UNKNOWN FOR FUEL CELL (APPARATUS NUMBER ',I3,').'/18X,'SPECIFY UFL !')",
              no);
    CNTERR();
  } else if (in.ufl <= 0.0 || in.ufl > 1.0) {
    write_fmt(kUnitMessages,
              "(/' 3.226 ERROR ---> NAMELIST &APDATA'/"
              "18X,'INCORRECT VALUE FUEL UTILISATION FOR FUEL CELL (APPARATUS NO ',I3,').'/"
              "18X,'SPECIFY VALUE BETWEEN 0 AND 1')",
              no);
    CNTERR();
  }
  in.uox = data(kUox);
  if (ISDEF(in.uox) && (in.uox <= 0.0 || in.uox > 1.0)) {
    write_fmt(kUnitMessages,
              "(/' 3.227 ERROR ---> NAMELIST &APDATA'/"
              "18X,'INCORRECT VALUE OXYGEN UTILISATION FOR FUEL CELL (APPARATUS NO. ',I3,').'/"
              "18X,'SPECIFY VALUE BETWEEN 0 AND 1')",
              no);
    CNTERR();
  }
  in.pfcell = data(kPfcell);
  // Without PFCELL the pressure is 1.0 in the first iteration and the anode inlet's end pressure
  // after that. The anode_in test avoids reading pipe 0 when the codes were wrong.
  if (!ISDEF(in.pfcell)) in.pfcell = run.ITER == 0 || p.anode_in == 0 ? 1.0 : pipes.finish(p.anode_in).p();
  in.tfcell = data(kTfcell);
  if (!ISDEF(in.tfcell)) {
    write_fmt(kUnitMessages,
              "(/' 3.228 ERROR ---> NAMELIST &APDATA'/"
              "18X,'REACTION TEMPERATURE UNKNOWN FOR FUEL CELL (APPARATUS NO. ',I3,').'/18X,'SPECIFY TFCELL !')",
              no);
    CNTERR();
  }

  // Only the internal-reforming kinds pre-reform at TREACT.
  const double treact = data(kTreact);
  // An indirect internal-reforming kind must give TREACT. A direct internal kind falls back to the
  // cell temperature. Any other kind ignores a given TREACT with warning 3.21.1, which is not
  // counted as an error.
  if (is_indirect_internal(in.kind)) {
    in.treact = treact;
    if (!ISDEF(treact)) {
      write_fmt(kUnitMessages,
                "(/' 3.21.2 ERROR ---> FUELCELL NO.',I4,':'/21X,'TREACT HAS NOT BEEN SPECIFIED FOR IIR-TYPE FUEL CELL.')",
                no);
      CNTERR();
    }
  } else if (is_direct_internal(in.kind)) {
    in.treact = ISDEF(treact) ? treact : in.tfcell;
  } else if (ISDEF(treact)) {
    write_fmt(kUnitMessages,
              "(/' 3.21.1 WARNING ---> LOW TEMPERATURE FUELCELL NO.',I4,':'/"
              "21X,'TREACT SPECIFIED. THIS IS NOT ALLOWED FOR A ER-TYPE OR'/21X,'LOW TEMPERATURE FUELCELL.'/"
              "21X,'TREACT IGNORED.')",
              no);
  }
  const double xshift = data(kXshift);
  if (ISDEF(xshift) && (xshift < 0.0 || xshift > 1.0)) {
    write_fmt(kUnitMessages,
              "(/' 3.21.3 ERROR ---> FUELCELL NO.',I4,':'/19X,'PARAMETER XSHIFT OUT OF RANGE.'/"
              "19X,'THE SPECIFIED VALUE FOR XSHIFT MUST BE'/19X,'BETWEEN 0.0 AND 1.0!')",
              no);
    CNTERR();
  }
  // ANYERR looks at the run's error count, not only this cell's. Errors from earlier apparatus
  // therefore also stop the cell.
  if (ANYERR()) {
    write_fmt(kUnitMessages,
              "(/' ** COMPUTATION STOPPED DUE TO ERRORS IN INPUTDATA FOR FUEL CELL'/' ** NUMBER OF ERRORS IS:',I2)",
              NERRS());
    return false;
  }
  return true;
}

// A failed shift equilibrium leaves the anode gas without a meaning.
void shift_or_stop(double K, double& CO2, double& H2, double& CO, double& H2O) {
  // WGSR shifts the four amounts in place towards the equilibrium of CO + H2O = CO2 + H2 for
  // constant K. If it fails, the run is stopped.
  bool failed = false;
  WGSR(K, CO2, H2, CO, H2O, failed);
  if (failed) stop_with_error(" AANROEP VAN WGSR IN CMFCEL");
}

}  // namespace

// Oxygen demand per mole of the gas in `row`: each component adds 2 C + H/2 − O, weighted by its
// mole fraction. So H2 and CO give 1, CH4 gives 4, CO2 and H2O give 0, and O2 gives −2. Air
// therefore gives −0.42.
float OXDMND(std::int32_t row, Pipes pipes) {
  const std::span<const SpeciesName> names = pipes.compositions().COMPNM;
  const auto n = static_cast<std::size_t>(pipes.components());
  // The element positions: carbon and oxygen as in CO2, hydrogen as in
  // H2O.
  const SpeciesName probe[] = {"CO2", "H2O"};
  // ELMMAT fills kMaxElements counts per probe species. In CO2's row the element counted once is
  // carbon and the one counted twice is oxygen; in H2O's row the one counted twice is hydrogen. e
  // is the 0-based element slot.
  std::array<std::int32_t, 2 * kMaxElements> known{};
  ELMMAT(probe, 2, known);
  std::int32_t C = 0, O = 0, H = 0;
  for (std::int32_t e = 0; e < kMaxElements; ++e) {
    if (known[static_cast<std::size_t>(e)] == 1) C = e;
    if (known[static_cast<std::size_t>(e)] == 2) O = e;
    if (known[static_cast<std::size_t>(kMaxElements + e)] == 2) H = e;
  }
  // The counts are stored species after species, kMaxElements per species, in the order of COMPNM.
  std::vector<std::int32_t> counts(kMaxElements * n);
  ELMMAT(names, pipes.components(), counts);
  float demand = 0.0F;
  for (std::size_t k = 0; k < n; ++k) {
    const auto atoms = [&](std::int32_t e) {
      return static_cast<double>(counts[k * kMaxElements + static_cast<std::size_t>(e)]);
    };
    const double x = pipes.mole_fraction(row, static_cast<std::int32_t>(k) + 1);
    // The sum is rounded to float at every step, so the result carries float precision only.
    demand = static_cast<float>(demand + (2.0 * atoms(C) + 0.5 * atoms(H) - atoms(O)) * x);
  }
  return demand;
}

// The order is: cooling-gas pass-through, species set-up, input checks, anode equilibrium gas,
// fuel utilisation, anode outlet, oxidant/fuel ratio and cathode outlet. Every early return leaves
// the remaining items and outlet compositions as they were.
void CMFCEL(std::int32_t position, StageLists& s, PassData& d) {
  const std::int32_t no = at(d.APNUM, position);
  const auto data = [&](std::int32_t k) -> double& { return item(d, position, k); };
  const auto x = [&](std::int32_t row, std::int32_t c) -> double& { return at(d.PIPCMP, d.NLIN + 7, row, c); };

  if (carried_cooling_gas(position, s, d, d)) return;
  // The cell's species are added only in the first iteration. If adding fails, nothing is
  // computed.
  if (d.ITER == 0 && !add_components(kFuelCellSpecies, d, d)) return;
  CellInput in;
  if (!checked_input(position, s, d, d, d, d.NUMGEO, d, in)) return;
  const CellPipes& p = in.pipes;
  const CellKind kind = in.kind;
  // The const_cast only lets the names be passed as a mutable span, which cell_species and SPCPRP
  // take.
  const std::span<SpeciesName> names{const_cast<SpeciesName*>(d.COMPNM.data()), d.COMPNM.size()};
  const CellSpecies k = cell_species(names, d.NCOMP);

  // The equilibrium anode gas: the anode inlet gas, pre-reformed where the
  // cell does so, kept with its mole ratio as the next iteration's start.
  const std::int32_t entry = reacting_entry(no, d, d);
  // eq is this apparatus's row of MAXCOM entries in REACMP. It holds the equilibrium anode gas
  // kept between iterations.
  if (entry == 0) return;
  const auto e = static_cast<std::size_t>(entry - 1);
  const std::span<double> eq =
      d.REACMP.subspan(e * static_cast<std::size_t>(d.MAXCOM), static_cast<std::size_t>(d.MAXCOM));
  const double preact = data(kPreact);
  double rma1 = 1.0;
  // The anode gas is pre-reformed only when both PREACT and TREACT are known. Otherwise the inlet
  // gas is copied unchanged and the mole ratio RMA1 is 1. RMA1 is moles of equilibrium gas per
  // mole of inlet gas; the test's methane/steam feed gives 1.4988.
  if (ISDEF(preact) && ISDEF(in.treact)) {
    rma1 = reform_into_entry(no, entry, p.anode_in, in.treact, preact, d, d, d, d);
  } else {
    for (std::int32_t c = 1; c <= d.NCOMP; ++c) at(eq, c) = x(p.anode_in, c);
    d.REACT3[e] = rma1;
  }
  data(kRma1) = rma1;

  // The fuel utilisation on the oxygen-demand basis, per pass.
  const double Od = OXDMND(p.anode_in, d);
  const auto inlet = [&](std::int32_t c) { return c > 0 ? x(p.anode_in, c) : 0.0; };
  double ufl = in.ufl;
  const double iccufl = data(kIccufl);
  // ICCUFL rescales UFL to the share of the oxygen demand held by H2 (1), by H2 and CO (2), or by
  // H2, CO and CH4 (3). For humidified hydrogen (H2 0.97, Od 0.97) option 1 leaves UFL unchanged.
  if (ISDEF(iccufl)) {
    if (iccufl == 1.0) {
      ufl *= inlet(k.H2) / Od;
    } else if (iccufl == 2.0) {
      ufl *= (inlet(k.H2) + inlet(k.CO)) / Od;
    } else if (iccufl == 3.0) {
      ufl *= (inlet(k.H2) + inlet(k.CO) + 4.0 * inlet(k.CH4)) / Od;
    } else {
      write_fmt(kUnitMessages,
                "(/' 3.238 WARNING ---> FUEL CELL (APPARATUS NUMBER',I4,') ICCUFL =',F8.2,' IS NOT 1, 2 OR 3:'/"
                "20X,'THE FUEL UTILISATION UFL IS USED AS GIVEN')",
                no, iccufl);
    }
  }
  const auto flow = [&](std::int32_t pipe) { return at(d.PIPMFL, pipe); };
  const auto molar = [&](std::int32_t pipe) { return at(d.PIPMM, pipe); };
  double uflp = ufl;
  const double ipufl = data(kIpufl);
  // The recycle correction needs flows, so it is applied only from iteration 1 on. flow / molar is
  // a molar flow, and share compares the oxygen-demand flow in the virtual pipe with that entering
  // the anode.
  if (ISDEF(ipufl) && d.ITER >= 1) {
    const std::int32_t v = pipe_numbered(ipufl, d);
    // The error is counted and CMFCEL returns without writing any outlet.
    if (v == 0) return missing_virtual_pipe("3.221", "ANODE", no, ipufl);
    const double share = (OXDMND(v, d) * flow(v) / molar(v)) / (Od * flow(p.anode_in) / molar(p.anode_in));
    uflp = reported_per_pass(no, ufl, share, flow(p.anode_in), flow(v), flow(p.anode_out), data(kEstufl), ipufl);
  }
  data(kUflPass) = uflp;

  // The cell's utilisation of the equilibrium gas's fuel.
  std::vector<double> g(static_cast<std::size_t>(d.NCOMP)), h(g.size()), cp(g.size()), sm(g.size());
  // G returns 0 for a species the list lacks (index 0). Such a species then drops out of both
  // equilibrium constants.
  SPCPRP(in.tfcell, in.pfcell, names, d.NCOMP, g, h, cp, sm);
  const auto G = [&](std::int32_t c) { return c > 0 ? g[static_cast<std::size_t>(c - 1)] : 0.0; };
  const double TK = in.tfcell + 273.15;
  // Kshift is the constant of CO + H2O = CO2 + H2. Kref is that of CH4 + H2O = 3 H2 + CO,
  // multiplied by p² because that reaction changes the mole number by two.
  const double Kshift = std::exp(-(G(k.CO2) + G(k.H2) - G(k.H2O) - G(k.CO)) / (kR * TK));
  const double Kref =
      std::exp(-(3.0 * G(k.H2) + G(k.CO) - G(k.CH4) - G(k.H2O)) / (kR * TK)) * in.pfcell * in.pfcell;
  const auto eqx = [&](std::int32_t c) { return c > 0 ? at(eq, c) : 0.0; };
  // F is the fuel per mole of equilibrium gas. It counts H2, adds CO except for the
  // low-temperature kinds, and adds 4 CH4 for direct internal reforming.
  double F = eqx(k.H2);
  if (!is_low_temperature(kind)) F += eqx(k.CO);
  if (is_direct_internal(kind)) F += 4.0 * eqx(k.CH4);
  // The demand Od is per mole of inlet gas, so dividing by RMA1 puts it per mole of equilibrium
  // gas. In the test, Od 1.3 at UFL 1 over F 0.5 gives 2.6. That falls back to ESTUFL, or
  // otherwise to 0.75 (carbonate), 0.85 (oxide-ion) or 0.8 (others).
  double U = Od * uflp / F / rma1;
  if (U > 1.0) {
    const double estufl = data(kEstufl);
    U = ISDEF(estufl) ? estufl : is_carbonate(kind) ? 0.75 : is_oxide_ion(kind) ? 0.85 : 0.8;
  }

  // The anode outlet: U of the fuel converted in one step.
  const CellRows rows{d.PIPCMP, d.NLIN, d.NCOMP};
  const std::int32_t ao = p.anode_out;
  // All components are copied first, so species the reactions do not touch pass to the anode
  // outlet unchanged. The amounts below are per mole of equilibrium gas.
  for (std::int32_t c = 1; c <= d.NCOMP; ++c) x(ao, c) = at(eq, c);
  double H2 = eqx(k.H2), H2O = eqx(k.H2O), CO = eqx(k.CO), CO2 = eqx(k.CO2), CH4 = eqx(k.CH4);
  double W = 0.0;
  if (is_low_temperature(kind)) {
    const double before = H2;
    // Only the alkaline cell forms water at the anode, 2 U H2 of it. The other low-temperature
    // kinds just lose hydrogen there.
    if (kind == CellKind::Alkaline) H2O += 2.0 * U * H2;
    H2 *= 1.0 - U;
    if (kind == CellKind::SolidPolymer) {
      if (!ISDEF(data(kTh2oos))) data(kTh2oos) = kSolidPolymerDrag;
      const double th2oos = data(kTh2oos);
      // Example: H2 0.8 at UFL 0.5 converts 0.4. With TH2OOS 3.75 the drag is 3.0, more than the
      // 0.2 of water, so the anode water becomes 0 and warning 3.21.5 is written. With TH2OOS 0.1
      // the drag is 0.08, leaving 0.12.
      W = 2.0 * th2oos * (before - H2);
      if (H2O < W) {
        H2O = 0.0;
        write_fmt(kUnitMessages,
                  "(/' 3.21.5 WARNING ---> SOLID POLYMER FUELCELL NO.',I4,':',21X,"
                  "'SPECIDFIED AMOUNT OF WATER TRANSPORTED THROUGH MEMBRANE'/"
                  "21X,'BY OSMOTIC EFFECTS, COULD NOT BE REACHED, DUE TO TOO'/"
                  "21X,'LITTLE WATER BEING AVAILABLE AT THE ANODE.'/"
                  "21X,'CURRENT VALUE OF TH2OOS:',F7.3,' [mole H2O/mole H+]'/"
                  "21X,'DECREASE THIS VALUE OR SUPPLY MORE WATER AT THE ANODE.')",
                  no, th2oos);
      } else {
        H2O -= W;
      }
    }
    const double xshift = data(kXshift);
    // XSHIFT blends each amount linearly between the unshifted gas (0) and full shift equilibrium
    // (1).
    if (ISDEF(xshift)) {
      double CO2e = CO2, H2e = H2, COe = CO, H2Oe = H2O;
      shift_or_stop(Kshift, CO2e, H2e, COe, H2Oe);
      const auto mixed = [&](double a, double b) { return (1.0 - xshift) * a + xshift * b; };
      CO2 = mixed(CO2, CO2e);
      CO = mixed(CO, COe);
      H2O = mixed(H2O, H2Oe);
      H2 = mixed(H2, H2e);
      if (H2 < 0.0) {
        write_fmt(kUnitMessages,
                  "(/' 3.21.4 ERROR ---> FUELCELL NO.',I4,':'/19X,'NEGATIVE CONCENTRATION OF HYDROGEN AT ANODE.'/"
                  "19X,'DO SOMETHING TO CORRECT THIS!')",
                  no);
        CNTERR();
        return;
      }
    }
  } else if (!is_direct_internal(kind)) {
    // For external reforming the water comes from the hydrogen. A carbonate cell also gains the
    // CO2 carried over by its ions, giving U (H2 + 2 CO) in all, while an oxide-ion cell gains
    // only the CO2 of the burnt CO. The shift then re-equilibrates the gas.
    H2O += U * H2;
    CO2 += U * (is_carbonate(kind) ? H2 + 2.0 * CO : CO);
    H2 *= 1.0 - U;
    CO *= 1.0 - U;
    shift_or_stop(Kshift, CO2, H2, CO, H2O);
  } else {
    // Here methane is converted as well. WGSREF then brings reforming and shift to equilibrium
    // together.
    CO2 += U * (is_carbonate(kind) ? H2 + 2.0 * CO + 5.0 * CH4 : CO + CH4);
    H2O += U * (H2 + 2.0 * CH4);
    H2 *= 1.0 - U;
    CO *= 1.0 - U;
    CH4 *= 1.0 - U;
    bool failed = false;
    WGSREF(Kref, Kshift, CH4, H2, CO, H2O, CO2, failed);
    if (failed) stop_with_error(" AANROEP VAN WGSR IN CMFCEL");
  }
  rows.set(ao, k.H2, H2);
  rows.set(ao, k.H2O, H2O);
  rows.set(ao, k.CO, CO);
  rows.set(ao, k.CO2, CO2);
  rows.set(ao, k.CH4, CH4);
  // normalise divides the row by its sum and returns that sum, which is kept as RMA2 (moles of
  // outlet per mole of equilibrium gas). It was 1.375 for the test's carbonate cell.
  data(kRma2) = rows.normalise(ao);
  MIXMM(ao, d.PIPCMP, d.CMPIDX, d.NLIN, d.NCOMP, d.PIPMM);

  // The cathode: the oxygen (and a carbonate cell's carbon dioxide) that
  // the current carries over.
  const std::int32_t ci = p.cathode_in, co = p.cathode_out;
  // The cathode outlet starts as a copy of the inlet. Only O2, CO2 and H2O are changed below.
  for (std::int32_t c = 1; c <= d.NCOMP; ++c) x(co, c) = x(ci, c);
  const double xO2 = rows.get(ci, k.O2), xCO2 = rows.get(ci, k.CO2);
  // A zero fraction also stops the run, since xO2 and xCO2 divide below.
  if (xO2 <= 0.0) stop_with_error("NEGATIVE O2 CONCENTRATION INLET CATHODE");
  if (is_carbonate(kind) && xCO2 <= 0.0) stop_with_error("NEGATIVE CO2 CONCENTRATION INLET CATHODE");

  double uoxp = in.uox;
  const double ipuox = data(kIpuox);
  // A per-pass oxygen utilisation is only possible when UOX itself is given, together with IPUOX
  // and an iteration with flows.
  if (ISDEF(in.uox) && ISDEF(ipuox) && d.ITER >= 1) {
    const std::int32_t v = pipe_numbered(ipuox, d);
    if (v == 0) return missing_virtual_pipe("3.222", "CATHODE", no, ipuox);
    const double share = (rows.get(v, k.O2) * flow(v) / molar(v)) / (xO2 * flow(ci) / molar(ci));
    uoxp = reported_per_pass(no, in.uox, share, flow(ci), flow(v), flow(co), data(kEstuox), ipuox);
  }
  data(kUoxPass) = uoxp;

  // OFR is moles of cathode gas per mole of anode gas. With UOX 0.5 on air, Od 1.3 and UFL 1 it is
  // 0.5 × 1.3 / (0.21 × 0.5) = 6.1904762.
  double ofr = 0.0, uoxc = 0.0;
  if (ISDEF(in.uox)) {
    uoxc = uoxp;
    ofr = 0.5 * Od * uflp / (xO2 * uoxp);
  } else {
    if (d.ITER == 0) {
      const double estmox = data(kEstmox), estmfl = data(kEstmfl);
      if (ISDEF(estmox) && ISDEF(estmfl)) {
        // ESTMOX/ESTMFL is a mass ratio. Multiplying by the molar masses of fuel over oxidant
        // turns it into a mole ratio.
        ofr = estmox / estmfl * (molar(p.anode_in) / molar(ci));
      } else {
        write_fmt(kUnitMessages,
                  "(/' 3.232 WARNING ---> FUEL CELL (APPARATUS NUMBER',I4,') ESTIMATED OXIDANT/FUEL RATIO USED'/"
                  "20X,'IN FIRST ITERATION')",
                  no);
        ofr = kRatioEstimate;
      }
    } else {
      ofr = flow(ci) / flow(p.anode_in) * (molar(p.anode_in) / molar(ci));
      if (ofr < 0.0) {
        write_fmt(kUnitMessages,
                  "(/' 3.XXX WARNING ---> FUEL CELL (APPARATUS NUMBER',I4,') NEGATIVE MASSFLOW ENCOUNTERED '/"
                  "20X,'ESTIMATED OXIDANT FUEL RATIO =10   USED TO CALCULATE COMPOSITIONS')",
                  no);
        ofr = kRatioEstimate;
      }
    }
    // Example for the first iteration with OFR 10: 0.5 × 0.8 × 0.97 / (0.21 × 10) = 0.1847619.
    uoxc = 0.5 * uflp * Od / (xO2 * ofr);
  }
  if (uoxc > 1.0) {
    write_fmt(kUnitMessages,
              "(/' 3.234 WARNING ---> FUEL CELL (APPARATUS NUMBER',I4,') OXIDANT/FUELRATIO USED IN '/"
              "20X,'IN ITERATION ',I3,' TOO LOW RESULTING IN NEGATIVE O2-'/"
              "20X,'CONCENTRATION: OXYGEN UTILISATION LOWERED TO ',F5.3)",
              no, d.ITER, kLoweredUtilisation);
    uoxc = kLoweredUtilisation;
    // The ratio is recomputed so that the oxygen taken equals 0.95 of the cathode's oxygen. On
    // humidified hydrogen at UFL 0.8 this gives 1.9448622.
    ofr = 0.5 * Od * uflp / (xO2 * kLoweredUtilisation);
  }
  double uco2 = 0.0;
  if (is_carbonate(kind)) {
    // A carbonate cell draws Od·UFLp/OFR of CO2 per mole of cathode gas. When that exceeds the
    // supply, OFR is raised to fit 0.95 of the CO2 and the oxygen utilisation is recomputed. For
    // O2 0.15 and CO2 0.05 this gives OFR 16.336842 and oxygen utilisation 0.158333.
    uco2 = Od * uflp / (xCO2 * ofr);
    if (uco2 > 1.0) {
      uco2 = kLoweredUtilisation;
      ofr = uflp * Od / (kLoweredUtilisation * xCO2);
      uoxc = 0.5 * uflp * Od / (xO2 * ofr);
      write_fmt(kUnitMessages,
                "(/' 3.235 WARNING ---> FUEL CELL (APPARATUS NUMBER',I4,') OXIDANT/FUELRATIO USED IN '/"
                "20X,'IN ITERATION',I3,' TOO LOW:  RESULTING IN NEGATIVE CO2 '/"
                "20X,'CONCENTRATION: OXYGEN UTILISATION  LOWERED TO',F6.3,', CO2-UTILISATION'/"
                "20X,'LOWERED TO',F6.3,')')",
                no, d.ITER, uoxc, kLoweredUtilisation);
    }
  }
  data(kOfrat) = ofr;

  rows.set(co, k.O2, (1.0 - uoxc) * xO2);
  // uco2 is 0 for every non-carbonate kind, so their CO2 passes unchanged.
  rows.set(co, k.CO2, xCO2 * (1.0 - uco2));
  // converted is the water formed or taken per mole of cathode gas, two per O2. The polymer cell
  // also gains the anode drag W, which is per mole of anode gas and is therefore divided by the
  // ratio.
  const double converted = 2.0 * xO2 * uoxc;
  if (kind == CellKind::PhosphoricAcid) rows.set(co, k.H2O, rows.get(co, k.H2O) + converted);
  if (kind == CellKind::SolidPolymer) rows.set(co, k.H2O, rows.get(co, k.H2O) + converted + W / std::fabs(ofr));
  if (kind == CellKind::Alkaline) {
    rows.set(co, k.H2O, rows.get(co, k.H2O) - converted);
    if (rows.get(co, k.H2O) < 0.0) {
      write_fmt(kUnitMessages,
                "(/' 3.21.6 ERROR ---> FUELCELL NO.',I4,' (AFC):'/19X,'NOT ENOUGH WATER PRESENT AT THE CATHODE.'/"
                "19X,'AN AFC NEEDS AT THE CATHODE TWO TIMES MORE WATER THAN'/"
                "19X,'THE AMOUNT OF OXYGEN THAT IS CONVERTED.'/19X,'(1/2 O2 + H2O + 2e-  => 2OH-)')",
                no);
      CNTERR();
      return;
    }
  }
  // RMK is the cathode outlet's sum before normalising, in moles per mole of cathode inlet.
  data(kRmk) = rows.normalise(co);
  MIXMM(co, d.PIPCMP, d.CMPIDX, d.NLIN, d.NCOMP, d.PIPMM);
  // UC is written only on the final pass. Earlier passes leave whatever value it held.
  if (d.LAST) data(kUc) = uco2;
}

}  // namespace vorcalc
