// Message 4.75 and the REFPROP placeholder.

#include "engine/medium/families.h"
#include "engine/medium/member_rows.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/base/medium_names.h"

namespace vorcalc {

namespace {

using corvane::runtime::write_fmt;

void message_475(std::int32_t ipipe, double medcod, const PropertyName& result, const PropertyName& given1,
                 double v1, const PropertyName* given2, double v2) {
  constexpr std::string_view head = " 4.75 ERROR ---> MEDIUM IN PIPE NUMBER ";
  constexpr std::string_view function = "                 CANNOT BE DETERMINED AS FUNCTION";
  const auto name = MEDNAM(medcod);
  if (given2 == nullptr) {
    write_fmt(kUnitMessages, "(/,A,I3,A,A8,A,A11,/,A,A,A11,A,G12.5,A,/)", head, ipipe, " CONTAINING ", name, ". ",
              result, function, " OF ", given1, " (=", v1, " )");
  } else {
    write_fmt(kUnitMessages, "(/,A,I3,A,A8,A,A11,/,A,A,A11,A,G12.5,A,/,A,A11,A,G12.5,A,/)", head, ipipe,
              " CONTAINING ", name, ". ", result, function, " OF ", given1, " (=", v1, " )",
              "                 AND ", *given2, " (=", v2, " )");
  }
  CNTERR();
}

}  // namespace

double report_unserved(const Request& r) {
  const MemberRow& row = member_row(r.member);
  message_475(r.IPIPE, r.MEDCOD, PROPNM[row.result - 1], PROPNM[row.given1 - 1], r.V1, &PROPNM[row.given2 - 1],
              r.V2);
  return kNotGiven;
}

void MEDERR(const std::int32_t& IPIPE, const std::int32_t& K0, const std::int32_t& K1, const double& V1,
            const std::int32_t& K2, const double& V2, const double& MEDCOD) {
  // Indices outside the table name no property: the message is left out,
  // the error still counts.
  const auto valid = [](std::int32_t k) { return k >= 1 && k <= 13; };
  if (K2 >= 0 && valid(K0) && valid(K1) && (K2 == 0 || valid(K2))) {
    message_475(IPIPE, MEDCOD, PROPNM[K0 - 1], PROPNM[K1 - 1], V1, K2 == 0 ? nullptr : &PROPNM[K2 - 1], V2);
    return;
  }
  CNTERR();
}

void NOREFP(const double&, const double&, const double&, const std::int32_t&, const std::int32_t&, double&) {
  CNTERR();
  corvane::runtime::write_list(kUnitMessages);
  corvane::runtime::write_list(kUnitMessages, " Error: Properties of REFPROP fluids not available");
  corvane::runtime::write_list(kUnitMessages);
}

}  // namespace vorcalc
