#include "engine/shell/environment_records.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "shared/formats/apparatus.h"
#include "shared/formats/namelist.h"
#include "engine/gasmix/elements.h"
#include "engine/gasmix/species.h"
#include "platform/runtime/format.h"
#include "platform/runtime/namelist.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/input_groups.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/shell/physical_ranges.h"
#include "engine/shell/medium_records.h"
#include "engine/shell/stages.h"
#include "engine/base/workar.h"
#include "engine/passkit/columns.h"
#include "engine/solver/linalg.h"
#include "engine/passkit/apparatus_types.h"

namespace vorcalc {

namespace {

using corvane::runtime::Text;
using corvane::runtime::write_fmt;
namespace ty = corvane::formats;

constexpr std::int32_t kListLength = 25;  // the lists of the record
constexpr std::int32_t kLd = 25;          // leading dimension of the element matrix
constexpr std::size_t kNameLength = 8;
constexpr double kSumTolerance = static_cast<double>(0.01F);
constexpr double kPivotTolerance = static_cast<double>(1.0e-7F);
const Text<8> kFree("XXXXXXXX");

constexpr std::int32_t kEXFUEL = item_slot(ty::kBoiler, "EXFUEL");
constexpr std::int32_t kLHV = item_slot(ty::kBoiler, "LHV");

struct Predefined {
  std::string_view name;
  std::array<float, 5> fractions;
  double temperature, pressure;
};
constexpr std::array<std::string_view, 5> kPredefinedSpecies = {"CO2", "N2", "O2", "H2O", "AR"};
constexpr std::array<Predefined, 2> kPredefined = {{
    {"ENV1", {0.0003F, 0.7565F, 0.203F, 0.0312F, 0.009F}, 25.0, 1.01325},
    {"ENV2", {0.0003F, 0.7678F, 0.206F, 0.0168F, 0.0091F}, 15.0, 1.01325},
}};

struct Record {
  Text<8> type = kFree, defaul = kFree;
  std::array<Text<8>, kListLength> specie;
  std::array<double, kListLength> molfr{};
  double temp = kNotGivenPreset, press = kNotGivenPreset;
  std::int32_t heaval = 0;

