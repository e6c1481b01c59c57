/*
 * VAPOERR turns each library report into a count in VAPOCTL and an error of the run, writes a
 * formatted line while the count stays within the message limit, and stops the run once the count
 * passes the stop limit; iteration_warning writes one uncounted line to the same unit.
 */
#include "engine/water_ifc67/control.h"

#include "engine/base/counters.h"
#include "platform/runtime/format.h"
#include "platform/runtime/stop.h"

namespace vorcalc {

VapoCtl VAPOCTL;

namespace {

constexpr std::string_view kLabels[] = {", P=", ", T=", ", H=", ", V=", ", S="};

// Digits outside 1 to 5, such as 0, yield four blanks so the A4 field keeps its width.
std::string_view label(int digit) {
  return digit >= 1 && digit <= 5 ? kLabels[digit - 1] : std::string_view("    ");
}

}  // namespace

void VAPOERR(std::string_view /*name*/, int code, double value1, double value2) {
  using corvane::runtime::write_fmt;
  // The run goes on with the value the formulation gave, whichever routine
  // asked: each error it reports is an error of the run.
  ++VAPOCTL.error_count;
  CNTERR();
  const int unit = VAPOCTL.message_unit;
  if (VAPOCTL.error_count <= VAPOCTL.message_limit) {
    const std::string_view kind = code > 0 ? "Out of range" : "Non converg.";
    // For code 42, m is 42: label(4) gives ", V=" for value1 and label(2) gives ", T=" for value2.
    const int m = code < 0 ? -code : code;
    if (m < 10) {
      write_fmt(unit, "(' *** VAPOFTN-ERROR: ',A12,A4,D16.8,' ***')", kind, label(m), value1);
    } else {
      write_fmt(unit, "(' *** VAPOFTN-ERROR: ',A12,A4,D16.8,A4,D16.8,' ***')", kind,
                label(m / 10), value1, label(m % 10), value2);
    }
  }
  // Tested after the write, so the report that pushes the count past the limit is still printed
  // before the stop.
  if (VAPOCTL.error_count > VAPOCTL.stop_limit) {
    write_fmt(unit, "(/' Execution inhibited due to VAPOFTN-ERROR count!'/"
                    "' Number of diagnosed errors: ',I5/)",
              VAPOCTL.error_count);
    corvane::runtime::stop_run("VAPOFTN-ERROR count");
  }
}

namespace ifc67 {

void iteration_warning(std::string_view code) {
  corvane::runtime::write_list(VAPOCTL.message_unit, "*** VAPOFTN-WARNING: Maximum number of ",
                               "iterations exceeded (code: ", code, ") ***");
}

}  // namespace ifc67
}  // namespace vorcalc
