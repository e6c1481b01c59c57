/*
 * Fills the sink/source record's type defaults, refuses more than one of the flow items DELM, DELV
 * and DELVN, and copies a given volume flow into the DELM slot.
 */
#include "engine/apparatus/defaults.h"
#include "engine/apparatus/sink.h"
#include "engine/apparatus/types.h"
#include "shared/formats/apparatus.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"

namespace vorcalc {

void DEFSINK(ApparatusItems data, std::int32_t& eeqcod, ApparatusName& apname, std::int32_t no) {
  type_defaults(corvane::formats::kSinkSource, eeqcod, apname);
  // Slots are 1-based, so slot 1 reads data[0].
  const auto item = [&](int slot) -> double& { return data[static_cast<std::size_t>(slot - 1)]; };
  const int given = ISDEF(item(kSinkDELM)) + ISDEF(item(kSinkDELV)) + ISDEF(item(kSinkDELVN));
  if (given > 1) {
    corvane::runtime::write_fmt(kUnitMessages,
                                "(/' 1.?? ERROR ---> INCORRECT INPUT DATA FOR SINK',' (APPARATUS NUMBER ',I3,"
                                "'):'/17X,'SPECIFICATION OF MORE THAN ONE',' OF THE PARAMETERS DELM, DELV'/"
                                "17X,'OR DELVN IS NOT ALLOWED.'/)",
                                no);
    // The error is only counted: the copies below still run, so with both volume flows given, DELM
    // ends up holding DELVN.
    CNTERR();
  }
  // The pass reads the flow from the DELM slot; DELVN wins over DELV.
  if (ISDEF(item(kSinkDELV))) item(kSinkDELM) = item(kSinkDELV);
  if (ISDEF(item(kSinkDELVN))) item(kSinkDELM) = item(kSinkDELVN);
}

}  // namespace vorcalc
