#include "engine/solver/eqcount.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "shared/formats/apparatus.h"
#include "shared/formats/namelist.h"
#include "platform/runtime/format.h"
#include "platform/runtime/namelist.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/input_groups.h"
#include "engine/base/item_table.h"
#include "engine/base/listing.h"
#include "engine/base/marker.h"
#include "engine/passkit/apparatus_types.h"
#include "engine/passkit/columns.h"
#include "engine/solver/equation_messages.h"
#include "engine/solver/given_equations.h"

namespace vorcalc {

namespace {

namespace fmt = corvane::formats;
namespace ty = corvane::formats;
using corvane::runtime::write_fmt;

constexpr std::string_view kUnset = "XXXXXXXX";
constexpr std::int32_t kDELM = item_slot(fmt::kSinkSource, "DELM");
constexpr std::int32_t kIMEQ = item_slot(fmt::kValve, "IMEQ");
constexpr std::int32_t kIMEQ2 = item_slot(fmt::kCombustor, "IMEQ2");
constexpr std::int32_t kCGRATI = item_slot(fmt::kMoistureSeparator, "CGRATI");
// The closing note of 2.13, whichever way the count misses.
constexpr std::array<std::string_view, 3> kManualNote = {"PLEASE REFER TO THE MANUAL TO SEE THE NUMBER OF EQUATIONS",
                                                         "THAT A CERTAIN APPARATUS TYPE WILL SUPPLY TO THE SYSTEM",
                                                         "MATRIX FOR CALCULATING THE MASS FLOWS IN THE SYSTEM."};

// Exact, case-sensitive comparison of the blank-padded type.
bool closed(const CycleType& t) { return t == fmt::system::kClosed; }
bool open(const CycleType& t) { return t == fmt::system::kOpen; }

void system_table(std::int32_t ncycle, std::span<const CycleType> types) {
  write_fmt(kUnitMessages, "(20X,'CYCLE NO.    SYSTYP     COMMENT'/)");
  for (std::int32_t c = 1; c <= ncycle; ++c) {
    const CycleType& t = types[static_cast<std::size_t>(c - 1)];
    write_fmt(kUnitMessages, "(23X,I2,8X,A8,3X,A6)", c, t.view() == kUnset ? "-- ? -- " : t.view(),
              open(t) || closed(t) ? "ok   " : "error");
  }
}

void automatic_energy_count(std::int32_t type, std::int32_t eeqcod, std::int32_t& count) {
  if (automatic_energy_equation(apparatus_type(type), eeqcod)) ++count;
}

void count_table(std::int32_t nlin, std::int32_t napp, std::int32_t nsinkw, std::int32_t nmaseq,
                 std::int32_t nfixeq, std::int32_t neneq, std::int32_t automatic, std::int32_t nclosed,
                 std::int32_t nopen, std::int32_t nabsor, std::int32_t total) {
  // Three columns a count, or five for a plant of more pipes than that.
  const std::int32_t widest = std::max({napp, nmaseq, neneq, nclosed + nopen, total, nlin});
  std::string format =
      "(/' NUMBER OF EQUATIONS'/' ===================='//"
      "' NUMBER OF PRIMARY MASS EQUATIONS    =',I3,' NUMBER OF APPARATUS',I3,"
      "' MINUS SINKS WITHOUT MASS EQUATION',I3//"
      "' NUMBER OF SECONDARY MASS EQUATIONS  =',I3,' NUMBER OF TWO MEDIA APPARATUS TYPES 4,5,6,12,20,21,22,23'//"
      "' NUMBER OF PRESCRIBED MASS EQUATIONS  =',I3,' NUMBER OF TYPES 14,21,25,26,28 AND FOR CERTAIN "
      "CONDITIONS: 13,20,22,23'//"
      "' NUMBER OF AUTOMATIC ENERGY EQUATIONS =',I3,' NUMBER OF TYPES 5,7,11,15 AND IF EEQCOD EQUALS 1: "
      "4,20,21,22,23'//"
      "' NUMBER OF EXPLICIT ENERGY EQUATIONS  =',I3,' NUMBER OF PRODUCTION FUNCTIONS'//"
      "' MINUS THE NUMBER OF CLOSED CYCLES    =',I3,' (NUMBER OF OPEN CYCLES =',I3,')'//"
      "' PLUS THE NUMBER OF ABSORPTION CYCLES =',I3//"
      "24X,'MAKES TOGETHER ',I3,' AND NLIN = ',I3/24X,33('-')/)";
  if (widest > 999)
    for (std::size_t at = format.find(",I3"); at != std::string::npos; at = format.find(",I3", at))
      format.replace(at + 1, 2, "I5");
  write_fmt(kUnitListing, format,
            napp - nsinkw, napp, nsinkw, nmaseq - napp + nsinkw, nfixeq, automatic, neneq - automatic - nfixeq,
            nclosed, nopen, nabsor, total, nlin);
}

void write_lines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) write_fmt(kUnitMessages, "(17X,A)", line);
}

