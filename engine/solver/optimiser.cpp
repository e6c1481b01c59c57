// Optimisation: the &OPTI reader and checks, the driver, the objective
// and the report of every evaluation.
#include "engine/solver/optimiser.h"

#include <algorithm>
#include <array>
#include <string>

#include "shared/formats/namelist.h"
#include "platform/runtime/format.h"
#include "platform/runtime/namelist.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/units.h"
#include "engine/base/apitem.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/input_groups.h"
#include "engine/base/listing.h"
#include "engine/base/lists.h"
#include "engine/base/marker.h"
#include "engine/base/status.h"
#include "engine/solver/convergence.h"
#include "engine/solver/maincalc.h"
#include "engine/solver/mainpr.h"
#include "engine/passkit/optimiser_state.h"
#include "engine/solver/quasi_newton.h"

namespace vorcalc {

namespace {

using corvane::runtime::format_records;
using corvane::runtime::write_fmt;
using corvane::runtime::write_list;

constexpr std::int32_t kDefaultRound = 14, kMaxRound = 16;

std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i - 1); }

// The type of apparatus number `no`; 0 when the plant has none.
std::int32_t type_of(std::span<const std::int32_t> apnum, std::int32_t napp, std::span<const std::int32_t> aptype,
                     std::int32_t no) {
  const std::int32_t p = IPOSIN(apnum, napp, no);
  return p >= 1 ? aptype[ix(p)] : 0;
}

void error(std::int32_t& nerr, std::string_view format, auto... items) {
  write_fmt(kUnitMessages, format, items...);
  ++nerr;
  CNTERR();
}

// 7.09 to 7.11: a list whose count is neither 0 nor NVAR.
void count_error(std::int32_t& nerr, std::string_view number, std::int32_t nvar, std::string_view list,
                 std::string_view items) {
  error(nerr,
        "(/1X,A,' ERROR   ---> NAMELIST &OPTI'/19X,'NUMBER OF OPTIMIZATION PARAMETERS NVAR = ',I2,' IS NOT EQUAL'/"
        "19X,'WITH NUMBER OF ',A,'.'/19X,'ALTER NVAR OR SPECIFY MORE OR LESS ',A,' !'/)",
        number, nvar, list, items);
}

}  // namespace

