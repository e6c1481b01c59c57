#include "platform/medalis/water.h"

#include "engine/base/marker.h"
#include "engine/water_if97/interface.h"
#include "engine/water_if97/limits.h"

namespace medalis {

namespace {

// The letter of a given value in the property-code interface, 0 for a
// letter the specification does not know.
char given_code(char c) {
  switch (c) {
    case 'P': case 'p': return 'p';
    case 'T': case 't': return 't';
    case 'H': case 'h': return 'h';
    case 'S': case 's': return 's';
    case 'V': case 'v': return 'v';
    case 'Q': case 'q': case 'X': case 'x': return 'x';
    default: return 0;
  }
}

// Bar and degrees Celsius to MPa and kelvin, as the engine's own front.
double to_interface(char code, double v) {
  if (code == 'p') return v / 10.0;
  if (code == 't') return v + 273.15;
  return v;
}

// The dependent code of a property, and the way back to engine units
// (the operations of the engine's own front, so that the values agree to
// the last bit): pressure to bar, temperature to degrees Celsius, thermal
// conductivity to kW/(m K).
struct Wanted {
  std::string_view code;
  char back;  // 'p', 't', 'c' or 0
};

Wanted wanted_code(Property p) {
  switch (p) {
    case Property::P: return {"p.", 'p'};
    case Property::T: return {"t.", 't'};
    case Property::V: case Property::Rho: return {"v.", 0};
    case Property::H: return {"h.", 0};
    case Property::S: return {"s.", 0};
    case Property::U: return {"u.", 0};
    case Property::X: return {"x.", 0};
    case Property::Cv: return {"cv.", 0};
    case Property::Cp: return {"cp.", 0};
    case Property::W: return {"w.", 0};
    case Property::Eta: return {"dv.", 0};
    case Property::Lambda: return {"tc.", 'c'};
  }
  return {".", 0};
}

double to_engine(char back, double v) {
  if (back == 'p') return v * 10.0;
  if (back == 't') return v - 273.15;
  if (back == 'c') return v / 1000.0;
  return v;
}

}  // namespace

std::string water_property(std::string_view spec, double v1, double v2, Property wanted, double& result) {
  while (!spec.empty() && spec.back() == ' ') spec.remove_suffix(1);
  const char c1 = spec.size() == 2 ? given_code(spec[0]) : 0;
  const char c2 = spec.size() == 2 ? given_code(spec[1]) : 0;
  if (c1 == 0 || c2 == 0) return "Input specification \"" + std::string(spec) + "\" is not known";
  const Wanted w = wanted_code(wanted);
  double value = vorcalc::kNotGiven;
  vorcalc::If97Message message;
  const std::int32_t region = vorcalc::IF97(std::string_view(&c1, 1), to_interface(c1, v1),
                                            std::string_view(&c2, 1), to_interface(c2, v2), w.code,
                                            std::span<double>(&value, 1), message);
  if (region == 0) return "IF97: " + std::string(message.trim());
  if (region > 5 || !vorcalc::ISDEF(value)) return "No value of water or steam for these given values";
  if (wanted == Property::Rho) {
    if (value <= 0.0) return "No value of water or steam for these given values";
    value = 1.0 / value;
  }
  result = to_engine(w.back, value);
  return {};
}

Constants water_constants() {
  // Molar mass of water (IAPWS) in kg/mol; the limits of IAPWS-IF97 in
  // degrees Celsius and bar.
  return {0.018015268, vorcalc::C97TC() - 273.15, vorcalc::C97PC() * 10.0, vorcalc::C97TMIN() - 273.15,
          vorcalc::C97T5MX() - 273.15};
}

}  // namespace medalis