// Too few equations: the ways to add one, then those this plant offers.
// Too many: the given values of this plant that each bring one.
void count_error(std::int32_t total, std::int32_t nlin, ApparatusTable apps, const EquationSources& sources) {
  write_fmt(kUnitMessages,
            "(/' 2.13 ERROR ---> TOTAL NUMBER OF EQUATIONS (',I3,') TO CALCULATE THE MASS FLOWS'/"
            "17X,'IN THE SYSTEM MUST EQUAL THE NUMBER OF PIPES (',I3,').')",
            total, nlin);
  if (total > nlin) {
    const std::vector<std::string> removable = removable_values(apps, sources);
    if (!removable.empty()) {
      write_fmt(kUnitMessages,
                "(/17X,'THE NUMBER OF EQUATIONS IS DECREASED WITH 1 BY REMOVING ONE OF'/"
                "17X,'THESE GIVEN VALUES (',I3,' TOO MANY):')",
                total - nlin);
      write_lines(removable);
    }
    corvane::runtime::units().write_record(kUnitMessages, "");
    write_indented(kManualNote);
    CNTERR();
    return;
  }
  write_fmt(kUnitMessages, "(/17X,'THE NUMBER OF EQUATIONS IS INCREASED WITH 1 BY SPECIFYING:')");
  write_indented(kEquationRemedies);
  write_fmt(kUnitMessages,
            "(/17X,'THESE CHANGES DO NOT AFFECT THE SCHEME. CHANGES INCREASING'/"
            "17X,'THE NUMBER OF EQUATIONS WITH 1 BUT ALSO AFFECTING THE SCHEME'/"
            "17X,'ARE:'/"
            "17X,'* REPLACING A \"NODE\" (WITH EEQCOD=2) BY A \"VALVE\" (FOR WHICH'/"
            "17X,'  ALWAYS A MASS FLOW MUST BE SPECIFIED)'/"
            "17X,'* REPLACING A \"HEAT EXCHANGER\" (WITH EEQCOD=2) BY A \"FLASHED'/"
            "17X,'  HEATER\" (WHICH WILL ALWAYS CALCULATE ONE OF THE MASS FLOWS'/"
            "17X,'  IN THE CONNECTED PIPES)'/)");
  write_indented(kManualNote);
  if (const std::vector<std::string> to_give = values_to_give(apps, sources); !to_give.empty()) {
    write_fmt(kUnitMessages, "(/17X,'IN THIS PLANT ONE MORE EQUATION COMES FROM:')");
    write_lines(to_give);
  }
  CNTERR();
}

// Lowers an equation number stored in a data item by the removed rows.
void lower(double& item, std::int32_t by) {
  if (ISDEF(item)) item -= by;
}

}  // namespace