void OPTCHK(std::span<const std::int32_t> APNUM, std::int32_t NAPP, OptiInput& in, std::int32_t maxvar,
            std::int32_t& nerr) {
  nerr = 0;
  std::int32_t napno = 0, ndatcod = 0, nstval = 0;
  for (std::int32_t i = 1; i <= OptiInput::kMaxVar; ++i) {
    const std::int32_t apno = in.APNO[ix(i)];
    if (ISDEFI(apno)) {
      ++napno;
      if (apno <= 0)
        error(nerr,
              "(/' 7.01 ERROR   ---> NAMELIST &OPTI'/19X,'A WRONG APPARATUS NUMBER APPEARED,'/"
              "19X,'NUMBER MUST BE GREATER THAN 0 !'/)");
      if (IPOSIN(APNUM, NAPP, apno) == 0)
        error(nerr,
              "(/' 7.02 ERROR   ---> NAMELIST &OPTI'/19X,'A WRONG APPARATUS NUMBER APPEARED,'/"
              "19X,'APPARATUS NUMBER ',I3,' DOES NOT EXIST !'/)",
              apno);
    }
    const std::int32_t datcod = in.DATCOD[ix(i)];
    if (ISDEFI(datcod)) {
      ++ndatcod;
      // The slots are 1 to 50 whatever the message says.
      if (datcod < 1 || datcod > kItemSlots)
        error(nerr,
              "(/' 7.03 ERROR   ---> NAMELIST &OPTI'/19X,'A WRONG DATACODE APPEARED, ( 1 =< DATCOD <= 25 ) !'/)");
    }
    if (ISDEF(in.STVAL[ix(i)])) ++nstval;
  }
  const auto missing = [&](std::string_view number, std::string_view key) {
    error(nerr, "(/1X,A,' ERROR   ---> NAMELIST &OPTI'/19X,'VARIABLE ',A,' IS NOT SPECIFIED !'/)", number, key);
  };
  if (napno == 0) missing("7.04", "APNO");
  if (ndatcod == 0) missing("7.05", "DATCOD");
  if (nstval == 0) missing("7.06", "STVAL");
  if (!ISDEFI(in.NVAR)) {
    missing("7.07", "NVAR");
  } else if (in.NVAR < 1 || in.NVAR > maxvar) {
    error(nerr,
          "(/' 7.08 ERROR   ---> NAMELIST &OPTI'/19X,'NUMBER OF OPTIMIZATION PARAMETERS NVAR = ',I3,"
          "' IS NOT CORRECT.'/19X,'( 1 <= NVAR <= ',I2,' )'/)",
          in.NVAR, maxvar);
  } else {
    if (napno != 0 && napno != in.NVAR) count_error(nerr, "7.09", in.NVAR, "APPARATUS (APNO)", "APARATUS NUMBERS");
    if (ndatcod != 0 && ndatcod != in.NVAR)
      count_error(nerr, "7.10", in.NVAR, "DATA CODES (DATCOD)", "DATA CODES");
    if (nstval != 0 && nstval != in.NVAR) count_error(nerr, "7.11", in.NVAR, "START VALUES (STVAL)", "START VALUES");
    // An upper bound scales its variable: 0 would make the scaled start
    // value infinite.
    for (std::int32_t i = 1; i <= in.NVAR; ++i)
      if (ISDEF(in.UPPBND[ix(i)]) && in.UPPBND[ix(i)] == 0.0)
        error(nerr,
              "(/' 7.15 ERROR   ---> NAMELIST &OPTI'/19X,'UPPER BOUND UPPBND(',I2,') IS 0, BUT IT SCALES THE'/"
              "19X,'VARIABLE AND MUST NOT BE 0 !'/)",
              i);
  }
  for (std::int32_t& nround : in.NROUND) {
    if (nround > kMaxRound) {
      write_fmt(kUnitMessages,
                "(/' 7.12 WARNING ---> NAMELIST &OPTI'/19X,'ROUNDING OF VARIABLES CANNOT > 16.'/"
                "19X,'PROGRAM CONTINUES WITH NROUND = 16'/)");
      nround = kMaxRound;
    } else if (nround < 0) {
      write_fmt(kUnitMessages,
                "(/' 7.13 WARNING ---> NAMELIST &OPTI'/19X,'ROUNDING OF VARIABLES CANNOT < 0.'/"
                "19X,'PROGRAM CONTINUES WITH NROUND = 14 (DEFAULT).'/)");
      nround = kDefaultRound;
    }
  }
  if (in.NOPTCY != 1 && in.NOPTCY != 2) {
    write_fmt(kUnitMessages,
              "(/' 7.14 WARNING ---> NAMELIST &OPTI'/19X,'NUMBER OF OPTIMIZATION CYCLES IS NOT CORRECT: NOPTCY = ',"
              "I1,','/19X,'NOPTCY MUST BE 1 OR 2 !'/19X,'PROGRAM CONTINUES WITH NOPTCY = 1 (DEFAULT).'/)",
              in.NOPTCY);
    in.NOPTCY = 1;
  }
}

