// &MEDIUM: the medium of each pipe the data set names.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/gasmix/species.h"
#include "engine/gasmix/water_content.h"
#include "engine/medium/server_client.h"
#include "engine/passkit/run_state.h"
#include "engine/results/composition_tables.h"
#include "platform/runtime/format.h"
#include "platform/runtime/namelist.h"
#include "platform/runtime/numeric.h"
#include "platform/runtime/units.h"
#include "engine/base/estimated_fluids.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/lists.h"
#include "engine/base/marker.h"
#include "engine/shell/physical_ranges.h"
#include "engine/base/medium_lists.h"
#include "engine/shell/medium_records.h"
#include "engine/shell/stages.h"
#include "engine/base/workar.h"

namespace vorcalc {

namespace {

using corvane::runtime::f32;
using corvane::runtime::NamelistGroup;
using corvane::runtime::same_text;
using corvane::runtime::Text;
using corvane::runtime::write_fmt;

constexpr std::string_view kFree = "XXXXXXXX";
constexpr double kCoalHeatingValue = 24610.0;  // kJ/kg of the standard coal
// A fuel's heating value is the heat a kilogram gives burning: one not
// above 0 would book its combustion, and its exergy, as taking heat.
constexpr KeyRange kHeatingValue{0.0, corvane::formats::items::kLargestEnergy, true,
                                 "A HEATING VALUE ABOVE 0 AND UP TO 1.0E+06 KJ/KG"};
constexpr int kLastPairByCode = 9;

// The keys of one &MEDIUM group. PIPE, TYPE and MODEL carry over from the
// group before.
struct MediumGroup {
  std::int32_t PIPE = 0;
  Text<8> TYPE, SOURCE;
  Text<12> MODEL;
  std::array<Text<256>, kMaxComponents> SPECIE;
  std::array<double, kMaxComponents> MOLFR{}, MASSFR{};
  Text<8> DEFAUL;
  std::int32_t ESTCM = 0;
  double HU = 0, LHV = 0, WAMSFR = 0, RELHUM = 0, PMIX = 0, TMIX = 0, X = 0, XI = 0, C = 0;
  std::int32_t NREFST = 1, IEQN = 1;

