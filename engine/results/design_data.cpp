#include "engine/results/design_data.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/apparatus/compressor.h"
#include "engine/apparatus/condenser.h"
#include "engine/apparatus/heat_transfer.h"
#include "engine/apparatus/turbine_design.h"
#include "engine/results/export.h"
#include "engine/results/postpr.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/listing.h"
#include "engine/base/marker.h"
#include "engine/base/strings.h"
#include "engine/base/workar.h"
#include "engine/passkit/apparatus_types.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/pass_data.h"
#include "engine/passkit/pipestate.h"

namespace vorcalc {

namespace {

using corvane::runtime::f32;
using corvane::runtime::write_fmt;

constexpr std::size_t kNameLength = 12;
// kA of an exchanger whose mean temperature difference is 0, as the
// single-precision marker it was always written with.
constexpr double kNoKa = -8888.8798828125;
// The condenser's area iteration: relative change that ends it, and the
// passes allowed before it counts as failed.
constexpr double kAreaChange = f32(0.01);
constexpr std::int32_t kMaxAreaPasses = 100;
constexpr double kFirstAreaLoad = 60.0;  // kW per m2 of the first estimate

bool off_design(const DesignData& x, std::int32_t j) { return at(x.ODFLAG, j) != 0; }
std::int32_t type_of(ApparatusTable apps, std::int32_t j) { return apps.type(j) / 10; }
bool exchanger(std::int32_t type) { return design_point_of(type) == DesignPoint::Exchanger; }

// The name without its trailing blanks, at least one character.
std::string_view trimmed_name(const DesignData& x, std::int32_t j) {
  const std::string_view name(x.APNAMS.data() + static_cast<std::size_t>(j - 1) * kNameLength, kNameLength);
  return name.substr(0, static_cast<std::size_t>(std::max<std::int32_t>(1, LENTRM(name))));
}

// The terminal temperature difference (1 high, 2 low) of the exchanger at
// `position`; 0 for a position without a row (before the turbines' end).
double terminal_difference(const DesignData& x, std::int32_t position, std::int32_t which) {
  const std::int32_t r = position - x.d.NTURB;
  const auto i = static_cast<std::size_t>(2 * (r - 1) + which - 1);
  return r >= 1 && i < x.TTD.size() ? x.TTD[i] : 0.0;
}

// The first &TERLIN row of apparatus number `no`, 0 for none.
std::int32_t terlin_row(const GeometryTables& g, std::int32_t NMTERL, std::int32_t no) {
  for (std::int32_t i = 1; i <= NMTERL; ++i)
    if (std::lround(at(g.TERTAB, NMTERL, i, 1)) == no) return i;
  return 0;
}

struct CondenserRow {
  std::int32_t no = 0;
  double U = 0.0, A = 0.0;
};

// The area A at which the condenser's geometry transmits its heat flow q
// at the mean temperature difference lm, with its coefficient U; false
// without one (CONDHT's own messages, or the one written here).
bool condenser_area(std::int32_t position, double lm, double q, CondenserRow& c, Pipes pipes, ApparatusTable apps,
                    const GeometryTables& geometry, std::int32_t numgeo) {
  bool settled = false;
  if (lm > 0.0 && q > 0.0) {
    double A = q / kFirstAreaLoad, U = kNotGiven, TW = kNotGiven;
    for (std::int32_t pass = 0; pass < kMaxAreaPasses && !settled; ++pass) {
      if (!CONDHT(position, A, lm, q, U, TW, pipes, apps, geometry, numgeo)) return false;
      if (!(U > 0.0)) break;
      const double next = q / (lm * U);
      settled = std::fabs(next - A) / next <= kAreaChange;
      A = next;
    }
    c.U = U;
    c.A = A;
  }
  if (settled) return true;
  // No area: an off-design run would take the condenser without one.
  write_fmt(kUnitMessages,
            "(/' ERROR ---> CONDENSER (APPARATUS NUMBER ',I3,'): NO HEAT-TRANSFER AREA FOUND FOR ITS DESIGN'/"
            "12X,'POINT; NO OFF-DESIGN RECORD IS WRITTEN !'/)",
            c.no);
  CNTERR();
  return false;
}

// An exchanger whose terminal differences are 0 or of opposite signs has
// no U*A at its design point (it would need an infinite area): a record
// with the not-given marker for KA would make an off-design run that
// reads it calculate with no number.
void no_ka_record(std::int32_t no) {
  write_fmt(kUnitMessages,
            "(/' ERROR ---> HEAT EXCHANGER (APPARATUS NUMBER ',I3,'): NO U*A FOUND FOR ITS DESIGN POINT (A TERMINAL'/"
            "12X,'TEMPERATURE DIFFERENCE OF 0 OR BOTH SIGNS); NO OFF-DESIGN RECORD IS WRITTEN !'/)",
            no);
  CNTERR();
}

}  // namespace

DesignData work_area_design_data(WorkArea& w, const CycleControl& c) {
  DesignData x;
  x.d = work_area_pass_data(c, w);
  x.NPRINT = c.NPRINT;
  x.ODPFLG = c.ODPFLG;
  x.ODFLAG = w.integers(cODFLAG);
  x.APNAMS = w.chars(cAPNAMS);
  x.QAPP = w.reals(cQSIDE1);
  x.TTD = w.reals(cTTD);
  return x;
}

void DSGDAT(WorkArea& w, const CycleControl& c) {
  DesignData x = work_area_design_data(w, c);
  DSGDAT(x);
}

void DSGDAT(DesignData& x) {
  const ApparatusTable apps(x.d);
  const Pipes pipes(x.d);
  WRBLNK();
  write_fmt(kUnitListing,
            "(//' =========================================='/' =                                        ='/"
            "' =     APPARATUSES IN OFF-DESIGN MODE     ='/' =                                        ='/"
            "' ==========================================')");
  bool any = false;
  for (std::int32_t j = 1; j <= apps.count(); ++j) {
    if (!off_design(x, j)) continue;
    write_fmt(kUnitListing, "(3X,' Apparatus',I5,' (',A,')')", apps.number(j), trimmed_name(x, j));
    any = true;
  }
  if (!any)
    write_fmt(kUnitListing,
              "(/' NO TURBINES, COMPRESSORS OR HEAT EXCHANGERS PRESENT',' IN OFF-DESIGN MODE'/"
              "' ===================================================','===================')");
  write_fmt(kUnitListing,
            "(//' ======================================'/' =                                    ='/"
            "' =     APPARATUSES IN DESIGN MODE     ='/' =                                    ='/"
            "' ======================================')");

  bool turbines = false, compressors = false, exchangers = false;
  for (std::int32_t j = 1; j <= apps.count(); ++j) {
    if (off_design(x, j)) continue;
    const std::int32_t type = type_of(apps, j);
    const DesignPoint design = design_point_of(type);
    if (design == DesignPoint::Turbine) {
      if (!turbines) write_fmt(kUnitListing, "(//' DESIGN DATA FOR TURBINES'/' ========================')");
      turbines = true;
      PLDTURB(j, x.NPRINT, pipes, apps, x.d, x.d.NTURB, x.d.EPS);
    } else if (design == DesignPoint::Compressor) {
      if (!compressors)
        write_fmt(kUnitListing,
                  "(//' DESIGN DATA FOR COMPRESSORS'/' ==========================='//"
                  "' NUMBER OF     VOLUME FLOW     ISENTROPIC    PRESSURE'/"
                  "' APPARATUS       [m3/s]        EFFICIENCY     RATIO'/)");
      compressors = true;
      PLDCOMP(j, x.NPRINT, apps, pipes);
    } else if (design == DesignPoint::Exchanger) {
      exchangers = true;
    }
  }
  if (exchangers) DSGNHX(x);
  if (!turbines && !compressors && !exchangers)
    write_fmt(kUnitListing,
              "(/' NO TURBINES, COMPRESSORS OR HEAT EXCHANGERS PRESENT',' IN DESIGN MODE'/"
              "' ===================================================','===============')");
  WRODPI(pipes, x.ODPFLG);
}

void DSGNHX(DesignData& x) {
  ApparatusTable apps(x.d);
  const GeometryTables& geometry = x.d;
  const std::int32_t NMTERL = x.d.NMTERL, NUMGEO = x.d.NUMGEO;
  std::vector<std::int32_t> furnaces;  // the &TERLIN rows written
  std::vector<CondenserRow> condensers;
  bool heading = false;
  for (std::int32_t j = 1; j <= apps.count(); ++j) {
    if (off_design(x, j)) continue;
    const std::int32_t type = type_of(apps, j), no = apps.number(j);
    if (is_radiation_furnace(type)) {
      if (const std::int32_t row = terlin_row(geometry, NMTERL, no); row != 0) {
        // The design's gas outlet goes with the radiation constant as the
        // start estimate that an off-design run's first iteration needs.
        write_fmt(kUnitOffDesign, "(' &PARTLD  NO=',I3,', CSTR=',G10.4,', ESTTFU=',F10.2,'                  &END')",
                  no, at(geometry.TERTAB, NMTERL, row, 2), at(geometry.TERTAB, NMTERL, row, 4));
        furnaces.push_back(row);
        continue;
      }
    }
    if (!exchanger(type)) continue;
    const double high = terminal_difference(x, j, 1), low = terminal_difference(x, j, 2);
    const double q = at(x.QAPP, j), lm = LMTD(high, low);
    const double ka = lm != 0.0 ? std::fabs(q / lm) : kNoKa;
    apps.off_design(j, 1) = ka;
    if (geometry_of(type) == GeometryData::CondenserTubes && NUMGEO > 0 &&
        condenser_geometry(no, geometry, NUMGEO).found) {
      CondenserRow c;
      c.no = no;
      if (condenser_area(j, lm, std::fabs(q), c, x.d, apps, geometry, NUMGEO)) {
        write_fmt(kUnitOffDesign, "(' &PARTLD  NO=',I3,', A=',1P,G14.6,20X,' &END')", no, c.A);
        condensers.push_back(c);
      }
      continue;
    }
    if (!heading)
      write_fmt(kUnitListing,
                "(//' DESIGN DATA FOR HEAT EXCHANGERS'/' ==============================='//"
                "' NUMBER OF     TERMINAL TEMP. DIFFERENCE     FACTOR  ','     MASS FLOW'/"
                "' APPARATUS        HIGH           LOW           U*A   ','        RATE'/)");
    heading = true;
    const double desmas = apps.off_design(j, 2);
    write_fmt(kUnitListing, "(I6,2F16.2,T43,1P,2G14.6)", no, high, low, ka, desmas);
    if (lm == 0.0) {
      no_ka_record(no);
      continue;
    }
    write_fmt(kUnitOffDesign, "(' &PARTLD  NO=',I3,', KA=',1P,G14.6,', DESMAS=',G14.6,', ETHA= 0.8 &END')", no,
              ka, desmas);
  }
  if (!furnaces.empty()) {
    write_fmt(kUnitListing,
              "(//' DESIGN DATA FOR RADIATION FURNACES'/' =================================='//"
              "' NUMBER OF    TEMPERATURE     OUTLETTEMP.    RADIATION'/"
              "' APPARATUS     PIPEWALL        FURNACE       CONSTANT'/)");
    // The rows of the furnaces written, which need not be the first ones.
    for (const std::int32_t i : furnaces)
      write_fmt(kUnitListing, "(I6,2F16.2,G16.4)",
                static_cast<std::int32_t>(std::lround(at(geometry.TERTAB, NMTERL, i, 1))),
                at(geometry.TERTAB, NMTERL, i, 3), at(geometry.TERTAB, NMTERL, i, 4), at(geometry.TERTAB, NMTERL, i, 2));
  }
  if (!condensers.empty()) {
    write_fmt(kUnitListing,
              "(//' DESIGN DATA FOR CONDENSERS'/' =========================='//"
              "' NUMBER OF    HEAT TRANSFER     HEAT TRANSFER'/' APPARATUS     COEFFICIENT          AREA'/"
              "'                 [kW/m2K]            m2'/)");
    for (const CondenserRow& c : condensers) write_fmt(kUnitListing, "(I6,F18.4,F18.1)", c.no, c.U, c.A);
  }
}

void WRODPI(Pipes pipes, bool odpflg) {
  if (odpflg) return;
  const std::int32_t n = pipes.count();
  const Composition comp = pipes.composition();
  for (std::int32_t k = 1; k <= n; ++k) {
    const double loss = at(pipes.states().PDFDAT, n, k, 3);
    if (!ISDEF(loss)) continue;
    const PipeEnd start = pipes.start(k), finish = pipes.finish(k);
    const double v = VMEAN(start.p(), finish.p(), start.h(), finish.h(), pipes.mass_fraction(k), k, k,
                           pipes.medium(k), comp);
    write_fmt(kUnitOffDesign, "(' &ODPIPE PIPE= ',I3,',DESMAS= ',F11.5,', DESSV= ',F8.5,',DESDPF= ',F8.3,T75,'&END')",
              pipes.number(k), pipes.flow(k), v, loss);
  }
}

}  // namespace vorcalc
