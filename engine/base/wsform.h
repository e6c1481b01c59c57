// WSFORM: the water and steam formulation word, 67 (the 1967 IFC
// formulation, its value at start) or 97 (IAPWS-IF97). Every water and
// steam request asks USEF67 and goes to the formulation it names.
#pragma once

#include <cstdint>

namespace vorcalc {

extern std::int32_t WSFORM;

void SETF67();
void SETF97();
bool USEF67();

}  // namespace vorcalc
