#include "engine/shell/cycle.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <limits>
#include <string>

#include "engine/apparatus/turbine_corrections.h"
#include "shared/formats/namelist.h"
#include "platform/runtime/format.h"
#include "platform/runtime/namelist.h"
#include "platform/runtime/numeric.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/shell/cycle_checks.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/input_groups.h"
#include "engine/base/listing.h"
#include "engine/base/workar.h"
#include "engine/base/wsform.h"

namespace vorcalc {

namespace fmt = corvane::formats;
using corvane::runtime::NamelistGroup;
using corvane::runtime::write_fmt;
using corvane::runtime::write_list;

namespace {

void read_required_group(NamelistGroup& group) {
  if (!read_next_group(group)) stop_with_error(" Error: namelist group &" + group.name() + " missing in INFILE1");
}

// &PRINT from the current position; a missing group leaves every flag off.
void read_print_flags() {
  std::array<std::int32_t, kPrintFlags> flags{};
  NamelistGroup group(fmt::group::kPrint);
  for (std::size_t i = 0; i < kPrintFlags; ++i) group.bind_logical(fmt::kPrintKeys[i], flags[i]);
  read_next_group(group);
  for (std::size_t i = 0; i < kPrintFlags; ++i) PRTFLG[i] = (flags[i] & 1) != 0;
}

// A count of words in the seven columns the listing gives it, or wider
// where a large plant needs more.
std::string words_edit(std::int64_t words) { return words < 10'000'000 ? "I7" : "I12"; }

// One labelled count per line.
struct CountLine {
  std::string_view format;
  std::int32_t value;
};
void write_lines(int unit, std::initializer_list<CountLine> lines) {
  for (const CountLine& l : lines) write_fmt(unit, l.format, l.value);
}

void write_configuration(const CycleControl& c, double freq, std::int64_t needed) {
  constexpr int L = kUnitListing;
  WRBLNK();
  write_fmt(L, "(' CONFIGURATION OF THE INSTALLATION'/' ================================= '/)");
  write_lines(L, {{"(' NUMBER OF APPARATUS               NAPP =',I4)", c.NAPP},
                  {"(' NUMBER OF PIPES (LINKS)           NLIN =',I4)", c.NLIN},
                  {"(' NUMBER OF THERMAL CYCLES        NCYCLE =',I4)", c.NCYCLE},
                  {"(' TOTAL NUMBER OF TURBINES         NTURB =',I4)", c.NTURB},
                  {"(' NUMBER OF TURBINE DRIVEN PUMPS    NTDP =',I4)", c.NTDP},
                  {"(' NUMBER OF ABSORTION CYCLES      NABSOR =',I4)", c.NABSOR}});
  if (c.NSINKW >= 1)
    write_fmt(L, "(' NUMBER OF SINKS WITHOUT'/' MASS-EQUATION                   NSINKW =',I4)", c.NSINKW);
  if (c.NUMGEN != 3 && c.NPRODF != 0)
    write_fmt(L, "(' NUMBER OF GENERATORS            NUMGEN =',I4)", c.NUMGEN);
  if (c.NUMGEO >= 1)
    write_fmt(L, "(' NUMBER OF SETS OF GIVEN'/' GEOMETRICAL DATA                NUMGEO =',I4)", c.NUMGEO);
  if (c.NUMCNT >= 1)
    write_fmt(L, "(' NUMBER OF SETS OF GIVEN'/' CONTROLER DATA                  NUMCNT =',I4)", c.NUMCNT);
  write_fmt(L, "(' NUMBER OF PRODUCTION FUNCTIONS  NPRODF =',I4)", c.NPRODF);
  write_fmt(L,
            "(' LOAD CONDITION CODE             NDLOAD =',I4,'    =0: DESIGN LOAD RUN'/48X,"
            "'>0: PART LOAD RUN,',' NDLOAD=NUMBER OF PARTLOAD CONDITIONS (&PARTLD)')",
            c.NDLOAD);
  write_fmt(L, "(' DESIGN LOAD FACTOR              DFACTR =',F8.6)", c.DFACTR);
  write_fmt(L,
            "(' OUTPUT CONTROL CODE             NPRINT =',I4/'      0=EXTENSIVE OUTPUT'/"
            "'      1=ALSO PUNCH PARTLOAD DATA'/'      2=COMPREHENSIVE OUTPUT'/"
            "'      3=MORE COMPREHENSIVE OUTPUT'/'      4=SHORTENED OUTPUT')",
            c.NPRINT);
  write_fmt(L, "(' ADDITIONAL OUTPUT CONTROL CODE    NXXX =',I4)", c.NXXX);
  write_fmt(L, "(' NUMBER OF TRACED APPARATUS      NTRACE =',I4/)", c.NTRACE);
  write_lines(L, {{"(' MIN. NUMBER OF MAIN ITERATIONS  MINITM =',I4)", c.MINITM},
                  {"(' MAX. NUMBER OF MAIN ITERATIONS  MAXITM =',I4)", c.MAXITM},
                  {"(' ADD. NUMBER OF MAIN ITERATIONS  MORITM =',I4)", c.MORITM},
                  {"(' UNDERRELAXATION INHIBITED AFTER  MAXUR =',I4,' STEPS')", c.MAXUR}});
  write_fmt(L, "(' ACCURACY FOR ITERATION             EPS =',F8.6)", c.EPS);
  write_fmt(L, "(' ELECTRICAL FREQUENCY              FREQ =',F5.1,' HZ'/)", freq);
  write_fmt(L, std::string("(' STORAGE USED FOR GENERAL COMMON AREA   =',") + words_edit(needed) + ",' WORDS OF 4 BYTES'//)",
            needed);
}

// The limit is the memory the process may use (there is no fixed size of
// the work array to change), so the advice is to the plant or the limit.
void write_beyond_memory(std::int64_t lcsize, std::int64_t needed) {
  write_fmt(kUnitMessages,
            "(/' 1.003  ERROR --->  ONLY '," + words_edit(lcsize) + ",' WORDS OF 4 BYTES',' RESERVED WHILE '," +
                words_edit(needed) +
                "/20X,'ARE NECESSARY.'/20X,'MAKE THE PLANT SMALLER, OR RAISE THE MEMORY LIMIT OF THE'/"
                "20X,'PROCESS (ITS ADDRESS SPACE OR DATA SIZE).')",
            lcsize, needed);
  CNTERR();
}

}  // namespace

void RDCYCL(std::int64_t lcsize) {
  CycleControl& c = CYCCOM;
  NEWFCM = true;
  c = CycleControl{};
  double freq = 50.0;
  std::int32_t formulation = fmt::kFormulationIFC67;

  namespace k = fmt::cycle;
  NamelistGroup cycle(fmt::group::kCycle);
  cycle.bind(k::kNAPP, c.NAPP).bind(k::kNLIN, c.NLIN).bind(k::kNCYCLE, c.NCYCLE)
      .bind(k::kNTURB, c.NTURB).bind(k::kNTDP, c.NTDP).bind(k::kNEXCO, c.NEXCO)
      .bind(k::kNPRODF, c.NPRODF).bind(k::kNUMGEN, c.NUMGEN).bind(k::kNDLOAD, c.NDLOAD)
      .bind(k::kDFACTR, c.DFACTR).bind(k::kNPRINT, c.NPRINT).bind(k::kNXXX, c.NXXX)
      .bind(k::kNTRACE, c.NTRACE).bind(k::kNABSOR, c.NABSOR).bind(k::kMINITM, c.MINITM)
      .bind(k::kMAXITM, c.MAXITM).bind(k::kMORITM, c.MORITM).bind(k::kMAXUR, c.MAXUR)
      .bind(k::kEPS, c.EPS).bind(k::kFREQ, freq).bind(k::kNSINKW, c.NSINKW)
      .bind(k::kMAXCOM, c.MAXCOM).bind(k::kNUMCEC, c.NUMCEC).bind(k::kNMTERL, c.NMTERL)
      .bind(k::kNUMGEO, c.NUMGEO).bind(k::kNUMCNT, c.NUMCNT).bind(k::kIF, formulation);
  corvane::runtime::units().rewind(kUnitInput);
  read_required_group(cycle);

  constexpr int M = kUnitMessages;
  if (c.NCYCLE > 100) {
    write_fmt(M,
              "(/' 1.004  ERROR --->  THE MAXIMUM NUMBER OF INDEPENDENT',' SYSTEMS IS',I3/"
              "20X,'WHEREAS',I3,' SYSTEMS HAVE BEEN',' DEFINED.'/20X,'PLEASE REMOVE OR LINK SYSTEMS.')",
              100, c.NCYCLE);
    CNTERR();
  }
  // Nothing is sized by a count out of its range.
  if (!check_cycle_counts(c, freq)) return;

  if (c.NPRINT == k::kReadPrintGroup) {
    read_print_flags();
  } else {
    PRTFLG.fill(true);
    PRTFLG[kSYSEQU] = false;
  }

  const std::int32_t e = std::max(c.NEXCO, 1);
  if (c.MINITM > c.MAXITM) {
    c.MINITM = 0;
    write_fmt(M,
              "(/' 1.001 WARNING ---> MINIMAL NUMBER OF ITERATIONS',' \"MINITM\" SHOULD BE LESS '/"
              "20X,'THAN OR EQUAL TO MAXITM.',' CONTINUING WITH MINITM = 0')");
  }
  // The sum is taken in 64 bits: two large counts must not wrap around.
  if (const std::int64_t least = std::int64_t{c.MINITM} + c.MORITM; least > c.MAXITM) {
    c.MAXITM = static_cast<std::int32_t>(std::min<std::int64_t>(least, std::numeric_limits<std::int32_t>::max()));
    write_fmt(M,
              "(/' 1.002 WARNING ---> MINIMAL NUMBER OF ITERATIONS',' \"MINITM\" PLUS THE'/"
              "20X,'ADDITIONAL NUMBER OF ITERATIONS',' \"MORITM\" SHOULD'/"
              "20X,'BE LESS THAN OR EQUAL TO MAXITM.'/"
              "20X,'CONTINUING WITH MAXITM =',' MINITM + MORITM = ',I4)",
              c.MAXITM);
  }
  if (c.NTRACE < 0) c.NTRACE = 10;
  if (c.DFACTR > 2.0) c.DFACTR *= corvane::runtime::f32(0.01);

  const std::int64_t needed = WORKAR.partition({c.NAPP, c.NLIN, c.NCYCLE, c.NTURB, c.NTDP, c.NUMGEN,
                                                c.NUMGEO, c.NUMCNT, c.MAXCOM, c.NUMCEC, c.NMTERL, e,
                                                c.NTRACE, c.MAXITM});

  if (c.MAXITM > 1000) {
    NEWFCM = false;
    c.MAXITM -= 1000;
  }
  if (!NEWFCM) {
    for (int unit : {kUnitListing, M}) {
      write_list(unit);
      write_list(unit, " *** Using OLD Fuel cell model ***");
      write_list(unit);
    }
  }
  if (c.MAXUR < 0) c.MAXUR = c.MAXITM;
  if (PRTFLG[kCONFIG]) write_configuration(c, freq, needed);
  c.NEXCO = e;
  if (freq != 50.0) FIGURE(0, freq);

  write_list(kUnitListing, "State functions for water/steam calculations:");
  if (formulation == fmt::kFormulationIFC67) {
    SETF67();
    write_list(kUnitListing, "  The 1967 IFC Formulation for Industrial Use");
  } else {
    SETF97();
    write_list(kUnitListing, "  IAPWS Industrial Formulation 1997 (IAPWS-IF97)");
  }
  write_list(kUnitListing);

  // The work array takes what the problem needs; a problem beyond the
  // memory of this process is refused before any of it is used, and so is
  // one whose storage the system does not give (none of it reserved).
  if (needed > lcsize)
    write_beyond_memory(lcsize, needed);
  else if (!WORKAR.allocate())
    write_beyond_memory(0, needed);
}

}  // namespace vorcalc
