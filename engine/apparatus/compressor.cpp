/*
 * Checks a compressor's input record (DEFCOMP) and runs its pass (CALCOMP). DEFCOMP turns the
 * COTYPE text into COCODE, warns when pressure or temperature data over-determine the record,
 * pairs the mechanical and electrical efficiencies and clamps given efficiencies to 0..1. CALCOMP
 * needs exactly one inlet and one outlet pipe. It settles the pressures, lets PTDAT2 fill the
 * stream data, and takes the isentropic efficiency from ETHAI or, for the axial kinds, from
 * compressor_efficiency. It then hands the one known enthalpy with 1/eta to ISNEND. Status moves
 * from kVisited to kPressuresSet to kComplete, and each early return leaves it at the last stage
 * reached.
 */
#include "engine/apparatus/compressor.h"

#include <cmath>
#include <string>
#include <string_view>

#include "engine/apparatus/compressor_maps.h"
#include "engine/apparatus/defaults.h"
#include "engine/apparatus/expansion.h"
#include "engine/apparatus_kit/pass_support.h"
#include "engine/apparatus_kit/stream.h"
#include "engine/apparatus/types.h"
#include "shared/formats/apparatus.h"
#include "engine/base/item_table.h"
#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "platform/runtime/stop.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/pressure.h"
#include "engine/passkit/run_state.h"

