#include "engine/base/wsform.h"

#include "shared/formats/namelist.h"

namespace vorcalc {

std::int32_t WSFORM = corvane::formats::kFormulationIFC67;

void SETF67() { WSFORM = corvane::formats::kFormulationIFC67; }
void SETF97() { WSFORM = corvane::formats::kFormulationIF97; }
bool USEF67() { return WSFORM == corvane::formats::kFormulationIFC67; }

}  // namespace vorcalc
