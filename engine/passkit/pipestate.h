// Pipe state evaluation: the enthalpy at both ends of a pipe from what is
// given (temperature, quality or enthalpy at either end), then quality and
// temperature at one end from pressure and enthalpy; the enthalpy rise
// across an apparatus.
// The pressures are used as the pressure rules settled them.
#pragma once

#include <cstdint>
#include <span>

#include "engine/passkit/views.h"

namespace vorcalc {

// Which end's temperature and quality are derived: the pipe's end or its
// start (any other value: neither).
inline constexpr std::int32_t kSelectEnd = 0;
inline constexpr std::int32_t kSelectStart = 1;

// Evaluates the n listed pipes; `count` grows by one for every pipe whose
// enthalpy cannot be determined. PIPSTA tells whether it grew; PIPSTB sets
// `done` instead.
// The composition group the property routines read.
inline Composition composition_of(Pipes pipes) { return pipes.composition(); }

bool PIPSTA(std::int32_t selector, std::int32_t n, std::span<const std::int32_t> list, std::int32_t& count,
            Pipes pipes);
void PIPSTB(std::int32_t selector, std::int32_t n, std::span<const std::int32_t> list, std::int32_t& count,
            Pipes pipes, bool& done);

// Links the end enthalpy of the first inlet and the start enthalpy of the
// first outlet through the rise dh, then evaluates both lists; `status`
// becomes 0 when every pipe has its enthalpy, else 6.
void DPPROP(double dh, std::int32_t& status, std::int32_t NIN, std::span<const std::int32_t> LIN,
            std::int32_t NOUT, std::span<const std::int32_t> LOUT, Pipes pipes);

}  // namespace vorcalc
