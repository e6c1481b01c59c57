#include "engine/apparatus/defaults.h"

#include "engine/apparatus/drum.h"
#include "engine/apparatus/node.h"
#include "engine/apparatus/types.h"
#include "engine/apparatus/valve.h"
#include "shared/formats/apparatus.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/passkit/apparatus_types.h"

namespace vorcalc {

void DEFAPP(std::int32_t type, std::span<double, 50> items, std::int32_t& eeqcod,
            corvane::runtime::Text<12>& name, std::int32_t no, corvane::runtime::Text<8>& kind) {
  if (const ApparatusTypeRow* row = apparatus_type(type)) {
    row->defaults({type, items, eeqcod, name, no, kind});
    return;
  }
  // A type the system names but this program does not build.
  if (!corvane::formats::default_apparatus_name(type).empty()) {
    report_unbuilt_type(no, type);
    return;
  }
  corvane::runtime::write_list(kUnitMessages, " ERROR Apparatusnumber NO = ", no);
  corvane::runtime::write_list(kUnitMessages, " TYPE = ", type, " presently not available!");
  CNTERR();
}

ApparatusName DEFNAM(std::int32_t t) {
  namespace ty = corvane::formats;
  if (t < 1 || t > ty::kLastApparatusType) return "?";
  // The name is taken where the defaults routines take it rather than by
  // running them on an empty record, whose required items they would
  // report and count as errors (those of the fuel cell): asking for a name
  // must not fail a run.
  if (const ApparatusTypeRow* row = apparatus_type(t); row != nullptr && !row->name.empty()) return row->name;
  const std::string_view name = ty::default_apparatus_name(t);
  return name.empty() ? std::string_view("XXXXXXXXXXXX") : name;
}

void DEFNODE(ApparatusItems, std::int32_t& eeqcod, ApparatusName& apname) {
  type_defaults(corvane::formats::kNode, eeqcod, apname);
}
void DEFNODEE(ApparatusItems, std::int32_t& eeqcod, ApparatusName& apname) {
  type_defaults(corvane::formats::kNodeWithEnergy, eeqcod, apname);
}
void DEFVALV(ApparatusItems, std::int32_t& eeqcod, ApparatusName& apname) {
  type_defaults(corvane::formats::kValve, eeqcod, apname);
}
void DEFDRUM(ApparatusItems, std::int32_t& eeqcod, ApparatusName& apname) {
  type_defaults(corvane::formats::kDrum, eeqcod, apname);
}

}  // namespace vorcalc