void RDOPTI(std::span<const std::int32_t> APNUM, std::int32_t NAPP, std::span<const std::int32_t> APTYPE,
            OptiInput& in) {
  in = OptiInput{};
  in.NVAR = kNotGivenInt;
  in.APNO.fill(kNotGivenInt);
  in.DATCOD.fill(kNotGivenInt);
  for (auto* reals : {&in.LOWBND, &in.UPPBND, &in.STVAL}) reals->fill(kNotGivenPreset);
  in.NROUND.fill(kNotGivenInt);
  in.NFUNCT = in.NOPTCY = in.BNDTYP = kNotGivenInt;
  in.METHOD = 1;
  in.DATVAR.fill(corvane::runtime::Text<8>("XXXXXXXX"));

  corvane::runtime::NamelistGroup g(corvane::formats::group::kOptimisation);
  g.bind("NVAR", in.NVAR)
      .bind("APNO", std::span(in.APNO))
      .bind("DATCOD", std::span(in.DATCOD))
      .bind("LOWBND", std::span(in.LOWBND))
      .bind("UPPBND", std::span(in.UPPBND))
      .bind("STVAL", std::span(in.STVAL))
      .bind("NROUND", std::span(in.NROUND))
      .bind("NFUNCT", in.NFUNCT)
      .bind("NOPTCY", in.NOPTCY)
      .bind("BNDTYP", in.BNDTYP)
      .bind("DATVAR", std::span(in.DATVAR))
      .bind("METHOD", in.METHOD);
  corvane::runtime::units().rewind(kUnitInput);
  if (!read_next_group(g)) {
    in.NOPTCY = 0;
    return;
  }
  const auto complete = [](std::int32_t& v, std::int32_t value) {
    if (!ISDEFI(v)) v = value;
  };
  complete(in.NFUNCT, 0);
  complete(in.BNDTYP, 0);
  for (std::int32_t& nround : in.NROUND) complete(nround, kDefaultRound);
  complete(in.NOPTCY, 1);
  for (std::int32_t i = 1; i <= std::min(in.NVAR, OptiInput::kMaxVar); ++i)
    in.DATCOD[ix(i)] = ITMPOS(type_of(APNUM, NAPP, APTYPE, in.APNO[ix(i)]), in.DATVAR[ix(i)].view());

  std::int32_t nerr = 0;
  OPTCHK(APNUM, NAPP, in, OptiInput::kMaxVar, nerr);
  if (nerr > 0) {
    for (int unit : {kUnitListing, kUnitMessages})
      write_fmt(unit,
                "(/19X,'** PROGRAM EXECUTION STOPPED DUE TO ',I2,' ERRORS   **'/"
                "19X,'** IN OPTIMIZATION INPUT DATA, (NAMELIST &OPTI) **'/)",
                nerr);
    corvane::runtime::stop_run();
  }
}

void OPTDRV(std::int32_t napp, std::span<std::int32_t> apnum, std::span<std::int32_t> aptype, std::int32_t& n,
            std::span<double> xopt) {
  OPTSTA = OptimiserState{};
  OPTACT = false;
  OptiInput in;
  RDOPTI(apnum, napp, aptype, in);
  n = 0;
  if (in.NOPTCY <= 0) return;
  n = in.NVAR;
  OptimiserState& s = OPTSTA;
  s.NOPTCY = in.NOPTCY;
  s.NFUNCT = in.NFUNCT;
  std::copy(in.NROUND.begin(), in.NROUND.end(), s.NROUND);
  std::copy(in.APNO.begin(), in.APNO.end(), s.APNO);
  std::copy(in.DATCOD.begin(), in.DATCOD.end(), s.DATCOD);
  std::array<double, OptiInput::kMaxVar> x{};
  for (std::int32_t i = 1; i <= n; ++i) {
    s.SCALE[ix(i)] = ISDEF(in.UPPBND[ix(i)]) ? in.UPPBND[ix(i)] : 1.0;
    x[ix(i)] = in.STVAL[ix(i)] / s.SCALE[ix(i)];
  }
  const auto un = static_cast<std::size_t>(n);
  std::array<double, 55> h{};
  std::array<double, 12> z{};
  std::array<double, 168> w{};
  double f = 0.0;
  std::int32_t ifail = 0;
  // Every evaluation is one whole calculation; one that fails ends the
  // optimisation (OBJFUN sets ABORTF), and the run with it.
  const Objective objective = [&](std::span<const double> point, double& value) {
    std::array<double, OptiInput::kMaxVar> v{};
    std::copy(point.begin(), point.end(), v.begin());
    OBJFUN(n, std::span(v).first(un), value);
    return !ANYERR();
  };
  OPTACT = true;
  for (std::int32_t c = 1; c <= s.NOPTCY; ++c) {
    s.CYCLE = c;
    s.NEVAL = 1;
    QNMIN(objective, n, s.NROUND[ix(c)], kMaxEvaluations, std::span(x).first(un), h, z, f, w, ifail);
    if (ANYERR()) return;
    s.IFAIL = ifail;
    std::copy_n(x.begin(), un, xopt.begin());
    if (in.METHOD == 2 && (ifail == kAccuracyNotReached || ifail == kEvaluationLimit))
      write_list(kUnitMessages, "Error " + std::to_string(ifail));
  }
  for (std::int32_t i = 1; i <= n; ++i) x[ix(i)] *= s.SCALE[ix(i)];
  if (in.METHOD == 2)
    write_fmt(kUnitListing,
              "(//' OPTIMUM FOUND BY ALTERNATIVE QUASI-NEWTON SUBROUTINE'/' ',52('='))");
  else
    write_fmt(kUnitListing, "(//' OPTIMUM FOUND BY E04JAF  :'/' ',26('='))");
  for (std::int32_t i = 1; i <= n; ++i)
    write_fmt(kUnitListing, "(/' VARIABLE(',I2,')             :',F14.7/)", i, x[ix(i)]);
  const std::int32_t d = s.NROUND[ix(s.CYCLE)];
  write_fmt(kUnitListing, "(' OPTIM. FUNCTIONVALUE',F18." + std::to_string(d) + ")", -f);
  write_fmt(kUnitMessages, "(' ')");
}

