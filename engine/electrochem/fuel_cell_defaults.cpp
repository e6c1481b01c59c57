/*
 * Fills defaults and checks the input of a fuel cell's items and its geometry record, reporting
 * each problem as a numbered FUEL CELL warning or error tagged with the apparatus number passed
 * in. DEFFCEL2 works on the 50-item list: it sets defaults, the energy equation code and the name,
 * then checks ranges. CHKFCT2 fills the geometry record's defaults, resolves the kind text into a
 * kind code and checks what design and off-design calculations need. Both apply the same three
 * kind-dependent rule groups to the item list: DEFFCEL2 only when a kind is named, CHKFCT2 only
 * once the kind has resolved to a code. Errors leave values as given; most warnings clear or
 * replace the offending value.
 */
#include "engine/electrochem/fuel_cell_defaults.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/apparatus_kit/code_and_name.h"
#include "engine/electrochem/fuel_cell_results.h"
#include "engine/electrochem/input_messages.h"
#include "shared/formats/apparatus.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;
using corvane::runtime::Text;

// The items by name.
class Items {
 public:
  // Holds a view of the caller's array, so every write through it changes the caller's items.
  explicit Items(std::span<double, 50> items) : items_(items) {}
  // Slots are 1-based as in the item table, so slot 1 is element 0.
  double& operator[](int slot) { return items_[static_cast<std::size_t>(slot - 1)]; }
  // A slot counts as given when ISDEF accepts its value; clear puts back the UNDEF marker, so
  // later given() checks see the item as absent.
  bool given(int slot) { return ISDEF((*this)[slot]); }
  void clear(int slot) { (*this)[slot] = UNDEF(); }

 private:
  std::span<double, 50> items_;
};

constexpr int kPin1 = item_slot(ty::kFuelCell, "PIN1"), kPout1 = item_slot(ty::kFuelCell, "POUT1"),
              kDelp1 = item_slot(ty::kFuelCell, "DELP1"), kTin1 = item_slot(ty::kFuelCell, "TIN1"),
              kTout1 = item_slot(ty::kFuelCell, "TOUT1"), kDelt1 = item_slot(ty::kFuelCell, "DELT1"),
              kDele = item_slot(ty::kFuelCell, "DELE"), kDelpca = item_slot(ty::kFuelCell, "DELPCA"),
              kToutps = item_slot(ty::kFuelCell, "TOUTPS"), kPreact = item_slot(ty::kFuelCell, "PREACT"),
              kTreact = item_slot(ty::kFuelCell, "TREACT"), kUfl = item_slot(ty::kFuelCell, "UFL"),
              kUox = item_slot(ty::kFuelCell, "UOX"), kIpufl = item_slot(ty::kFuelCell, "IPUFL"),
              kIpuox = item_slot(ty::kFuelCell, "IPUOX"), kDelep = item_slot(ty::kFuelCell, "DELEP"),
              kDcac = item_slot(ty::kFuelCell, "DCAC"), kPower = item_slot(ty::kFuelCell, "POWER"),
              kTfcell = item_slot(ty::kFuelCell, "TFCELL"), kIccufl = item_slot(ty::kFuelCell, "ICCUFL"),
              kTh2oos = item_slot(ty::kFuelCell, "TH2OOS"), kVover = item_slot(ty::kFuelCell, "V_OVER"),
              kRohm = item_slot(ty::kFuelCell, "R_OHM"), kDelpan = item_slot(ty::kFuelCell, "DELPAN"),
              kEstufl = item_slot(ty::kFuelCell, "ESTUFL"), kEstuox = item_slot(ty::kFuelCell, "ESTUOX"),
              kXshift = item_slot(ty::kFuelCell, "XSHIFT");

using enum FuelCellGeo::Real;
using enum FuelCellGeo::Int;

// Default membrane water drag, used as TH2OOS for an SPFC that gives none.
constexpr double kSpfcDrag = 3.75;  // mol H2O per mol H+

void warning(std::int32_t no, std::string_view number, std::initializer_list<std::string_view> lines) {
  input_message("FUEL CELL", no, number, Severity::Warning, lines);
}
void error(std::int32_t no, std::string_view number, std::initializer_list<std::string_view> lines) {
  input_message("FUEL CELL", no, number, Severity::Error, lines);
}

