// The member routines' rows: the names of their message 4.75 (indices
// into PROPNM), their water request (IFC-67 pair routine, IAPWS-IF97
// letters, code text), their server call and the code they pass to NOREFP.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/medium/families.h"
#include "engine/water_ifc67/pairs.h"

namespace vorcalc {

using ServerCall = double (*)(const std::int32_t&, std::string_view, const double&, const double&,
                              std::span<char>);

struct MemberRow {
  std::int8_t result, given1, given2;
  PairRoutine ifc67;  // null: water is not served
  char letter1, letter2;
  std::string_view code;
  ServerCall server;  // null: no server branch
  std::string_view spec;
  std::int32_t refprop;
};

const MemberRow& member_row(Member m);

}  // namespace vorcalc