void RDSYST(std::int32_t NCYCLE, std::span<CycleType> systyp) {
  std::array<CycleType, fmt::system::kMaxCycles> values;
  values.fill(CycleType(kUnset));
  corvane::runtime::NamelistGroup group(fmt::group::kSystem);
  group.bind(fmt::system::kSYSTYP, std::span<CycleType>(values));
  auto& u = corvane::runtime::units();
  u.rewind(kUnitInput);
  const auto unreadable = [] {
    write_fmt(kUnitMessages,
              "(/' 1.301  ERROR  ---> NAMELIST &SYSTEM:'/"
              "20X,'AN UNKNOWN VARIABLE APPEARED. THE ONLY POSSIBLE VARIABLE'/"
              "20X,'IN NAMELIST &SYSTEM IS \"SYSTYP\".')");
    CNTERR();
  };
  if (!read_next_group(group, unreadable)) {
    write_fmt(kUnitMessages,
              "(/' 1.300  ERROR  ---> NAMELIST \"&SYSTEM\" IS MISSING!'/"
              "20X,'IT IS OBLIGED TO GIVE THIS NAMELIST IN THE INPUT.')");
    CNTERR();
    return;
  }
  const std::int32_t ncycle = std::min(NCYCLE, fmt::system::kMaxCycles);
  const std::int32_t errors = NERRS();
  std::int32_t given = 0;
  for (std::int32_t c = 0; c < ncycle; ++c) given += values[static_cast<std::size_t>(c)].view() != kUnset ? 1 : 0;
  if (given != NCYCLE) {
    write_fmt(kUnitMessages,
              "(/' 1.302  ERROR  ---> NAMELIST &SYSTEM:'/"
              "20X,'NUMBER OF VALUES ASSIGNED TO \"SYSTYP\" (=',I2,') IS NOT'/"
              "20X,'EQUAL WITH NCYCLE (=',I2,').'/"
              "20X,'CORRECT NCYCLE IN THE NAMELIST &CYCLE, ASSIGN MORE OR'/"
              "20X,'LESS VALUES TO SYSTYP OR BOTH.')",
              given, NCYCLE);
    CNTERR();
  }
  for (std::int32_t c = 0; c < ncycle; ++c) {
    const CycleType& t = values[static_cast<std::size_t>(c)];
    if (t.view() == kUnset || open(t) || closed(t)) continue;
    write_fmt(kUnitMessages,
              "(/' 1.303  ERROR  ---> NAMELIST &SYSTEM:'/"
              "20X,'ONE OR MORE VALUES ASSIGNED TO \"SYSTYP\" ARE NOT EQUAL'/"
              "20X,'WITH ''CLOSED'' OR ''OPEN''. ONLY UPPERCASE IS PERMITTED!')");
    CNTERR();
    break;
  }
  if (NERRS() == errors) {
    for (std::int32_t c = 0; c < ncycle; ++c) systyp[static_cast<std::size_t>(c)] = values[static_cast<std::size_t>(c)];
    return;
  }
  system_table(ncycle, values);
}

