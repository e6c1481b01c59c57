// The generic state routine: a pair routine places the state, then every
// property code of the list is evaluated there.
#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>

#include "shared/formats/marker.h"
#include "engine/water_ifc67/state_point.h"
#include "frontend/waterlib/edition.h"

namespace {

namespace vapo = corvane::vapo;
using State = vorcalc::ifc67::StatePoint<vapo::VapoEdition>;

constexpr double kTolerance = 1e-8;

bool separator(char c) { return c == '.' || c == ',' || c == ' '; }

// The value of the code `code` (its first `n` characters) at the state;
// none for a code the library does not know. One-letter codes but T count
// by their first character, two-letter codes by their first two.
std::optional<double> evaluate(State& st, const char* code, std::size_t n) {
  const char c0 = n > 0 ? code[0] : '\0';
  const char c1 = n > 1 ? code[1] : '\0';
  if (c0 == 'P') return st.pressure();
  if (n == 1 && c0 == 'T') return st.temperature();
  switch (c0) {
    case 'V': return st.volume();
    case 'H': return st.enthalpy();
    case 'S': return st.entropy();
    case 'X': return st.quality();
    default: break;
  }
  if (c0 == 'C' && c1 == 'P') return st.heat_capacity();
  if (c0 == 'D' && c1 == 'V') return st.viscosity();
  if (c0 == 'T' && c1 == 'C') return st.conductivity();
  return std::nullopt;
}

// An arithmetic fault of the floating-point unit since the flags were
// last cleared.
bool fault_raised() { return std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW) != 0; }

}  // namespace

extern "C" {

int VAPOHasError(void) { return vapo::status_word; }

void vapo(VapoPairRoutine pair, const double* in1, const double* in2, const char* codes,
          double* out) {
  vapo::status_word = vapo::kStatusClear;
  if (pair == nullptr || in1 == nullptr || in2 == nullptr || codes == nullptr || out == nullptr) {
    vapo::status_word = vapo::kStatusMessage;
    return;
  }
  // The caller's floating-point environment comes back untouched.
  std::fenv_t caller;
  std::fegetenv(&caller);
  std::feclearexcept(FE_ALL_EXCEPT);

  State st{};
  st.a = *in1;
  st.b = *in2;
  double tol = kTolerance;
  st.ireg = pair(&st.a, &st.b, &tol);
  if (st.ireg < 1 || st.ireg > 6) {
    vapo::message() << "*** VAPOFTN-ERROR: illegal region calculated: IREG = " << st.ireg
                    << " ***\n";
    std::fesetenv(&caller);
    return;
  }
  st.settle(kTolerance);

  // From here on the status word tells what the evaluation meets.
  vapo::status_word = vapo::kStatusClear;
  const std::size_t length = std::strlen(codes);
  std::size_t cursor = 0;
  for (std::size_t k = 0; cursor < length; ++k) {
    const char* code = codes + cursor;
    std::size_t n = 0;
    while (n < 4 && cursor + n < length && !separator(code[n])) ++n;
    std::feclearexcept(FE_ALL_EXCEPT);
    const unsigned refusals = vapo::refusals;
    if (const std::optional<double> value = evaluate(st, code, n)) {
      if (fault_raised()) vapo::status_word = vapo::kStatusArithmetic;
      const bool refused = vapo::refusals != refusals || std::isnan(*value);
      out[k] = refused ? corvane::formats::kNotGiven : *value;
    } else {
      vapo::message() << "*** VAPOFTN-ERROR: illegal dependend property: ";
      vapo::message_stream().write(code, static_cast<std::streamsize>(n)) << " ***\n";
    }
    cursor += n + 1;
  }
  if (st.wet_asked) {
    vapo::message() << "*** VAPOFTN-ERROR: CP, DV, TC cannot be calculated In wet region ***\n";
  }
  std::fesetenv(&caller);
}

}  // extern "C"