namespace vorcalc {


namespace {

using corvane::runtime::write_fmt;

// Item slots are 1-based positions in a compressor record; given_count and DEFCOMP's slot lambda
// subtract 1 to index the data array.
constexpr std::int32_t kPin = item_slot(corvane::formats::kCompressor, "PIN");
constexpr std::int32_t kPout = item_slot(corvane::formats::kCompressor, "POUT");
constexpr std::int32_t kDelp = item_slot(corvane::formats::kCompressor, "DELP");
constexpr std::int32_t kTin = item_slot(corvane::formats::kCompressor, "TIN");
constexpr std::int32_t kTout = item_slot(corvane::formats::kCompressor, "TOUT");
constexpr std::int32_t kDelt = item_slot(corvane::formats::kCompressor, "DELT");
constexpr std::int32_t kEthai = item_slot(corvane::formats::kCompressor, "ETHAI");
constexpr std::int32_t kEtham = item_slot(corvane::formats::kCompressor, "ETHAM");
constexpr std::int32_t kPrati = item_slot(corvane::formats::kCompressor, "PRATI");
constexpr std::int32_t kEthae = item_slot(corvane::formats::kCompressor, "ETHAE");
constexpr std::int32_t kCocode = item_slot(corvane::formats::kCompressor, "COCODE");
constexpr std::int32_t kEthaid = item_slot(corvane::formats::kCompressor, "ETHAID");
constexpr std::int32_t kVolfld = item_slot(corvane::formats::kCompressor, "VOLFLD");
constexpr std::int32_t kPratid = item_slot(corvane::formats::kCompressor, "PRATID");
constexpr std::int32_t kPctrpm = item_slot(corvane::formats::kCompressor, "PCTRPM");

// Too much pressure or temperature data: the message with the combinations
// of the four keys that the record may give. The run goes on (the pass
// drops what it cannot use), so it is a warning.
void too_much_compressor_data(const char* number, const char* what, const char* const (&keys)[4], std::int32_t no) {
  write_fmt(kUnitMessages,
            "(/1X,A,' WARNING ---> TOO MUCH ',A,' DATA AVAILABLE (APPARATUS NUMBER ',I3,') !'//"
            "20X,'POSSIBLE COMBINATIONS:')",
            std::string_view(number), std::string_view(what), no);
  const auto line = [](const std::string& s) { write_fmt(kUnitMessages, "(21X,'-  ',A)", s); };
  line("none");
  for (const char* k : keys) line(k);
  // The nested loops print every pair except keys[2] + keys[3] (DELP + PRATI, DELT + ETHAI), which
  // is the pair DEFCOMP rejects outright. For pressure they print PIN + POUT, PIN + DELP, PIN +
  // PRATI, POUT + DELP and POUT + PRATI.
  for (int i = 0; i < 2; ++i)
    for (int j = i + 1; j < 4; ++j)
      if (i == 0 || j != 1) line(std::string(keys[i]) + " + " + keys[j]);
  write_fmt(kUnitMessages, "(20X,'DEPENDING ON DATA SUPPLIED BY OTHER APPARATI OR PIPES.'/)");
}

// Counts how many of the listed 1-based slots hold a defined value.
std::int32_t given_count(ApparatusItems data, std::initializer_list<std::int32_t> slots) {
  std::int32_t n = 0;
  for (std::int32_t k : slots) n += ISDEF(data[static_cast<std::size_t>(k - 1)]) ? 1 : 0;
  return n;
}

// A given efficiency outside 0..1 becomes 1, with a warning that is
// written but not counted.
void efficiency_range(double& eta, std::string_view kind, std::string_view key, std::int32_t no) {
  // An undefined efficiency is left as it is. A given 1.2 is reported and becomes 1.0.
  if (!ISDEF(eta) || (eta >= 0.0 && eta <= 1.0)) return;
  write_fmt(kUnitMessages,
            "(/' 4.120 WARNING ---> THE SPECIFIED ',A10,' EFFIENCY MUST BE BETWEEN 0 AND 1'/"
            "20X,'FOR COMPRESSOR (APPARATUS NUMBER ',I3,')'/"
            "20X,'BUT ',A5,' IS SPECIFIED ',F5.2,' . PROGRAM CONINUES WITH ',A5,' = 1 !'/)",
            kind, no, key, eta, key);
  eta = 1.0;
}

// The messages that end the run at once: written, counted, stopped.
[[noreturn]] void stop_after(std::int32_t no, std::string_view number, std::string_view pipes) {
  // The number and pipe-side texts come from the caller: "4.11" with OUTLET, "4.12" with INLET.
  write_fmt(kUnitMessages,
            "(/1X,A,' ERROR ---> NUMBER OF ',A,' PIPES MORE THAN ONE NOT ALLOWED FOR'/"
            "17X,'COMPRESSOR (APPARATUS NUMBER ',I3,').'/)",
            number, pipes, no);
  CNTERR();
  corvane::runtime::stop_run();
}

// The kind text from COCODE rounded to the nearest integer.
void set_kind(double cocode) {
  // Rounding makes a stored 0.9999 select ROVOZ-A. Any other code leaves RUNST.COKIND as it was.
  switch (static_cast<long>(std::round(cocode))) {
    case 0: RUNST.COKIND = "GENERAL"; break;
    case 1: RUNST.COKIND = "ROVOZ-A"; break;
    case 2: RUNST.COKIND = "ROVOZ-AV"; break;
    default: break;
  }
}

// The pressures across the compressor on working copies: by PRSLK2, or
// from the pressure ratio when that does not settle them. False while the
// known pressures do not suffice.
bool compressor_pressures(std::int32_t position, std::int32_t no, const SidePipes& s, double& pin, double& pout,
                          std::int32_t& status, ApparatusTable apps, Pipes pipes, double eps) {
  // Only the first pipe of each side is read; CALCOMP has already stopped the run unless there is
  // exactly one of each.
  const std::int32_t a = s.in[0], b = s.out[0];
  const double delp = item(apps, position, kDelp);
  double prati = item(apps, position, kPrati);
  const auto prslk2 = [&] {
    return PRSLK2(eps, s.nout, s.out, pout, s.nin, s.in, pin, delp, pipes);
  };
  // A PRSLK2 result of 1 is treated as not settled. The ratio then fills the missing side: a known
  // inlet of 1.0 with PRATI 4 sets pout to 4.0, and PRSLK2 is asked again.
  if (prslk2() == 1) {
    if (!ISDEF(prati)) return false;
    const PipeEnd inlet = pipes.finish(a), outlet = pipes.start(b);
    if (inlet.known_p())
      pout = prati * inlet.p();
    else if (outlet.known_p())
      pin = outlet.p() / prati;
    else
      return false;
    return prslk2() != 1;
  }
  // When PRSLK2 settles the pressures on its own, a given ratio at status 8 or above is redundant.
  // It is reported and its stored item is overwritten with kNotGivenPreset.
  if (ISDEF(prati) && status >= 8) {
    write_fmt(kUnitMessages,
              "(/' 4.125 WARNING ---> TOO MUCH DATA AVAILABLE FOR COMPRESSOR  (APPARATUS NUMBER ',I3,').'/"
              "20X,'INLET, OUTLET PRESSURE AND PRESSURE RATIO HAVE BEEN SPECIFIED'/"
              "20X,'OR ARE COMPUTABLE FROM UP- OR DOWNSTREAM APPARATUS. THE'/"
              "20X,'PRESSURE RATIO IS NEGLECTED !'/)",
              no);
    item(apps, position, kPrati) = kNotGivenPreset;
  }
  return true;
}

}  // namespace

// Runs once per record before any pass; it writes COCODE and may rewrite efficiency items in
// place.
void DEFCOMP(ApparatusItems data, KindText& kind, std::int32_t& eeqcod, ApparatusName& apname, std::int32_t no) {
  type_defaults(corvane::formats::kCompressor, eeqcod, apname);
  const auto slot = [&](std::int32_t k) -> double& { return data[static_cast<std::size_t>(k - 1)]; };

  double code = 0.0;
  // "XXXXXXXX" and "General" map to code 0 silently, like an unknown text after its warning.
  if (kind == "ROVOZ-A") {
    code = 1.0;
  } else if (kind == "ROVOZ-AV") {
    code = 2.0;
  } else if (!(kind == "XXXXXXXX" || kind == "General")) {
    write_fmt(kUnitMessages,
              "(/' 4.121 WARNING ---> UNKNOWN COMPRESSORTYPE (APPARATUS NUMBER ',I3,') !'//"
              "20X,'POSSIBLE COMPRESSORTYPES ARE:'/21X,'-  GENERAL (DEFAULT)'/21X,'-  ROVOZ-A'/21X,'-  ROVOZ-AV'/"
              "20X,'PROGRAM CONTINUES WITH COTYPE = ''GENERAL'''/)",
              no);
  }
  slot(kCocode) = code;

  // More than two of the four pressure items, or DELP together with PRATI, triggers the warning;
  // the data stay as given.
  if (given_count(data, {kPin, kPout, kDelp, kPrati}) > 2 || (ISDEF(slot(kDelp)) && ISDEF(slot(kPrati))))
    too_much_compressor_data("4.122", "PRESSURE", {"PIN", "POUT", "DELP", "PRATI"}, no);
  if (given_count(data, {kTin, kTout, kDelt, kEthai}) > 2 || (ISDEF(slot(kDelt)) && ISDEF(slot(kEthai))))
    too_much_compressor_data("4.123", "TEMPERATURE", {"TIN", "TOUT", "DELT", "ETHAI"}, no);

  double &etham = slot(kEtham), &ethae = slot(kEthae);
  // When only one of ETHAM and ETHAE is given, the other becomes 1. Doing this before the range
  // checks means the inserted 1 always passes them.
  if (given_above_marker(etham) && !given_above_marker(ethae)) ethae = 1.0;
  if (given_above_marker(ethae) && !given_above_marker(etham)) etham = 1.0;
  efficiency_range(ethae, "ELECTRICAL", "ETHAE", no);
  efficiency_range(etham, "MECHANICAL", "ETHAM", no);
  efficiency_range(slot(kEthai), "ISENTROPIC", "ETHAI", no);
}

void CALCOMP(std::int32_t position, std::int32_t& status, PassData& d) {
  const SidePipes s = side_pipes(position, kSide2, d);
  const std::int32_t no = at(d.APNUM, position);
  // The outlet count is checked first, so a record wrong on both sides reports only the outlet.
  if (s.nout != 1) stop_after(no, "4.11", "OUTLET");
  if (s.nin != 1) stop_after(no, "4.12", "INLET");
  const std::int32_t a = s.in[0], b = s.out[0];
  if (status == kNotVisited) status = kVisited;
  set_kind(item(d, position, kCocode));
  const double ca = at(d.PIPXI, a), cb = at(d.PIPXI, b);

  // These are working copies; compressor_pressures may fill in one side from the ratio.
  double pin = item(d, position, kPin), pout = item(d, position, kPout);
  if (!compressor_pressures(position, no, s, pin, pout, status, d, d, d.EPS)) return;

  status = kPressuresSet;
  std::int32_t missing = 0;
  // The outlet temperature comes first, matching the out-before-in pipe order passed to PTDAT2.
  StreamData v{item(d, position, kTout), item(d, position, kTin), UNDEF(), UNDEF(), item(d, position, kDelt)};
  PTDAT2(no, missing, status, {s.out, s.in, s.nout, s.nin}, v, d);

  const bool in_known = d.end(a, kPipeEnd).known_h();
  const bool out_known = d.end(b, kPipeStart).known_h();
  double eta = item(d, position, kEthai);
  // A map estimate is used only when ETHAI is not given, the inlet enthalpy is known and the
  // outlet is not, and the kind is an axial one rather than GENERAL.
  if (!ISDEF(eta) && in_known && !out_known && !(RUNST.COKIND == "GENERAL")) {
    CompressorPoint c{RUNST.COKIND.view(), d.NDLOAD, d.ITER};
    // On iteration 0 c.v stays 0; compressor_efficiency then takes W as 100 per cent whatever the
    // flow.
    if (d.ITER != 0) {
      std::int32_t pipe = a;
      // The inlet volume flow is the pipe's mass flow times VPHMED at the inlet pressure and
      // enthalpy.
      c.v = at(d.PIPMFL, a) * VPHMED(pin, d.end(a, kPipeEnd).h(), ca, at(d.MEDCOD, a), pipe, Pipes(d).composition());
    }
    // For example, 1.0 in and 4.0 out gives a ratio of 4.
    c.pr = pout / pin;
    c.ethaid = item(d, position, kEthaid);
    c.volfld = item(d, position, kVolfld);
    c.pratid = item(d, position, kPratid);
    c.pctrpm = item(d, position, kPctrpm);
    eta = compressor_efficiency(c, d.EPS, no);
  }
  // Without a positive efficiency there is no compression step to take.
  if (!ISDEF(eta) || !(eta > 0.0)) return;

  double h1 = 0.0, h2 = 0.0;
  // Exactly one enthalpy must be known. Outlet alone gives h2 for a backward step, inlet alone
  // gives h1, and both known stops the run with 4.126.
  if (out_known) {
    if (in_known) {
      write_fmt(kUnitMessages,
                "(/' 4.126 ERROR ---> TOO MUCH DATA AVAILABLE FOR COMPRESSOR (APPARATUS NUMBER ',I3,').'/"
                "18X,'INLET, OUTLET ENTHALPY AND EFFICIENCY HAVE BEEN SPECIFIED'/"
                "18X,'OR ARE COMPUTABLE FROM UP- OR DOWNSTREAM APPARATUS. THE'/"
                "18X,'SPECIFIC ISENTROPIC EFFICIENCY MAY NOT BE IN ACCORDANCE'/18X,'WITH THIS CONDITIONS !'/)",
                no);
      CNTERR();
      corvane::runtime::stop_run();
    }
    h2 = d.end(b, kPipeStart).h();
  } else {
    // Neither end is known yet, so status stays kPressuresSet.
    if (!in_known) return;
    h1 = d.end(a, kPipeEnd).h();
  }
  // The efficiency is passed inverted: eta 0.85 becomes about 1.176.
  ISNEND(no, a, b, pin, pout, h1, h2, 1.0 / eta, ca, cb, d, d.EPS);
  status = kComplete;
}

}  // namespace vorcalc
