// The gasifier's composition stage: the split of the feed into reacting,
// bypassed and ash matter, the equilibrium of the reacting matter, the
// product-gas and ash compositions, and, when asked, the oxidant-to-fuel
// ratio that brings the product gas to its temperature; then the flow
// ratios into the extra mass equations.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/apparatus/combustor.h"
#include "engine/apparatus/gasifier.h"
#include "engine/apparatus_kit/pass_support.h"
#include "engine/gasmix/ash_split.h"
#include "engine/gasmix/equilibrium.h"
#include "engine/gasmix/species.h"
#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "platform/runtime/stop.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/passkit/pipestate.h"

namespace vorcalc {

namespace {

using corvane::runtime::write_fmt;

// The products the gasifier's equilibrium considers; EQUIL reorders its
// working copy.
constexpr std::array<std::string_view, 16> kProducts = {"H2",  "CH4", "H2S", "H2O", "CO",  "CO2", "N2",  "AR",
                                                        "HCL", "C(S)", "SO2", "O2", "COS", "NH3", "HF", "HCN"};
constexpr double kStartPressure = 25.0, kStartTemperature = 1100.0;
constexpr double kStartSlope = static_cast<double>(1e-4f);
constexpr double kTolerance = static_cast<double>(1e-5f);
constexpr double kPoorEstimate = 200.0;
constexpr int kTrials = 16;

void error(std::string_view format, std::int32_t no) {
  write_fmt(kUnitMessages, format, no);
  CNTERR();
}

// The pipe checks of the stage; true when the run cannot go on.
bool pipes_refused(std::int32_t no, const StageLists& s, const GasifierPipes& g, Pipes pipes) {
  bool stop = false;
  if (s.nin < 1 || s.nin > 3) {
    error("(/' 3.31 ERROR --->   GASIFIER (APPARATUS NUMBER ',I3,')',' MUST HAVE AT LEAST ONE'/"
          "'                   AND NO MORE THAN THREE SECUNDARY ','INLET PIPES.'/)",
          no);
    stop = true;
  }
  if (g.gas == 0) {
    error("(/' 3.32 ERROR --->   NO GASLINK AT OUTLET OF GASIFIER',' (APPARATUS NUMBER ',I3,').'/)", no);
    stop = true;
  }
  if (g.steam != 0 && pipes.medium(g.steam) != 1.0) {
    write_fmt(kUnitMessages,
              "(/' 3.39 ERROR --->   STEAM LINK (PIPE ',I3,') SHOULD',' CONTAIN MEDIUM GASMIX!'/"
              "'                   I.E. 100% H2O',' (APPARATUS NUMBER ',I3,').'/)",
              pipes.number(g.steam), no);
    CNTERR();
    stop = true;
  }
  return stop;
}

// Checks whose inputs have no defined meaning but need not end the run:
// true when the stage cannot compute.
bool pipes_undefined(std::int32_t no, const GasifierPipes& g, Pipes pipes) {
  bool bad = false;
  if (g.strays > 0) {
    write_fmt(kUnitMessages,
              "(/' ERROR --->   GASIFIER (APPARATUS NUMBER ',I3,'): INLET PIPE ',I3,' HAS CODE ',I3,'.'/"
              "'              USE CODE 2 FOR THE FUEL, 3 FOR THE STEAM AND 4 FOR THE OXIDANT.'/)",
              no, pipes.number(g.stray), pipes.end_code(g.stray));
    CNTERR();
    bad = true;
  }
  if (g.fuel == 0 && g.strays == 0) {
    error("(/' ERROR --->   GASIFIER (APPARATUS NUMBER ',I3,'): NO FUEL INLET PIPE (CODE 2).'/)", no);
    bad = true;
  }
  return bad;
}

// Row `row` of the extra mass equations in the fuel's column; nullptr
// outside the table.
double* equation_cell(EquationStore& eq, std::int32_t NLIN, double row, std::int32_t fuel) {
  if (!ISDEF(row) || row < 1.0 || row > NLIN) return nullptr;
  return &eq.EQBASE->at(static_cast<std::int32_t>(std::lround(row)), fuel);
}

// h (kJ/kg) at the end of an inlet (kPipeEnd) or the start of an outlet
// (kPipeStart) times its flow; nothing for an absent pipe.
double enthalpy_flow(Pipes pipes, std::int32_t k, std::int32_t end) {
  return k == 0 ? 0.0 : pipes.flow(k) * pipes.end(k, end).h();
}

}  // namespace

void CMGASF(std::int32_t position, StageLists& s, PassData& d) {
  const std::int32_t no = at(d.APNUM, position);
  std::array<SpeciesName, kMaxElements> species{};
  for (std::size_t k = 0; k < kProducts.size(); ++k) species[k] = kProducts[k];
  std::int32_t nspec = static_cast<std::int32_t>(kProducts.size());
  std::fill(d.CMPWK1.begin(), d.CMPWK1.end(), 0.0);

  const GasifierPipes g = gasifier_pipes(position, d);
  bool stop = pipes_refused(no, s, g, d);

  const bool first = d.ITER == 0;
  double PREACT = item(d, position, kGasfPreact), TREACT = item(d, position, kGasfTreact);
  const double dpreac = item(d, position, kGasfDpreac), pout = item(d, position, kGasfPout2);
  const bool find_T = !ISDEF(TREACT);
  const double sfrati = ISDEF(item(d, position, kGasfSfrati)) ? item(d, position, kGasfSfrati) : 0.0;
  const double estofr = item(d, position, kGasfEstofr);
  const double imeq = item(d, position, kGasfImeq);
  double& slope_item = item(d, position, kGasfOfrati);

  double ofrati = 0.0, slope = 0.0;
  const bool adjust = g.oxidant != 0 && ISDEF(estofr);
  if (g.oxidant != 0) {
    if (ISDEF(estofr)) {
      if (find_T) {
        error("(/' 3.36 ERROR --->   IN A GASIFIER (APPARATUS NUMBER ',I3,') =TREACT= MUST BE GIVEN'/"
              "'                   IF =OFRATI= IS TO BE CALCULATED!')",
              no);
        stop = true;
      } else if (first) {
        ofrati = estofr;
        slope = slope_item = kStartSlope;
      } else if (const double* cell = equation_cell(d, d.NLIN, g.ash != 0 ? imeq - 1.0 : imeq, g.fuel)) {
        ofrati = *cell;
        slope = slope_item;
      }
    } else if (ISDEF(slope_item)) {
      ofrati = slope_item;
    } else {
      error("(/' 3.35 ERROR --->   A GASIFIER (APPARATUS NUMBER ',I3,') WITH A OXIDANTPIPE'/"
            "'                   CONNECTED TO IT MUST HAVE A SPECI','FICATION OF =OFRATI= OR'/"
            "'                   =ESTOFR=.'/"
            "'                   IN CASE =ESTOFR= IS SPECIFIED, SET ','EEQCOD=2. NO TEMPERATURE'/"
            "'                   CAN BE CALCULATED. THE VALUE FOR ','=ESTOFR= COULD BE (1.0+/-0.15)'/)",
            no);
      stop = true;
    }
  }

  if (!ISDEF(PREACT)) {
    double p0 = 0.0;
    if (ISDEF(pout)) {
      p0 = pout;
    } else if (!first) {
      p0 = g.gas != 0 ? d.end(g.gas, kPipeStart).p() : 0.0;
    } else if (const double estpou = item(d, position, kGasfEstpou); ISDEF(estpou)) {
      p0 = estpou;
    } else {
      p0 = kStartPressure;
      write_fmt(kUnitMessages,
                "(/' 3.33 WARNING ---> USING PRE-ESTIMATED VALUE FOR',' REACTION PRESSURE IN FIRST'/"
                "'                   ITERATION (PREACT =',F6.2,')',' IN APPARATUS NUMBER',I3)",
                p0 + dpreac, no);
    }
    PREACT = dpreac + p0;
  }
  if (stop) corvane::runtime::stop_run();
  if (pipes_undefined(no, g, d)) return;

  // Without a place in the table of the reacting apparatus there is no
  // start composition and nowhere to keep the result.
  const std::int32_t entry = reacting_entry(no, d, d);
  if (entry == 0) {
    error("(/' ERROR --->   GASIFIER (APPARATUS NUMBER ',I3,') HAS NO ENTRY IN THE TABLE OF THE'/"
          "'              REACTING APPARATUS: RAISE NUMCEC OF &CYCLE.'/)",
          no);
    return;
  }
  const std::size_t e = static_cast<std::size_t>(entry - 1);
  const std::span<double> kept =
      d.REACMP.subspan(e * static_cast<std::size_t>(d.MAXCOM), static_cast<std::size_t>(d.MAXCOM));
  if (find_T) TREACT = first ? kStartTemperature : d.REACT2[e];

  const bool iterate = adjust && !first;
  double N = d.REACT3[e], HR = d.REACT1[e], A = 0.0;
  const auto react_at = [&](double oxidant_ratio) {
    std::array<double, 3> ratios{};
    for (std::size_t k = 0; k < static_cast<std::size_t>(s.nin); ++k) {
      const std::int32_t pipe = s.inlets[k];
      ratios[k] = pipe == g.fuel ? 1.0 : pipe == g.steam ? sfrati : oxidant_ratio;
    }
    ReactantPipes r;
    r.fuel = g.fuel;
    r.steam = g.steam;
    r.oxidant = g.oxidant;
    r.product = g.gas;
    r.ash = g.ash;
    r.side1_out = g.side1_out;
    r.side1_in = g.side1_in;
    r.steam_ratio = sfrati;
    r.oxidant_ratio = oxidant_ratio;
    A = react(position, s, r, std::span<const double>(ratios).first(static_cast<std::size_t>(s.nin)), PREACT, TREACT,
              find_T, N, HR, kept, species, nspec, d, d, d, d);
  };
  double t_prev = 0.0, ofrati_prev = 0.0;
  // The trial nearest the balance: what the mass row gets when no ratio
  // meets it.
  double best_ofrati = ofrati, best_miss = HUGE_VAL;
  for (int trial = 1; trial <= kTrials; ++trial) {
    react_at(ofrati);
    if (!iterate) break;

    // The product gas's enthalpy from the energy balance at this ratio,
    // and the temperature it gives against the one the gas has.
    const double mF = at(d.PIPMFL, g.fuel);
    const double m_steam = g.steam != 0 ? at(d.PIPMFL, g.steam) : 0.0;
    const double m_ash = g.ash != 0 ? at(d.PIPMFL, g.ash) : 0.0;
    const double h_ox = g.oxidant != 0 ? d.end(g.oxidant, kPipeEnd).h() : 0.0;
    const double hgas = (mF * (d.end(g.fuel, kPipeEnd).h() + ofrati * h_ox) + enthalpy_flow(d, g.side1_in, kPipeEnd) -
                         enthalpy_flow(d, g.side1_out, kPipeStart) + enthalpy_flow(d, g.steam, kPipeEnd) -
                         enthalpy_flow(d, g.ash, kPipeStart)) /
                        (mF * (1.0 + ofrati) + m_steam - m_ash);
    const PipeEnd gas = d.end(g.gas, kPipeStart);
    std::int32_t pipe = g.gas;
    const double t_calc = TPHMED(gas.p(), hgas, 1.0, at(d.MEDCOD, g.gas), pipe, composition_of(d));
    const double dT = gas.T() - t_calc;
    if (trial == 1 && dT > kPoorEstimate) {
      write_fmt(kUnitMessages,
                "(/' 3.38 WARNING ---> IN A GASIFIER (APPARATUS NUMBER ',I3,') THE ASSIGNED VALUE'/"
                "'                   OF THE PARAMETER =ESTOFR= IS NOT ','VERY ACCURATE!'/)",
                no);
    }
    if (std::fabs(dT) / gas.T() <= kTolerance) break;
    if (std::fabs(dT) < best_miss) {
      best_miss = std::fabs(dT);
      best_ofrati = ofrati;
    }
    if (trial == kTrials) {
      write_fmt(kUnitMessages,
                "(/' 3.37 WARNING ---> IN A GASIFIER (APPARATUS NUMBER ',I3,') THE ITERATIVE'/"
                "'                   PROCEDURE TO CALCULATE OFRATI REACH','ED ITS MAX NUMBER'/"
                "'                   OF ITERATIONS.'/)",
                no);
      // The last trial may lie far off; the mass row and the product gas
      // take the nearest one.
      if (best_ofrati != ofrati) {
        ofrati = best_ofrati;
        react_at(ofrati);
      }
      break;
    }
    // A temperature that did not move gives no secant: the last slope
    // stays. A step that would leave the ratio negative or not finite
    // halves it instead, so that no trial reacts a negative oxidant flow.
    if (trial >= 2) {
      const double secant = (ofrati_prev - ofrati) / (t_prev - t_calc);
      if (std::isfinite(secant) && secant != 0.0) slope = secant;
    }
    t_prev = t_calc;
    ofrati_prev = ofrati;
    const double next = ofrati + slope * dT;
    ofrati = std::isfinite(next) && next >= 0.0 ? next : 0.5 * ofrati;
  }
  if (iterate) slope_item = slope;

  if (find_T) {
    const PipeEnd gas = d.end(g.gas, kPipeStart);
    // A temperature given for the product gas stays; the input check
    // refuses it beside a calculated TREACT.
    if (gas.level_T() != kLevelFixed) gas.T() = TREACT;
  }

  double row = imeq;
  if (g.ash != 0) {
    at(d.PIPLHV, g.ash) = kNotGiven;
    if (double* cell = equation_cell(d, d.NLIN, row, g.fuel)) *cell = A * at(d.PIPMM, g.ash);
    row -= 1.0;
  }
  if (g.oxidant != 0) {
    if (double* cell = equation_cell(d, d.NLIN, row, g.fuel)) *cell = ofrati;
    row -= 1.0;
  }
  // Only a given SFRATI has a row of its own.
  if (g.steam != 0 && ISDEF(item(d, position, kGasfSfrati)))
    if (double* cell = equation_cell(d, d.NLIN, row, g.fuel)) *cell = sfrati;

  d.REACT2[e] = TREACT;
  d.REACT3[e] = N;
  d.REACT1[e] = HR;
}

}  // namespace vorcalc
