#include "engine/base/cyccom.h"

namespace vorcalc {

CycleControl CYCCOM;
std::array<bool, kPrintFlags> PRTFLG{};
bool NEWFCM = true;

}  // namespace vorcalc
