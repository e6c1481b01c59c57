#include "engine/base/node_class.h"

#include <string_view>

#include "platform/runtime/format.h"
#include "platform/runtime/text.h"
#include "engine/base/files.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/base/pipehelp.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;

constexpr std::size_t kNameLength = 12;
constexpr std::int32_t kLHV = item_slot(ty::kSinkSource, "LHV");
constexpr std::int32_t kSUBTYP = item_slot(ty::kSinkSource, "SUBTYP");

std::string_view class_name(std::int32_t code, std::int32_t nin, std::int32_t nout) {
  switch (code) {
    case 90: return "JUNCTION+E";
    case 91: return "FORK+E";
    case 110: return "JUNCTION";
    case 111: return "FORK";
    case 100: return "PRES.REDUCER";
    case 101: return nin == 0 ? "SOURCE" : "";
    case 102: return nout == 0 ? "SINK" : "";
    case 103: return "HEAT-INPUT";
    case 104: return "HEAT-OUTPUT";
    case 105: return "FUEL-INPUT";
    default: return "";
  }
}

// Inlets and outlets carrying an energy flow: by the sign of the net flow
// into the apparatus.
std::int32_t by_flow(double v, std::int32_t into, std::int32_t out_of) {
  return v < 0.0 ? into : v > 0.0 ? out_of : 100;
}

}  // namespace

void NODCLS(std::int32_t NLIN, std::int32_t NAPP, std::span<const std::int32_t> APNUM,
            std::span<const double> QTOTAL, std::span<const std::int32_t> PIPCON, std::span<std::int32_t> APTYPE,
            std::span<char> APNAMS, std::span<const double> APDAT, std::span<const double> PIPLHV) {
  const auto lin = static_cast<std::size_t>(NLIN > 0 ? NLIN : 0);
  const auto app = static_cast<std::size_t>(NAPP > 0 ? NAPP : 0);
  for (std::size_t p = 0; p < app; ++p) {
    const std::int32_t t = APTYPE[p];
    if (t != 9 && t != 10 && t != 11) {
      APTYPE[p] = 10 * t;
      continue;
    }
    const auto position = static_cast<std::int32_t>(p + 1);
    std::int32_t nin = 0, nout = 0;
    std::size_t last_out = 0;  // 1-based pipe position, 0: none
    for (const std::int32_t pipe : pipes_of_apparatus(position, NLIN, NAPP, PIPCON)) {
      const auto k = static_cast<std::size_t>(pipe - 1);
      if (PIPCON[k] == position) {
        ++nout;
        last_out = k + 1;
      }
      if (PIPCON[lin + k] == position) ++nin;
    }
    std::int32_t code = 0;
    if (t == 9) {
      code = nout > 1 ? 91 : 90;
    } else if (t == 11) {
      code = nout > 1 ? 111 : 110;
    } else {
      const double S = APDAT[p + (kSUBTYP - 1) * app], L = APDAT[p + (kLHV - 1) * app], v = QTOTAL[p];
      const bool given = ISDEF(S);
      const auto subtyp = given ? static_cast<std::int32_t>(S) : kNotGivenInt;
      if (subtyp == 2 && nin > 0) {
        corvane::runtime::write_fmt(kUnitMessages,
                                    "(/' 4.09 WARNING ---> APPARATUS NR. ',I4,':'/"
                                    "19X,'SUBTYP=2 NOT POSSIBLE FOR TYPE 10 WITH AN INLET PIPE,'/"
                                    "19X,'SUBTYP=2 WILL BE NEGLECTED!'/)",
                                    APNUM[p]);
      }
      if (subtyp == 1) {
        code = nin == 0 ? 103 : nout == 0 ? 104 : by_flow(v, 103, 104);
      } else if (subtyp == 2 && nin == 0) {
        code = 105;
      } else if (nin == 0) {
        // A sink/source without any pipe has no outlet to read: its own
        // heating value decides alone.
        const bool fuel = (last_out > 0 && PIPLHV[last_out - 1] > 0.0) || ISDEF(L);
        code = !given && fuel ? 105 : 101;
      } else {
        code = nout == 0 ? 102 : by_flow(v, 101, 102);
      }
    }
    APTYPE[p] = code;
    const std::span<char> name = APNAMS.subspan(p * kNameLength, kNameLength);
    const std::string_view cls = class_name(code, nin, nout);
    if (!cls.empty() && std::string_view(name.data(), name.size()) == "XXXXXXXXXXXX")
      corvane::runtime::assign_text(name, cls);
  }
}

void NODUNC(std::int32_t NAPP, std::span<std::int32_t> APTYPE) {
  for (std::int32_t p = 0; p < NAPP; ++p) APTYPE[static_cast<std::size_t>(p)] /= 10;
}

}  // namespace vorcalc
