// The general separator (TYPE 26): the component flows of one gas or fuel
// inlet split into a main outlet (code 5) and an outlet of the separated
// components (code 6), by the &NONCEC data of the inlet pipe: per
// component the fraction of its flow that is separated (suffix 6), or the
// fraction it shall have in the main outlet (suffix 5).
#include "engine/apparatus/separator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/apparatus/defaults.h"
#include "engine/apparatus_kit/flow_equation.h"
#include "engine/apparatus_kit/pass_support.h"
#include "engine/apparatus/types.h"
#include "shared/formats/apparatus.h"
#include "engine/gasmix/gasdata.h"
#include "engine/gasmix/species.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/item_table.h"
#include "engine/passkit/protocol.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;

using corvane::runtime::write_fmt;

// CMSEPA rounds this record item to an integer and hands it to flow_equation_rows, which picks the
// flow-equation row.
constexpr std::int32_t kImeq = item_slot(ty::kSeparator, "IMEQ");
// These are the outlet codes at the apparatus end. Code 5 receives the main stream and code 6 the
// separated components.
constexpr std::int32_t kMainCode = 5, kSeparatedCode = 6;
// Limits of the sum of the given main-outlet fractions: above the first
// they cannot be met; from the second on they fix the whole main outlet.
constexpr double kSumLimit = 1.00000001, kSumComplete = 0.99999999;

using Flows = std::array<double, kMaxSpecies>;

// The outlet's composition from its component flows, or the inlet's when
// it receives nothing; the flows' sum.
double normalise(Pipes pipes, std::int32_t out, std::int32_t in, const Flows& f, std::int32_t nc) {
  // The sum runs over the same nc components that are written, so a zero sum means the outlet
  // receives no flow at all. In that case the inlet's mole fractions are copied instead of
  // dividing by zero. Example: flows {0.7, 0.02, 0.1} give a sum of 0.82 and the fractions
  // 0.7/0.82, 0.02/0.82 and 0.1/0.82.
  double sum = 0.0;
  for (std::int32_t c = 0; c < nc; ++c) sum += f[static_cast<std::size_t>(c)];
  // Flows are indexed from 0 and mole fractions from 1, hence the c - 1.
  for (std::int32_t c = 1; c <= nc; ++c)
    pipes.mole_fraction(out, c) = sum == 0.0 ? pipes.mole_fraction(in, c) : f[static_cast<std::size_t>(c - 1)] / sum;
  return sum;
}

}  // namespace

// Pipe number 0 means "not found", so both outputs are reset first. When several outlets carry the
// same code, the later one in the span wins.
bool outlets_by_code(std::span<const std::int32_t> outlets, std::int32_t code1, std::int32_t code2,
                     std::int32_t& out1, std::int32_t& out2, Pipes pipes) {
  out1 = out2 = 0;
  for (std::int32_t o : outlets) {
    if (pipes.start_code(o) == code1) out1 = o;
    if (pipes.start_code(o) == code2) out2 = o;
  }
  return out1 != 0 && out2 != 0;
}

// The item data is left untouched. Only the equation code and the name come from the type's
// defaults.
void DEFSEPA(ApparatusItems, std::int32_t& eeqcod, ApparatusName& apname) {
  type_defaults(corvane::formats::kSeparator, eeqcod, apname);
}