// Accepts both ends, so ESTUFL, ESTUOX, XSHIFT and DELEP may be 0 or 1, while UFL, UOX and DCAC go
// through not_a_divisor, which rejects 0.
bool outside_unit(double v) { return v < 0.0 || v > 1.0; }
// A fraction something is divided by: above 0 and at most 1.
bool not_a_divisor(double v) { return v <= 0.0 || v > 1.0; }

// Compares only the leading characters, so "MCFC-IIR" and "MCFC" both begin with "MCFC".
bool begins(const Text<8>& kind, std::string_view head) { return kind.view().substr(0, head.size()) == head; }
bool direct_reforming(const Text<8>& kind) { return kind == "MCFC-DIR" || kind == "SOFC-DIR"; }
bool indirect_reforming(const Text<8>& kind) { return kind == "MCFC-IIR" || kind == "SOFC-IIR"; }

// The rules of the defaults that depend on the kind, in three groups
// applied at their places in the order of the checks.
void reforming_temperature(Items& it, const Text<8>& kind) {
  // A direct-reforming kind reforms at the cell, so a missing TREACT takes the cell temperature.
  if (direct_reforming(kind) && !it.given(kTreact)) it[kTreact] = it[kTfcell];
}

void reforming_items(std::int32_t no, Items& it, const Text<8>& kind) {
  // Kinds without internal reforming have no use for the reforming pressure or temperature, so
  // given values are dropped with a warning.
  if (!direct_reforming(kind) && !indirect_reforming(kind)) {
    if (it.given(kPreact)) {
      warning(no, "21.02",
              {"SPECIFICATION OF REACTION PRESSURE FOR REFORMING \"PREACT\"",
               "IS ONLY ALLOWED FOR FUEL CELL TYPES WITH INTERNAL REFORMING!",
               "SPECIFICATION OF \"PREACT\" WILL BE IGNORED."});
      it.clear(kPreact);
    }
    if (it.given(kTreact)) {
      warning(no, "21.03",
              {"SPECIFICATION OF REACTION TEMPERATURE FOR REFORMING \"TREACT\"",
               "IS ONLY ALLOWED FOR FUEL CELL TYPES WITH INTERNAL REFORMING!",
               "SPECIFICATION OF \"TREACT\" WILL BE IGNORED."});
      it.clear(kTreact);
    }
  }
  // Direct kinds are not checked here because reforming_temperature has already supplied their
  // TREACT; indirect kinds must state it.
  if (indirect_reforming(kind) && !it.given(kTreact))
    error(no, "21.04",
          {"REACTION TEMPERATURE FOR REFORMING \"TREACT\" NOT SPECIFIED!",
           "SPECIFICATION OF \"TREACT\" IS REQUIRED FOR FUEL CELL TYPES", "WITH INDIRECT INTERNAL REFORMING!"});
}

void shift_and_cooling(std::int32_t no, Items& it, const Text<8>& kind) {
  // MCFC and SOFC kinds get no XSHIFT at all; for the other kinds a given XSHIFT must lie in 0 to
  // 1, or it is cleared, leaving no shift.
  if (begins(kind, "MCFC") || begins(kind, "SOFC")) {
    if (it.given(kXshift)) {
      warning(no, "21.24", {"SPECIFYING \"XSHIFT\" IS NOT ALLOWED FOR MCFC", "AND SOFC FUEL CELL TYPES!"});
      it.clear(kXshift);
    }
  } else if (it.given(kXshift) && outside_unit(it[kXshift])) {
    warning(no, "21.25",
            {"INCORRECT VALUE FOR CO-SHIFT RATIO \"XSHIFT\"!", "SPECIFY 0 <= XSHIFT <= 1, OR DO NOT SPECIFY ANYTHING,",
             "SO THE VALUE DEFAULTS TO NO SHIFTING (XSHIFT = 0).", "THE PROGRAM CONTINUES WITH THE DEFAULT VALUE."});
    it.clear(kXshift);
  }
  // Cooling-side items and TH2OOS are accepted only for the low-temperature kinds; for any other
  // kind all seven are cleared together as soon as one is given.
  constexpr int kCooling[] = {kPin1, kPout1, kDelp1, kTin1, kTout1, kDelt1, kTh2oos};
  if (kind != "SPFC" && kind != "PAFC" && kind != "AFC") {
    bool any = false;
    for (int s : kCooling) any = any || it.given(s);
    if (any) {
      warning(no, "21.26",
              {"SPECIFYING \"PIN1\", \"POUT1\", \"DELP1\", \"TIN1\", \"TOUT1\",",
               "\"DELT1\", \"TH2OOS\" IS ONLY ALLOWED FOR LOW", "TEMPERATURE FUEL CELL TYPES (AFC, PAFC, SPFC)!",
               "SPECIFICATION OF THIS DATA WILL BE IGNORED."});
      for (int s : kCooling) it.clear(s);
    }
  } else if (kind != "SPFC" && it.given(kTh2oos)) {
    warning(no, "21.27",
            {"H2O TRANSPORT RATIO \"TH2OOS\" IS ONLY ALLOWED FOR THE", "SPFC FUEL CELL TYPE!",
             "SPECIFICATION OF \"TH2OOS\" WILL BE IGNORED."});
    it.clear(kTh2oos);
  } else if (kind == "SPFC" && !it.given(kTh2oos)) {
    it[kTh2oos] = kSpfcDrag;
  }
}

