#include "engine/water_ifc67/state.h"

#include <algorithm>
#include <cstdint>

#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/water_ifc67/edition.h"
#include "engine/water_ifc67/state_point.h"

namespace vorcalc {

namespace {

constexpr int kMessageFile = kUnitMessages;
constexpr double kTolerance = 1e-8;

// A property code as its four blank-padded characters.
constexpr std::uint32_t code4(std::string_view s) {
  std::uint32_t r = 0;
  for (std::size_t i = 0; i < 4; ++i) r = (r << 8) | static_cast<unsigned char>(i < s.size() ? s[i] : ' ');
  return r;
}

// Reads the code that starts at `pos` into a four-character buffer and
// leaves `pos` on the character that follows it.
std::uint32_t next_code(std::string_view codes, std::size_t& pos, char (&buffer)[4]) {
  std::fill(std::begin(buffer), std::end(buffer), ' ');
  for (int n = 0; n < 4 && pos < codes.size(); ++n) {
    const char c = codes[pos];
    if (c == '.' || c == ',' || c == ' ') break;
    buffer[n] = c;
    ++pos;
  }
  return code4(std::string_view(buffer, 4));
}

// Calls `each(position, code, buffer)` for every code of the list.
template <class Each>
void for_each_code(std::string_view codes, Each&& each) {
  std::size_t pos = 0;
  for (std::size_t k = 0;; ++k) {
    char buffer[4];
    const std::uint32_t code = next_code(codes, pos, buffer);
    each(k, code, std::string_view(buffer, 4));
    if (pos >= codes.size() || codes[pos] != ',') return;
    ++pos;
  }
}

using State = ifc67::StatePoint<ifc67::EngineEdition>;

// The value of a code at the state; false for a code it does not know.
bool evaluate(State& st, std::uint32_t code, double& result) {
  switch (code) {
    case code4("P"): result = st.pressure(); return true;
    case code4("T"): result = st.temperature(); return true;
    case code4("V"): result = st.volume(); return true;
    case code4("H"): result = st.enthalpy(); return true;
    case code4("S"): result = st.entropy(); return true;
    case code4("X"): result = st.quality(); return true;
    case code4("CP"): result = st.heat_capacity(); return true;
    case code4("DV"): result = st.viscosity(); return true;
    case code4("TC"): result = st.conductivity(); return true;
    default: return false;
  }
}

// Stores a result where the caller gave room for it; a list longer than
// the results is an error of the caller, reported and counted.
void store(std::span<double> results, std::size_t k, double value) {
  if (k < results.size()) {
    results[k] = value;
    return;
  }
  corvane::runtime::write_list(kMessageFile, "*** VAPOFTN-ERROR: no room for property ",
                               static_cast<std::int32_t>(k + 1), " ***");
  CNTERR();
}

}  // namespace

void VAPOPROP(PairRoutine pair, const double& first, const double& second,
              std::string_view codes, std::span<double> results) {
  State st{};
  st.a = first;
  st.b = second;
  st.ireg = pair(st.a, st.b, kTolerance);
  if (st.ireg < 1 || st.ireg > 6) {
    corvane::runtime::write_list(kMessageFile, "*** VAPOFTN-ERROR: illegal region calculated: ",
                                 "IREG = ", st.ireg, " ***");
    CNTERR();
    // No state: every asked result is marked not given, never left stale.
    for_each_code(codes, [&](std::size_t k, std::uint32_t, std::string_view) {
      store(results, k, UNDEF());
    });
    return;
  }

  st.settle(kTolerance);

  for_each_code(codes, [&](std::size_t k, std::uint32_t code, std::string_view buffer) {
    double value = 0.0;
    if (evaluate(st, code, value)) {
      store(results, k, value);
      return;
    }
    corvane::runtime::write_list(kMessageFile, "*** VAPOFTN-ERROR: illegal dependend property: ",
                                 buffer, " ***");
    CNTERR();
    store(results, k, UNDEF());
  });
  if (st.wet_asked) {
    corvane::runtime::write_list(kMessageFile, "*** VAPOFTN-ERROR: CP, DV, TC cannot be calculated ",
                                 "in wet region ***");
    CNTERR();
  }
}

}  // namespace vorcalc
