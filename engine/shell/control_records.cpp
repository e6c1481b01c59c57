// The control loops' records (&CNTRL): every group read and checked at
// input, so that the control step of the main iteration meets only loops
// that name an apparatus, a pipe, a quantity and a component that exist.
#include <algorithm>
#include <array>

#include "shared/formats/namelist.h"
#include "platform/runtime/format.h"
#include "platform/runtime/namelist.h"
#include "platform/runtime/text.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/input_groups.h"
#include "engine/base/listing.h"
#include "engine/base/lists.h"
#include "engine/base/marker.h"
#include "engine/shell/physical_ranges.h"
#include "engine/shell/stages.h"
#include "engine/base/workar.h"
#include "engine/solver/control_loops.h"

namespace vorcalc {

namespace {

using corvane::runtime::NamelistGroup;
using corvane::runtime::same_text;
using corvane::runtime::write_fmt;
using Name8 = corvane::runtime::Text<8>;

struct ControlRecord {
  double xset, amp, ymax, ymin, dymax, dymin, convdy, convdx, rctyp;
  std::int32_t iappc, ipipm, iappm, ictyp, iter;
  Name8 namex, namey, cmname, cmname2;

  void preset() {
    for (double* v : {&xset, &amp, &ymax, &ymin, &dymax, &dymin, &convdy, &convdx, &rctyp}) *v = kNotGivenPreset;
    for (std::int32_t* v : {&iappc, &ipipm, &iappm, &ictyp, &iter}) *v = kNotGivenInt;
    for (Name8* v : {&namex, &namey, &cmname, &cmname2}) v->assign("XXXXXXXX");
  }
  NamelistGroup group() {
    NamelistGroup g(corvane::formats::group::kControlLoop);
    g.bind("XSET", xset).bind("AMP", amp).bind("YMAX", ymax).bind("YMIN", ymin).bind("DYMAX", dymax);
    g.bind("DYMIN", dymin).bind("CONVDY", convdy).bind("CONVDX", convdx).bind("IAPPC", iappc);
    g.bind("IPIPM", ipipm).bind("IAPPM", iappm).bind("ICTYP", ictyp).bind("ITER", iter).bind("RCTYP", rctyp);
    g.bind("CMNAME", cmname).bind("CMNAME1", cmname).bind("NAMEX", namex).bind("NAMEY", namey);
    g.bind("CMNAME2", cmname2);
    return g;
  }
};

void not_found(std::string_view name, std::int32_t loop) {
  write_fmt(kUnitMessages,
            "(/' 1.153 ERROR ---> NAMELIST &CNTRL'/18X,'VARIABLE ',A8,' NOT FOUND ',' FOR CONTROL LOOP ',I3/)", name,
            loop);
  CNTERR();
}

// The position of a given number in its list; a number that names nothing
// is an error under the key's name.
std::int32_t position(std::span<const std::int32_t> list, std::int32_t n, std::int32_t number, std::string_view key,
                      std::int32_t loop) {
  if (!ISDEFI(number)) return kNotGivenInt;
  const std::int32_t p = IPOSIN(list, n, number);
  if (p == 0) not_found(Name8(key).view(), loop);
  return p;
}

// The place of a component in the component list, 0 when it is not there.
std::int32_t component(const Name8& name, std::span<const char> compnm, std::int32_t ncomp, std::int32_t loop) {
  for (std::int32_t j = 1; j <= ncomp; ++j)
    if (same_text(std::string_view(compnm.data() + 8 * (j - 1), 8), name.view())) return j;
  not_found(name.view(), loop);
  return 0;
}

// A set value the loop can never reach (a flow, a pressure or a
// concentration of zero or below, a temperature at or below absolute zero,
// a value beyond physics) or a gain that corrects nothing would run the
// main iteration to its limit without converging: refused at input.
void check_target(const ControlRecord& r, std::int32_t x, bool measured_in_pipe, double eps, std::int32_t loop) {
  Quantity q = Quantity::Other;
  bool positive = false;
  if (measured_in_pipe) {
    switch (x) {
      case kMass: q = Quantity::Flow, positive = true; break;
      case kPressureIn:
      case kPressureOut: q = Quantity::Pressure, positive = true; break;
      case kTemperatureIn:
      case kTemperatureOut: q = Quantity::Temperature; break;
      case kConcentration: q = Quantity::Fraction, positive = true; break;
      default: positive = true; break;
    }
  }
  if (ISDEF(r.xset) && ((positive && r.xset <= 0.0) || !in_physical_range(q, r.xset, eps))) {
    write_fmt(kUnitMessages,
              "(/' 1.156 ERROR ---> NAMELIST &CNTRL'/18X,'SET VALUE XSET =',1PE13.5,' OF ',A8,' CAN NEVER BE',"
              "' REACHED'/18X,'BY CONTROL LOOP',I3,'. GIVE A VALUE THE QUANTITY CAN TAKE !'/)",
              r.xset, r.namex, loop);
    CNTERR();
  }
  if (ISDEF(r.amp) && (r.amp == 0.0 || !in_physical_range(Quantity::Other, r.amp, eps))) {
    write_fmt(kUnitMessages,
              "(/' 1.157 ERROR ---> NAMELIST &CNTRL'/18X,'GAIN AMP =',1PE13.5,' OF CONTROL LOOP',I3,"
              "' CORRECTS NOTHING.'/18X,'GIVE A GAIN OTHER THAN 0 !'/)",
              r.amp, loop);
    CNTERR();
  }
}

}  // namespace

void RDCNTL() {
  const CycleControl& c = CYCCOM;
  WorkArea& w = WORKAR;
  const ControlTables t = work_area_control_tables();
  const std::span<const std::int32_t> apnum = w.integers(cAPNUM), pipnum = w.integers(cPIPNUM);
  const std::span<const char> compnm = w.chars(cCOMPNM);
  // Rows of groups that are never read stay empty: position 0 controls nothing.
  std::ranges::fill(t.ints, 0);
  std::ranges::fill(t.reals, kNotGivenPreset);
  corvane::runtime::units().rewind(kUnitInput);
  ControlRecord r;
  NamelistGroup group = r.group();
  for (std::int32_t i = 1; i <= c.NUMCNT; ++i) {
    r.preset();
    if (!read_next_group(group)) {
      write_fmt(kUnitMessages,
                "(/' 1.154 ERROR ---> NAMELIST &CYCLE'/18X,'NUMCNT = ',I3,', THIS IS NOT EQUAL',"
                "' WITH REAL NUMBER OF APPARATUS.'/18X,'SPECIFY THE CORRECT NUMBER OF',' CONTROL LOOPS !'/)",
                c.NUMCNT);
      CNTERR();
      return;
    }

    const std::array<double, 9> reals = {r.xset, r.amp, r.ymax, r.ymin, r.dymax, r.dymin, kNotGivenPreset,
                                         r.convdy, r.convdx};
    for (std::int32_t col = kSetValue; col <= kConvDx; ++col)
      t.real(i, static_cast<ControlReal>(col)) = reals[static_cast<std::size_t>(col - 1)];
    t.integer(i, kControllerType) = ISDEFI(r.ictyp) ? r.ictyp : 1;
    t.integer(i, kFirstIteration) = r.iter;
    const Name8* names[] = {&r.namex, &r.namey, &r.cmname, &r.cmname2};
    for (std::int32_t col = kNameX; col <= kDenominatorName; ++col)
      std::ranges::copy(names[col - 1]->view(), t.name(i, static_cast<ControlName>(col)).begin());

    if (!ISDEFI(r.iappm) && !ISDEFI(r.ipipm)) {
      write_fmt(kUnitMessages,
                "(/' 1.150 ERROR ---> NAMELIST &CNTRL'/18X,'VARIABLE ''IAPPM'' OR ''IPIPM''',"
                "' MUST BE SPECIFIED FOR'/18X,'CONTROL LOOP',I3/)",
                i);
      CNTERR();
    }
    if (!ISDEFI(r.iappc)) {
      write_fmt(kUnitMessages,
                "(/' 1.151 ERROR ---> NAMELIST &CNTRL'/18X,'VARIABLE ''IAPPC'' MUST BE',"
                "' SPECIFIED FOR CONTROL LOOP ',I3/)",
                i);
      CNTERR();
    }
    if (!ISDEF(r.convdx) && !ISDEF(r.convdy)) {
      write_fmt(kUnitMessages,
                "(/' 1.152 ERROR ---> NAMELIST &CNTRL'/18X,'VARIABLE ''CONVDX'' OR ''CONVDY''',"
                "' MUST BE SPECIFIED FOR'/18X,'CONTROL LOOP',I3/)",
                i);
      CNTERR();
    }
    // A number that names no apparatus or pipe is refused here rather
    // than left for the main iteration to stumble on.
    t.integer(i, kControlled) = position(apnum, c.NAPP, r.iappc, "IAPPC", i);
    t.integer(i, kMeasuredPipe) = position(pipnum, c.NLIN, r.ipipm, "IPIPM", i);
    t.integer(i, kMeasuredApparatus) = position(apnum, c.NAPP, r.iappm, "IAPPM", i);

    const std::int32_t slot_y = controlled_slot(r.namey.view());
    t.integer(i, kSlotY) = slot_y > 0 ? slot_y : kNotGivenInt;
    if (slot_y == 0) not_found(r.namey.view(), i);
    // The measured quantity is a pipe's when IPIPM is given, else an item
    // of the measured apparatus. A pipe quantity the loop does not know is
    // left for its first control step, which stops the run (1.155).
    std::int32_t x = kNotGivenInt;
    if (ISDEFI(r.ipipm)) {
      x = pipe_quantity(r.namex.view());
    } else if (ISDEFI(r.iappm)) {
      x = apparatus_quantity(r.namex.view());
      if (x == 0) not_found(r.namex.view(), i);
    }
    t.integer(i, kQuantityX) = x;
    check_target(r, x, ISDEFI(r.ipipm), c.EPS, i);
    if (ISDEFI(r.ipipm) && (x == kConcentration || x == kConcentrationRatio))
      t.integer(i, kComponent) = component(r.cmname, compnm, c.NCOMP, i);
    if (ISDEFI(r.ipipm) && x == kConcentrationRatio)
      t.integer(i, kDenominator) = component(r.cmname2, compnm, c.NCOMP, i);
  }
}

}  // namespace vorcalc