// An all-X kind text marks a kind that was not given.
bool kind_named(const Text<8>& kind) { return kind != "XXXXXXXX"; }

// An estimate of a utilisation is of use only with the pipe it refers to.
void estimate(std::int32_t no, Items& it, int est, int pipe, std::string_view number_without,
              std::string_view number_outside, std::string_view quantity) {
  // An absent estimate needs no checks. A given one is kept only when its reference pipe is given
  // and the value lies in 0 to 1; otherwise it is cleared with the warning numbered for that case.
  if (!it.given(est)) return;
  const std::string est_key = est == kEstufl ? "\"ESTUFL\"" : "\"ESTUOX\"";
  const std::string pipe_key = est == kEstufl ? "\"IPUFL\"" : "\"IPUOX\"";
  if (!it.given(pipe)) {
    const std::string line = "SPECIFYING " + est_key + " IS ONLY USEFUL IN COMBINATION WITH " + pipe_key + "!";
    warning(no, number_without, {line, "THE PROGRAM CONTINUES WITHOUT THIS ESTIMATION."});
    it.clear(est);
  } else if (outside_unit(it[est])) {
    const std::string line = "INCORRECT VALUE FOR ESTIMATION OF " + std::string(quantity) + " " + est_key + "!";
    warning(no, number_outside,
            {line, "SPECIFY VALUE BETWEEN 0 AND 1.", "THE PROGRAM CONTINUES WITHOUT THIS ESTIMATION."});
    it.clear(est);
  }
}

}  // namespace