  void bind(NamelistGroup& g) {
    g.bind("PIPE", PIPE).bind("TYPE", TYPE).bind("SOURCE", SOURCE).bind("MODEL", MODEL);
    g.bind("SPECIE", std::span(SPECIE)).bind("MOLFR", std::span(MOLFR)).bind("MASSFR", std::span(MASSFR));
    g.bind("DEFAUL", DEFAUL).bind_logical("ESTCM", ESTCM);
    for (auto [key, value] : {std::pair{"HU", &HU}, {"LHV", &LHV}, {"WAMSFR", &WAMSFR}, {"RELHUM", &RELHUM},
                              {"PMIX", &PMIX}, {"TMIX", &TMIX}, {"X", &X}, {"XI", &XI}, {"C", &C}})
      g.bind(key, *value);
    g.bind("NREFST", NREFST).bind("IEQN", IEQN);
  }
  void reset() {
    SOURCE = Text<8>(kFree);
    SPECIE.fill(Text<256>(kFree));
    MOLFR.fill(0.0);
    MASSFR.fill(0.0);
    MOLFR[0] = kNotGivenPreset;
    DEFAUL = Text<8>(kFree);
    ESTCM = 0;
    for (double* v : {&HU, &LHV, &WAMSFR, &RELHUM, &PMIX, &TMIX, &X, &XI, &C}) *v = kNotGivenPreset;
    NREFST = 1;
    IEQN = 1;
  }
  bool estimate() const { return (ESTCM & 1) != 0; }
  std::array<std::pair<std::string_view, double>, 2> heating_values() const { return {{{"HU", HU}, {"LHV", LHV}}}; }
  bool is(std::string_view type) const { return TYPE == type; }
  TextArray species() { return TextArray(std::span(SPECIE)); }
};

// The areas RDMEDI fills.
struct Areas {
  std::int32_t nlin;
  std::span<const std::int32_t> PIPNUM;
  std::span<std::int32_t> CMPSTA;
  std::span<double> MEDCOD;
  std::span<SpeciesName> COMPNM;
  std::span<double> PIPCMP, PIPMM;
  std::span<std::int32_t> CMPIDX;
  std::int32_t& NCOMP;
  std::span<double> PIPLHV, PIPXI;
  std::span<std::int32_t> XISTA;
};

// ---- standard compositions ----

struct Share {
  std::string_view species;
  double fraction;
};
struct Standard {
  std::string_view name;
  std::vector<Share> plain;  // as it stands
  std::vector<Share> dry;    // the dry part, when humidity is added; empty: never
};

const std::array<Standard, 4>& standards() {
  static const std::vector<Share> natural_gas = {
      {"CH4", f32(0.8129)},  {"C2H6", f32(0.0287)}, {"C3H8", f32(0.0038)},
      {"C4H10", f32(0.0015)}, {"C5H12", f32(0.0004)}, {"C6H14", f32(0.0005)},
      {"N2", f32(0.1432)},   {"O2", f32(0.0001)},   {"CO2", f32(0.0089)}};
  static const std::array<Standard, 4> list = {{
      {"STANDAIR",
       {{"N2", f32(0.7729)}, {"O2", f32(0.2075)}, {"H2O", f32(0.0101)}, {"AR", f32(0.0092)}, {"CO2", f32(0.0003)}},
       {{"N2", f32(0.7808)}, {"O2", f32(0.2096)}, {"AR", f32(0.0093)}, {"CO2", f32(0.0003)}}},
      {"STNATGAS", natural_gas, natural_gas},
      {"SFLUEGAS",
       {{"N2", f32(0.7049)}, {"H2O", f32(0.1919)}, {"CO2", f32(0.0950)}, {"AR", f32(0.0082)}},
       {{"N2", f32(0.87229306)}, {"CO2", f32(0.11755971)}, {"AR", f32(0.01014726)}}},
      {"STANCOAL",
       {{"C(S)", 0.6063}, {"H2", 0.2545}, {"O2", 0.0306}, {"N2", 0.005}, {"S", 0.0051}, {"CL2", 0.0005},
        {"F2", 0.0001}, {"H2O", 0.0675}, {"SIO2(S)", 0.0304}},
       {}},
  }};
  return list;
}

// ---- messages ----

void pipe_not_found(std::int32_t pipe) {
  write_fmt(kUnitMessages, "(/,A,/,A,I3,A,/)", " 1.31 ERROR ---> NAMELIST &MEDIUM",
            "                 MEDIUM TYPE SPECIFIED FOR PIPE ", pipe, ", BUT THIS PIPE IS NOT FOUND !");
  CNTERR();
}

void unknown_standard(const Text<8>& name) {
  write_fmt(kUnitMessages, "(/,A,/,A,A8,A,/,A,/,A,/,A,/,A,/,A,/)", " 1.32 ERROR ---> NAMELIST &MEDIUM",
            "                 SPECIFIED DEFAULT MEDIUM TYPE \"", name, "\" IS, NOT AVAILABLE.",
            "                 MAKE A CHOICE FROM THE AVAIBLE DEFAULT TYPES:", "                  -  STANDAIR",
            "                  -  STNATGAS", "                  -  SFLUEGAS", "                  -  STANCOAL");
  CNTERR();
}

void too_many_components(std::int32_t room) {
  write_fmt(kUnitMessages, "(/,A,/,A,I3,A,/)", " 1.33 ERROR ---> NAMELIST &MEDIUM", "                 NO MORE THAN ",
            room, " GASCOMPONENTS CAN BE READ IN FROM NAMELIST !");
  CNTERR();
}

void sum_not_one(std::int32_t pipe) {
  write_fmt(kUnitMessages, "(/,A,/,A,I3,A,/)", " 1.34 ERROR ---> NAMELIST &MEDIUM",
            "                 SUM OF FRACTIONS FOR PIPE ", pipe, " NOT EQUAL TO ONE");
  CNTERR();
}

constexpr std::array<std::string_view, 32> kTypeChoices = {
    "                 MAKE A CHOICE FROM THE AVAILABLE TYPES:",
    "                 -  WATERSTM",
    "                 -  GASMIX",
    "                 -  FUEL",
    "                 -  Refrigerants from DUPONT:",
    "                    =========================",
    "                    R502, R22, R114, R113, R13, R12, R11 OR R23",
    "                 -  Refrigerants from REFPROP:",
    "                    ==========================",
    "                    R11, R12, R13, R13B1, R14, R21, R22, R23, R32, R113,",
    "                    R114, R115, R123, R123a, R124, R125, R134, R134a,   ",
    "                    R141b, R142b, R143, R143a, R152a, R218, R290, RC270,",
    "                    RC318, R227ea, R236ea, R245cb, R600, R600a, n-C5,   ",
    "                    i-C5, CO2, E134, E245, NH3,                         ",
    "                    R401A, R401B, R401C, R402A, R402B, R403A, R403B,    ",
    "                    R404A, R405A, R406A, R407A, R407B, R407C, R407D,    ",
    "                    R408A, R409A, R409B, R410A, R410B, R412A, R413A,    ",
    "                    AM DI36, AM DI44, Daikin, EA FX40, EA FX220,        ",
    "                    Hoec HX4, HOTSHOT, NARM 22,NARM 502, OZ 12,         ",
    "                    Isceon59, Isceon89,                                 ",
    "                    R500, R501, R502, R503, R504, R507 OR R509A",
    "                 -  NH3-H2O ",
    "                 -  LIBR-H2O",
    "                 -  POTASIUM",
    "                 -  Liquids:",
    "                    ========",
    "                    Water,   Ammonia,  Pekasol,  Freezium,",
    "                    E G/H2O, P G/H2O,  E A/H2O,  M A/H2O,  Glyc/H2O,",
    "                    NH3/H2O, K2CO3H2O, CaCl2H2O, MgCl2H2O, NaCl/H2O,",
    "                    OR KAc/H2O",
    "                 THE MEDIUM TYPES MUST BE ENTERED AS LITERAL BETWEEN QUOTES !",
    ""};

void wrong_type(const Text<8>& type, std::int32_t pipe) {
  write_fmt(kUnitMessages, "(/,A,/,A,A8,A,I3,A)", " 1.35 ERROR ---> NAMELIST &MEDIUM",
            "                 WRONG MEDIUM TYPE \"", type, "\" FOR PIPE NUMBER ", pipe, " !");
  for (std::string_view line : kTypeChoices) write_fmt(kUnitMessages, "(A)", line);
  CNTERR();
}

void unknown_component(std::int32_t pipe, const SpeciesName& name) {
  write_fmt(kUnitMessages, "(/,A,I3,/,A,A8)", " 1.36 ERROR ---> NAMELIST &MEDIUM: PIPE = ", pipe,
            "                 UNKNOWN COMPONENT SPECIFIED: ", name);
  CNTERR();
}

void unknown_model(std::int32_t pipe, const Text<12>& model) {
  write_fmt(kUnitMessages, "(/,A,I3,/,A,A12,/)", " 1.37 ERROR ---> MEDIUM SPECIFICATION: PIPE = ", pipe,
            "                 UNKNOWN MODEL SPECIFIED FOR MEDALIS: ", model);
  CNTERR();
}

// The standard coal's heating value follows from its water (WAMSFR): a
// heating value given beside it is not taken, and the run says so where it
// is another than the one used (the front end writes the coal's own with
// it).
constexpr double kHeatingValuePrinted = 0.005;  // kJ/kg, half the last digit the warning prints
void coal_heating_value_given(std::int32_t pipe, std::string_view key, double given, double used) {
  write_fmt(kUnitMessages, "(/,A,I4,/,17X,A,' =',1PE13.5,A,/,17X,A,0PF10.2,A,/)",
            " 1.49 WARNING ---> NAMELIST &MEDIUM: PIPE = ", pipe, key, given, " IS NOT TAKEN BESIDE DEFAUL='STANCOAL':",
            "THE STANDARD COAL'S HEATING VALUE OF", used, " KJ/KG IS USED.");
}

void fuel_without_lhv(std::int32_t pipe) {
  write_fmt(kUnitMessages, "(/,A,I3,/,A,/,A,/)", " 1.69 ERROR ---> NAMELIST &MEDIUM: PIPE = ", pipe,
            "                 IF MEDIUM IS \"FUEL\" AND DEFAUL IS NOT \"STANCOAL\" THEN",
            "                 VARIABLE \"LHV\" MUST BE SPECIFIED IN THE NAMELIST &MEDIUM.");
  CNTERR();
}

// A pipe message of two lines: the head with the pipe number, then `text`.
void pipe_error(std::string_view head, std::int32_t pipe, std::string_view tail, std::string_view text) {
  write_fmt(kUnitMessages, "(/,A,I3,A,/,A,/)", head, pipe, tail, text);
  CNTERR();
}

constexpr std::string_view kPipeHead = "      ERROR ---> NAMELIST &MEDIUM: PIPE = ";

void water_with_humidity(std::int32_t pipe) {
  write_fmt(kUnitMessages, "(/,A,I3,/,A,/,A,/)", kPipeHead, pipe,
            "                 IT IS NOT ALLOWED TO SPECIFY THE H2O MOLE FRACTION TOGETHER",
            "                 WITH \"RELHUM\" OR \"X\".");
  CNTERR();
}

// ---- medium code from TYPE and SOURCE ----

// The integers that choose a REFPROP fluid's reference state (1 the liquid
// at the normal boiling point, 2 ASHRAE, 3 IIR) and its equation (1 CSD,
// 2 MBWR, 3 the special one of ammonia). They are digits of the medium
// code: any other value would make it the code of another medium.
struct Selector {
  std::string_view key;
  std::int32_t MediumGroup::*value;
  std::int32_t first, last;
};
constexpr Selector kRefpropSelectors[] = {{"NREFST", &MediumGroup::NREFST, 1, 3}, {"IEQN", &MediumGroup::IEQN, 1, 3}};

// Whether every selector of a REFPROP fluid lies in its range; error 1.141
// for each that does not.
bool selectors_in_range(const MediumGroup& g) {
  bool in_range = true;
  for (const Selector& s : kRefpropSelectors) {
    const std::int32_t v = g.*s.value;
    if (v >= s.first && v <= s.last) continue;
    write_fmt(kUnitMessages, "(/,A,I3,/,17X,A,' = ',I11,' IS OUTSIDE ITS RANGE ',I1,' TO ',I1,'.',/)",
              " 1.141 ERROR ---> NAMELIST &MEDIUM: PIPE = ", g.PIPE, s.key, v, s.first, s.last);
    CNTERR();
    in_range = false;
  }
  return in_range;
}

enum class Fraction { None, Pair, LithiumBromide, Solution };

struct Resolved {
  double code = 0.0;
  Fraction fraction = Fraction::None;
  bool server = false;
};

// The last entry of `list` equal to `name`, from 1; 0 when there is none.
template <std::size_t N>
int last_match(const std::array<std::string_view, N>& list, const Text<8>& name) {
  for (std::size_t k = N; k > 0; --k)
    if (list[k - 1] == name) return static_cast<int>(k);
  return 0;
}

// The pair number in characters 3 and 4 of an "MX" type, blanks ignored.
// Codes -8 - n/10 hold the pairs 1 to 9 only: "MX10" would read as the
// energy code -9.
std::optional<int> pair_number(const Text<8>& type) {
  int n = 0, digits = 0;
  for (char c : type.view().substr(2, 2)) {
    if (c == ' ') continue;
    if (c < '0' || c > '9') return std::nullopt;
    n = 10 * n + (c - '0');
    ++digits;
  }
  if (digits == 0 || n == 0 || n > kLastPairByCode) return std::nullopt;
  return n;
}

std::optional<Resolved> resolve(const MediumGroup& g) {
  if (g.is("WATERSTM")) return Resolved{-1.0};
  if (g.is("POTASIUM")) return Resolved{-2.0};
  if (g.SOURCE == "DUPONT")
    if (const int k = last_match(kDupontFluids, g.TYPE); k != 0)
      return Resolved{static_cast<double>(-3.0F - static_cast<float>(k) * 0.1F)};
  if (g.SOURCE == "REFPROP")
    if (const int n = last_match(kRefpropFluids, g.TYPE); n != 0) {
      const int m = n <= kRefpropPure ? n : n + kRefpropMixtureBase;
      return Resolved{-4.0 - g.NREFST / 10000.0 - g.IEQN / 100000.0 - m / 1000.0};
    }
  if (g.is("NH3-H2O")) return Resolved{-5.0, Fraction::Pair};
  if (g.is("LIBR-H2O")) return Resolved{-10.0, Fraction::LithiumBromide};
  if (g.is("MELIZN")) return Resolved{-6.0, Fraction::Pair};
  if (g.SOURCE == "LIQUIDS")
    if (const int k = last_match(kLiquids, g.TYPE); k != 0)
      return Resolved{-7.0 - k * 0.01, k >= kFirstSolution ? Fraction::Solution : Fraction::None};
  if (g.TYPE.view().starts_with("MX"))
    if (const auto n = pair_number(g.TYPE))
      return Resolved{static_cast<double>(-8.0F - static_cast<float>(*n) * 0.1F), Fraction::Pair};
  // The front end writes server fluids as FLUIDPR.
  if (g.is("MEDALIS") || g.is("FLUIDPR")) return Resolved{-12.0, Fraction::None, true};
  return std::nullopt;
}

// The working-pair fraction of a pair or solution.
void set_fraction(const MediumGroup& g, Fraction f, std::int32_t i, Areas& a) {
  const std::int32_t pipe = g.PIPE;
  const auto at = static_cast<std::size_t>(i - 1);
  if (f == Fraction::Solution) {
    // A solution without its concentration has no fraction to give.
    if (!ISDEF(g.C)) {
      pipe_error(kPipeHead, pipe, "", "                 FOR LIQUID SOLUTIONS THE CONCENTRATION C MUST BE SPECIFIED.");
      return;
    }
    a.PIPXI[at] = g.C / 100.0;
    a.XISTA[at] = 3;
    return;
  }
  if (!ISDEF(g.XI)) {
    pipe_error(" 1.38 ERROR ---> NAMELIST &MEDIUM: PIPE = ", pipe, "",
               "                 FOR ABSORPTION MEDIA XI MUST BE SPECIFIED IN THE NAMELIST.");
    return;
  }
  // A given LiBr solution holds LiBr: at XI = 0 the package's solution
  // has no salt to take the pair's properties from.
  const bool libr = f == Fraction::LithiumBromide;
  const double top = libr ? 0.7 : 1.0;
  if (g.XI < 0.0 || (libr && g.XI <= 0.0) || g.XI > top) {
    if (libr)
      pipe_error(" 1.40 ERROR ---> PIPE = ", pipe, " FOR LIBR-H2O,",
                 "                 MASS FRACTION LIBR \"XI\" MUST HAVE A VALUE BETWEEN 0 AND 0.7");
    else
      pipe_error(" 1.39 ERROR ---> NAMELIST &MEDIUM: PIPE = ", pipe, "",
                 "                 FOR ABSORPTION MEDIA XI MUST HAVE A VALUE BETWEEN 0 AND 1.");
    return;
  }
  a.PIPXI[at] = g.XI;
  a.XISTA[at] = g.estimate() ? 4 : 3;
}

// The server scales a mixture's mole fractions to a whole; fractions that
// are not one already are named, as given and as the server takes them.
void fractions_scaled(std::int32_t pipe, std::span<const double> given) {
  double sum = 0.0;
  for (const double f : given) sum += f;
  if (std::abs(sum - 1.0) <= 0.0001) return;
  write_fmt(kUnitMessages, "(/,A,I4,/,A,F10.6,A)", " 1.46 WARNING ---> NAMELIST &MEDIUM: PIPE = ", pipe,
            "                 THE MOLE FRACTIONS ADD UP TO ", sum, "; THE SERVER SCALES THEM TO ONE:");
  std::vector<corvane::runtime::Item> as_given{"                 GIVEN "}, as_taken{"                 TAKEN "};
  for (const double f : given) {
    as_given.emplace_back(f);
    as_taken.emplace_back(f / sum);
  }
  corvane::runtime::write_formatted(kUnitMessages, "(A,10F10.6)", as_given);
  corvane::runtime::write_formatted(kUnitMessages, "(A,10F10.6)", as_taken);
  write_fmt(kUnitMessages, "(A)", "");
}

// A fluid that the refrigerant library knows only by its critical
// constants (alone, as a free mixture's component) is computed from records
// fitted to an estimate made from them; the run says so once for the fluid,
// with the accuracy that the states so computed reached on fluids with
// reference equations.
void name_estimates(std::int32_t pipe, std::string_view model, std::string_view name) {
  const EstimateAccuracy& a = kEstimateAccuracy;
  for (std::size_t from = 0; from <= name.size();) {
    const std::size_t slash = std::min(name.find('/', from), name.size());
    const std::string_view fluid = name.substr(from, slash - from);
    from = slash + 1;
    if (!estimated_fluid(fluid) || std::ranges::find(RUNST.estimates_named, fluid) != RUNST.estimates_named.end())
      continue;
    RUNST.estimates_named.emplace_back(fluid);
    write_fmt(kUnitMessages,
              "(/,A,I4,/,17X,A,A,A,A,A,/,17X,A,/,17X,A,F0.1,A,F0.1,A,F0.1,A,F0.1,A,/,17X,A,F0.1,A,F3.1,A,F3.1,A,/)",
              " 1.48 WARNING ---> NAMELIST &MEDIUM: PIPE = ", pipe, "FLUID ", fluid, " OF ", model,
              ": ITS PROPERTIES ARE APPROXIMATED FROM ITS CRITICAL CONSTANTS AND NORMAL BOILING POINT,",
              "NO MEASURED OR PUBLISHED DATA OF IT BEING AT HAND; ON FLUIDS WITH REFERENCE EQUATIONS THE STATES SO COMPUTED",
              "KEPT WITHIN ", a.vapour_pressure, " % IN VAPOUR PRESSURE, ", a.liquid_density,
              " % IN LIQUID DENSITY, ", a.vapour_density, " % IN VAPOUR DENSITY, ", a.vaporisation_enthalpy,
              " % IN ENTHALPY OF VAPORISATION", "AND ", a.heat_capacity, " % IN IDEAL-GAS HEAT CAPACITY FROM ",
              a.lowest, " TO ", a.highest, " TC");
  }
}

// The fluid of the pipe's server object.
void define_server_fluid(MediumGroup& g, std::int32_t i, Areas& a) {
  const auto package = std::ranges::find_if(kServerPackages, [&](std::string_view p) { return g.MODEL == p; });
  if (package == kServerPackages.end()) {
    unknown_model(g.PIPE, g.MODEL);
    return;
  }
  const auto k = static_cast<std::size_t>(package - kServerPackages.begin());
  a.MEDCOD[static_cast<std::size_t>(i - 1)] = kServerCodes[k];
  const std::string_view model = g.MODEL.trim();
  std::int32_t count = 1;
  if (model == "Zerla" || model == "Kolvex") {
    g.MOLFR[0] = 1.0;
  } else if (model == "freeBlendaro" || model == "Blendaro") {
    if (g.MOLFR[0] > 0.0) {
      count = static_cast<std::int32_t>(std::ranges::find_if(g.MOLFR, [](double v) { return !(v > 0.0); }) -
                                        g.MOLFR.begin());
      fractions_scaled(g.PIPE, std::span(g.MOLFR).first(static_cast<std::size_t>(count)));
    } else {
      g.MOLFR[0] = 1.0;
    }
  } else if (model == "IF97") {
    g.SPECIE[0] = Text<256>("Water/Steam");
    g.MOLFR[0] = 1.0;
  } else {
    count = static_cast<std::int32_t>(
        std::ranges::find_if(g.SPECIE, [](const Text<256>& s) { return s == kFree; }) - g.SPECIE.begin());
    if (count == 1) g.MOLFR[0] = 1.0;
  }
  Text<80> reply;
  MDLSET(i, g.MODEL.view(), count, g.species(), g.MOLFR, reply.span());
  if (reply != "No errors") {
    write_fmt(kUnitMessages, "(/,A,I3,/,A,A,/)", kPipeHead, g.PIPE,
              "                 THE FLUID-PROPERTY SERVER REFUSED THE FLUID: ", reply.trim());
    CNTERR();
    return;
  }
  name_estimates(g.PIPE, model, g.SPECIE[0].trim());
}

// ---- gas mixtures and fuels ----

// Adds the water of a humid gas as slot k after the dry species 1 to k-1.
void add_humidity(MediumGroup& g, std::span<double> fractions, std::int32_t k) {
  if (k > kMaxComponents) {
    too_many_components(kMaxComponents);  // no slot left for the water
    return;
  }
  bool failed = true;
  double xw = 0.0, r = 0.0;
  HUMWAT(g.PIPE, g.RELHUM, g.PMIX, g.TMIX, g.X, g.species(), fractions, k, failed, xw, r);
  if (failed) return;
  for (std::int32_t j = 0; j < k - 1; ++j) fractions[static_cast<std::size_t>(j)] /= 1.0 + r;
  g.SPECIE[static_cast<std::size_t>(k - 1)] = Text<256>("H2O");
  fractions[static_cast<std::size_t>(k - 1)] = xw;
}

// Returns true when the group names a component the species database lacks.
bool read_gas_or_fuel(MediumGroup& g, std::int32_t i, Areas& a) {
  const auto at = static_cast<std::size_t>(i - 1);
  std::array<double, kMaxComponents> fractions{};
  bool by_mass = false;
  if (g.DEFAUL == kFree) {
    by_mass = !ISDEF(g.MOLFR[0]);
    fractions = by_mass ? g.MASSFR : g.MOLFR;
  }
  const bool fuel = g.is("FUEL");
  a.MEDCOD[at] = fuel ? 2.0 : 1.0;
  if (fuel) {
    if (g.DEFAUL == "STANCOAL") {
      a.PIPLHV[at] = ISDEF(g.WAMSFR) ? kCoalHeatingValue / (g.WAMSFR + f32(0.9)) : kCoalHeatingValue;
      for (const auto& [key, value] : g.heating_values())
        if (ISDEF(value) && std::abs(value - a.PIPLHV[at]) > kHeatingValuePrinted)
          coal_heating_value_given(g.PIPE, key, value, a.PIPLHV[at]);
    } else {
      if (!ISDEF(g.HU) && !ISDEF(g.LHV)) fuel_without_lhv(g.PIPE);
      if (ISDEF(g.HU)) a.PIPLHV[at] = g.HU;
      if (ISDEF(g.LHV)) a.PIPLHV[at] = g.LHV;
      SPNORM(kMaxComponents, g.species(), fractions, g.WAMSFR, by_mass);
    }
  }
  a.CMPSTA[at] = g.estimate() ? 4 : 3;

  const bool humid = ISDEF(g.RELHUM) || ISDEF(g.X);
  if (g.DEFAUL != kFree) {
    const auto s = std::ranges::find_if(standards(), [&](const Standard& x) { return g.DEFAUL == x.name; });
    if (s == standards().end()) {
      unknown_standard(g.DEFAUL);
      return false;
    }
    const bool wet = humid && !s->dry.empty();
    const auto& shares = wet ? s->dry : s->plain;
    for (std::size_t j = 0; j < shares.size(); ++j) {
      g.SPECIE[j] = Text<256>(shares[j].species);
      fractions[j] = shares[j].fraction;
    }
    if (wet) add_humidity(g, fractions, static_cast<std::int32_t>(shares.size()) + 1);
  } else if (humid) {
    std::int32_t k = 1;
    for (; k <= kMaxComponents && g.SPECIE[static_cast<std::size_t>(k - 1)] != kFree; ++k)
      if (g.SPECIE[static_cast<std::size_t>(k - 1)] == "H2O") water_with_humidity(g.PIPE);
    add_humidity(g, fractions, k);
  }

  // Onto the system component list.
  std::array<double, kMaxComponents> vector{};
  for (std::size_t s = 0; s < kMaxComponents && g.SPECIE[s] != kFree; ++s) {
    const std::int32_t k = component_position(g.SPECIE[s].trim(), a.COMPNM, a.NCOMP);
    if (k == 0)
      too_many_components(static_cast<std::int32_t>(std::min<std::size_t>(a.COMPNM.size(), kMaxComponents)));
    else
      vector[static_cast<std::size_t>(k - 1)] = fractions[s];
  }
  double sum = 0.0;
  for (std::int32_t k = 0; k < a.NCOMP; ++k) sum += vector[static_cast<std::size_t>(k)];
  if (std::abs(sum - 1.0) > 0.0001) sum_not_one(g.PIPE);

  FUELH2O(vector, by_mass, false, true, g.WAMSFR, g.DEFAUL.view(), a.COMPNM, a.NCOMP);
  bool unknown = false;
  const auto rows = static_cast<std::size_t>(a.nlin + 7);
  for (std::size_t k = 0; k < static_cast<std::size_t>(a.NCOMP); ++k) {
    if (vector[k] > 0.0 && !SPKNWN(a.COMPNM[k].view())) {
      unknown_component(g.PIPE, a.COMPNM[k]);
      unknown = true;
    }
    a.PIPCMP[k * rows + at] = vector[k];
  }
  return unknown;
}

void list_species() {
  std::array<SpeciesName, kMaxSpecies> names;
  std::int32_t count = 0;
  SPLIST(count, {names.front().chars.data(), names.size() * 8}, 8);
  write_fmt(kUnitMessages, "(/,A,/)", " IN GASLIBRARY THE FOLLOWING COMPONENTS ARE AVAILABLE: ");
  for (std::int32_t first = 0; first < count; first += 8) {
    std::vector<corvane::runtime::Item> line;
    for (std::int32_t j = first; j < std::min(first + 8, count); ++j)
      line.emplace_back(names[static_cast<std::size_t>(j)]);
    corvane::runtime::write_formatted(kUnitMessages, "(2X,8(A8,2X))", line);
  }
}

}  // namespace

void RDMEDI(std::int32_t nlin, std::span<const std::int32_t> PIPNUM, std::span<std::int32_t> CMPSTA,
            std::span<double> MEDCOD, std::span<SpeciesName> COMPNM, std::span<double> PIPCMP,
            std::span<double> PIPMM, std::span<std::int32_t> CMPIDX, std::int32_t& NCOMP,
            std::span<double> PIPLHV, std::span<double> PIPHHV, std::span<double> PIPXI,
            std::span<std::int32_t> XISTA) {
  Areas a{nlin, PIPNUM, CMPSTA, MEDCOD, COMPNM, PIPCMP, PIPMM, CMPIDX, NCOMP, PIPLHV, PIPXI, XISTA};
  std::ranges::fill(PIPCMP, 0.0);
  std::ranges::fill(PIPMM, 0.0);
  std::ranges::fill(PIPLHV, kNotGiven);
  std::ranges::fill(COMPNM, SpeciesName());
  std::ranges::fill(CMPIDX, 0);
  NCOMP = 0;
  bool unknown = false;

  MediumGroup g;
  read_pipe_groups("MEDIUM", g, nlin, PIPNUM, pipe_not_found, [&](std::int32_t i) {
    // The state of a mixture within physics; the fractions and ratios have
    // their own checks.
    const std::string pipe = "PIPE " + std::to_string(g.PIPE);
    const struct {
      const char* key;
      Quantity q;
      double v;
    } given[] = {{"PMIX", Quantity::Pressure, g.PMIX}, {"TMIX", Quantity::Temperature, g.TMIX},
                 {"X", Quantity::Other, g.X}, {"C", Quantity::Other, g.C}};
    for (const auto& k : given) check_physical_range("MEDIUM", pipe, k.key, k.q, k.v, CYCCOM.EPS);
    for (const auto& [key, value] : g.heating_values()) check_key_range("MEDIUM", pipe, key, kHeatingValue, value);
    if (g.is("GASMIX") || g.is("FUEL")) {
      unknown = read_gas_or_fuel(g, i, a) || unknown;
      return;
    }
    if (g.SOURCE == "REFPROP" && !selectors_in_range(g)) return;
    const auto r = resolve(g);
    if (!r) {
      wrong_type(g.TYPE, g.PIPE);
      return;
    }
    MEDCOD[static_cast<std::size_t>(i - 1)] = r->code;
    CMPSTA[static_cast<std::size_t>(i - 1)] = 3;
    if (r->fraction != Fraction::None) set_fraction(g, r->fraction, i, a);
    if (r->server) define_server_fluid(g, i, a);
  });

  if (NCOMP > 0) {
    if (unknown) list_species();
    if (PRTFLG[kPIPCOM]) CMPTAB(true, nlin, PIPNUM, MEDCOD, COMPNM, PIPCMP, PIPMM, NCOMP, PIPLHV, PIPHHV);
    for (std::int32_t k = 1; k <= NCOMP; ++k) SPINDX(k, COMPNM, CMPIDX);
    for (std::int32_t i = 1; i <= nlin; ++i)
      if (MEDCOD[static_cast<std::size_t>(i - 1)] > 0.0) MIXMM(i, PIPCMP, CMPIDX, nlin, NCOMP, PIPMM);
  }
  for (std::size_t i = 0; i < static_cast<std::size_t>(nlin); ++i)
    if (MEDCOD[i] > -5.0 || (MEDCOD[i] > f32(-7.029) && MEDCOD[i] < -7.0)) {
      PIPXI[i] = 1.0;
      XISTA[i] = 3;
    }
}

// The stage of the input driver: the reader on the work-array slices.
void RDMEDI() {
  WorkArea& w = WORKAR;
  RDMEDI(CYCCOM.NLIN, w.integers(cPIPNUM), w.integers(cCMPSTA), w.reals(cMEDCOD), component_names(w), w.reals(cPIPCMP),
         w.reals(cPIPMM), w.integers(cCMPIDX), CYCCOM.NCOMP, w.reals(cPIPLHV), w.reals(cPIPHHV),
         w.reals(cPIPXI), w.integers(cXISTA));
}

}  // namespace vorcalc
