#include "engine/water_if97/if97_export.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "engine/water_if97/interface.h"

namespace {

std::string_view text(const char* p, std::size_t n) { return p != nullptr ? std::string_view(p, n) : std::string_view(); }

}  // namespace

extern "C" int32_t IF97(const char* code1, size_t code1_length, double value1, const char* code2, size_t code2_length,
                        double value2, const char* dependents, size_t dependents_length, double* results,
                        size_t results_capacity, char* message, size_t message_length) {
  vorcalc::If97Message said;
  const std::span<double> room = results != nullptr ? std::span<double>(results, results_capacity) : std::span<double>();
  const std::int32_t region = vorcalc::IF97(text(code1, code1_length), value1, text(code2, code2_length), value2,
                                            text(dependents, dependents_length), room, said);
  if (message != nullptr) corvane::runtime::assign_text(std::span<char>(message, message_length), said.view());
  return region;
}