void OBJFUN(std::int32_t& n, std::span<double> x, double& f) {
  MAINCALC(n, x, f);
  // A calculation that counted errors cannot be evaluated further: the
  // optimisation ends and no final calculation follows.
  if (OPTACT && ANYERR()) ABORTF = true;
}

void OPTREP(std::span<const std::int32_t> APNUM, std::span<const std::int32_t> APTYPE, std::int32_t NAPP,
            bool first, std::int32_t n, std::span<const double> x, double f) {
  const OptimiserState& s = OPTSTA;
  const std::int32_t d = s.NROUND[ix(s.CYCLE)];
  const std::string number(iteration_edit(s.NEVAL));
  write_fmt(kUnitMessages, "(/'  Optimization iteration '," + number + ",':'/'  ',27('-'))", s.NEVAL);
  STATL2(format_records("(' Optimization iteration '," + number + ")", s.NEVAL)[0]);
  if (first) {
    WRBLNK();
    write_fmt(kUnitListing, "(' OPTIMIZATION RESULTS'/' ',20('=')//)");
    if (n == 1) {
      write_fmt(kUnitListing, "('   ITER.    VARIABLE        FUNCTION'/'    NR.                       VALUE')");
    } else {
      const std::string gap(static_cast<std::size_t>(6 + 14 * (n - 1)), ' ');
      write_fmt(kUnitListing, "('   ITER.    VARIABLES  ',A,'FUNCTION'/'    NR.                ',A,'  VALUE')", gap,
                gap);
    }
  }
  std::array<double, OptiInput::kMaxVar> physical{};
  for (std::int32_t i = 1; i <= n; ++i) physical[ix(i)] = x[ix(i)] * s.SCALE[ix(i)];
  const std::string decimals = std::to_string(d);
  write_fmt(kUnitListing, "(2X,I4,2X," + std::to_string(n) + "(F12.7,2X),F18." + decimals + ")", s.NEVAL,
            std::span(physical).first(static_cast<std::size_t>(n)), f);
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int32_t apno = s.APNO[ix(i)];
    write_fmt(kUnitMessages, "('  Apparatusnumber ',I3,': ',A8,' = ',F11.7)", apno,
              ITMNAM(type_of(APNUM, NAPP, APTYPE, apno), s.DATCOD[ix(i)]), physical[ix(i)]);
  }
  write_fmt(kUnitMessages, "('  System efficiency =',F16." + decimals + ")", f);
}

}  // namespace vorcalc
