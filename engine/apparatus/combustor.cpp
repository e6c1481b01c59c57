// The combustor's defaults and its pressure, temperature and enthalpy
// pass.
#include "apparatus/combustor.h"

#include "apparatus/defaults.h"
#include "apparatus/types.h"
#include "runtime/format.h"
#include "shell/counters.h"
#include "shell/files.h"
#include "shell/marker.h"

namespace vorcalc {

using corvane::runtime::write_fmt;

void DEFCOMB(ApparatusItems data, std::int32_t& eeqcod, ApparatusName& apname) {
  type_defaults(13, eeqcod, apname);
  const auto slot = [&](std::int32_t k) -> double& { return data[static_cast<std::size_t>(k - 1)]; };
  for (std::int32_t k : {kCombDtreac, kCombDpreac, kCombDele, kCombDtash, kCombDpash})
    if (!ISDEF(slot(k))) slot(k) = 0.0;
  if (ISDEF(slot(kCombTout)) && ISDEF(slot(kCombLambda))) {
    write_fmt(kUnitMessages,
              "(/' 4.013 WARNING ---> COMBUSTOR'/"
              "'                    TOUT AND LAMBDA CANNOT BE SPECIFIED BOTH FOR COMBUSTOR.'/"
              "'                    TOUT IS NEGLECTED!'/)");
    CNTWRN();
    slot(kCombTout) = kNotGivenPreset;
  }
}

}  // namespace vorcalc
