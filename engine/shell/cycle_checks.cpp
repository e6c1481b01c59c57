#include "engine/shell/cycle_checks.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "shared/formats/namelist.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"

namespace vorcalc {

namespace {

namespace k = corvane::formats::cycle;
using corvane::runtime::write_fmt;

// The configuration table of the listing shows every count in four
// columns: a count it cannot show is outside any plant this engine sizes.
constexpr std::int32_t kListed = 9999;

struct CountRule {
  std::string_view key;
  std::int32_t value;
  std::int32_t minimum;
  std::int32_t maximum = kListed;
};

struct RealRule {
  std::string_view key;
  double value;
  double maximum;
};

// NPRINT's documented values: the output levels and the one that reads &PRINT.
bool documented_print_code(std::int32_t nprint) {
  return (nprint >= 0 && nprint <= 4) || nprint == k::kReadPrintGroup;
}

}  // namespace

bool check_cycle_counts(const CycleControl& c, double freq) {
  // A plant has apparatus, pipes, a cycle, room for a component and an
  // iteration; the other counts may be zero. NTRACE and MAXUR take their
  // negative values as "the default" and are not checked here.
  // MAXITM above 1000 also chooses the old fuel cell model and loses the
  // 1000; MINITM + MORITM may become MAXITM, so each keeps to half.
  // NTRACE and MAXUR take their negative values as "the default"; NXXX is
  // shown as given.
  const CountRule counts[] = {
      {k::kNAPP, c.NAPP, 1},
      {k::kNLIN, c.NLIN, 1},
      {k::kNCYCLE, c.NCYCLE, 1},
      {k::kMAXCOM, c.MAXCOM, 1},
      {k::kMAXITM, c.MAXITM, 1, 1000 + kListed},
      {k::kNTURB, c.NTURB, 0},
      {k::kNTDP, c.NTDP, 0},
      {k::kNABSOR, c.NABSOR, 0},
      {k::kNUMGEN, c.NUMGEN, 0},
      {k::kNUMGEO, c.NUMGEO, 0},
      {k::kNUMCNT, c.NUMCNT, 0},
      {k::kNPRODF, c.NPRODF, 0},
      {k::kNDLOAD, c.NDLOAD, 0},
      {k::kNSINKW, c.NSINKW, 0},
      {k::kNUMCEC, c.NUMCEC, 0},
      {k::kNMTERL, c.NMTERL, 0},
      {k::kMINITM, c.MINITM, 0, kListed / 2},
      {k::kMORITM, c.MORITM, 0, kListed / 2},
      {k::kNTRACE, c.NTRACE, std::numeric_limits<std::int32_t>::min()},
      {k::kMAXUR, c.MAXUR, std::numeric_limits<std::int32_t>::min()},
      {k::kNXXX, c.NXXX, -999}};
  // EPS is a relative accuracy; DFACTR above 2 is a percentage; the
  // listing shows FREQ in five columns.
  const RealRule reals[] = {{k::kEPS, c.EPS, 1.0}, {k::kFREQ, freq, 999.0}, {k::kDFACTR, c.DFACTR, 999.0}};

  bool valid = true;
  for (const CountRule& r : counts) {
    if (r.value < r.minimum)
      write_fmt(kUnitMessages,
                r.minimum >= 0 ? "(/' 1.005  ERROR --->  NAMELIST &CYCLE: ',A,' =',I12/20X,'MUST BE AT LEAST',I2,'.')"
                               : "(/' 1.005  ERROR --->  NAMELIST &CYCLE: ',A,' =',I12/20X,'MUST BE AT LEAST',I5,'.')",
                r.key, r.value, r.minimum);
    else if (r.value > r.maximum)
      write_fmt(kUnitMessages,
                "(/' 1.008  ERROR --->  NAMELIST &CYCLE: ',A,' =',I12/20X,'MUST BE AT MOST',I6,'.')",
                r.key, r.value, r.maximum);
    else
      continue;
    CNTERR();
    valid = false;
  }
  for (const RealRule& r : reals) {
    if (!std::isfinite(r.value) || r.value <= 0.0)
      write_fmt(kUnitMessages,
                "(/' 1.006  ERROR --->  NAMELIST &CYCLE: ',A,' =',E13.5/20X,'MUST BE A FINITE NUMBER ABOVE 0.')",
                r.key, r.value);
    else if (r.value > r.maximum)
      write_fmt(kUnitMessages,
                "(/' 1.008  ERROR --->  NAMELIST &CYCLE: ',A,' =',E13.5/20X,'MUST BE AT MOST',F6.1,'.')",
                r.key, r.value, r.maximum);
    else
      continue;
    CNTERR();
    valid = false;
  }
  if (!documented_print_code(c.NPRINT)) {
    write_fmt(kUnitMessages,
              "(/' 1.007  ERROR --->  NAMELIST &CYCLE: NPRINT =',I12/20X,'MUST BE 0, 1, 2, 3, 4 OR ',I2,'.')",
              c.NPRINT, k::kReadPrintGroup);
    CNTERR();
    valid = false;
  }
  return valid;
}

}  // namespace vorcalc
