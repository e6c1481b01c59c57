#include "engine/refmix/refusal.h"

#include "platform/runtime/format.h"
#include "engine/base/files.h"

namespace vorcalc::refmix {

namespace rt = corvane::runtime;

void refuse_missing_data(std::string_view routine, RecordPart part, std::int32_t fluid) {
  rt::write_fmt(kUnitMessages, "(1X,'*** ',A,': NO ',A,' DATA FOR FLUID ',A,' (NUMBER ',I0,')')",
                routine, part_label(part), kFluidNames[fluid].short_name.trim(), fluid);
}

void refuse_fluid_number(std::string_view routine, std::int32_t fluid) {
  rt::write_fmt(kUnitMessages, "(1X,'*** ',A,': NO FLUID NUMBER ',I0,' (FLUIDS 1 TO ',I0,')')",
                routine, fluid, NFLUID);
}

void refuse_slot(std::string_view routine, std::int32_t slot) {
  rt::write_fmt(kUnitMessages, "(1X,'*** ',A,': NO COMPONENT SLOT ',I0,' (SLOTS 1 TO ',I0,')')",
                routine, slot, kMaxComponents);
}

bool check_fluid_number(std::string_view routine, std::int32_t fluid) {
  if (is_fluid_number(fluid)) return true;
  refuse_fluid_number(routine, fluid);
  return false;
}

bool check_data(std::string_view routine, RecordPart part, std::int32_t fluid) {
  if (!check_fluid_number(routine, fluid)) return false;
  if (has_data(fluid, part)) return true;
  refuse_missing_data(routine, part, fluid);
  return false;
}

}  // namespace vorcalc::refmix
