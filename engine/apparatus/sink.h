// The sink/source (TYPE 10): where a stream enters or leaves the plant,
// or where a through-flowing stream gains or loses enthalpy or energy.
#pragma once

#include <cstdint>
#include <span>

#include "engine/apparatus/defaults.h"
#include "engine/passkit/pass_entries.h"
#include "engine/base/item_table.h"

namespace vorcalc {

// The defaults of a sink/source record (sink_defaults.cpp).
void DEFSINK(ApparatusItems data, std::int32_t& eeqcod, ApparatusName& apname, std::int32_t no);
// The pass: the states the record gives its pipes.
void CALSINK(std::int32_t position, std::int32_t& status, PassData& d);

// Items of the sink/source record (slots, 1-based), from the data-item dictionary.
enum SinkItem : int {
  kSinkPIN = item_slot(corvane::formats::kSinkSource, "PIN"),
  kSinkPOUT = item_slot(corvane::formats::kSinkSource, "POUT"),
  kSinkDELP = item_slot(corvane::formats::kSinkSource, "DELP"),
  kSinkTIN = item_slot(corvane::formats::kSinkSource, "TIN"),
  kSinkTOUT = item_slot(corvane::formats::kSinkSource, "TOUT"),
  kSinkDELT = item_slot(corvane::formats::kSinkSource, "DELT"),
  kSinkDELE = item_slot(corvane::formats::kSinkSource, "DELE"),
  kSinkDELM = item_slot(corvane::formats::kSinkSource, "DELM"),
  kSinkHIN = item_slot(corvane::formats::kSinkSource, "HIN"),
  kSinkHOUT = item_slot(corvane::formats::kSinkSource, "HOUT"),
  kSinkDELH = item_slot(corvane::formats::kSinkSource, "DELH"),
  kSinkXIN = item_slot(corvane::formats::kSinkSource, "XIN"),
  kSinkXOUT = item_slot(corvane::formats::kSinkSource, "XOUT"),
  kSinkPIPE = item_slot(corvane::formats::kSinkSource, "PIPE"),
  kSinkIMEQ = item_slot(corvane::formats::kSinkSource, "IMEQ"),
  kSinkESTMAS = item_slot(corvane::formats::kSinkSource, "ESTMAS"),
  kSinkLHV = item_slot(corvane::formats::kSinkSource, "LHV"),
  kSinkSUBTYP = item_slot(corvane::formats::kSinkSource, "SUBTYP"),
  kSinkDTSUBC = item_slot(corvane::formats::kSinkSource, "DTSUBC"),
  kSinkDTSUPH = item_slot(corvane::formats::kSinkSource, "DTSUPH"),
  kSinkWFOT = item_slot(corvane::formats::kSinkSource, "WFOT"),
  kSinkESTTIN = item_slot(corvane::formats::kSinkSource, "ESTTIN"),
  kSinkESTTOU = item_slot(corvane::formats::kSinkSource, "ESTTOU"),
  kSinkDELV = item_slot(corvane::formats::kSinkSource, "DELV"),
  kSinkDELVN = item_slot(corvane::formats::kSinkSource, "DELVN"),
};

// The dummy apparatus of the user-routine handling: between main
// iterations it moves a through-flow sink/source's fixed outlet (or
// inlet) temperature, damped by WFOT, towards the one its other pipe
// brings. items: the 50 items (written back by the caller); tcalc: the
// temperatures at inlet start, outlet start, inlet end, outlet end.
void DUMAPP(std::int32_t no, std::int32_t type, std::int32_t iter, std::span<double, 50> items,
            std::int32_t k, std::span<const double, 4> tcalc);

}  // namespace vorcalc
