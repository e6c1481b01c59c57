#include "engine/results/pipe_losses.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/medium/properties.h"
#include "engine/results/export.h"
#include "engine/results/pipe_pressure.h"
#include "engine/results/postpr.h"
#include "platform/runtime/format.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/listing.h"
#include "engine/base/workar.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/pass_data.h"
#include "engine/passkit/pipestate.h"

namespace vorcalc {

namespace {

using corvane::runtime::Item;
using corvane::runtime::write_fmt;
using corvane::runtime::write_formatted;

// The three header lines of each column, 15 characters a cell.
constexpr std::array<std::array<std::string_view, 3>, 9> kHeader = {{
    {"     PIPE      ", "      NO       ", "               "},
    {"  GEOGRAPHIC   ", "  HEIGHT DIF.  ", "      [m]      "},
    {"PRESSURE DIF.  ", "BY HEIGHT DIF. ", "     [bar]     "},
    {"PRESSURE LOSS  ", "BY FLOW RESIS. ", "     [bar]     "},
    {"TOTAL PRESSURE ", "     DROP      ", "     [bar]     "},
    {"  TEMPERATURE  ", "   DECREASE    ", "     [\xB0" "C]      "},
    {"   ENTHALPY    ", "   DECREASE    ", "    [kJ/kg]    "},
    {"   ENTROPY     ", "   INCREASE    ", "   [kJ/kg.K]   "},
    {"    EXERGY     ", "     LOSS      ", "    [kJ/kg]    "},
}};

constexpr std::int32_t kRowsPerPage = 36;

// One of the four layouts: with or without the height columns (2 to 4)
// and the exergy column (9).
struct Layout {
  bool geo, exergy;

  std::vector<int> columns() const {
    std::vector<int> c = geo ? std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8} : std::vector<int>{1, 5, 6, 7, 8};
    if (exergy) c.push_back(9);
    return c;
  }
  std::string_view row() const {
    if (geo) return exergy ? "(I9,6F15.2,F15.4,F15.2)" : "(I9,6F15.2,F15.4)";
    return exergy ? "(I9,3F15.2,F15.4,F15.2)" : "(I9,3F15.2,F15.4)";
  }
  std::string_view totals() const {
    if (geo)
      return exergy ? "(/,92X,'-------- +',20X,'-------- +',//,' TOTAL LOSSES IN PIPES:',68X,F8.2,' [kJ/s]',"
                      "15X,F8.2,' [kJ/s]')"
                    : "(/,92X,'-------- +',//,' TOTAL LOSSES IN PIPES:',68X,F8.2,' [kJ/s]')";
    return exergy ? "(/,47X,'-------- +',20X,'-------- +',//,' TOTAL LOSSES IN PIPES:',23X,F8.2,' [kJ/s]',"
                    "15X,F8.2,' [kJ/s]')"
                  : "(/,47X,'-------- +',//,' TOTAL LOSSES IN PIPES:',23X,F8.2,' [kJ/s]')";
  }
  void header(bool first) const {
    WRBLNK();
    if (first)
      write_fmt(kUnitListing, "(/' LOSSES IN PIPES'/' ==============='/)");
    else
      write_fmt(kUnitListing, "(/' LOSSES IN PIPES (CONTINUED)'/' ==========================='/)");
    const std::vector<int> c = columns();
    const std::string format = "(" + std::to_string(c.size()) + "A15)";
    for (std::size_t line = 0; line < 3; ++line) {
      std::vector<Item> cells;
      for (int col : c) cells.emplace_back(kHeader[static_cast<std::size_t>(col - 1)][line]);
      write_formatted(kUnitListing, format, cells);
    }
    corvane::runtime::write_list(kUnitListing);
  }
};

}  // namespace

void LOSTAB(Pipes pipes, double EPS, std::span<const double> PIPEX, bool EXGFLG) {
  const std::int32_t n = pipes.count();
  const std::span<double> PDFDAT = pipes.states().PDFDAT;
  Layout layout{false, EXGFLG};
  for (std::int32_t k = 1; k <= n && !layout.geo; ++k)
    layout.geo = ISDEF(at(PDFDAT, n, k, 2)) || ISDEF(at(PDFDAT, n, k, 3)) || off_design_pipe(pipes, k);

  const Composition comp = pipes.composition();
  std::int32_t rows = 0;
  bool first = true, listed = false;
  double energy = 0.0, exergy = 0.0;
  for (std::int32_t k = 1; k <= n; ++k) {
    const PipeEnd start = pipes.start(k), finish = pipes.finish(k);
    const double p1 = start.p(), p2 = finish.p();
    const double T1 = start.T(), T2 = finish.T();
    if (!(std::fabs(p1 - p2) > EPS || std::fabs(T1 - T2) > EPS)) continue;
    if (rows == 0) {
      layout.header(first);
      first = false;
    }
    listed = true;
    const double h1 = start.h(), h2 = finish.h();
    const double code = pipes.medium(k), c = pipes.mass_fraction(k), m = pipes.flow(k);
    const double dp = p1 - p2, dh = h1 - h2;
    const PressureTerms t = pressure_terms(pipes, k, dp, VMEAN(p1, p2, h1, h2, c, -k, -k, code, comp));
    // The property routines print with the negated position.
    const auto entropy = [&](double p, double T, double h) {
      std::int32_t scratch = -k;
      return code == 1.0 ? SPTMED(p, T, c, code, scratch, comp) : SPHMED(p, h, c, code, scratch, comp);
    };
    const double ds = entropy(p2, T2, h2) - entropy(p1, T1, h1);
    const double dex = EXGFLG ? at(PIPEX, n, k, 1) - at(PIPEX, n, k, 2) : 0.0;
    energy += m * dh;
    if (EXGFLG) exergy += m * dex;

    std::vector<Item> row{pipes.number(k)};
    if (layout.geo) row.insert(row.end(), {t.dz, t.dps, t.dpf});
    row.insert(row.end(), {dp, T1 - T2, dh, ds});
    if (EXGFLG) row.emplace_back(dex);
    write_formatted(kUnitListing, layout.row(), row);
    rows = rows < kRowsPerPage - 1 ? rows + 1 : 0;
  }
  if (!listed) return;
  if (EXGFLG)
    write_fmt(kUnitListing, layout.totals(), energy, exergy);
  else
    write_fmt(kUnitListing, layout.totals(), energy);
}

void LOSTAB(WorkArea& w, const CycleControl& c) { LOSTAB(work_area_pass_data(c, w), c.EPS, w.reals(cPIPEX), c.EXGON); }

}  // namespace vorcalc