// Checks the pipes and computes each component's flow per unit of inlet. It then splits the flows,
// writes both outlets' compositions and molar masses, and fills the flow-equation coefficients. On
// ITER 0 it also seeds the flows.
void CMSEPA(std::int32_t position, StageLists& s, PassData& d) {
  const std::int32_t no = at(d.APNUM, position), n = d.NLIN;
  const Pipes pipes = d;
  // Without an inlet there is nothing to split.
  if (s.nin < 1 || (s.nin != 1 && s.nout != 2)) {
    // The stage rejects a separator with no inlet. It also rejects one with more than one inlet
    // whose outlet count is not two, so a second inlet with exactly two outlets passes. Each error
    // is counted by CNTERR and ends the stage with nothing written.
    write_fmt(kUnitMessages,
              "(/' 3.71 ERROR ---> SEPARATOR (APPARATUS NUMBER ',I3,')',' MUST HAVE ONE'/"
              "'                 SECONDAIRY INLET PIPE OR TWO',' SECONDAIRY OUTLET PIPES.'/)",
              no);
    CNTERR();
    return;
  }
  std::int32_t main = 0, sep = 0;
  // Only the first nout outlets are searched, and both codes must be present.
  if (!outlets_by_code(s.outlets.first(static_cast<std::size_t>(s.nout)), kMainCode, kSeparatedCode, main, sep, d)) {
    write_fmt(kUnitMessages,
              "(/' 3.73 ERROR ---> WRONG PIPECODES FOR A GENERAL SEPA','RATOR (APPARATUS NR ',I3,')!!'/"
              "'                 THE CODES SHOULD BE:'/"
              "'                 MAIN OUTLET                      ','- CODE 5'/"
              "'                 OUTLET WITH SEPARATED COMPONENTS ','- CODE 6'/)",
              no);
    CNTERR();
    return;
  }
  // Only the first inlet takes part in the split; any further inlets are ignored.
  const std::int32_t in = s.inlets[0];
  if (at(d.MEDCOD, in) < 1.0) {
    write_fmt(kUnitMessages,
              "(/' 3.74 ERROR ---> FOR A GENERAL SEPARATOR (APPARATUS ','NR ',I3,') THE MEDIUM OF'/"
              "'                 THE INLET PIPE (PIPE NR ',I3,') SHOULD BE \"GASMIX\" OR \"FUEL\"!'/)",
              no, at(d.PIPNUM, in));
    CNTERR();
    return;
  }
  // Medium codes below 1.0 were rejected above. The main outlet inherits the inlet's code, while
  // the separated outlet always gets 1.0.
  at(d.MEDCOD, main) = at(d.MEDCOD, in);
  at(d.MEDCOD, sep) = 1.0;
  // The first iteration sets the inlet flow to 1.0. Every flow below, and the seeded outlet flows
  // at the end, are then shares of one unit of inlet.
  if (d.ITER == 0) at(d.PIPMFL, in) = 1.0;

  // The cap keeps the fixed-size Flows arrays from being indexed past their end.
  const std::int32_t nc = std::min(d.NCOMP, kMaxSpecies);
  // The &NONCEC rows of the inlet: main-outlet fractions with their basis
  // flag after the components, and separated fractions.
  Flows conc{}, split{};
  double S = 0.0;
  for (std::int32_t c = 1; c <= nc; ++c) {
    // Both tables are read at the inlet's row. The basis flag read below sits in column MAXCOM +
    // 1, past the last component.
    conc[static_cast<std::size_t>(c - 1)] = at(d.NCSEP, n, in, c);
    split[static_cast<std::size_t>(c - 1)] = at(d.NCBYP, n, in, c);
    S += conc[static_cast<std::size_t>(c - 1)];
  }
  // Only a flag of exactly 1.0 makes the given fractions mass fractions; any other value means
  // mole fractions.
  const bool mass_basis = at(d.NCSEP, n, in, d.MAXCOM + 1) == 1.0;
  // Only the main-outlet fractions are summed. The tolerance lets sums such as 0.7 + 0.3 pass when
  // they round slightly above 1.
  if (S >= kSumLimit) {
    write_fmt(kUnitMessages,
              "(/' 3.78 ERROR --->  IN A GENERAL SEPARATOR (APPARATUS',' NUMBER ',I3,' PIPE NR.'/"
              "'                 ',I3,'), THE SUM OF THE USERASSIGNED ','CONCENTRATIONS IS'/"
              "'                  GREATER THAN 1.0. CHECK NAMELIST ','&NONCEC!!'/)",
              no, at(d.PIPNUM, in));
    CNTERR();
    return;
  }
  for (std::int32_t c = 1; c <= nc; ++c) {
    double& cj = conc[static_cast<std::size_t>(c - 1)];
    // A component given both ways keeps its separated fraction and loses its main-outlet fraction,
    // so it counts as free below. This is a warning and is not counted by CNTERR.
    if (cj != 0.0 && split[static_cast<std::size_t>(c - 1)] != 0.0) {
      write_fmt(kUnitMessages,
                "(/' 3.77 WARNING ---> IN A GENERAL SEPARATOR (APPARATUS',' NUMBER ',I3,' PIPE NR.'/"
                "'                   ',I3,'), A SPECIFICATION FOR A COM','PONENT TO BE',"
                "'                   SEPARATED IS ASSIGNED TWICE.'/"
                "'                   THE ASSIGNED CONCENTRATION FOR THE ','MAIN OUTLET IS IGNORED!!'/)",
                no, at(d.PIPNUM, in));
      cj = 0.0;
    }
    // A fraction for a component absent from the inlet cannot be met. The error is counted, but
    // the stage goes on with that fraction dropped.
    if (cj != 0.0 && pipes.mole_fraction(in, c) == 0.0) {
      write_fmt(kUnitMessages,
                "(/' 3.79 ERROR --->  IN A GENERAL SEPARATOR (APPARATUS',' NUMBER ',I3,') A USER-'/"
                "'                  ASSIGNED CONCENTRATION IN PIPE NR. ',I3,' CANNOT BE REALIZED,'/"
                "'                  BECAUSE THE COMPONENT DOES NOT EXIST',' IN THE INLETPIPE!!'/)",
                no, at(d.PIPNUM, main));
      CNTERR();
      cj = 0.0;
    }
  }

  // m is the inlet's mass flow and m_in its molar mass.
  const double m = at(d.PIPMFL, in), m_in = at(d.PIPMM, in);
  const auto species_mass = [&](std::int32_t c) {
    // CMPIDX maps a component to its species number; any number outside 1..kMaxSpecies gives a
    // molar mass of 0.
    const std::int32_t k = at(d.CMPIDX, c);
    return k >= 1 && k <= kMaxSpecies ? GASDATA.molar_mass(k) : 0.0;
  };
  Flows F{}, F5{}, F6{};
  for (std::int32_t c = 1; c <= nc; ++c) {
    const auto j = static_cast<std::size_t>(c - 1);
    // F is the component's flow in the basis of the given fractions: its mass flow on a mass
    // basis, its mole flow otherwise. Example, mole basis with m = 1 and x = 0.2: F = 0.2 / M(in).
    // The separated fraction then divides each F between F6 and F5.
    F[j] = mass_basis ? m * pipes.mole_fraction(in, c) * species_mass(c) / m_in : pipes.mole_fraction(in, c) * m / m_in;
    F6[j] = split[j] * F[j];
    F5[j] = (1.0 - split[j]) * F[j];
  }
  // In the partly specified case, the free components keep their F5 and must make up 1 - S of the
  // main outlet. So the main total is T = free / (1 - S), each given component receives conc * T,
  // and the rest goes to F6. Example, H2O 0.05 on a mole basis: free = 0.9/M(in) and T =
  // 0.9/0.95/M(in).
  if (S < kSumComplete) {
    double free = 0.0;
    for (std::size_t j = 0; j < static_cast<std::size_t>(nc); ++j)
      if (conc[j] == 0.0) free += F5[j];
    const double T = free / (1.0 - S);
    for (std::size_t j = 0; j < static_cast<std::size_t>(nc); ++j) {
      if (conc[j] == 0.0) continue;
      F5[j] = conc[j] * T;
      F6[j] = F[j] - F5[j];
    }
  } else {
    // The main outlet is the given fractions of the most that every
    // component's flow allows.
    double A = mass_basis ? m : m / m_in;
    for (std::size_t j = 0; j < static_cast<std::size_t>(nc); ++j)
      if (conc[j] != 0.0 && F5[j] < A * conc[j]) A = F5[j] / conc[j];
    // Components without a given fraction get F5 = 0 here, so all of their flow leaves separated.
    for (std::size_t j = 0; j < static_cast<std::size_t>(nc); ++j) {
      F5[j] = A * conc[j];
      F6[j] = F[j] - A * conc[j];
    }
  }
  for (std::int32_t c = 1; c <= nc; ++c) {
    const auto j = static_cast<std::size_t>(c - 1);
    // Mass flows are turned into mole flows here, so both outlets are normalised by moles.
    if (mass_basis) {
      const double mj = species_mass(c);
      F5[j] /= mj;
      F6[j] /= mj;
    }
    // F6 goes negative when a given fraction asks more of a component than the inlet carries.
    // Example: N2 at 0.9 of the main outlet gives T = 0.3/0.1/M(in), asking 2.7/M(in) against the
    // 0.7/M(in) available. The component's whole inlet mole flow then goes to the main outlet.
    if (F6[j] < 0.0) {
      write_fmt(kUnitMessages,
                "(/' 3.75 WARNING ---> IN A GENERAL SEPARATOR (APPARATUS',' NUMBER ',I3,') THE IN-'/"
                "'                   COMING MOLEFLOW OF A COMPONENT IN ','THE INLET (PIPE NR.',I3,')',"
                "'                   WAS NOT SUFFICIENT TO REACH THE DE','SIRED CONCENTRATION'/"
                "'                   THE ENTIRE MOLEFLOW OF THAT COMPON','ENT WAS DIRECTED TO'/"
                "'                   THE MAIN OUTLET!!'/)",
                no, at(d.PIPNUM, in));
      F5[j] = pipes.mole_fraction(in, c) * m / m_in;
      F6[j] = 0.0;
    }
  }

  // An empty main outlet is only a warning, and the outlet carries the inlet's composition.
  if (normalise(d, main, in, F5, nc) == 0.0)
    write_fmt(kUnitMessages,
              "(/' 3.76 WARNING ---> IN A GENERAL SEPARATOR (APPARATUS',' NUMBER ',I3,') THE IN-'/"
              "'                   COMING MOLEFLOWS HAVE ALL BEEN EN','TIERLY BEEN SEPATATED'/"
              "'                   INTO THE SEPARATOR OUTLET (PIPE NR.',I3,').'/"
              "'                   CHECK NAMELIST &NONCEC!'/)",
              no, at(d.PIPNUM, sep));
  // U is the total separated mole flow. A zero U is a counted error, and the separated outlet then
  // carries the inlet's composition.
  const double U = normalise(d, sep, in, F6, nc);
  if (U == 0.0) {
    write_fmt(kUnitMessages,
              "(/' 3.72 ERROR ---> NO COMPONENTS HAVE SEPARATED INTO',' SEPARATOR'/"
              "'                 (APPARATUS NUMBER ',I3,', PIPE',' NUMBER ',I3,').'/"
              "'                 CHECK INPUT OF NAMELIST &NONCEC !'/)",
              no, at(d.PIPNUM, sep));
    CNTERR();
  }
  // The separated outlet's new molar mass is needed for a.
  MIXMM(main, d.PIPCMP, d.CMPIDX, n, d.NCOMP, d.PIPMM);
  MIXMM(sep, d.PIPCMP, d.CMPIDX, n, d.NCOMP, d.PIPMM);

  // The separated outlet's share of the inlet's mass flow.
  const double a = m != 0.0 ? U * at(d.PIPMM, sep) / m : 1.0;
  // The share a = U * M(sep) / m turns the separated mole flow into a mass flow over the inlet's
  // mass flow; a zero inlet flow gives 1.0. Example: 0.18 mol CO2 per unit gives a = 0.18 M(CO2) /
  // M(in).
  FlowEquation eq;
  // The row gets a at the inlet and -1 at the separated outlet, which states m(sep) = a * m(in).
  // The main outlet gets no coefficient here.
  if (flow_equation_rows(no, in, static_cast<std::int32_t>(std::lround(item(d, position, kImeq))), d, eq)) {
    d.EQBASE->at(eq.row, sep) = -1.0;
    d.EQBASE->at(eq.row, in) = a;
  }
  // The flows are seeded only on the first iteration, as 1 - a and a of the unit inlet flow.
  if (d.ITER == 0) {
    d.PIPMRK.set(in, kLevelComputed);
    at(d.PIPMFL, main) = 1.0 - a;
    at(d.PIPMFL, sep) = a;
    d.PIPMRK.set(main, kLevelComputed);
    d.PIPMRK.set(sep, kLevelComputed);
  }
}

}  // namespace vorcalc
