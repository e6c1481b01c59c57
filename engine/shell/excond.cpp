// The extra conditions of single pipes (&EXCOND): prescribed pressures,
// temperatures, enthalpies, qualities and differences go into the pipe
// tables as known values; prescribed mass flows are collected with the
// apparatus item varied to meet them.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "shared/formats/apparatus.h"
#include "shared/formats/namelist.h"
#include "shared/formats/variations.h"
#include "platform/runtime/format.h"
#include "platform/runtime/namelist.h"
#include "platform/runtime/text.h"
#include "platform/runtime/units.h"
#include "engine/base/apitem.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/input_groups.h"
#include "engine/base/lists.h"
#include "engine/base/marker.h"
#include "engine/shell/physical_ranges.h"
#include "engine/shell/stages.h"
#include "engine/base/workar.h"
#include "engine/passkit/pass_data.h"
#include "engine/passkit/views.h"

namespace vorcalc {

namespace {

namespace fmt = corvane::formats;
using corvane::runtime::Text;
using corvane::runtime::write_fmt;
using Name6 = Text<6>;

// The conditions in the order they are processed and listed.
enum Condition : std::size_t {
  kPOUTL, kPINL, kTOUTL, kTINL, kHOUTL, kHINL, kXOUTL, kXINL,
  kDELPR, kDELP, kDELH, kDELGH, kDELPF, kMASFLO, kConditions
};
constexpr std::array<Name6, kConditions> kConditionNames = {
    Name6("POUTL"), Name6("PINL"),  Name6("TOUTL"), Name6("TINL"),  Name6("HOUTL"),
    Name6("HINL"),  Name6("XOUTL"), Name6("XINL"),  Name6("DELPR"), Name6("DELP"),
    Name6("DELH"),  Name6("DELGH"), Name6("DELPF"), Name6("MASFLO")};

// The quantity of each condition (DELPR is a ratio or a code, the
// qualities XOUTL and XINL take the codes of their Part).
constexpr std::array<Quantity, kConditions> kConditionQuantities = {
    Quantity::Pressure, Quantity::Pressure,   Quantity::Temperature, Quantity::Temperature, Quantity::Energy,
    Quantity::Energy,   Quantity::Other,      Quantity::Other,       Quantity::Other,       Quantity::Difference,
    Quantity::Energy,   Quantity::Difference, Quantity::Difference,  Quantity::Flow};

using corvane::formats::excond::kVariations;
using corvane::formats::excond::Variation;

// Whether VAR may vary an item of an apparatus of `type`: a name of the
// data-item dictionary must be one of the type's (DELM on a turbine would
// land in its ETHAM); the cooling-water names of the condensers' off-design
// items (TINCW, FACCW, DELTCW, CWMASS), which the dictionary does not hold,
// keep their slots.
bool varies_an_item_of(std::int32_t type, std::string_view var) {
  bool in_dictionary = false;
  for (std::int32_t t = 1; t <= corvane::formats::kLastApparatusType && !in_dictionary; ++t)
    in_dictionary = ISTYPE(t) && is_item_key(t, var);
  return !in_dictionary || is_item_key(type, var);
}

// A pressure difference given as DELP is kept offset by this, so that it
// tells itself from a ratio or a code given as DELPR.
constexpr double kDelpOffset = 1000.0;
constexpr double kDelpNoRelation = -999.9;

struct Record {
  std::int32_t pipe = 0, apno = 0;  // kept from one record to the next
  std::array<double, kConditions> value{};
  Name6 var;
};

corvane::runtime::NamelistGroup excond_group(Record& r) {
  corvane::runtime::NamelistGroup g(fmt::group::kExtraCondition);
  g.bind("PIPE", r.pipe).bind("APNO", r.apno).bind("VAR", r.var);
  for (std::size_t k = 0; k < kConditions; ++k) g.bind(kConditionNames[k].trim(), r.value[k]);
  return g;
}

// A prescribed value and its level.
void prescribe(double& value, std::int32_t& level, double v) {
  value = v;
  level = 3;
}

class ExtraConditions {
 public:
  ExtraConditions() {
    WorkArea& w = WORKAR;
    exmfl_ = w.reals(cEXMFL);
    exvar_ = w.integers(cEXVAR);
  }

