#include "engine/gasmix/mixture_water.h"

#include <algorithm>
#include <cmath>

#include "engine/gasmix/mixture.h"
#include "engine/gasmix/mixture_answers.h"
#include "engine/gasmix/species.h"
#include "engine/gasmix/sublimation.h"
#include "engine/base/counters.h"
#include "engine/base/marker.h"
#include "engine/base/recent.h"
#include "engine/base/wsform.h"
#include "engine/water_if97/front.h"
#include "engine/water_if97/latent.h"
#include "engine/water_ifc67/state.h"

namespace vorcalc {

namespace {

// Triple-point pressures (bar): no pressure below them is given to the
// steam tables.
constexpr double kMinPressure67 = 0.006112444;
constexpr double kMinPressure97 = 0.00611657;
// Saturation limits: pressure (bar) and temperature (degrees Celsius).
constexpr double kSatPressure67 = 221.1;
constexpr double kSatTemperature67 = 374.15;
constexpr double kSatPressure97 = 220.64;
constexpr double kSatTemperature97 = 373.946;

// The steam tables as used here span 0.01 to 800 degrees Celsius.
constexpr double kLowLimit = 0.01;
constexpr double kHighLimit = 800.0;
constexpr double kTripleK = 273.16;
constexpr double kHighLimitK = 1073.15;
constexpr double kKelvin = 273.15;
// The reference state of the offsets: 1.01325 bar, 800 degrees Celsius.
constexpr double kOffsetPressure = kReferencePressure;

constexpr double kSaturatedTolerance = 1e-6;

constexpr std::string_view kWater = "H2O";
constexpr std::string_view kLiquid = "H2O(L)";

struct Offsets {
  double h = 0.0;
  double s = 0.0;
  std::int32_t h_first = 1;
  std::int32_t s_first = 1;
};
Offsets offsets;

enum class Quantity : std::uint8_t { H, S, V, Cp };

std::string_view steam_code(Quantity q) {
  switch (q) {
    case Quantity::H: return "H.";
    case Quantity::S: return "S.";
    case Quantity::V: return "V.";
    case Quantity::Cp: return "CP.";
  }
  return "";
}

// A species' position in the table, looked up by its name once for each
// content the table takes: every contribution asks for the water's molar
// mass, past 800 degrees Celsius for its polynomials too, thousands of
// times a run.
class KeptPosition {
 public:
  constexpr explicit KeptPosition(std::string_view name) : name_(name) {}
  std::string_view name() const { return name_; }
  int operator()() {
    if (edition_ != GASDATA.edition) {
      position_ = species_position(name_);
      edition_ = GASDATA.edition;
    }
    return position_;
  }