void EQCOUNT(const EquationSetUp& e, std::span<std::int32_t> CYCREM, std::int32_t& NMROW, ApparatusTable apps,
             EquationStore& equations, std::int32_t NLIN) {
  const std::int32_t NAPP = apps.count(), NCYCLE = e.NCYCLE, NMASEQ = e.NMASEQ, NFIXEQ = e.NFIXEQ,
                     NENEQ = e.NENEQ, NABSOR = e.NABSOR, NSINKW = e.NSINKW;
  SparseRows& EQBASE = *equations.EQBASE;
  const std::span<double> EQBRHS = equations.EQBRHS;
  const std::span<const std::int32_t> APMEDL = e.APMEDL, APENEQ = e.APENEQ;
  const EquationColumns& EQMAT = *e.EQMAT;
  const std::int32_t errors = NERRS();
  std::array<CycleType, fmt::system::kMaxCycles> systyp;
  RDSYST(NCYCLE, systyp);
  if (NERRS() > errors) return;
  const bool print = PRTFLG[kNUMEQU];
  if (print) WRBLNK();

  const std::int32_t ncycle = std::min(NCYCLE, fmt::system::kMaxCycles);
  std::int32_t nopen = 0, nclosed = 0;
  for (std::int32_t c = 1; c <= ncycle; ++c) {
    at(CYCREM, c) = 0;
    nopen += open(systyp[static_cast<std::size_t>(c - 1)]) ? 1 : 0;
    nclosed += closed(systyp[static_cast<std::size_t>(c - 1)]) ? 1 : 0;
  }

  NMROW = 0;
  std::int32_t automatic = 0;
  const auto add_row = [&](std::int32_t column, double rhs) {
    // Rows beyond the pipe count arise only when the plant gives more
    // equations than pipes; they are left out, and 2.13 below names the
    // given values that make them.
    if (NMROW + 1 > NLIN) return;
    ++NMROW;
    // The rows are built once a run on an empty matrix: only the
    // equation's non-zeros are written (a negative zero stays unwritten).
    EQMAT.for_each_coefficient(column, [&](std::int32_t j, double v) { EQBASE.at(NMROW, j) = v; });
    at(EQBRHS, NMROW) = rhs;
  };
  for (std::int32_t a = 1; a <= NAPP; ++a) {
    if (at(APENEQ, a) == 0) continue;
    const std::int32_t type = apps.type(a);
    automatic_energy_count(type, apps.equation_code(a), automatic);
    double u = 0.0;
    const bool sink = at_plant_edge(type);
    const bool delm = sink && ISDEF(item(apps, a, kDELM));
    if (delm) {
      u = item(apps, a, kDELM);
      item(apps, a, kIMEQ) = NMROW + 1;
    }
    if (shaft_of(type) == Shaft::Takes || (sink && !delm)) {
      const std::int32_t c = at(APMEDL, NAPP, a, 1);
      if (c >= 1 && c <= ncycle && closed(systyp[static_cast<std::size_t>(c - 1)]) && at(CYCREM, c) == 0) {
        at(CYCREM, c) = a;
        continue;
      }
    }
    add_row(at(APENEQ, a), u);
  }
  for (std::int32_t c = 1; c <= ncycle; ++c) {
    if (!closed(systyp[static_cast<std::size_t>(c - 1)]) || at(CYCREM, c) != 0) continue;
    write_fmt(kUnitMessages,
              "(/' 2.12 ERROR ---> NO DISPOSABLE PUMP OR SINK FOUND IN CYCLE NUMBER ',I2,' .'/"
              "17X,'EACH CLOSED CYCLE MUST CONTAIN AT LEAST ONE SINK (TYPE=10)'/"
              "17X,'WITHOUT \"DELM\" OR A DISPOSABLE PUMP (TYPE=8) TO'/"
              "17X,'OBTAIN AN INDEPENDENT SET OF MASS EQUATIONS !')",
              c);
    CNTERR();
    return;
  }
  // The secondary and fixed mass equations.
  for (std::int32_t column = NAPP - NSINKW + 1; column <= NMASEQ + NFIXEQ; ++column) add_row(column, 0.0);

  if (nclosed > 0) {
    for (std::int32_t a = 1; a <= NAPP; ++a) {
      const ApparatusTypeRow* row = apparatus_type(apps.type(a));
      switch (row != nullptr ? row->fixed : FixedEquations::None) {
        case FixedEquations::None: break;
        case FixedEquations::OneUnlessCgrati:
          if (!ISDEF(item(apps, a, kCGRATI))) lower(item(apps, a, kIMEQ), nclosed);
          break;
        case FixedEquations::Combustor:
          lower(item(apps, a, kIMEQ), nclosed);
          lower(item(apps, a, kIMEQ2), nclosed);
          break;
        default: lower(item(apps, a, kIMEQ), nclosed); break;
      }
    }
  }

  const std::int32_t total = NMASEQ + NENEQ - nclosed + NABSOR;
  if (print) count_table(NLIN, NAPP, NSINKW, NMASEQ, NFIXEQ, NENEQ, automatic, nclosed, nopen, NABSOR, total);
  if (total != NLIN)
    count_error(total, NLIN, apps,
                {&EQMAT, APENEQ, NLIN, NENEQ - automatic - NFIXEQ, std::min(CYCCOM.NPRODF, NENEQ - automatic - NFIXEQ)});
}

}  // namespace vorcalc
