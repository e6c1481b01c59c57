/*
 * Completes and checks an electrolysis cell's input in place, before any pass. ELDEF fills
 * defaults into one 50-slot item record and reports missing or out-of-range items. ELKIND does the
 * same for the cell's reals and integers, and turns the kind text into its code. Both report
 * through input_message under the subject ELECTROLYSER: a warning where a value is replaced, an
 * error where none can be. ELKIND reads and may set POWER in the same item record, so it sees
 * ELDEF's defaults when run after it.
 */
#include "engine/electrochem/electrolyser_input.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/apparatus_kit/code_and_name.h"
#include "engine/electrochem/input_messages.h"
#include "shared/formats/apparatus.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;
using corvane::runtime::Text;

// Slots in the fuel cell's item layout, numbered from 1. UH2O is read from the UFL slot and TECELL
// from TFCELL, because the cell reuses that layout.
constexpr int kDele = item_slot(ty::kFuelCell, "DELE"), kDelpca = item_slot(ty::kFuelCell, "DELPCA"),
              kToutps = item_slot(ty::kFuelCell, "TOUTPS"), kUh2o = item_slot(ty::kFuelCell, "UFL"),
              kUox = item_slot(ty::kFuelCell, "UOX"), kDelep = item_slot(ty::kFuelCell, "DELEP"),
              kDcac = item_slot(ty::kFuelCell, "DCAC"), kPower = item_slot(ty::kFuelCell, "POWER"),
              kTecell = item_slot(ty::kFuelCell, "TFCELL"), kDelpan = item_slot(ty::kFuelCell, "DELPAN");

constexpr std::string_view kSubject = "ELECTROLYSER";

// Both helpers tag each message with the subject and the apparatus number; only the severity
// differs.
void warning(std::int32_t no, std::string_view number, std::initializer_list<std::string_view> lines) {
  input_message(kSubject, no, number, Severity::Warning, lines);
}
void error(std::int32_t no, std::string_view number, std::initializer_list<std::string_view> lines) {
  input_message(kSubject, no, number, Severity::Error, lines);
}

// A fraction something is divided by: above 0 and at most 1.
bool not_a_divisor(double v) { return v <= 0.0 || v > 1.0; }

}  // namespace

void ELDEF(std::span<double, 50> items, std::int32_t& eeqcod, Text<12>& name, std::int32_t no) {
  // Maps a 1-based slot to its array element; given tests that slot against the not-given marker.
  const auto it = [&](int slot) -> double& { return items[static_cast<std::size_t>(slot - 1)]; };
  const auto given = [&](int slot) { return ISDEF(it(slot)); };
  // A given TOUTPS picks code 1, otherwise code 2. The test shows an EEQCOD that was not given
  // ending at this code, and the name set to ELECTROLYSER.
  const std::int32_t chosen_code = given(kToutps) ? 1 : 2;
  default_code_and_name(chosen_code, kSubject, eeqcod, name);
  if (!given(kDcac)) it(kDcac) = 1.0;
  if (!given(kDelpca)) it(kDelpca) = 0.0;
  if (!given(kDelpan)) it(kDelpan) = 0.0;
  // DELEP gets 0 only when neither loss item is given. DELE alone therefore leaves DELEP not
  // given, and the early return further down catches that case.
  if (!given(kDele) && !given(kDelep)) it(kDelep) = 0.0;

  // A given code other than 1 or 2 falls back to the chosen one. For example, EEQCOD 3 without
  // TOUTPS gives warning 31.00, whose last line reads EEQCOD = 2, and eeqcod becomes 2.
  if (eeqcod != 1 && eeqcod != 2) {
    const std::string last = "PROGRAM CONTINUES WITH THE DEFAULT VALUE EEQCOD = " + std::to_string(chosen_code) + ".";
    warning(no, "31.00",
            {"INCORRECT VALUE FOR ENERGY EQUATION CODE \"EEQCOD\"!",
             "SPECIFY EEQCOD = 1 OR EEQCOD = 2, OR DO NOT SPECIFY ANYTHING,",
             "SO THE DEFAULT VALUE WILL BE USED, WHICH IS:", "EEQCOD = 1, IF \"TOUTPS\" HAS BEEN GIVEN",
             "EEQCOD = 2, IF \"TOUTPS\" HAS NOT BEEN GIVEN", last});
    eeqcod = chosen_code;
  }
  if (!given(kTecell))
    error(no, "31.01",
          {"REACTION TEMPERATURE \"TECELL\" NOT SPECIFIED!", "SPECIFICATION OF \"TECELL\" IS REQUIRED."});
  // A missing UH2O is reported only as 31.10. The range test runs on a given value alone, so 1.0
  // passes while 0 and 1.0000001 both give 31.11.
  if (!given(kUh2o))
    error(no, "31.10", {"FUEL UTILISATION \"UH2O\" NOT SPECIFIED!", "SPECIFICATION OF \"UH2O\" IS REQUIRED."});
  else if (not_a_divisor(it(kUh2o)))
    error(no, "31.11", {"INCORRECT VALUE FOR H2O UTILISATION \"UH2O\"!", "SPECIFY VALUE BETWEEN 0 AND 1."});
  // UOX may stay not given; only a given value is range-checked.
  if (given(kUox) && not_a_divisor(it(kUox)))
    error(no, "31.15", {"INCORRECT VALUE FOR OXIDANT UTILISATION \"UOX\"!", "SPECIFY VALUE BETWEEN 0 AND 1."});
  // DCAC holds a value here in every case, because of the default above. So this catches only a
  // user value outside (0, 1], which is replaced by 1 with a warning rather than an error.
  if (not_a_divisor(it(kDcac))) {
    warning(no, "31.20",
            {"INCORRECT VALUE DC/AC CONVERSION, SPECIFY VALUE BETWEEN 0 AND 1!", "PROGRAM CONINUES WITH ACDC = 1."});
    it(kDcac) = 1.0;
  }
  // With DELEP not given here, DELE was given alone, and nothing further needs checking.
  if (!given(kDelep)) return;
  if (given(kDele)) {
    warning(no, "31.21",
            {"SPECIFYING \"DELEP\" IN COMBINATION WITH \"DELE\" IS NOT ALLOWED!",
             "SPECIFICATION OF \"DELEP\" WILL BE IGNORED."});
    // When both are given, DELE wins and DELEP returns to not given.
    it(kDelep) = UNDEF();
  } else if (it(kDelep) < 0.0 || it(kDelep) > 1.0) {
    warning(no, "31.22",
            {"INCORRECT VALUE FOR RELATIVE HEAT LOSS \"DELEP\"!", "SPECIFY VALUE BETWEEN 0 AND 1.",
             "PROGRAM CONINUES WITH DELEP = 0."});
    it(kDelep) = 0.0;
  }
}

