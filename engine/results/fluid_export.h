// The fluid section of the export file: every water and steam or server
// fluid that the pipes use, once, numbered in the order of its first pipe,
// with its model and composition.
#pragma once

#include <cstdint>
#include <span>

namespace vorcalc {

// The count line, then per fluid the record (I4,',',A12,',',I4) of its
// number, model and component count followed by (',',A32,',',F10.8) per
// component: water and steam as model "IF97" with one component "Water" of
// 1.0 in either formulation, a server fluid as its pipe's object reports
// it. `unit` is open for writing.
void EXPFLD(int unit, std::int32_t NLIN, std::span<const double> MEDCOD);

}  // namespace vorcalc
