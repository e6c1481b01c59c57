// The scheme as a user reads it after a run: every result box and legend
// holds its own texts, stands beside what it describes, clear of the other
// boxes and legends, of the pipes and of the pipes' number labels; they,
// the symbols and the number labels lie wholly in the window. Where the
// program placed them, they also keep clear of the symbols (the bundled
// plants keep the places their drawing gave by hand, some of them on a
// symbol's edge). What is out of place is told as a test failure
// naming it.
#pragma once

namespace corvane::canvas {
class TCanvas;
}

namespace corvane::scenario {

enum class TPlacedBy { Hand, Program };

void ExpectReadableScheme(canvas::TCanvas& canvas, TPlacedBy placedBy);

}  // namespace corvane::scenario