 private:
  std::string_view name_;
  std::uint64_t edition_ = 0;  // no edition of the table is 0
  int position_ = 0;
};
constinit KeptPosition water_position{kWater};
constinit KeptPosition liquid_position{kLiquid};

// SPMM of the water.
double water_molar_mass() {
  const int position = water_position();
  return position == 0 ? 0.0 : GASDATA.molar_mass(position);
}

double water_gas_constant() { return kGasConstant / (1000.0 * water_molar_mass()); }  // kJ/(kg K)

// The polynomial value of a species at TK on the molar scale (H/R, S/R at
// the mixture's pressure p, cp/R).
double polynomial(Quantity q, KeptPosition& species, double TK, double p) {
  if (q == Quantity::S) return SPSRT(species.name(), TK, p);
  const int position = species();
  const Coefficients a = position == 0 ? Coefficients{} : species_coefficients(position, TK);
  return q == Quantity::H ? h_over_r(a, TK) : cp_over_r(a, TK);
}

// A steam-table value (specific) on the molar scale of the polynomials.
double molar(Quantity q, double value) {
  switch (q) {
    case Quantity::H: return value / water_gas_constant() + offsets.h;
    case Quantity::S: return value / water_gas_constant() + offsets.s;
    case Quantity::Cp: return value / water_gas_constant();
    case Quantity::V: return value * water_molar_mass();
  }
  return 0.0;
}

void fix_offsets(Quantity q) {
  const double TK = kHighLimitK;
  if (q == Quantity::H && offsets.h_first != 0) {
    const double h_st = GMWATR('P', kOffsetPressure, 'T', kHighLimit, "H.");
    offsets.h = polynomial(Quantity::H, water_position, TK, kOffsetPressure) - h_st / water_gas_constant();
    offsets.h_first = 0;
  }
  if (q == Quantity::S && offsets.s_first != 0) {
    const double s_st = GMWATR('P', kOffsetPressure, 'T', kHighLimit, "S.");
    offsets.s = SPSRT(kWater, TK, kOffsetPressure) - s_st / water_gas_constant();
    offsets.s_first = 0;
  }
}

// A mixture's gas amount and its water's part both ask for the saturation
// pressure at one temperature, at every step of a temperature search: the
// last answer is kept with its temperature and formulation, unless it
// counted a warning or an error (asked again, it warns again).
struct SaturationQuestion {
  bool f67 = false;
  Bits T;
  bool operator==(const SaturationQuestion&) const = default;
};
constinit KeptAnswers<SaturationQuestion, double, 0, void, 1> kept_saturation;

double saturation_pressure(double T) {
  const SaturationQuestion question{USEF67(), Bits(T)};
  if (const double* kept = kept_saturation.find(question)) return *kept;
  const std::int32_t errors = ERRCOUNT, warnings = WRNCOUNT;
  const double p_sat = GMWATR('T', T, 'X', 0.0, "P.");
  if (errors == ERRCOUNT && warnings == WRNCOUNT) kept_saturation.keep(question, p_sat);
  return p_sat;
}

// The liquid's value: below 0.01 degrees Celsius the steam value there
// extended by the polynomials of "H2O(L)".
double liquid(Quantity q, double p, double T, double p_sat, double phi) {
  const double TK = T + kKelvin;
  const std::string_view code = steam_code(q);
  if (T < kLowLimit) {
    const double st = GMWATR('P', p, 'T', kLowLimit, code);
    if (q == Quantity::V) return st * water_molar_mass() * TK / kTripleK;
    return molar(q, st) + polynomial(q, liquid_position, TK, p) - polynomial(q, liquid_position, kTripleK, p);
  }
  if (phi == 1.0 || p > p_sat) return molar(q, GMWATR('P', p, 'T', T, code));
  return molar(q, GMWATR('P', p, 'X', 0.0, code));
}

// The vapour's value at its partial pressure p_w (the volume still at that
// pressure): below 0.01 degrees Celsius the ideal gas of the polynomials
// at the mixture's pressure, above 800 degrees Celsius the steam value
// there extended by the polynomials of "H2O".
double vapour(Quantity q, double p, double T, double p_sat, double p_w) {
  const double TK = T + kKelvin;
  const std::string_view code = steam_code(q);
  if (T < kLowLimit) {
    if (q == Quantity::V) return TK * kGasConstant / (p * 100000.0);
    return polynomial(q, water_position, TK, p);
  }
  if (ISDEF(p_sat) && std::abs(p_sat - p_w) / p_sat < kSaturatedTolerance)
    return molar(q, GMWATR('P', p_w, 'X', 1.0, code));
  if (T <= kHighLimit) return molar(q, GMWATR('P', p_w, 'T', T, code));
  const double st = GMWATR('P', p_w, 'T', kHighLimit, code);
  if (q == Quantity::V) return st * water_molar_mass() * TK / kHighLimitK;
  return molar(q, st) + polynomial(q, water_position, TK, p) - polynomial(q, water_position, kHighLimitK, p);
}

// phi L + (1 - phi) V, phi the condensed part of the water.
double contribution(Quantity q, double y, double p, double T) {
  fix_offsets(q);
  const double p_sat = saturation_pressure(T);
  const bool given = ISDEF(p_sat);
  const bool saturates = given && y * p >= p_sat && p_sat != p;
  double phi = 0.0;
  if (y == 1.0) phi = given && p > p_sat ? 1.0 : 0.0;
  else if (saturates) phi = (y - p_sat / p) / y;
  const double p_w = saturates ? p_sat : y * p;
  const double l = phi > 0.0 ? liquid(q, p, T, p_sat, phi) : 0.0;
  double v = 0.0;
  if (phi < 1.0) {
    v = vapour(q, p, T, p_sat, p_w);
    if (q == Quantity::V) v = v * p_w / p;
  }
  return phi * l + (1.0 - phi) * v;
}

}  // namespace

double GMWATR(char code1, double value1, char code2, double value2, std::string_view result) {
  const bool f67 = USEF67();
  if (code1 == 'P') value1 = std::max(value1, f67 ? kMinPressure67 : kMinPressure97);
  const bool px = code1 == 'P' && code2 == 'X';
  const bool tx = code1 == 'T' && code2 == 'X';
  double out = kNotGiven;
  if (f67) {
    if ((px && value1 > kSatPressure67) || (tx && value1 > kSatTemperature67)) return kNotGiven;
    const PairRoutine pair = px ? VAPORPX : (tx ? VAPORTX : VAPORPT);
    VAPOPROP(pair, value1, value2, result, std::span<double>(&out, 1));
    return out;
  }
  if ((px && value1 > kSatPressure97) || (tx && value1 > kSatTemperature97)) return kNotGiven;
  if (tx && value1 < kLowLimit) return sublimation_pressure(value1, kSublimationDouble);
  if (tx && result == "P.") return if97_saturation_pressure(value1, value2);
  IF97BC({&code1, 1}, value1, {&code2, 1}, value2, result, std::span<double>(&out, 1));
  return out;
}

double GMNGAS(double p, double T, std::int32_t n, std::span<const SpeciesName> names, std::span<const double> x) {
  const std::size_t count = static_cast<std::size_t>(std::max(n, 0));
  double gaseous = 0.0, water = 0.0;
  for (std::size_t i = 0; i < count; ++i)
    if (!is_condensed(names[i].view())) gaseous += x[i];
  for (std::size_t i = 0; i < count && water == 0.0; ++i)
    if (is_mixture_water(names[i].view()) && x[i] > 1e-10) water = x[i];
  return gas_amount(p, T, gaseous, water);
}

double gas_amount(double p, double T, double gaseous, double water) {
  double g = gaseous;
  if (water != 0.0) {
    const double p_sat = saturation_pressure(T);
    if (ISDEF(p_sat) && water * p > p_sat && p_sat != p) g = (g - water) / (1.0 - p_sat / p);
  }
  return g == 0.0 ? 1.0 : g;
}

double GMHW(double y, double p, double T) { return contribution(Quantity::H, y, p, T); }
double GMSW(double y, double p, double T) { return contribution(Quantity::S, y, p, T); }
double GMVW(double y, double p, double T) { return contribution(Quantity::V, y, p, T); }
double GMCPW(double y, double p, double T) { return contribution(Quantity::Cp, y, p, T); }

double mixture_water_latent_heat(double T) {
  // The saturation line starts at the triple point's own temperature:
  // 0.01 + 273.15 falls just below 273.16 in double precision.
  const double triple = kTripleK - kKelvin;
  if (T >= triple) return HVAPW(T);
  const double at_triple = HVAPW(triple);
  if (!ISDEF(at_triple)) return at_triple;
  const double TK = T + kKelvin;
  const auto rise = [TK](KeptPosition& species) {
    return polynomial(Quantity::H, species, TK, kOffsetPressure) -
           polynomial(Quantity::H, species, kTripleK, kOffsetPressure);
  };
  return at_triple + (rise(water_position) - rise(liquid_position)) * water_gas_constant();
}

void reset_water_offsets() {
  offsets = Offsets{};
  // Answers kept with the old offsets go with them.
  forget_mixture_answers();
  forget_search_ends();
}

}  // namespace vorcalc
