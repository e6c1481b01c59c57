// The combustor's composition stage: how much oxidant reacts with each
// unit of fuel, the split into reacting, bypassed and ash matter, the
// equilibrium of the reacting matter, and the flue-gas and ash
// compositions; and the reactant enthalpy that fixes the reaction
// temperature from the energy balance.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/apparatus/combustor.h"
#include "engine/apparatus_kit/pass_support.h"
#include "engine/gasmix/ash_split.h"
#include "engine/gasmix/equilibrium.h"
#include "engine/gasmix/species.h"
#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/passkit/pipestate.h"

namespace vorcalc {

namespace {

using corvane::runtime::write_fmt;

// The products the combustor's equilibrium considers; EQUIL reorders its
// working copy.
constexpr std::array<std::string_view, 14> kProducts = {"H2", "CH4", "H2S", "H2O", "CO",   "CO2", "N2",
                                                        "AR", "HCL", "C(S)", "SO2", "O2",  "HF",  "HE"};
// Solid-carbon fraction in the equilibrium products above which settle_products moves that carbon
// to the ash pipe; the cast through float makes the limit the single-precision value of 5e-5.
constexpr double kDepositedCarbon = static_cast<double>(5e-5f);
// First-iteration guesses, used only when the items give nothing better: the base reaction
// pressure, the oxidant/fuel ratio and the reaction temperature.
constexpr double kStartPressure = 4.0, kStartRatio = 15.0, kStartTemperature = 1100.0;
// Inlet state that HREACT assumes in the first iteration, when the pipes' finish states are not
// yet computed.
constexpr double kStartInletPressure = 10.0, kStartInletTemperature = 300.0;

// An error of the pipe checks, with the apparatus number.
void pipe_error(std::string_view format, std::int32_t no) {
  write_fmt(kUnitMessages, format, no);
  // Counts the message as an error, so each failed pipe check raises the error count by one.
  CNTERR();
}

// h (kJ/kg) of composition row `row` at p and T, with the medium code of
// pipe `medium_pipe`.
double row_enthalpy(Pipes pipes, double p, double T, std::int32_t medium_pipe, std::int32_t row) {
  std::int32_t r = row;
  // The medium code comes from `medium_pipe` while the composition comes from `row`, so the bypass
  // row n+2 and the ash row n+3 are evaluated with the medium of a real pipe.
  return HPTMED(p, T, 1.0, pipes.medium(medium_pipe), r, pipes.composition());
}

}  // namespace

CombustorPipes combustor_pipes(std::span<const std::int32_t> inlets, std::span<const std::int32_t> outlets,
                               Pipes pipes) {
  CombustorPipes c;
  // An inlet whose end code is 2 is the fuel and any other inlet is the oxidant; an outlet whose
  // start code is 5 is the flue gas and any other is the ash. A later pipe of the same role
  // overwrites an earlier one, and a role with no pipe keeps the default that CMCOMB tests against
  // 0.
  for (std::int32_t k : inlets) (pipes.end_code(k) == 2 ? c.fuel : c.oxidant) = k;
  for (std::int32_t k : outlets) (pipes.start_code(k) == 5 ? c.flue_gas : c.ash) = k;
  return c;
}

double* mass_equation_cell(ApparatusTable apps, EquationStore& eq, std::int32_t NLIN, std::int32_t position,
                           std::int32_t slot, std::int32_t pipe) {
  const double row = item(apps, position, slot);
  // The item holds an equation row number as a double; an undefined value or one outside 1..NLIN
  // gives nullptr, and callers then write nothing.
  if (!ISDEF(row) || row < 1.0 || row > NLIN) return nullptr;
  return &eq.EQBASE->at(static_cast<std::int32_t>(std::lround(row)), pipe);
}

// Mixes B moles of the bypassed row n+2 with R*N moles of reacting products y into the flue-gas
// row. When there is an ash pipe, solid carbon above the threshold is first moved into the ash row
// and y is renormalised without it.
void settle_products(Pipes pipes, std::int32_t gas, std::int32_t ash, double B, double R, double N, double& A,
                     std::span<double> y) {
  const std::int32_t n = pipes.count(), ncomp = pipes.components();
  const auto x = [&](std::int32_t row, std::int32_t j) -> double& { return pipes.mole_fraction(row, j); };
  const auto ucomp = static_cast<std::size_t>(ncomp);
  if (ash != 0) {
    // `ucomp` marks that no component is named C(S).
    std::size_t carbon = ucomp;
    for (std::size_t j = 0; j < ucomp; ++j)
      if (pipes.component(static_cast<std::int32_t>(j + 1)) == "C(S)") carbon = j;
    if (carbon < ucomp && y[carbon] > kDepositedCarbon) {
      const double yC = y[carbon];
      const double nC = R * N * yC;
      const std::int32_t jc = static_cast<std::int32_t>(carbon + 1);
      for (std::int32_t j = 1; j <= ncomp; ++j) {
        double& xa = x(n + 3, j);
        // With no ash yet, the ash row becomes pure carbon; otherwise it is the mole-weighted mix,
        // e.g. A = 2, carbon fraction 0.5 and nC = 1 give (1 + 1) / 3 = 2/3.
        xa = A == 0.0 ? (j == jc ? 1.0 : 0.0) : (xa * A + (j == jc ? nC : 0.0)) / (A + nC);
      }
      A += nC;
      // Scales the remaining fractions back to a sum of 1, e.g. yC = 0.1 leaves 0.9, which is
      // divided by 0.9.
      for (std::size_t j = 0; j < ucomp; ++j) y[j] /= 1.0 - yC;
      y[carbon] = 0.0;
    }
  }
  for (std::int32_t j = 1; j <= ncomp; ++j) {
    // Mole-weighted mean, e.g. B = 1 and R*N = 3 take one quarter from the bypass row and three
    // quarters from the products.
    x(gas, j) = (B * x(n + 2, j) + R * N * y[static_cast<std::size_t>(j - 1)]) / (B + R * N);
    if (ash != 0) x(ash, j) = x(n + 3, j);
  }
  const CompositionTables& c = pipes.compositions();
  // Recomputes the molar masses of the rewritten rows.
  MIXMM(gas, c.PIPCMP, c.CMPIDX, n, ncomp, c.PIPMM);
  if (ash != 0) MIXMM(ash, c.PIPCMP, c.CMPIDX, n, ncomp, c.PIPMM);
}

// Returns the enthalpy of the reacting matter. It sums the inlet enthalpies per kg of fuel,
// subtracts the heat loss and what the ash and bypass carry away, adds the side-stream heat, and
// divides by the reacting mass per kg of fuel. Multiplying by the feed's molar mass and by 1000
// then gives a value per mole.
double HREACT(std::int32_t position, const ReactantPipes& p, double PREACT, double TREACT, double A, double B,
              ApparatusTable apps, Pipes pipes, const IterationControl& run) {
  const std::int32_t n = pipes.count();
  const bool first = run.ITER == 0;
  const auto inlet_h = [&](std::int32_t k) {
    const double pk = first ? kStartInletPressure : pipes.finish(k).p();
    const double Tk = first ? kStartInletTemperature : pipes.finish(k).T();
    return row_enthalpy(pipes, pk, Tk, k, k);
  };
  const double hF = inlet_h(p.fuel);
  const double hS = p.steam != 0 ? inlet_h(p.steam) * p.steam_ratio : 0.0;
  const double hO = p.oxidant != 0 ? inlet_h(p.oxidant) * p.oxidant_ratio : 0.0;

  double mF = pipes.flow(p.fuel);
  // A near-zero fuel flow is replaced by 1, both locally and in the pipe itself, so that the later
  // divisions by mF stay finite.
  if (std::fabs(mF) < 1e-5) {
    mF = 1.0;
    pipes.flow(p.fuel) = 1.0;
  }
  // In the first iteration the loss per unit fuel is a fixed value; afterwards it is item
  // kCombDele divided by the fuel flow.
  const double q = first ? 100.0 / 0.5 : item(apps, position, kCombDele) / mF;
  // Side-stream heat per unit fuel is the flow ratio times the enthalpy drop from side1_in's
  // finish to side1_out's start. It is counted only when both pipes exist and only after the first
  // iteration.
  const double qS = (p.side1_in != 0 && p.side1_out != 0 && !first)
                        ? pipes.flow(p.side1_in) / mF * (pipes.finish(p.side1_in).h() - pipes.start(p.side1_out).h())
                        : 0.0;

  const double pG = PREACT - item(apps, position, kCombDpreac);
  const double TG = TREACT - item(apps, position, kCombDtreac);
  const std::int32_t bypass_row = n + 2, ash_row = n + 3;
  // D starts as the inlet mass per unit fuel, e.g. ofrati 15 with no steam gives 16. The ash and
  // bypass masses are then taken off D.
  double EA = 0.0, EB = 0.0, D = 1.0 + (p.steam != 0 ? p.steam_ratio : 0.0) + (p.oxidant != 0 ? p.oxidant_ratio : 0.0);
  // Ash enthalpy is counted only above 0.001 moles of ash. Its temperature and pressure are the
  // given values, or else the gas state less the item differences.
  if (p.ash != 0 && A > 0.001) {
    const double tash = item(apps, position, kCombTash), pash = item(apps, position, kCombPash);
    const double TA = ISDEF(tash) ? tash : TG - item(apps, position, kCombDtash);
    const double pA = ISDEF(pash) ? pash : pG - item(apps, position, kCombDpash);
    EA = row_enthalpy(pipes, pA, TA, p.ash, ash_row) * A * pipes.molar_mass(ash_row);
  }
  // The ash mass is removed from D even when its enthalpy was skipped.
  if (p.ash != 0) D -= A * pipes.molar_mass(ash_row);
  if (B > 0.001) {
    // Item 13 is the gasifier's second outlet temperature; the combustor
    // has none, so its bypass leaves at the gas temperature.
    const double t2 = item(apps, position, 13);
    const double TB = ISDEF(t2) ? t2 : TG;
    // Bypass enthalpy uses the product pipe's medium code.
    EB = row_enthalpy(pipes, pG, TB, p.product, bypass_row) * B * pipes.molar_mass(bypass_row);
    D -= B * pipes.molar_mass(bypass_row);
  }
  const double h = (hF + hS + hO - q + qS - EA - EB) / D;
  // The equilibrium counts its products per mole of the reacting matter
  // that the split hands it (its fractions in CMPWK1), so the energy it
  // must hold is taken per mole of that feed: the products' own molar
  // mass would differ by every mole the reaction adds.
  const double M = MOLMAS(pipes.components(), pipes.compositions().COMPNM, pipes.compositions().CMPWK1);
  return 1000.0 * h * M;
}

double react(std::int32_t position, const StageLists& s, const ReactantPipes& r, std::span<const double> ratios,
             double PREACT, double& TREACT, bool find_T, double& N, double& HR, std::span<double> kept,
             std::span<SpeciesName> species, std::int32_t& nspec, ApparatusTable apps, Pipes pipes,
             RunCounts& counts, const IterationControl& run) {
  const std::int32_t no = apps.number(position);
  const CompositionTables& c = pipes.compositions();
  double A = 0.0, B = 0.0, R = 0.0, S = 0.0;
  const std::span<SpeciesName> names{const_cast<SpeciesName*>(c.COMPNM.data()), c.COMPNM.size()};
  // ASHNRC fills A, B, R and S, and writes the reacting feed's mole fractions into CMPWK1.
  ASHNRC(pipes.count(), s.nin, s.inlets, r.product, c.NCBYP, c.NCSEP, names, c.PIPCMP, counts.MAXCOM, ratios, c.PIPMM,
         counts.NCOMP, r.ash != 0, A, B, R, S, c.CMPWK1, no, run.ITER, c.CMPIDX);
  // The first iteration starts the equilibrium from N = 1, whatever the caller passed.
  if (run.ITER == 0) N = 1.0;
  // With S nonzero the pressure is scaled by N/(S+N), e.g. PREACT 4, N 1 and S 1 give 2.
  const double peq = S != 0.0 ? PREACT * N / (S + N) : PREACT;
  if (find_T) HR = HREACT(position, r, PREACT, TREACT, A, B, apps, pipes, run);
  // The component list lives in the work array: the equilibrium may add
  // its products to it.
  std::int32_t ncomp = counts.NCOMP;
  EQUIL(TREACT, peq, HR, find_T, no, c.CMPWK1, N, run.ITER, c.CMPIDX, names, ncomp, counts.MAXCOM, kept, species,
        nspec, run.LAST);
  // Copies back the component count EQUIL may have raised, so that the later passes see the added
  // products.
  counts.NCOMP = ncomp;
  // The products are settled over the list as the equilibrium left it.
  settle_products(Pipes(pipes.states(), pipes.topology(), c, counts), r.product, r.ash, B, R, N, A, kept);
  return A;
}

void CMCOMB(std::int32_t position, StageLists& s, PassData& d) {
  const std::int32_t n = d.NLIN, no = at(d.APNUM, position);
  std::array<SpeciesName, kMaxElements> species{};
  // Seeds the species list with the 14 fixed products; nspec tells EQUIL how many entries are
  // used.
  for (std::size_t k = 0; k < kProducts.size(); ++k) species[k] = kProducts[k];
  std::int32_t nspec = static_cast<std::int32_t>(kProducts.size());
  // Clears the work array before ASHNRC writes the feed fractions into it.
  std::fill(d.CMPWK1.begin(), d.CMPWK1.end(), 0.0);

  bool failed = false;
  // Every check runs before returning, so each fault is reported and counted separately.
  if (s.nin < 1 || s.nin > 2) {
    pipe_error("(/' 3.11 ERROR --->   COMBUSTOR (APPARATUS NUMBER ',I3,') MUST HAVE AT LEAST ONE'/"
               "'                   AND NO MORE THAN TWO INLET PIPES.'/)",
               no);
    failed = true;
  }
  const CombustorPipes c = combustor_pipes(s.inlets, s.outlets, d);
  if (c.flue_gas == 0) {
    pipe_error("(/' 3.12 ERROR --->   COMBUSTOR (APPARATUS NUMBER ',I3,')'/"
               "'                   NO GAS OUTLET PIPE CONNECTED.')",
               no);
    failed = true;
  }
  if (c.fuel == 0) {
    pipe_error("(/' 3.15 ERROR --->   COMBUSTOR (APPARATUS NUMBER ',I3,')'/"
               "'                   NO FUEL INLET PIPE CONNECTED (A FUEL INLET PIPE SHOULD BE'/"
               "'                   CONNECTED WITH THE SMALL CIRCLE IN THE MIDDLE OF THE SYMBOL).')",
               no);
    failed = true;
  }
  if (c.oxidant == 0) {
    pipe_error("(/' 3.16 ERROR --->   COMBUSTOR (APPARATUS NUMBER ',I3,')'/"
               "'                   NO OXIDANT INLET PIPE CONNECTED.')",
               no);
    failed = true;
  }
  // Without an entry in the table of the reacting apparatus there is no
  // start composition and no place to keep one; the main calculation has
  // refused such a system already.
  const std::int32_t entry = reacting_entry(no, d, d);
  // An early return leaves the outlet compositions and the stored reaction state untouched.
  if (failed || entry == 0) return;
  const std::size_t e = static_cast<std::size_t>(entry - 1);
  // This entry's slice of REACMP, MAXCOM values long, is where the equilibrium's kept composition
  // lives.
  const std::span<double> kept =
      d.REACMP.subspan(e * static_cast<std::size_t>(d.MAXCOM), static_cast<std::size_t>(d.MAXCOM));

  const bool first = d.ITER == 0;
  const double lambda = item(d, position, kCombLambda);
  double PREACT = item(d, position, kCombPreact), TREACT = item(d, position, kCombTreact);
  const double dpreac = item(d, position, kCombDpreac), pout = item(d, position, kCombPout);
  // PREACT is taken from the given outlet pressure, else from the flue gas's start pressure in the
  // previous iteration, else from the estimate item, else from the start value with a warning.
  // DPREAC is then added to it, e.g. 4 + 0.5 = 4.50 as in the warning.
  if (!ISDEF(PREACT)) {
    double p0 = 0.0;
    if (ISDEF(pout)) {
      p0 = pout;
    } else if (!first) {
      p0 = d.end(c.flue_gas, kPipeStart).p();
    } else if (const double estpou = item(d, position, kCombEstpou); ISDEF(estpou)) {
      p0 = estpou;
    } else {
      p0 = kStartPressure;
      write_fmt(kUnitMessages,
                "(/' 3.14 WARNING ---> USING PRE-ESTIMATED VALUE FOR REACTION PRESSURE IN FIRST'/"
                "'                   ITERATION (PREACT =',F7.2,') IN APPARATUS NUMBER',I3)",
                p0 + dpreac, no);
    }
    PREACT = dpreac + p0;
  }

  double ofrati = 0.0;
  // The cell is the oxidant equation's row (item kCombImeq2) in the fuel's column.
  double* const oxidant_cell = mass_equation_cell(d, d, n, position, kCombImeq2, c.fuel);
  if (ISDEF(lambda)) {
    double r0 = 0.0;
    STOICH(n, d.NCOMP, d.COMPNM, d.PIPCMP, c.fuel, c.oxidant, d.PIPMM, r0);
    // With LAMBDA given, the ratio is LAMBDA times the stoichiometric ratio, e.g. 1.2 × about
    // 17.13 for methane in air by mass. It is also written into the equation cell.
    ofrati = lambda * r0;
    if (oxidant_cell != nullptr) *oxidant_cell = ofrati;
  } else if (first) {
    const double estofr = item(d, position, kCombEstofr);
    ofrati = ISDEF(estofr) ? estofr : kStartRatio;
    if (!ISDEF(estofr)) {
      write_fmt(kUnitMessages,
                "(/' 3.13 WARNING ---> USING PRE-ESTIMATED VALUE FOR OXIDANT/FUEL RATIO IN FIRST'/"
                "'                   ITERATION (OFRATI =',F5.2,') IN APPARATUS NUMBER',I3)",
                ofrati, no);
    }
  } else if (at(d.APEQCD, position) == 2) {
    ofrati = at(d.PIPMFL, c.oxidant) / at(d.PIPMFL, c.fuel);
  } else if (oxidant_cell != nullptr) {
    ofrati = *oxidant_cell;
  }

  const bool find_T = !ISDEF(TREACT);
  // An unknown reaction temperature starts from the fixed guess in the first iteration, and from
  // this entry's last result afterwards.
  if (find_T) TREACT = first ? kStartTemperature : d.REACT2[e];

  // Relative inlet flows per unit fuel, in the order of the inlet list.
  std::array<double, 2> ratios{};
  // At most two ratios are needed because nin was checked to be 1 or 2. The fuel's ratio is 1 and
  // any other inlet gets ofrati.
  for (std::size_t k = 0; k < static_cast<std::size_t>(s.nin); ++k) ratios[k] = s.inlets[k] == c.fuel ? 1.0 : ofrati;

  ReactantPipes r;
  r.fuel = c.fuel;
  r.oxidant = c.oxidant;
  r.product = c.flue_gas;
  r.ash = c.ash;
  r.oxidant_ratio = ofrati;
  double N = first ? 1.0 : d.REACT3[e], HR = d.REACT1[e];
  const double A = react(position, s, r, std::span<const double>(ratios).first(static_cast<std::size_t>(s.nin)),
                         PREACT, TREACT, find_T, N, HR, kept, species, nspec, d, d, d, d);
  if (c.ash != 0) {
    at(d.PIPLHV, c.ash) = -8888.8;
    // Writes the ash mass per unit fuel, A times the ash pipe's molar mass, into the equation row
    // named by item kCombImeq1 in the fuel's column.
    if (double* cell = mass_equation_cell(d, d, d.NLIN, position, kCombImeq1, c.fuel)) *cell = A * at(d.PIPMM, c.ash);
  }
  // Keeps the temperature, N and the reactant enthalpy as the start values for the next iteration.
  d.REACT2[e] = TREACT;
  d.REACT3[e] = N;
  d.REACT1[e] = HR;
}

}  // namespace vorcalc
