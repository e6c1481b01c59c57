// Control loops (&CNTRL): an apparatus input corrected in every main
// iteration until a measured quantity reaches its set value. The reader
// (shell) fills the three tables, one row per loop stored by columns; the
// control step of the main iteration reads and corrects them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/runtime/text.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/views.h"

namespace vorcalc {

// Columns of the real table.
enum ControlReal : std::int32_t {
  kSetValue = 1, kGain, kYMax, kYMin, kDyMax, kDyMin, kPreviousCorrection, kConvDy, kConvDx
};
// Columns of the integer table: positions of the controlled apparatus, the
// measured pipe and the measured apparatus (0 in the row of a loop whose
// group was never read), the controller type, the controlled data slot,
// the measured quantity (a data slot of the measured apparatus, or a
// PipeQuantity), the first active iteration, and the components' places
// in the component list.
enum ControlInt : std::int32_t {
  kControlled = 1, kMeasuredPipe, kMeasuredApparatus, kControllerType, kSlotY, kQuantityX, kFirstIteration,
  kComponent, kDenominator
};
// Columns of the name table.
enum ControlName : std::int32_t { kNameX = 1, kNameY, kComponentName, kDenominatorName };

// What a loop may measure in a pipe.
enum PipeQuantity : std::int32_t { kMass = 1, kPressureIn, kPressureOut, kTemperatureIn, kTemperatureOut,
                                   kConcentration, kConcentrationRatio };

struct ControlTables {
  std::int32_t loops = 0;
  std::span<double> reals;          // loops x 10
  std::span<std::int32_t> ints;     // loops x 10
  std::span<char> names;            // loops x 4 names of 8 characters

  double& real(std::int32_t k, ControlReal c) const { return at(reals, loops, k, c); }
  std::int32_t& integer(std::int32_t k, ControlInt c) const { return at(ints, loops, k, c); }
  std::span<char> name(std::int32_t k, ControlName c) const {
    return names.subspan(static_cast<std::size_t>(8 * ((c - 1) * loops + k - 1)), 8);
  }
  std::string_view name_view(std::int32_t k, ControlName c) const {
    const std::span<char> s = name(k, c);
    return {s.data(), s.size()};
  }
};

// The tables of the run's loops in the work array.
ControlTables work_area_control_tables();

// The controlled data slot a NAMEY names, 0 for none.
std::int32_t controlled_slot(std::string_view name);
// The measured quantity a NAMEX names: in a pipe (a PipeQuantity) or at an
// apparatus (its data slot); 0 for none.
std::int32_t pipe_quantity(std::string_view name);
std::int32_t apparatus_quantity(std::string_view name);

// One control step of every loop in main iteration `it`: corrects the
// controlled data items, reports each active loop on the message file and
// tells whether every active loop has converged.
void control_step(const ControlTables& t, Pipes pipes, ApparatusTable apps, std::int32_t it, bool& converged);

// The control step of the main iteration on the run's tables.
void LOOPCONV(Pipes pipes, ApparatusTable apps, std::int32_t ITER, bool& converged);

}  // namespace vorcalc
