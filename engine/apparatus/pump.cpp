// The pump (TYPE 8): one inlet and one outlet, the enthalpy raised by an
// isentropic efficiency.
#include <cstdint>
#include <string_view>

#include "engine/apparatus/pump.h"
#include "engine/apparatus/expansion.h"
#include "engine/apparatus_kit/pass_support.h"
#include "engine/apparatus_kit/stream.h"
#include "engine/apparatus/types.h"
#include "shared/formats/apparatus.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/passkit/pressure.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;

using corvane::runtime::write_fmt;

constexpr std::int32_t kPIN = item_slot(ty::kPump, "PIN");
constexpr std::int32_t kPOUT = item_slot(ty::kPump, "POUT");
constexpr std::int32_t kDELP = item_slot(ty::kPump, "DELP");
constexpr std::int32_t kTIN = item_slot(ty::kPump, "TIN");
constexpr std::int32_t kTOUT = item_slot(ty::kPump, "TOUT");
constexpr std::int32_t kDELT = item_slot(ty::kPump, "DELT");
constexpr std::int32_t kETHAI = item_slot(ty::kPump, "ETHAI");
constexpr std::int32_t kETHAM = item_slot(ty::kPump, "ETHAM");
constexpr std::int32_t kETHAE = item_slot(ty::kPump, "ETHAE");

// A present efficiency outside 0..1 becomes 1, with a warning that is
// written but not counted.
void efficiency_range(double& eta, std::string_view kind, std::string_view name, std::int32_t no) {
  if (!given_above_marker(eta) || (eta >= 0.0 && eta <= 1.0)) return;
  write_fmt(kUnitMessages,
            "(/' 4.52 WARNING ---> THE SPECIFIED ',A10,' EFFIENCY MUST BE BETWEEN 0 AND 1'/"
            "19X,'FOR PUMP (APPARATUS NUMBER ',I3,') BUT ',A5,' IS SPECIFIED ',F5.2,' .'/"
            "19X,'PROGRAM CONINUES WITH ',A5,' = 1 !'/)",
            kind, no, name, eta, name);
  eta = 1.0;
}

void efficiencies(std::int32_t position, std::int32_t no, ApparatusTable apps) {
  double &ethai = item(apps, position, kETHAI), &etham = item(apps, position, kETHAM),
         &ethae = item(apps, position, kETHAE);
  if (given_above_marker(etham) && !given_above_marker(ethae)) ethae = 1.0;
  if (given_above_marker(ethae) && !given_above_marker(etham)) etham = 1.0;
  efficiency_range(ethae, "ELECTRICAL", "ETHAE", no);
  efficiency_range(etham, "MECHANICAL", "ETHAM", no);
  efficiency_range(ethai, "ISENTROPIC", "ETHAI", no);
  // An efficiency this pass reads as absent (-8888 or below) is written
  // back as the marker, so that the drive power of the results does not
  // divide by it as if it were given.
  for (double* eta : {&ethai, &etham, &ethae})
    if (!given_above_marker(*eta)) *eta = kNotGiven;
}


}  // namespace

void DEFPUMP(ApparatusItems, std::int32_t& eeqcod, ApparatusName& apname) {
  type_defaults(corvane::formats::kPump, eeqcod, apname);
}

void CALPUMP(std::int32_t position, std::int32_t& status, PassData& d) {
  const SidePipes s = side_pipes(position, kSide2, d);
  const std::int32_t no = at(d.APNUM, position);
  if (s.nout != 1 || s.nin != 1) {
    write_fmt(kUnitMessages, "(/1X,A,' ERROR ---> NUMBER OF ',A,' PIPES MORE THAN ONE NOT ALLOWED FOR'/"
                             "17X,'PUMP (APPARATUS NUMBER ',I3,').'/)",
              std::string_view(s.nout != 1 ? "4.11" : "4.12"), std::string_view(s.nout != 1 ? "OUTLET" : "INLET"),
              no);
    CNTERR();
    return;
  }
  efficiencies(position, no, d);
  if (status == kNotVisited) status = kVisited;
  // The pressures are settled on copies of PIN and POUT: what one main
  // iteration finds for them is a state of that iteration, never data (a
  // condensing pressure found afresh in every iteration reaches the pump).
  double pin = item(d, position, kPIN), pout = item(d, position, kPOUT);
  if (PRSLK2(d.EPS, s.nout, s.out, pout, s.nin, s.in, pin, item(d, position, kDELP), d) != 0)
    return;
  status = kPressuresSet;
  std::int32_t missing = 0;
  StreamData v{item(d, position, kTOUT), item(d, position, kTIN), UNDEF(), UNDEF(), item(d, position, kDELT)};
  PTDAT2(no, missing, status, {s.out, s.in, s.nout, s.nin}, v, d);

  // Only an enthalpy of level 2 or 3 is one the pump may compute from; a
  // level-1 end counts as open.
  const std::int32_t in = s.in[0], out = s.out[0];
  const KnownValue in_h = d.end(in, kPipeEnd).enthalpy(), out_h = d.end(out, kPipeStart).enthalpy();
  const bool in_known = in_h.known, out_known = out_h.known;
  double h1 = in_h.v, h2 = out_h.v;
  const double ethai = item(d, position, kETHAI), f = ethai > d.EPS ? 1.0 / ethai : 0.0;
  if (!in_known && !out_known) return;
  if (in_known && out_known && f > d.EPS) {
    write_fmt(kUnitMessages,
              "(/' 4.51 ERROR ---> TOO MUCH DATA AVAILEBLE FOR PUMP (APPARATUS NUMBER ',I3,').'/"
              "17X,'INLET, OUTLET ENTHALPY AND EFFICIENCY HAVE BEEN SPECIFIED'/"
              "17X,'OR ARE COMPUTABLE FROM UP- OR DOWNSTREAM APPARATUS. THE'/"
              "17X,'SPECIFIC ISENTROPIC EFFICIENCY MAY NOT BE IN ACCORDANCE'/17X,'WITH THIS CONDITIONS !'/)",
              no);
    CNTERR();
    return;
  }
  if (f <= d.EPS) return;
  ISNEND(no, in, out, pin, pout, h1, h2, f, at(d.PIPXI, in), at(d.PIPXI, out), d, d.EPS);
  status = kComplete;
}

}  // namespace vorcalc