void DEFFCEL2(std::span<double, 50> items, const Text<8>& kind, std::int32_t& eeqcod, Text<12>& name,
              std::int32_t no) {
  Items it(items);
  const bool known = kind_named(kind);
  // The default energy equation code follows TOUTPS: 1 when it is given, 2 otherwise. For example,
  // with TOUTPS given and EEQCOD 3, warning 21.00 sets EEQCOD to 1.
  const std::int32_t chosen_code = it.given(kToutps) ? 1 : 2;
  default_code_and_name(chosen_code, ty::default_apparatus_name(ty::kFuelCell), eeqcod, name);
  // Runs before the TFCELL check below, so it copies whatever TFCELL holds at this point.
  if (known) reforming_temperature(it, kind);
  // Because DCAC defaults to 1 here, the DCAC range check below can only be triggered by a given
  // value.
  it[kDcac] = it.given(kDcac) ? it[kDcac] : 1.0;
  if (!it.given(kDelpca)) it[kDelpca] = 0.0;
  if (!it.given(kDelpan)) it[kDelpan] = 0.0;
  // DELEP defaults to 0 only when DELE is absent too, so the defaulted value never triggers
  // warning 21.21 below.
  if (!it.given(kDele) && !it.given(kDelep)) it[kDelep] = 0.0;
  if (!it.given(kVover)) it[kVover] = 0.05;
  if (!it.given(kRohm)) it[kRohm] = 3e-6;

  if (eeqcod != 1 && eeqcod != 2) {
    const std::string last = "PROGRAM CONTINUES WITH THE DEFAULT VALUE EEQCOD = " + std::to_string(chosen_code) + ".";
    warning(no, "21.00",
            {"INCORRECT VALUE FOR ENERGY EQUATION CODE \"EEQCOD\"!",
             "SPECIFY EEQCOD = 1 OR EEQCOD = 2, OR DO NOT SPECIFY ANYTHING,",
             "SO THE DEFAULT VALUE WILL BE USED, WHICH IS:", "\"EEQCOD\" = 1, IF \"TOUTPS\" HAS BEEN GIVEN;",
             "\"EEQCOD\" = 2, IF \"TOUTPS\" HAS NOT BEEN GIVEN", last});
    eeqcod = chosen_code;
  }
  if (!it.given(kTfcell))
    error(no, "21.01", {"REACTION TEMPERATURE \"TFCELL\" NOT SPECIFIED!", "SPECIFICATION OF \"TFCELL\" IS REQUIRED."});
  if (known) reforming_items(no, it, kind);

  // UFL must lie in the half-open interval from 0 to 1: UFL 0 gives error 21.11, whereas ESTUFL 0
  // passes its check.
  if (!it.given(kUfl))
    error(no, "21.10", {"FUEL UTILISATION \"UFL\" NOT SPECIFIED!", "SPECIFICATION OF \"UFL\" IS REQUIRED."});
  else if (not_a_divisor(it[kUfl]))
    error(no, "21.11", {"INCORRECT VALUE FOR FUEL UTILISATION \"UFL\"!", "SPECIFY VALUE BETWEEN 0 AND 1."});
  estimate(no, it, kEstufl, kIpufl, "21.12", "21.13", "FUEL UTILISATION");
  // Only warns; the given ICCUFL stays in the item list.
  if (it.given(kIccufl) && it[kIccufl] != 1.0 && it[kIccufl] != 2.0 && it[kIccufl] != 3.0)
    warning(no, "21.14",
            {"INCORRECT VALUE FOR UTILISATION DEFINITION CODE \"ICCUFL\"!",
             "SPECIFY ICCUFL = 1, 2 OR 3, OR DO NOT SPECIFY ANYTHING,",
             "SO THE VALUE DEFAULTS TO AN UTILISATION RELATED TO ALL", "COMBUSTABLE COMPONENTS.",
             "THE PROGRAM CONTINUES WITH THE DEFAULT VALUE."});
  // UOX is optional, but a given value must lie above 0 and at most 1, as UFL must.
  if (it.given(kUox) && not_a_divisor(it[kUox]))
    error(no, "21.15", {"INCORRECT VALUE FOR OXIDANT UTILISATION \"UOX\"!", "SPECIFY VALUE BETWEEN 0 AND 1."});
  estimate(no, it, kEstuox, kIpuox, "21.16", "21.17", "OXIDANT UTILISATION");
  if (not_a_divisor(it[kDcac])) {
    warning(no, "21.20",
            {"INCORRECT VALUE DC/AC CONVERSION, SPECIFY VALUE BETWEEN 0 AND 1!", "PROGRAM CONINUES WITH DCAC = 1."});
    it[kDcac] = 1.0;
  }
  // When both DELE and DELEP are given, DELE wins; a lone DELEP outside 0 to 1 falls back to 0.
  if (it.given(kDelep)) {
    if (it.given(kDele)) {
      warning(no, "21.21",
              {"SPECIFYING \"DELEP\" IN COMBINATION WITH \"DELE\" IS NOT ALLOWED!",
               "SPECIFICATION OF \"DELEP\" WILL BE IGNORED."});
      it.clear(kDelep);
    } else if (outside_unit(it[kDelep])) {
      warning(no, "21.22",
              {"INCORRECT VALUE FOR RELATIVE HEAT LOSS \"DELEP\"!", "SPECIFY VALUE BETWEEN 0 AND 1.",
               "PROGRAM CONINUES WITH DELEP = 0."});
      it[kDelep] = 0.0;
    }
  }
  // Comes last, after all range checks, so its warnings follow theirs in the message output.
  if (known) shift_and_cooling(no, it, kind);
}

