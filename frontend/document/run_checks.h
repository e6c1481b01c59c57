// What a plant must have before the engine can be asked to calculate it:
// a plant with nothing drawn, an apparatus that no pipe feeds or drains,
// a pipe that ends in the open and a closed cycle without a pump, a
// compressor or a sink/source only fail the run in the engine's words (a
// missing &CYCLE, an equation count, a cycle by its number), which name
// neither the apparatus nor the pipe. The run says so itself, before anything is written.
#pragma once

#include <string>

namespace corvane::document {

class TEnergySystem;

// Why the plant cannot run, one line for each apparatus and pipe
// concerned; empty when nothing stops it.
std::string DrawingFaults(const TEnergySystem& plant);

}  // namespace corvane::document