  void read_all() {
    const CycleControl& c = CYCCOM;
    std::ranges::fill(d_.PDFDAT.first(3 * static_cast<std::size_t>(std::max(c.NLIN, 0))), kNotGivenPreset);
    std::ranges::fill(exmfl_, 0.0);
    std::ranges::fill(exvar_.first(exmfl_.size()), 0);
    Record r;
    auto group = excond_group(r);
    corvane::runtime::units().rewind(kUnitInput);
    for (std::int32_t n = 1; n <= c.NLIN; ++n) {
      r.var = Name6();
      r.value.fill(kNotGiven);
      if (!read_next_group(group)) break;
      if (c.NPRINT < 3 && n == 1)
        write_fmt(kUnitListing,
                  "(//' EXTRA CONDITIONS FOR THE PIPES'/' =============================='/"
                  "/'   PIPE  CONDITION  SET VALUE'/)");
      process(r);
    }
    if (mass_flows_ > c.NEXCO) {
      write_fmt(kUnitMessages,
                "(/' 1.65 ERROR ---> THERE ARE ',I2,' MASSFLOW CONDITIONS GIVEN,'/"
                "17X,'WHILE NUMBER OF EXTRA CONDITIONS IS',I4/)",
                mass_flows_, c.NEXCO);
      CNTERR();
    }
  }

 private:
  void process(const Record& r) {
    const CycleControl& c = CYCCOM;
    WorkArea& w = WORKAR;
    const std::int32_t pp = IPOSIN(w.integers(cPIPNUM), c.NLIN, r.pipe);
    if (pp == 0) {
      write_fmt(kUnitMessages, "(/' 1.61 ERROR ---> NAMELIST &EXCOND'/' PIPE ',I3,' NOT FOUND.'/)", r.pipe);
      CNTERR();
      return;
    }
    bool any = false;
    for (std::size_t k = 0; k < kConditions; ++k) {
      const double v = r.value[k];
      if (!ISDEF(v)) continue;
      any = true;
      if (!check_physical_range("EXCOND", "PIPE " + std::to_string(r.pipe), kConditionNames[k].trim(),
                                kConditionQuantities[k], v, c.EPS))
        continue;
      // ...OUTL at the pipe's end, ...INL at its start
      const PipeEnd e = pipes_.end(pp, k % 2 == 0 ? kPipeEnd : kPipeStart);
      switch (static_cast<Condition>(k)) {
        case kPOUTL: case kPINL: prescribe(e.p(), e.level_p(), v); break;
        case kTOUTL: case kTINL: prescribe(e.T(), e.level_T(), v); break;
        case kHOUTL: case kHINL: prescribe(e.h(), e.level_h(), v); break;
        case kXOUTL: case kXINL: prescribe(e.x(), e.level_x(), v); break;
        case kDELPR: set_pressure_difference(pp, v); break;
        case kDELP:
          if (v == kDelpNoRelation) {
            write_fmt(kUnitMessages,
                      "(/' 1.67 WARNING ---> NAMELIST &EXCOND: PIPE =',I4/"
                      "19X,'FOR THIS PIPE \"DELP = -999.9\" IS GIVEN. THIS IS NOT'/"
                      "19X,'POSSIBLE. PROBABLY \"DELPR = -999.9\" IS MEANT.'/"
                      "19X,'THE PROGRAM CONTINUES WITH \"DELPR = -999.9\" !'/)",
                      r.pipe);
            set_pressure_difference(pp, v);
          } else {
            set_pressure_difference(pp, v + kDelpOffset);
          }
          break;
        case kDELH: pipes_.enthalpy_drop(pp) = v; break;
        case kDELGH: difference(pp, 2) = v; break;
        case kDELPF: difference(pp, 3) = v; break;
        case kMASFLO: add_mass_flow(r, pp, v); break;
        case kConditions: break;
      }
      if (c.NPRINT < 3) {
        write_fmt(kUnitListing, "(I5,6X,A8,F10.3)", r.pipe, kConditionNames[k], v);
        if (k == kMASFLO)
          write_fmt(kUnitListing, "('+',T35,'BY VARYING ',A8,' OF APPARATUS NO.',I3/)", r.var, r.apno);
      }
    }
    if ((ISDEF(r.value[kDELP]) || ISDEF(r.value[kDELPR])) && ISDEF(r.value[kDELGH]) && ISDEF(r.value[kDELPF])) {
      write_fmt(kUnitMessages,
                "(/' 1.66  WARNING ---> NAMELIST &EXCOND PIPE = ',I3/"
                "20X,'DELP OR DELPR HAS BEEN SPECIFIED IN COMBINATION WITH DELGH'/"
                "20X,'AND DELPF. THE INPUT OF DELGH AND DELPF IS IGNORED!'/)",
                r.pipe);
      difference(pp, 2) = difference(pp, 3) = kNotGivenPreset;
    }
    if (!any) {
      write_fmt(kUnitMessages,
                "(/' 1.62 ERROR ---> NAMELIST &EXCOND'/"
                "17X,'NO CORRECT CONDITION SPECIFIED FOR PIPE ',I3/17X,'VALID CONDITIONS ARE :'/"
                "15X,7(A8,1X))",
                r.pipe, kConditionNames[0], kConditionNames[1], kConditionNames[2], kConditionNames[3],
                kConditionNames[4], kConditionNames[5], kConditionNames[6], kConditionNames[7],
                kConditionNames[8], kConditionNames[9], kConditionNames[10], kConditionNames[11],
                kConditionNames[12], kConditionNames[13]);
      corvane::runtime::units().write_record(kUnitMessages, "");
      CNTERR();
    }
  }

