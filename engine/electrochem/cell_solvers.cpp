// The messages the cell models of the fuel cell and the electrolysis cell
// write alike.
#include "engine/electrochem/cell_solvers.h"

#include <string>

#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"

namespace vorcalc {

namespace {

using corvane::runtime::write_fmt;

std::string heading(const CellMessages& m, std::string_view first) {
  return std::string("(/' ") + std::string(first) + "---> " + std::string(m.subject) +
         " (APPARATUS NUMBER',I4,')'";
}

std::string closing(const CellMessages& m) { return m.closing_line ? "/)" : ")"; }

}  // namespace

void crossover_message(const CellMessages& m, std::string_view first, std::string_view where, std::int32_t no,
                       double E, double V, std::string_view tail, double lowered) {
  const std::string format = heading(m, first) + "/20X,'" + std::string(where) + "',' OF " + std::string(m.subject) +
                             "'/20X,'REVERSIBLE VOLTAGE = ',F6.3/20X,'CELL VOLTAGE       = ',F6.3" +
                             std::string(tail) + closing(m);
  if (!tail.empty())
    write_fmt(kUnitMessages, format, no, E, V, lowered);
  else
    write_fmt(kUnitMessages, format, no, E, V);
}

double refuse_voltage(const VoltageSearch& s, bool& failed) {
  const std::string first = std::string(s.chapter) + (s.power ? ".95" : ".93") + "  ERROR  ";
  if (s.power)
    unreachable_message(s.m, first, "CELL VOLTAGE CANNOT BE", "POWER DENSITY", s.no, s.given, s.R);
  else
    unreachable_message(s.m, first, "NEGATIVE CELL VOLTAGE", "CURRENT DENSITY", s.no, s.given, s.R);
  failed = true;
  return kNotGivenPreset;
}

void unreachable_message(const CellMessages& m, std::string_view first, std::string_view cannot,
                         std::string_view quantity, std::int32_t no, double value, double R) {
  const std::string q(quantity);
  const std::string format = heading(m, first) + "/20X,'" + std::string(cannot) + "',' CALCULATED FOR GIVEN '/20X,'" +
                             q + " AND CELL',' RESISTANCE: '/20X,'" + q + std::string(15 - q.size(), ' ') +
                             " = ',F9.3/20X,'CELL RESISTANCE = ',F12.6" + closing(m);
  write_fmt(kUnitMessages, format, no, value, R);
  CNTERR();
}

void secant_exhausted_message(const CellMessages& m, std::string_view first, std::string_view from,
                              std::int32_t no) {
  // Both models name the fuel cell in this text.
  const std::string format = heading(m, first) + "/20X,'SECANT METHOD TO CALCULATE CELL',' VOLTAGE FROM " +
                             std::string(from) +
                             "'/20X,'DENSITY AND CELL RESISTANCE IN FUEL',' CELL CALCULATIONS '/20X,"
                             "'HAS REACHED MAXIMUM NUMBER OF',' ITERATIONS.'" +
                             closing(m);
  write_fmt(kUnitMessages, format, no);
  CNTERR();
}

void simpson_unsettled_message(const CellMessages& m, std::string_view first, std::int32_t no, double change) {
  // Both texts ask for 0.0001, whatever the model's own test.
  const std::string format = heading(m, first) + "/20X,'SIMPSON RULE METHOD IN " + std::string(m.subject) +
                             "',' CALCULATIONS HAS REACHED'/20X,'THE MAXIMUM NUMBER OF ITERATIONS.',"
                             "' A RELATIVE ACCURACY OF 0.0001'/20X,'WAS DESIRED, BUT NO MORE THAN',F8.5,"
                             "' COULD BE REACHED WITHIN'/20X,'THE APPLIED NUMBER OF ITERATIONS.'" +
                             closing(m);
  write_fmt(kUnitMessages, format, no, change);
}

}  // namespace vorcalc
