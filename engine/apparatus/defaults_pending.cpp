// Defaults routines of the types whose models are not built yet: each
// keeps the two conventions (energy-equation code and name from the type
// table) until its type's own item defaults and checks replace it here.
// The reformer and fuel-cell routines belong to the electrochemical
// apparatus and move there with it.
#include "apparatus/defaults.h"
#include "apparatus/types.h"
#include "shell/marker.h"

namespace vorcalc {

void DEFGASF(std::int32_t type, ApparatusItems, std::int32_t& eeqcod, ApparatusName& apname) {
  type_defaults(type, eeqcod, apname);
}
void DEFPFSAT(ApparatusItems, std::int32_t& eeqcod, ApparatusName& apname) { type_defaults(25, eeqcod, apname); }
void DEFREAC(ApparatusItems, std::int32_t& eeqcod, ApparatusName& apname) { type_defaults(27, eeqcod, apname); }
void DEFSATU(ApparatusItems, std::int32_t& eeqcod, ApparatusName& apname) { type_defaults(28, eeqcod, apname); }

void DEFREFO(ApparatusItems, std::int32_t& eeqcod, ApparatusName& apname) { type_defaults(20, eeqcod, apname); }

// Both fuel-cell models take code 1 when TOUTPS (item 13) is given, else 2.
void DEFFCEL(ApparatusItems data, KindText&, std::int32_t& eeqcod, ApparatusName& apname) {
  default_code_and_name(ISDEF(data[12]) ? 1 : 2, "FUELCELL", eeqcod, apname);
}
void DEFFCEL2(ApparatusItems data, KindText&, std::int32_t& eeqcod, ApparatusName& apname, std::int32_t) {
  default_code_and_name(ISDEF(data[12]) ? 1 : 2, "FUEL CELL", eeqcod, apname);
}

}  // namespace vorcalc