  // A prescribed mass flow and the apparatus item varied to meet it
  // (position x 100 + slot, 0 when the variation is not valid). Only the
  // NEXCO conditions &CYCLE has room for are kept; the others are
  // counted for error 1.65.
  void add_mass_flow(const Record& r, std::int32_t pp, double v) {
    const CycleControl& c = CYCCOM;
    ++mass_flows_;
    std::int32_t code = 0;
    const std::int32_t position = IPOSIN(WORKAR.integers(cAPNUM), c.NAPP, r.apno);
    for (const Variation& var : kVariations)
      if (r.var == var.name && position != 0) {
        code = position * 100 + var.slot;
        break;
      }
    const std::int32_t type = position != 0 ? WORKAR.integers(cAPTYPE)[static_cast<std::size_t>(position - 1)] : 0;
    if (code != 0 && !varies_an_item_of(type, r.var.trim())) {
      write_fmt(kUnitMessages,
                "(/' 1.68 ERROR ---> NAMELIST &EXCOND'/17X,'APPARATUS NUMBER (',I3,'): TYPE ',I2,' (',A,')',"
                "' HAS NO DATA ITEM ',A,'.'/17X,'VAR MUST NAME AN ITEM OF THE APPARATUS !'/)",
                r.apno, type, corvane::formats::default_apparatus_name(type), r.var.trim());
      CNTERR();
      code = 0;
    } else if (code == 0) {
      write_fmt(kUnitMessages,
                "(/' 1.63 ERROR ---> NAMELIST &EXCOND PIPE = ',I3/A8,' IS NOT A VALID VARIATION NAME'/"
                "17X,'OR APPARATUS NUMBER ',I3,' IS NOT CORRECT !'/)",
                r.pipe, r.var, r.apno);
      CNTERR();
    }
    if (mass_flows_ > c.NEXCO) return;
    const auto k = static_cast<std::size_t>(mass_flows_ - 1);
    exmfl_[k] = v;
    exvar_[k] = code;
    exvar_[static_cast<std::size_t>(c.NEXCO) + k] = pp;
  }

  // The pressure-difference data of pipe pp (PDFDAT, NLIN x 3).
  double& difference(std::int32_t pp, std::int32_t column) { return at(d_.PDFDAT, d_.NLIN, pp, column); }
  void set_pressure_difference(std::int32_t pp, double v) { pipes_.pressure_drop(pp) = difference(pp, 1) = v; }

  const PassData d_ = work_area_pass_data();
  Pipes pipes_{d_};
  std::span<double> exmfl_;
  std::span<std::int32_t> exvar_;
  std::int32_t mass_flows_ = 0;
};

}  // namespace

void RDEXCO() { ExtraConditions().read_all(); }

}  // namespace vorcalc
