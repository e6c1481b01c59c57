/*
 * Runs the control loops: each active loop reads a measured quantity from a pipe or from a data
 * slot of an apparatus, turns its offset from the set value into a correction, and adds it to a
 * data item of the controlled apparatus. The correction is cut to its step limits, damped against
 * the previous one and bounded to its value limits, then reported on the message file. The name
 * tables map input names to slots, and work_area_control_tables binds the run's tables in the work
 * array for LOOPCONV. The previous correction kept in the real table carries over between calls,
 * so steps must follow the main iterations in order.
 */
#include "engine/solver/control_loops.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/format.h"
#include "platform/runtime/stop.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/base/workar.h"

namespace vorcalc {

namespace {

using corvane::runtime::same_text;
using corvane::runtime::write_fmt;

struct NamedSlot {
  std::string_view name;
  std::int32_t slot;
};
// A slot may have several names (POUT1 and POUT give 2; RMASS(2) and DELH give 11; RMASS(4) and
// TOUT2 give 13).
constexpr NamedSlot kControlledSlots[] = {
    {"POUT1", 2},    {"POUT", 2},     {"TOUT1", 5},    {"TOUT", 5},     {"DELE", 7},     {"DELM", 8},
    {"RMASS(1)", 10}, {"RMASS(2)", 11}, {"DELH", 11},   {"RMASS(3)", 12}, {"RMASS(4)", 13}, {"TOUT2", 13},
    {"RMASS(5)", 14}, {"RMASS(6)", 15}, {"POWER", 25}};
constexpr NamedSlot kPipeQuantities[] = {{"MASS", kMass},
                                         {"PIN", kPressureIn},
                                         {"POUT", kPressureOut},
                                         {"TIN", kTemperatureIn},
                                         {"TOUT", kTemperatureOut},
                                         {"CONC", kConcentration},
                                         {"RTCONC", kConcentrationRatio}};
constexpr NamedSlot kApparatusQuantities[] = {{"SFCD", 19}, {"YOX", 21}};

// A linear scan in which the first entry whose name matches wins; 0 means no entry matched, and
// callers read it as none.
template <std::size_t N>
std::int32_t slot_of(const NamedSlot (&table)[N], std::string_view name) {
  for (const NamedSlot& s : table)
    if (same_text(s.name, name)) return s.slot;
  return 0;
}

// The damping factors are held in single precision.
constexpr double kNewShare = 0.699999988079071;
constexpr double kOldShare = 0.30000001192092896;

// Without a measured pipe, q is a data slot of the measured apparatus and is read directly. With
// one, q is a PipeQuantity, and 0 there ends the run.
double measured(const ControlTables& t, Pipes pipes, ApparatusTable apps, std::int32_t k) {
  const std::int32_t q = t.integer(k, kQuantityX);
  const std::int32_t pipe = t.integer(k, kMeasuredPipe);
  if (!ISDEFI(pipe)) return item(apps, t.integer(k, kMeasuredApparatus), q);
  // A pipe quantity the loop does not know leaves nothing to control by:
  // the run stops.
  if (q == 0) {
    // The message gives the number of the controlled apparatus, not the measured one.
    write_fmt(kUnitMessages,
              "(/' 1.155 ERROR ---> CONTROL LOOP',I3,':'/'    VARIABLE ',A8,' NOT FOUND (APPARATUS NO. ',I4,')'/)", k,
              t.name_view(k, kNameX), apps.number(t.integer(k, kControlled)));
    CNTERR();
    corvane::runtime::stop_run();
  }
  const auto fraction = [&](ControlInt c) { return pipes.mole_fraction(pipe, t.integer(k, c)); };
  switch (q) {
    case kMass: return pipes.flow(pipe);
    case kPressureIn: return pipes.start(pipe).p();
    case kPressureOut: return pipes.finish(pipe).p();
    case kTemperatureIn: return pipes.start(pipe).T();
    case kTemperatureOut: return pipes.finish(pipe).T();
    case kConcentration: return fraction(kComponent);
    // Every other nonzero q is taken as the ratio of two mole fractions: 0.5 over 0.25 gives 2.
    default: return fraction(kComponent) / fraction(kDenominator);
  }
}

// Where the loop measures, for its reports: " in pipe" and the pipe
// number, or " in app" and the apparatus number.
struct Place {
  std::string_view where;
  std::int32_t number;
};
Place place_of(const ControlTables& t, Pipes pipes, ApparatusTable apps, std::int32_t k) {
  const std::int32_t pipe = t.integer(k, kMeasuredPipe);
  if (ISDEFI(pipe)) return {" in pipe", pipes.number(pipe)};
  return {" in app", apps.number(t.integer(k, kMeasuredApparatus))};
}

}  // namespace

std::int32_t controlled_slot(std::string_view name) { return slot_of(kControlledSlots, name); }
std::int32_t pipe_quantity(std::string_view name) { return slot_of(kPipeQuantities, name); }
std::int32_t apparatus_quantity(std::string_view name) { return slot_of(kApparatusQuantities, name); }

ControlTables work_area_control_tables() {
  WorkArea& w = WORKAR;
  return {CYCCOM.NUMCNT, w.reals(cCNTREA), w.integers(cCNTINT), w.chars(cCNTNAM)};
}

void control_step(const ControlTables& t, Pipes pipes, ApparatusTable apps, std::int32_t it, bool& converged) {
  converged = true;
  for (std::int32_t k = 1; k <= t.loops; ++k) {
    const std::int32_t controlled = t.integer(k, kControlled);
    // A row whose group was never read controls nothing.
    if (controlled < 1 || t.integer(k, kFirstIteration) > it) continue;
    // A reference into the apparatus data, so the new value becomes that apparatus's input for the
    // next calculation.
    double& y = item(apps, controlled, t.integer(k, kSlotY));
    const double x = measured(t, pipes, apps, k);
    const double dx = x - t.real(k, kSetValue);
    double dy = t.real(k, kGain) * dx;
    const double conv_dy = t.real(k, kConvDy), conv_dx = t.real(k, kConvDx);
    // Convergence is judged on the raw correction, before any cut or damping. A criterion left
    // undefined counts as met, so a loop with neither criterion is done at once. With CONVDX 0.001
    // and dx 1, the loop stays open.
    const bool done = (!ISDEF(conv_dy) || std::fabs(dy) <= conv_dy) && (!ISDEF(conv_dx) || std::fabs(dx) <= conv_dx);

    const double dy_min = t.real(k, kDyMin), dy_max = t.real(k, kDyMax);
    if (ISDEF(dy_min) && dy < dy_min) dy = dy_min;
    // With AMP 10, dx 1 and DYMAX 3, dy becomes 3; each limit applies only when given.
    if (ISDEF(dy_max) && dy > dy_max) dy = dy_max;
    double& previous = t.real(k, kPreviousCorrection);
    // A correction that turns around is damped by the one before it, but
    // not past nothing: after a long first step, a small turn would
    // otherwise go on in the old direction, away from the set value the
    // measurement has just passed, and by more than it asked for.
    if (ISDEF(previous) && dy * previous < 0.0) {
      // With a previous correction of 2 and dy of -1, 0.7(-1) + 0.3(2) gives about -0.1. With a
      // previous correction of -10 and dy of 1, the damped value of about -2.3 has the other sign,
      // so dy becomes 0.
      const double damped = kNewShare * dy + kOldShare * previous;
      dy = damped * dy > 0.0 ? damped : 0.0;
    }
    double y_new = y + dy;
    if (ISDEF(t.real(k, kYMin))) y_new = std::max(t.real(k, kYMin), y_new);
    // YMAX is applied last, so it decides if the two bounds cross.
    if (ISDEF(t.real(k, kYMax))) y_new = std::min(t.real(k, kYMax), y_new);
    y = y_new;
    // The stored correction comes after cutting and damping but before bounding. With YMAX 6, y
    // goes from 5 to 6 but 2 is stored.
    previous = dy;

    const Place p = place_of(t, pipes, apps, k);
    const std::string_view name_x = t.name_view(k, kNameX), name_y = t.name_view(k, kNameY);
    const std::int32_t app_c = apps.number(controlled);
    // The report follows the correction, which is applied whether or not the loop has converged.
    // The criterion printed is always CONVDX, even when only CONVDY decided.
    if (done) {
      // Measured at an apparatus, the report has its own punctuation.
      if (ISDEFI(t.integer(k, kMeasuredPipe)))
        write_fmt(kUnitMessages,
                  "('     Convergence reached in control loop ',I3,':'/'     control of ',A8,A,I4,"
                  "' by changing ',A8,' of apparatus ',I4/'       offset ',A8,' = ',F10.4,' criterium = ',F10.4/)",
                  k, name_x, p.where, p.number, name_y, app_c, name_x, dx, conv_dx);
      else
        write_fmt(kUnitMessages,
                  "('     Convergence reached in control loop ',I3/'     control of ',A8,A,I4,"
                  "'by changing ',A8,' of apparatus ',I4/'       offset ',A8,' = ',F10.4,' criterium = ',F10.4/)",
                  k, name_x, p.where, p.number, name_y, app_c, name_x, dx, conv_dx);
    } else {
      // One loop still open keeps the whole control step open.
      converged = false;
      // Reports the offset with the measured value, and the correction with the new controlled
      // value.
      write_fmt(kUnitMessages,
                "('     No convergence reached in control loop ',I3,':'/'     control of ',A8,A,I4,"
                "' by changing ',A8,' of apparatus ',I4/'       offset     ',A8,' = ',F10.4,' value = ',F10.4/"
                "'       correction ',A8,' = ',F10.4,' value = ',F10.4/)",
                k, name_x, p.where, p.number, name_y, app_c, name_x, dx, x, name_y, dy, y_new);
    }
  }
}

void LOOPCONV(Pipes pipes, ApparatusTable apps, std::int32_t ITER, bool& converged) {
  control_step(work_area_control_tables(), pipes, apps, ITER, converged);
}

}  // namespace vorcalc
