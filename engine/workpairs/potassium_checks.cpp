/*
 * Range checks of potassium temperature, pressure and vapour quality, and the fatal path they
 * share. Each check writes its message to the messages unit under the caller's name. When a value
 * lies outside its range, the check calls fatal_end, which calls TRMKAL, then CNTERR, then
 * stop_run. The high-temperature warning is written once, and stays silent until
 * reset_potassium_warning clears its flag.
 */
#include "engine/workpairs/potassium_checks.h"

#include "platform/runtime/format.h"
#include "platform/runtime/stop.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"

namespace vorcalc {

using corvane::runtime::write_fmt;
using namespace potassium;

void potassium::fatal_end() {
  TRMKAL();
  CNTERR();
  corvane::runtime::stop_run();
}

void potassium::iteration_limit(std::string_view name) {
  write_fmt(kUnitMessages, "('0MAXIMUM OF 40 ITERATIONS IS REACHED IN FUNCTION ',A/)", name);
  fatal_end();
}

void TRMKAL() {
  write_fmt(kUnitMessages, "('0EXECUTION TERMINATED, TRACED BACK OBTAINED BY EVALUATING   Y = SQRT(-1.0) '/)");
}

namespace {

// A plant near the upper range would repeat the warning at every property
// call of every pass: the first tells the user all there is.
bool high_temperature_told = false;

}  // namespace

void reset_potassium_warning() { high_temperature_told = false; }

void TCHKAL(const double& T, std::string_view name) {
  // The warning band runs from just above kWarningTemperature up to kTemperatureMax inclusive. A
  // value beyond the maximum gets no warning and falls through to the fatal check below.
  if (T > kWarningTemperature && T <= kTemperatureMax && !high_temperature_told) {
    high_temperature_told = true;
    write_fmt(kUnitMessages,
              "(/' WARNING----TEMPERATURE IS HIGHER THAN 900 GRAD-C, ','BUT LOWER THAN 1300 GRAD-C'/"
              "12X,'THE TEMPERATURE',D15.5,' GRAD-C IS NOT VALID FOR ALL POTASSIUM EQUATIONS',"
              "' IN FUNCTION ',A8//)",
              T, name);
  }
  if (T < kTemperatureMin || T > kTemperatureMax) {
    write_fmt(kUnitMessages, "(/' TEMPERATURE IS NOT VALID FOR POTASSIUMRANGE',D15.5,' GRAD-C IN FUNCTION ',A8//)",
              T, name);
    fatal_end();
  }
}

void PCHKAL(const double& p, std::string_view name) {
  if (p < kPressureMin || p > kPressureMax) {
    write_fmt(kUnitMessages, "(/' PRESSURE IS NOT VALID FOR POTASSIUMRANGE',D15.5,' BAR',' IN FUNCTION ',A8//)", p,
              name);
    fatal_end();
  }
}

void XCHKAL(const double& x, std::string_view name) {
  // Both ends, 0 and 1, are accepted.
  if (x < 0.0 || x > 1.0) {
    write_fmt(kUnitMessages, "(/' VAPORQUALITY IS NOT CORRECT IN SUBROUTINE ',A8,'X=',D15.5//)", name, x);
    fatal_end();
  }
}

}  // namespace vorcalc
