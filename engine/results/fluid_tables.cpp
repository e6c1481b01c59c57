#include "engine/results/fluid_tables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/medium/liquids.h"
#include "engine/medium/medium_codes.h"
#include "engine/medium/server_client.h"
#include "engine/medium/texts.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"
#include "platform/runtime/units.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/listing.h"
#include "engine/base/marker.h"
#include "engine/base/medium_names.h"
#include "engine/base/workar.h"

namespace vorcalc {

namespace {

using corvane::runtime::edit_fixed;
using corvane::runtime::format_records;
using corvane::runtime::write_fmt;

bool server_fluid(double code) { return code > -13.0 && code < -12.0; }
// Working pairs and liquid solutions carry a mass fraction.
bool has_mass_fraction(double code) {
  return code >= -10.0 && code <= -5.0 && !(code > -7.0289998054504395 && code < -7.0);
}

// The molar mass (kg/mol) of a pipe that is not a gas mixture or fuel.
double molar_mass(double code, double xi, std::int32_t pipe, double kept) {
  static constexpr double kRefrigerants[] = {0.11163, 0.08647, 0.17092, 0.18738,
                                             0.10446, 0.12091, 0.13737, 0.07001};
  if (code == -1.0) return 0.0180152;
  if (code == -2.0) return 0.039102;
  if (code < -3.0 && code > -4.0) {
    const auto k = static_cast<int>(std::lround((-3.0 - code) * 10.0));
    return k >= 1 && k <= 8 ? kRefrigerants[k - 1] : kept;
  }
  if (code == -5.0)
    return static_cast<double>(0.001f) / (xi / static_cast<double>(17.0306f) + (1.0 - xi) / static_cast<double>(18.0152f));
  if (code == -6.0)
    return static_cast<double>(0.001f) / (xi / static_cast<double>(32.0424f) + (1.0 - xi) / static_cast<double>(398.878f));
  if (code > -8.0 && code < -7.0) {
    double P = 0.0, T = 0.0, H = 0.0, S = 0.0, V = 0.0, CP = 0.0, molar = kept;
    LIQPRP(P, T, H, S, V, CP, xi, code, 61, molar);
    return molar;
  }
  if (code == -10.0) return 0.001 / (xi / 86.845 + (1.0 - xi) / 18.015);
  if (server_fluid(code)) return MDLMM(pipe);
  return -1.0;
}

// Decimals of a flow: 0 from 10000 on, 5 below 1, else 4 - int(log10).
// A flow that is no number (a run gone astray on absurd input) takes 0
// like a large one, never the logarithm of a NaN.
int flow_decimals(double v) {
  const double a = std::fabs(v);
  if (!(a < 10000.0)) return 0;
  if (a < 1.0) return 5;
  return 4 - static_cast<int>(std::log10(a));
}
int pressure_decimals(double p) {
  if (p >= 100.0) return 2;
  if (p >= 10.0) return 3;
  if (p >= 1.0) return 4;
  if (p >= static_cast<double>(0.1f)) return 5;
  return 6;
}

// Appends a formatted piece at `pos` of the row (blank-filled up to it).
void place(std::string& row, std::size_t pos, const std::string& piece) {
  row.resize(pos, ' ');
  row += piece;
}

}  // namespace

void PIPTAB(bool reduced, Pipes pipes, double EPS, std::span<const double> PIPEX, bool exergy) {
  const std::int32_t n = pipes.count();
  bool massfr = false;
  for (std::int32_t k = 1; k <= n; ++k) massfr = massfr || has_mass_fraction(pipes.medium(k));
  const bool exergy_column = !reduced && exergy;
  std::vector<std::int32_t> fluid(static_cast<std::size_t>(std::max(n, 1)), -1);
  FLDNUM(n, pipes.states().MEDCOD, fluid);
  const Composition comp = pipes.composition();

  WRBLNK();
  write_fmt(kUnitListing, "(/' DATA FOR ALL PIPES; SUBSEQUENTLY INLET AND OUTLET'/"
                          "' ================================================='/)");
  const char* head1 = " PIPE  MEDIUM     |     MASS-FLOW  MOLE-FLOW  VOL-FLOW  |  PRESSURE   TEMPERATURE  ENTHALPY   ENTROPY";
  const char* head2 = "   NO  TYPE       |      [kg/s]    [kmol/s]    [m3/s]   |   [bar]        [\xB0" "C]      [kJ/kg]   [kJ/kgK]";
  std::string h1 = head1, h2 = head2;
  if (exergy_column && massfr) {
    h1 += "     EXERGY   QUALITY   MASSFR";
    h2 += "    [kJ/kg]  [%-VAPOUR]  [-]  ";
  } else if (massfr) {
    h1 += "   QUALITY   MASSFR";
    h2 += "  [%-VAPOUR]  [-]  ";
  } else if (exergy_column) {
    h1 += "     EXERGY    QUALITY  ";
    h2 += "    [kJ/kg]   [%-VAPOUR] ";
  } else {
    h1 += "   QUALITY  ";
    h2 += "  [%-VAPOUR]";
  }
  write_fmt(kUnitListing, "(/A/A//)", h1, h2);

  auto& units = corvane::runtime::units();
  for (std::int32_t k = 1; k <= n; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    const double code = pipes.medium(k), m = pipes.flow(k), xi = pipes.mass_fraction(k);
    if (code != 1.0 && code != 2.0) pipes.molar_mass(k) = molar_mass(code, xi, k, pipes.molar_mass(k));
    const double mm = pipes.molar_mass(k);
    const double mole = std::fabs(m) <= EPS ? 0.0 : EPS < mm ? m / (1000.0 * mm) : kNotGiven;
    std::string name;
    if (server_fluid(code)) {
      name = std::string(MEDNAM(code).trim()) + format_records("(I2)", fluid[i]).front();
      name.resize(10, ' ');
    } else {
      name = std::string(MEDNAM(code).view()) + "  ";
    }
    for (int r = 1; r <= 2; ++r) {
      const PipeEnd e = pipes.end(k, r);
      const double p = e.p(), T = e.T(), h = e.h();
      double s = 0.0, V = 0.0;
      if (!reduced) {
        std::int32_t ipipe = -k;
        s = code == 1.0 ? SPTMED(p, T, xi, code, ipipe, comp) : SPHMED(p, h, xi, code, ipipe, comp);
        V = std::fabs(m) <= EPS ? 0.0 : VPHMED(p, h, xi, code, -k, comp) * m;
      }
      // The row is put together from fixed formats and from fields whose
      // decimals the values' sizes choose: a format made for each row
      // would be a text of its own, to be parsed anew, for most pipes.
      std::string row;
      if (r == 1) {
        row = format_records("(I5,2X,A10,A3)", pipes.number(k), name, " | ").front();
        edit_fixed(row, m, 12, flow_decimals(m), 0, false);
        edit_fixed(row, mole, 12, flow_decimals(mole), 0, false);
      } else {
        // The first row's number, medium and flows stand blank.
        row.assign(17, ' ');
        row += " | ";
        row.append(24, ' ');
      }
      edit_fixed(row, V, 11, flow_decimals(V), 0, false);
      row += " | ";
      edit_fixed(row, p, 9, pressure_decimals(p), 0, false);
      corvane::runtime::append_records(row, "(1X,2F11.2,F10.4)", std::array<corvane::runtime::Item, 3>{T, h, s});
      std::size_t pos = corvane::runtime::len_trim(row);
      if (exergy_column) {
        place(row, pos, format_records("(F11.2)", at(PIPEX, n, k, r)).front());
        pos += 11;
      }
      if (code < 0.0) {
        place(row, pos, format_records("(5X,F6.2)", 100.0 * e.x()).front());
      }
      pos += 11;
      if (massfr && code <= -5.0 && !(code > -7.0289998054504395 && code < -7.0)) place(row, pos, format_records("(2X,F7.4)", xi).front());
      units.write_record(kUnitListing, corvane::runtime::trimmed(row));
    }
    if (k % 3 == 0) corvane::runtime::write_list(kUnitListing);
  }
}

void APFLTB(std::int32_t NLIN, std::span<const double> MEDCOD) {
  using corvane::runtime::write_list;
  const auto n = static_cast<std::size_t>(std::max(NLIN, 0));
  if (std::none_of(MEDCOD.begin(), MEDCOD.begin() + static_cast<std::ptrdiff_t>(n), server_fluid)) return;
  write_list(kUnitListing);
  write_list(kUnitListing);
  write_list(kUnitListing, "APPLIED FLUIDS (Zerla, (free)Blendaro, RefProp, PCP-SAFT, Kolvex)");
  write_list(kUnitListing, std::string(63, '='));
  write_list(kUnitListing);
  write_list(kUnitListing, "MEDIUM TYPE  |  APPLIED FLUID / COMPOSITION");
  write_list(kUnitListing);

  std::vector<std::int32_t> fluid(std::max<std::size_t>(n, 1), -1);
  FLDNUM(NLIN, MEDCOD, fluid);
  constexpr std::size_t kText = 256, kMax = 500;
  // The names' room is written by each read only as far as its fluid's
  // components reach, and only that far read: left uncleared, the pages
  // beyond are never touched.
  std::vector<char> model(kText);
  const auto names = std::make_unique_for_overwrite<char[]>(kText * kMax);
  std::vector<double> conc(kMax);
  std::vector<std::string> listed;
  for (std::size_t i = 0; i < n; ++i) {
    if (!server_fluid(MEDCOD[i])) continue;
    const std::string package(MEDNAM(MEDCOD[i]).trim());
    std::string label = " " + package + format_records("(I2)", fluid[i]).front();
    label.resize(12, ' ');
    if (std::ranges::find(listed, label) != listed.end()) continue;
    listed.push_back(label);
    std::int32_t count = 0;
    MDLGET(static_cast<std::int32_t>(i + 1), model, count, TextArray({names.get(), kText * kMax}, kText), conc);
    count = std::clamp<std::int32_t>(count, 0, static_cast<std::int32_t>(kMax));
    const auto component = [&](std::int32_t c) {
      return std::string(corvane::runtime::trimmed({names.get() + static_cast<std::size_t>(c) * kText, kText}));
    };
    std::string text1 = "|  " + (count > 0 ? component(0) : std::string());
    if (package != "freeBlendaro" && package != "Blendaro")
      for (std::int32_t c = 1; c < count; ++c) text1 += ", " + component(c);
    corvane::runtime::units().write_record(kUnitListing, corvane::runtime::trimmed(label + "  " + text1));
    if (count > 1) {
      std::string text2 = "|";
      for (std::int32_t c = 0; c < count; ++c)
        text2 += (c == 0 ? " " : ",") + format_records("(F7.4)", conc[static_cast<std::size_t>(c)]).front();
      corvane::runtime::units().write_record(kUnitListing, std::string(14, ' ') + text2);
    }
  }
}

}  // namespace vorcalc
