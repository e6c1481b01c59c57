// Stream data of an apparatus: the temperatures and vapour qualities a user
// gives at the inlet and outlet of a one-stream apparatus, or its
// temperature rise, applied to the pipes with their knowledge levels; and
// one given pressure drop or temperature rise between an inlet and an
// outlet pipe. Values not given hold the not-given marker.
#pragma once

#include <cstdint>
#include <span>

#include "engine/passkit/views.h"

namespace vorcalc {

// The stream data of an apparatus: the temperatures at its outlet and
// inlet, the qualities at its inlet and outlet, and the temperature rise;
// not given, they hold the marker.
struct StreamData {
  double tout, tin, xin, xout, delt;
};

// The pipes the stream data apply to: the outlet and inlet lists with
// their counts.
struct StreamPipes {
  std::span<const std::int32_t> out, in;
  std::int32_t nout, nin;
};

// The inlet end of the stream is the end of the first inlet pipe, the
// outlet end the start of the first outlet pipe. `missing` counts pipes
// whose state is still incomplete; `status` is the caller's APSTAT cell.
// TOUT and TIN of `v` come back where they were filled. Data that need a
// single inlet or outlet while there are several are message 4.02 and an
// error.
void PTDAT2(std::int32_t no, std::int32_t& missing, std::int32_t& status, const StreamPipes& stream, StreamData& v,
            Pipes pipes);

// Which pipe values a difference links.
enum class DiffKind { Pressure, Temperature };

// Applies `diff` between the end of `inpipe` and the start of `outpipe`: a
// pressure drop (outlet = inlet - diff) or a temperature rise (outlet =
// inlet + diff), filling the unknown side, or the side not fixed by input
// when both are known and disagree (warnings 4.06 to 4.08).
void PTDIFF(std::int32_t no, std::int32_t& missing, std::int32_t inpipe, std::int32_t outpipe, double diff,
            DiffKind kind, Pipes pipes, double eps);

}  // namespace vorcalc
