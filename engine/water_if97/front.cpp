#include "engine/water_if97/front.h"

#include <algorithm>
#include <cstdint>

#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/water_if97/answers.h"
#include "engine/water_if97/interface.h"
#include "engine/water_if97/limits.h"
#include "engine/water_if97/proplist.h"
#include "engine/water_if97/ranges.h"
#include "engine/water_if97/region4.h"
#include "engine/water_if97/solvers.h"

namespace vorcalc {
namespace {

If97Message message;
// Set when the last request was accepted: its message is then the
// acceptance, which is not copied into `message` on every call.
bool accepted = false;
// The answers of the recent accepted one-property requests.
if97::Answers answers;

std::string_view first(std::string_view code) { return code.empty() ? std::string_view(" ") : code.substr(0, 1); }

// Bar to MPa, degrees Celsius to K.
double to_interface(std::string_view code, double value) {
  switch (code.empty() ? ' ' : code.front()) {
    case 'P':
    case 'p':
      return value / 10.0;
    case 'T':
    case 't':
      return value + 273.15;
    default:
      return value;
  }
}

// A single pressure, temperature or thermal conductivity back to bar,
// degrees Celsius and kW/(m K); every other list as it came.
double to_engine(std::string_view dependents, double result) {
  if (!ISDEF(result)) return result;
  // Most lists are none of these: their first letter tells.
  switch (dependents.empty() ? ' ' : dependents.front()) {
    case 'P':
    case 'p':
    case 'T':
    case 't':
      break;
    default:
      return result;
  }
  // Two or three characters after the trailing blanks are gone: "p." and
  // "t." in either case, or "tc." or "TC.".
  const std::string_view list = corvane::runtime::trimmed(dependents);
  if (list.size() == 2 && list[1] == '.') return (list[0] | 0x20) == 'p' ? result * 10.0 : result - 273.15;
  if (list == "tc." || list == "TC.") return result / 1000.0;
  return result;
}

// The code numbers of p, T and tc, whose results to_engine may convert;
// every other result is in engine units already.
constexpr unsigned kEngineUnitIds = [] {
  unsigned ids = 0;
  for (std::size_t k = 0; k < kDependentCodes.size(); ++k) {
    const std::string_view code = kDependentCodes[k];
    if (code == "p " || code == "t " || code == "tc") ids |= 1U << k;
  }
  return ids;
}();

// Code number `id` of the (p, T) state.
inline double pt_value(double p, double T, std::size_t id) {
  std::int32_t region = 6;
  double a = 0.0;
  double b = 0.0;
  ST97PT(p, T, kIf97Tol, a, b, region);
  return dependent_value(id, region, a, b, kIf97Tol);
}

}  // namespace

const corvane::runtime::Text<80>& if97bc_message() {
  return accepted ? if97_acceptance() : message;
}

namespace {

// A refused request: the results read as not given, not as whatever the
// caller held, and the warning. Kept out of the accepted requests' frame.
[[gnu::cold, gnu::noinline]] void refuse(std::string_view code1, double value1, std::string_view code2,
                                         double value2, std::string_view dependents, double* out, std::size_t room,
                                         std::int32_t region) {
  std::fill(out, out + room, UNDEF());
  const double shown = room == 0 ? UNDEF() : out[0];
  corvane::runtime::write_list(kUnitMessages, "Warning: ", "IF97_", dependents, "(", first(code1), ",",
                               first(code2), ") = ", "IF97_", dependents, "(", value1, ",", value2, ") = ", shown,
                               "  Region = ", region, ",  Signal = ", message);
}

// Every request that the (p, T) route does not answer: the full check, the
// state solver of its pair and the list, and for a refusal the warning.
// Kept apart so that the (p, T) route carries none of its frame.
[[gnu::noinline]] void full_request(std::string_view code1, double value1, std::string_view code2, double value2,
                                    std::string_view dependents, double* out, std::size_t room) {
  const If97Answer answer = if97_answer(first(code1), to_interface(code1, value1), first(code2),
                                        to_interface(code2, value2), dependents, std::span<double>(out, room), message);
  accepted = answer.accepted;
  if (!answer.accepted) return refuse(code1, value1, code2, value2, dependents, out, room, answer.region);
  if (room != 0) out[0] = to_engine(dependents, out[0]);
}

// The engine's most frequent request, one property of a (p, T) state, is
// checked here in place and handed straight to the (p, T) solver. False,
// with nothing written, for every other request and every one this check
// would refuse: the full route words the reason.
inline bool pt_request(std::string_view code1, double value1, std::string_view code2, double value2,
                       std::string_view dependents, double* out) {
  // Setting the 0x20 bit turns only P and p into p, and T and t into t:
  // for this test it folds the case exactly.
  const int c1 = code1.empty() ? ' ' : code1.front() | 0x20;
  const int c2 = code2.empty() ? ' ' : code2.front() | 0x20;
  if (!((c1 == 'p' && c2 == 't') || (c1 == 't' && c2 == 'p'))) return false;
  const double p = (c1 == 'p' ? value1 : value2) / 10.0;
  const double T = (c1 == 'p' ? value2 : value1) + 273.15;
  if (!RNGPT(p, T)) return false;
  const std::size_t id = single_code(dependents);
  if (id == kDependentCodes.size()) return false;
  accepted = true;
  // Only a single p, T or tc may need converting back; every other value
  // is stored as it comes, the list no longer needed.
  if ((kEngineUnitIds >> id & 1U) != 0) {
    out[0] = to_engine(dependents, pt_value(p, T, id));
  } else {
    out[0] = pt_value(p, T, id);
  }
  return true;
}

}  // namespace

void IF97BC(std::string_view code1, double value1, std::string_view code2, double value2,
            std::string_view dependents, std::span<double> results) {
  // The span is read as its two words: copied whole it would be loaded in
  // one piece from the caller's two stores, which stalls every call.
  double* const out = results.data();
  const std::size_t room = results.size();
  if97::RequestKey key;
  const bool keyed = room != 0 && if97::request_key(code1, value1, code2, value2, dependents, key);
  if (keyed) {
    if (const double* kept = answers.find(key)) {
      accepted = true;
      out[0] = *kept;
      return;
    }
  }
  if (room == 0 || !pt_request(code1, value1, code2, value2, dependents, out)) {
    full_request(code1, value1, code2, value2, dependents, out, room);
    // Only the answer of an accepted list of one code is a single result.
    if (!accepted || single_code(dependents) == kDependentCodes.size()) return;
  }
  if (keyed) answers.keep(key, out[0]);
}

double if97_saturation_pressure(double T, double x) {
  // The (T, x) solver puts a state of C97TTRP() to C97TC() kelvin and a
  // quality of 0 to 1 in region 4 at T, whose pressure is PS4T's.
  const double TK = to_interface("T", T);
  if (C97TTRP() <= TK && TK <= C97TC() && 0.0 <= x && x <= 1.0) {
    accepted = true;
    return to_engine("P.", PS4T(TK));
  }
  double p = kNotGiven;
  IF97BC("T", T, "X", x, "P.", std::span<double>(&p, 1));
  return p;
}

}  // namespace vorcalc