  Record() {
    specie.fill(kFree);
    molfr.fill(kNotGivenPreset);
  }
  void bind(corvane::runtime::NamelistGroup& g) {
    g.bind("TYPE", type).bind("SPECIE", std::span(specie)).bind("MOLFR", std::span(molfr));
    g.bind("DEFAUL", defaul).bind("TEMP", temp).bind("PRESS", press).bind("HEAVAL", heaval);
  }
};

// Writes `name` blank-padded into the 8-character slot `slot` (from 0) of
// a name slice; a slot beyond the slice is left out.
void put_name(std::span<char> names, std::size_t slot, std::string_view name) {
  const std::size_t first = slot * kNameLength;
  if (first + kNameLength > names.size()) return;
  for (std::size_t i = 0; i < kNameLength; ++i) names[first + i] = i < name.size() ? name[i] : ' ';
}

void environment_error(std::string_view number, std::string_view reason) {
  write_fmt(kUnitMessages, "(/' ',A,' ERROR ---> NAMELIST &ENVIRN'/18X,'DEFINITON OF ENVIRONMENT NOT CORRECT'/18X,A/)",
            number, reason);
  CNTERR();
}

// The element matrix of the reference species: A(j, e) the atoms of element
// e in species j (25 x 25 by columns), the elements in the order of the
// species database's element list, their symbols in `elements`.
std::int32_t element_matrix(std::span<const Text<8>> species, std::int32_t n, std::span<double> A,
                            std::span<char> elements) {
  GASRD();
  std::array<ElementSymbol, kMaxElements> list;
  std::int32_t listed = 0;
  ELMDB(list, listed);
  std::array<std::int32_t, kLd * kLd> counts{};
  ELMMAT(species, n, counts);
  std::int32_t used = 0;
  for (std::int32_t e = 1; e <= listed; ++e) {
    bool occurs = false;
    for (std::int32_t j = 1; j <= n; ++j) occurs = occurs || at(std::span<std::int32_t>(counts), kLd, e, j) != 0;
    if (!occurs) continue;
    ++used;
    for (std::int32_t j = 1; j <= n; ++j) at(A, kLd, j, used) = at(std::span<std::int32_t>(counts), kLd, e, j);
    put_name(elements, static_cast<std::size_t>(used - 1), list[static_cast<std::size_t>(e - 1)].view());
  }
  return used;
}

// The plant has one environment: a further record is read (so that one
// that cannot be read stops the run as any other) and left with a warning
// naming it, the first defining the environment.
void leave_further_records(const std::string& name) {
  Record further;
  corvane::runtime::NamelistGroup group(name);
  further.bind(group);
  for (std::int32_t n = 2; read_next_group(group); ++n)
    write_fmt(kUnitMessages,
              "(/' 1.163 WARNING ---> NAMELIST &ENVIRN'/"
              "20X,'NAMELIST &ENVIRN NUMBER ',I0,' IS IGNORED: THE FIRST DEFINES THE ENVIRONMENT'/)",
              n);
}

}  // namespace

void ENVSEL(std::int32_t length, const Text<8>& name, std::span<Text<8>> species, std::span<double> fractions,
            Text<8>& kind, double& TEMP, double& PRESS, bool& EXGON) {
  for (const Predefined& p : kPredefined) {
    if (name != Text<8>(p.name)) continue;
    for (std::size_t j = 0; j < kPredefinedSpecies.size() && j < static_cast<std::size_t>(length); ++j) {
      species[j] = Text<8>(kPredefinedSpecies[j]);
      fractions[j] = static_cast<double>(p.fractions[j]);
    }
    kind = Text<8>("GASMIX");
    TEMP = p.temperature;
    PRESS = p.pressure;
    return;
  }
  write_fmt(kUnitMessages,
            "(/' 1.173 ERROR ---> NAMELIST &ENVIRN'/"
            "18X,'NO ENVIRONMENTAL DEFINITION FOR DEFAULTVALUE ',A8,' AVAILABLE, '/"
            "18X,'NO EXERGY CALCULATION WILL BE DONE'/18X,'POSSIBLE ENVIRONMENTAL DEFINITIONS ARE:'/"
            "18X,'- ENV1'/18X,'- ENV2'/)",
            name.view());
  CNTERR();
  EXGON = false;
}

void RDENVI(const EnvironmentSlices& s, double& TENV, double& PENV, std::int32_t& NENVSP, bool& EXGON,
            std::int32_t& HEAVAL) {
  EXGON = false;
  Record r;
  corvane::runtime::NamelistGroup group(ty::group::kEnvironment);
  r.bind(group);
  corvane::runtime::units().rewind(kUnitInput);
  if (!read_next_group(group)) return;
  leave_further_records(group.name());
  check_physical_range(group.name(), "", "TEMP", Quantity::Temperature, r.temp, CYCCOM.EPS);
  // Other records read a pressure of 0 as not given; the surroundings'
  // pressure would be taken as it stands, so 0 is refused too.
  constexpr KeyRange kSurroundingsPressure{0.0, corvane::formats::items::kHighestPressure, true,
                                           "A PRESSURE ABOVE 0 AND UP TO 1.0E+04 BAR"};
  check_key_range(group.name(), "", "PRESS", kSurroundingsPressure, r.press);
  // A fraction outside 0..1 may still leave a sum of one, and would reach
  // the logarithms of the exergy stage: no exergy with such an environment.
  bool fractions = true;
  for (std::size_t j = 0; j < r.molfr.size(); ++j) {
    const std::string species = "SPECIE " + std::string(r.specie[j].trim());
    fractions = check_physical_range(group.name(), species, "MOLFR(" + std::to_string(j + 1) + ")",
                                     Quantity::Fraction, r.molfr[j], CYCCOM.EPS) &&
                fractions;
  }
  // Heating values are referred to 25 C and 1.01325 bar (0), to the
  // environment's state (1), or to it with no exergy (2): any other choice
  // would silently run as one of these.
  constexpr KeyRange kHeatingValueReference{0.0, 2.0, false, "A HEATING-VALUE REFERENCE 0, 1 OR 2"};
  const bool reference = check_key_range(group.name(), "", "HEAVAL", kHeatingValueReference, r.heaval);
  if (!fractions || !reference) return;

  EXGON = true;
  if (r.defaul != kFree) {
    ENVSEL(kListLength, r.defaul, r.specie, r.molfr, r.type, r.temp, r.press, EXGON);
    if (!EXGON) return;
  }
  TENV = r.temp;
  PENV = r.press;
  HEAVAL = r.heaval;
  if (r.heaval == 2) {
    EXGON = false;
    return;
  }
  // A species at fraction 0 is one the environment does not hold: it has
  // no chemical potential there (the logarithm of its fraction), and an
  // element only it holds is one the environment lacks. The species held
  // move to the front, in the order given.
  std::int32_t n = 0;
  double sum = 0.0;
  for (std::size_t j = 0; j < r.molfr.size(); ++j) {
    if (!ISDEF(r.molfr[j]) || r.molfr[j] == 0.0) continue;
    const auto to = static_cast<std::size_t>(n++);
    std::swap(r.specie[to], r.specie[j]);
    std::swap(r.molfr[to], r.molfr[j]);
    sum += r.molfr[to];
  }
  if (n == 0) {
    NENVSP = 0;
    EXGON = false;
    return;
  }
  if (std::fabs(sum - 1.0) > kSumTolerance) {
    write_fmt(kUnitMessages,
              "(/' 1.170 WARNING ---> ENVIRONMENTAL DEFINITION'/"
              "20X,'SUM OF FRACTIONS FOR ENVIRONMENTAL DEFINITION DOES NOT EQUAL ONE!'/)");
  }
  // The result slices have room for MAXCOM species: an environment of
  // more cannot be kept whole, so it is an error rather than a silent cut.
  if (n > s.MAXCOM) {
    environment_error("1.171", "TOO MANY REFERENCE SPECIES ");
    n = s.MAXCOM;
  }
  NENVSP = n;
  for (std::int32_t j = 1; j <= n; ++j) {
    const auto p = static_cast<std::size_t>(j - 1);
    put_name(s.ENVSPC, p, r.specie[p].view());
    s.ENVMF[p] = r.molfr[p];
  }

  std::array<double, kLd * kLd> A{};
  const std::int32_t elements = element_matrix(r.specie, n, A, s.ENVELM);
  if (elements != n) environment_error("1.171", "MATRIX NOT SQUARE ");
  std::array<std::int32_t, kLd> rowpiv{}, colpiv{};
  std::array<double, kLd> work1{}, work2{};
  double det = 0.0;
  std::int32_t ier = 0;
  GAUSFP(n, kLd, A, rowpiv, colpiv, work1, work2, det, kPivotTolerance, ier);
  if (ier != 0) environment_error("1.172", "MATRIX NOT INVERTABLE ");
  for (std::int32_t c = 1; c <= n; ++c)
    for (std::int32_t i = 1; i <= kLd; ++i) at(s.ENVINV, kLd, i, c) = at(std::span<double>(A), kLd, i, c);

  for (std::int32_t i = 1; EXGON && i <= s.NAPP; ++i) {
    const std::int32_t type = at(s.APTYPE, i);
    if (!is_fired(type)) continue;
    if (ISDEF(at(s.APDAT, s.NAPP, i, kEXFUEL)) || ISDEF(at(s.APDAT, s.NAPP, i, kLHV))) continue;
    write_fmt(kUnitMessages,
              "(/' 1.174 Warning ---> namelists &ENVIRN and &APDATA: apparatus no.',I4/"
              "20X,'Applying an exergy calculation implies that you should'/"
              "20X,'specify both EXFUEL en LHV for boilers (type 1) and'/"
              "20X,'reheaters (type 2) to obtain correct exergy input values.'/"
              "20X,'If you don''t, only the exergy rise in the apparatus will'/"
              "20X,'be considered, while the exergy of the fuel should also'/20X,'be considered.'/)",
              at(s.APNUM, i));
  }
}

void RDENVI() {
  CycleControl& c = CYCCOM;
  WorkArea& w = WORKAR;
  EnvironmentSlices s;
  s.ENVSPC = w.chars(cENVSPC), s.ENVELM = w.chars(cENVELM);
  s.ENVMF = w.reals(cENVMF), s.ENVINV = w.reals(cENVINV);
  s.MAXCOM = c.MAXCOM, s.NAPP = c.NAPP;
  s.APNUM = w.integers(cAPNUM), s.APTYPE = w.integers(cAPTYPE), s.APDAT = w.reals(cAPDAT);
  RDENVI(s, c.TENV, c.PENV, c.NENVSP, c.EXGON, c.HEAVAL);
}

}  // namespace vorcalc