void CHKFCT2(std::int32_t no, std::span<double, kFuelCellGeoReals> reals,
             std::span<std::int32_t, kFuelCellGeoInts> ints, const Text<8>& fctype, std::span<double, 50> items) {
  const auto real = [&](int k) -> double& { return reals[static_cast<std::size_t>(k - 1)]; };
  const auto integer = [&](int k) -> std::int32_t& { return ints[static_cast<std::size_t>(k - 1)]; };
  const auto given = [&](int k) { return ISDEF(real(k)); };
  // The geometry record's integer and real defaults are filled first, so the checks below always
  // see values.
  if (!ISDEFI(integer(kFlow))) integer(kFlow) = 0;
  if (!ISDEFI(integer(kNiter))) integer(kNiter) = 0;
  if (!ISDEFI(integer(kNcell))) integer(kNcell) = 1;
  if (!given(kElecth)) real(kElecth) = 0.000916;
  if (!given(kCdIfc)) real(kCdIfc) = 20.0;
  if (!given(kCdExc)) real(kCdExc) = 0.67;
  if (!given(kCdLim)) real(kCdLim) = 9000.0;

  // Values outside 0 to 2 are replaced by 0 with a warning rather than stopping the run.
  if (integer(kFlow) < 0 || integer(kFlow) > 2) {
    warning(no, "21.30",
            {"INCORRECT VALUE FOR CODE FOR FLOW TYPE \"FLOW\"!", "SPECIFY FLOW = 0, 1 OR 2, OR DO NOT SPECIFY ANYTHING,",
             "SO THE VALUE DEFAULTS TO 0 (\"CO-FLOW\").", "THE PROGRAM CONTINUES WITH THE DEFAULT VALUE."});
    integer(kFlow) = 0;
  }
  const bool carbonate = begins(fctype, "MCFC");
  // A carbonate cell may give ACELL alone; other kinds need ACELL and RCELL together. For example,
  // an SOFC with only ACELL gives 21.31 and is not off-design, so it then also needs VCELL and
  // CDENS.
  if ((given(kRcell) && !given(kAcell)) || (given(kAcell) && !given(kRcell) && !carbonate))
    error(no, "21.31",
          {"FOR AN OFF-DESIGN CALCULATION FOR THE MCFC SPECIFICATION",
           "OF AREA \"ACELL\" IS REQUIRED, FOR OTHER TYPES SPECIFICATION",
           "OF BOTH AREA \"ACELL\" AND RESISTANCE \"RCELL\" IS REQUIRED!"});

  // Reset to 0 so that a kind text matching no name leaves 0, which error 21.33 and the early
  // return below test.
  integer(kKindCode) = 0;
  if (!kind_named(fctype)) {
    error(no, "21.32", {"FUEL CELL TYPE NOT SPECIFIED!", "SPECIFICATION OF FUEL CELL TYPE IS REQUIRED."});
  } else {
    for (std::int32_t code = 1; code <= kFuelCellKinds; ++code) {
      // The input names the external-reforming kinds without their suffix.
      const FuelCellKind name = code == 1 ? FuelCellKind("SOFC") : code == 4 ? FuelCellKind("MCFC") : FCKNAM(code);
      // Every code is compared in turn; a later match would overwrite an earlier one.
      if (fctype == name) integer(kKindCode) = code;
    }
    if (integer(kKindCode) == 0)
      error(no, "21.33",
            {"INCORRECT VALUE FOR FUEL CELL TYPE!", "THE FUEL CELL TYPE SHOULD BE ONE OF THE FOLLOWING TYPES: ",
             "\"MCFC\", \"MCFC-IIR\", \"MCFC-DIR\"", "\"SOFC\", \"SOFC-IIR\", \"SOFC-DIR\"",
             "\"AFC\", \"PAFC\", \"SPFC\", OR \"DCFC\""});
  }

  Items it(items);
  const bool off_design = given(kAcell) && (given(kRcell) || carbonate);
  // POWER is marked to come from the cell data before the kind check, so it is set even when the
  // kind is unknown.
  if (!it.given(kPower) && off_design && (given(kVcell) || given(kCdens))) it[kPower] = kPowerFromCellData;

  // With no valid kind, the kind-dependent checks are skipped, since they need a resolved kind
  // name.
  if (integer(kKindCode) == 0) return;
  // What a valid kind needs beyond the checks above: a design cell works
  // from its voltage and current density, and the polymer cell's voltage
  // model from its design current density.
  if (!off_design && (!given(kVcell) || !given(kCdens)))
    error(no, "21.34",
          {"CELL VOLTAGE \"VCELL\" OR CURRENT DENSITY \"CDENS\" NOT SPECIFIED!",
           "A DESIGN CALCULATION REQUIRES BOTH \"VCELL\" AND \"CDENS\"."});
  if (fctype == "SPFC" && !given(kCdDes))
    error(no, "21.35",
          {"DESIGN CURRENT DENSITY \"CD_DES\" NOT SPECIFIED!",
           "SPECIFICATION OF \"CD_DES\" IS REQUIRED FOR THE SPFC FUEL CELL TYPE."});
  // The kind rules receive the table's name for the code, not the input text, so an input of
  // "SOFC" or "MCFC" is checked under the name stored for code 1 or 4.
  const Text<8> kind = FCKNAM(integer(kKindCode));
  reforming_temperature(it, kind);
  reforming_items(no, it, kind);
  shift_and_cooling(no, it, kind);
}

}  // namespace vorcalc