void ELKIND(std::int32_t no, std::span<double, kFuelCellGeoReals> reals, std::span<std::int32_t, kFuelCellGeoInts> ints,
            const Text<8>& kind, std::span<double, 50> items) {
  const auto given = [&](int k) { return ISDEF(reals[static_cast<std::size_t>(k - 1)]); };
  const auto integer = [&](int k) -> std::int32_t& { return ints[static_cast<std::size_t>(k - 1)]; };
  // NITER defaults to 0 and NCELL to 1 when not given.
  if (!ISDEFI(integer(kElNiter))) integer(kElNiter) = 0;
  if (!ISDEFI(integer(kElNcell))) integer(kElNcell) = 1;

  // Exactly one of RCELL and ACELL is an error. Neither means a design cell; both mean an
  // off-design one.
  if (given(kElRcell) != given(kElAcell))
    error(no, "31.31",
          {"FOR AN OFF-DESIGN CALCULATION SPECIFICATION", "OF BOTH AREA \"ACELL\" AND RESISTANCE \"RCELL\" IS REQUIRED!"});

  // The all-X text is what an unset kind holds. A missing or unknown kind leaves the first integer
  // as it was.
  if (kind == "XXXXXXXX") {
    error(no, "31.32",
          {"ELECTROLYSER TYPE NOT SPECIFIED!", "SPECIFICATION OF ELECTROLYSER TYPE IS REQUIRED."});
  } else if (kind == "SOEC") {
    integer(kElKind) = kSoec;
  } else if (kind == "PEMEC") {
    integer(kElKind) = kPemec;
  } else if (kind == "AEC") {
    integer(kElKind) = kAec;
  } else {
    error(no, "31.33",
          {"INCORRECT VALUE FOR ELECTROLYSER TYPE!", "THE ELECTROLYSER TYPE SHOULD BE ONE OF THE FOLLOWING TYPES: ",
           "\"SOEC\", \"PEMEC\", OR AEC\""});
  }

  // Only an off-design cell whose VCELL or CDENS fixes the current gets the marker, and only when
  // POWER is not given; a given POWER stays untouched.
  const bool off_design = given(kElAcell) && given(kElRcell);
  double& power = items[static_cast<std::size_t>(kPower - 1)];
  if (!ISDEF(power) && off_design && (given(kElVcell) || given(kElCdens))) power = kPowerFromCellData;
  // A design cell works from its voltage, and its final pass derives the
  // resistance and the area from the current density.
  if (!given(kElAcell) && !given(kElRcell) && (!given(kElVcell) || !given(kElCdens)))
    error(no, "31.34",
          {"CELL VOLTAGE \"VCELL\" OR CURRENT DENSITY \"CDENS\" NOT SPECIFIED!",
           "A DESIGN CALCULATION REQUIRES BOTH \"VCELL\" AND \"CDENS\"."});
}

}  // namespace vorcalc
