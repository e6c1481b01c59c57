#include "engine/results/composition_tables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gasmix/gasdata.h"
#include "engine/medium/properties.h"
#include "engine/results/postpr.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "platform/runtime/units.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/listing.h"
#include "engine/base/marker.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/pass_data.h"

namespace vorcalc {

namespace {

using corvane::runtime::Item;
using corvane::runtime::Text;
using corvane::runtime::write_fmt;

constexpr std::size_t kBlock = 8;             // pipes side by side
constexpr double kTrace = 1e-6;               // below: no water, no value
constexpr double kUndefined = 1e7;            // humidity or load without a basis
constexpr double kWaterMolarMass = 0.0180152;  // kg/mol
// Below the triple point of water (273.16 K, the kelvin's defining point
// until 2019) liquid water has no saturation pressure to refer to: the
// formulations' lines, extrapolated there, give a humidity of 1E+21.
constexpr double kTriplePoint = 0.01;  // C

bool is_water(const Text<8>& name) { return name == "H2O"; }

// Molar mass (kg/mol) of the species at a database position; 0 for a
// component the database does not know.
double species_mass(std::int32_t position) {
  return position >= 1 && position <= kMaxSpecies ? GASDATA.molar_mass(position) : 0.0;
}

// A line of the table put together field by field from fixed formats, as
// the line's own format would write it: a skip (nX) counts only before a
// field or text that follows it, and the line ends with its last one. A
// format made for each line would be a text of its own, parsed anew.
class Line {
 public:
  explicit Line(std::string_view text) : text_(text) {}

  Line& skip(std::size_t n) {
    pending_ += n;
    return *this;
  }
  Line& text(std::string_view text) {
    text_.append(pending_, ' ').append(text);
    pending_ = 0;
    return *this;
  }
  Line& field(std::string_view format, const Item& item) {
    text_.append(pending_, ' ');
    pending_ = 0;
    corvane::runtime::append_records(text_, format, std::span(&item, 1));
    return *this;
  }
  void write() const { corvane::runtime::units().write_record(kUnitListing, text_); }

 private:
  std::string text_;
  std::size_t pending_ = 0;
};

void write_blank_record() { corvane::runtime::units().write_record(kUnitListing, {}); }

// One field of the RH or x line, 7 columns and a blank: "n/a" for a value
// without a basis; no water, none; a value its F7.d cannot hold (the load
// of a gas of nearly all water) in E form.
// The field shows the value times `scale`.
void humidity_field(double v, double scale, int decimals, Line& line) {
  static constexpr std::array<std::string_view, 5> kFixed = {"(F7.0)", "(F7.1)", "(F7.2)", "(F7.3)", "(F7.4)"};
  if (v == kUndefined) {
    line.field("(A7)", "n/a").skip(1);
    return;
  }
  const bool trace = v <= kTrace;
  v *= scale;
  if (trace)
    line.field("(F7.0)", v);
  else if (v < std::pow(10.0, 6 - decimals) - 0.5 * std::pow(10.0, -decimals))
    line.field(kFixed[static_cast<std::size_t>(decimals)], v);
  else
    line.field("(1PE7.1)", v);
  line.skip(1);
}

}  // namespace

void GASHUM(std::int32_t k, std::span<const double> MEDCOD, std::span<const double> PIPCMP,
            std::span<const double> PIPP, std::span<const double> PIPT,
            std::span<const corvane::runtime::Text<8>> COMPNM, std::span<const std::int32_t> CMPIDX,
            std::int32_t NLIN, std::int32_t NSPEC, double& RH, double& x) {
  RH = 0.0;
  x = 0.0;
  if (at(MEDCOD, k) <= 0.0) return;
  const double pm = (at(PIPP, NLIN, k, 1) + at(PIPP, NLIN, k, 2)) / 2.0;
  const double Tm = (at(PIPT, NLIN, k, 1) + at(PIPT, NLIN, k, 2)) / 2.0;
  const double half = 0.5, one = 1.0, water = -1.0;
  const double ps = PTXMED(Tm, half, one, water, k);

  const std::int32_t rows = NLIN + 7;
  double yw = 0.0, Mw = 0.0, r = 0.0;
  for (std::int32_t i = 1; i <= NSPEC; ++i) {
    if (!is_water(at(COMPNM, i))) continue;
    yw = at(PIPCMP, rows, k, i);
    Mw = species_mass(at(CMPIDX, i));
    if (yw < 1.0) r = yw / (1.0 - yw);
  }
  double Mdry = 0.0;
  for (std::int32_t i = 1; i <= NSPEC; ++i)
    if (!is_water(at(COMPNM, i))) Mdry += at(PIPCMP, rows, k, i) * (1.0 + r) * species_mass(at(CMPIDX, i));

  // Water beyond what the gas can hold at (p, T) is liquid, which the load
  // x still counts: the gas itself is saturated, never above it.
  RH = ISDEF(ps) && ps != 0.0 && Tm >= kTriplePoint ? std::min(pm * yw / ps, 1.0) : kUndefined;
  if (yw < kTrace) RH = 0.0;
  x = Mdry > 0.0 && yw < 1.0 ? yw / (1.0 - yw) * Mw / Mdry : kUndefined;
}

void CMPTAB(bool input, std::int32_t nlin, std::span<const std::int32_t> pipnum, std::span<const double> medcod,
            std::span<const corvane::runtime::Text<8>> compnm, std::span<const double> pipcmp,
            std::span<const double> pipmm, std::int32_t ncomp, std::span<const double> piplhv,
            std::span<const double> piphhv, std::span<const double> pipp, std::span<const double> pipt,
            std::span<const std::int32_t> cmpidx) {
  WRBLNK();
  write_fmt(kUnitListing,
            "(' COMPOSITION OF FLUIDS IN PIPES CONTAINING ','GASMIX (MOLE FRACTION)'/"
            "' ==========================================','======================'/)");
  std::vector<std::int32_t> shown;
  for (std::int32_t k = 1; k <= nlin; ++k)
    if (at(medcod, k) > 0.0) shown.push_back(k);

  const std::int32_t rows = nlin + 7;
  for (std::size_t b = 0; b < shown.size(); b += kBlock) {
    const std::span<const std::int32_t> block(shown.data() + b, std::min(kBlock, shown.size() - b));
    // The value lines' formats began with "/" or ended in one: a blank
    // record before or after.
    Line pipes(" PIPES ->"), mol(" MOLMASS    "), lhv(" LHV       "), hhv(" HHV       "), rh(" RH        "),
        load(" x         ");
    for (std::int32_t k : block) {
      pipes.field("(I8)", at(pipnum, k));
      const double M = at(pipmm, k);
      mol.field("(F6.2)", 1000.0 * M).skip(2);
      lhv.field("(F7.2)", at(piplhv, k) * M).skip(1);
      hhv.field("(F7.2)", at(piphhv, k) * M).skip(1);
      if (input) continue;
      double RH = 0.0, x = 0.0;
      GASHUM(k, medcod, pipcmp, pipp, pipt, compnm, cmpidx, nlin, ncomp, RH, x);
      // A gas above the critical temperature has no saturation pressure
      // and so no relative humidity, pure water no load: their fields say
      // so in place of a value that could only overflow.
      humidity_field(RH, 1.0, 4, rh);
      humidity_field(x, 1000.0, 2, load);
    }
    write_blank_record();
    pipes.write();
    write_blank_record();

    for (std::int32_t i = 1; i <= ncomp; ++i) {
      // A zero fraction shows "0." in the calculated form and stays blank
      // in the input form.
      Line line("");
      line.skip(1).field("(A8)", at(compnm, i)).skip(3);
      for (std::int32_t k : block) {
        const double y = at(pipcmp, rows, k, i);
        if (y != 0.0)
          line.field("(F6.4)", y).skip(2);
        else if (!input)
          line.field("(F6.0)", y).skip(2);
        else
          line.skip(8);
      }
      line.write();
    }
    if (input) continue;
    write_blank_record();
    mol.text("   (kg/kmol)").write();
    write_blank_record();
    lhv.text("    (kJ/mol)").write();
    hhv.text("    (kJ/mol)").write();
    write_blank_record();
    rh.text("    (--)    ").write();
    load.text("    (g/kg dry)").write();
    write_blank_record();
  }
}

void HVTAB(std::int32_t NLIN, std::span<const std::int32_t> PIPNUM, std::span<const double> MEDCOD,
           std::span<const double> LHV, std::span<const double> HHV, double PRESS, double TEMP,
           std::span<const corvane::runtime::Text<8>> COMPNM, std::span<const double> PIPCMP,
           std::span<const double> PIPMM, std::int32_t NSPEC, std::int32_t HEAVAL) {
  const auto headings = [] {
    write_fmt(kUnitListing, "(T22,'MJ/ kg FLUID',T60,'MJ/ kg FLUID WITHOUT WATER')");
    write_fmt(kUnitListing, "(' PIPE NO',T18,'LHV',T37,'HHV',T61,'LHV',T80,'HHV'/)");
  };
  WRBLNK();
  write_fmt(kUnitListing,
            "(' HEATING VALUES OF FLUIDS IN PIPES CONTAINING ','GASMIX OR FUEL'/"
            "' =============================================','=============='/)");
  const bool environment = HEAVAL == 1 || HEAVAL == 2;
  write_fmt(kUnitListing,
            "(' CONDITIONS: TEMPERATURE = ',F10.2,' \xB0" "C'/'             PRESSURE    = ',F10.2,' bar'/)",
            environment ? TEMP : 25.0, environment ? PRESS : corvane::runtime::f32(1.01325));
  headings();

  std::int32_t water = 0;
  for (std::int32_t i = 1; i <= NSPEC; ++i)
    if (is_water(at(COMPNM, i))) water = i;
  std::int32_t lines = 8;
  for (std::int32_t k = 1; k <= NLIN; ++k) {
    const double code = at(MEDCOD, k);
    if (code != 1.0 && code != 2.0) continue;
    const double y = water > 0 ? at(PIPCMP, NLIN + 7, k, water) : 0.0;
    if (water > 0 && std::fabs(1.0 - y) <= 1e-5) continue;  // pure steam has no heating value
    const double lhv = at(LHV, k) / 1000.0, hhv = at(HHV, k) / 1000.0;
    double dry = 1.0;  // the mass fraction that is not water
    if (water > 0 && at(PIPMM, k) >= 1e-6) dry = 1.0 - y * kWaterMolarMass / at(PIPMM, k);
    if (lines == 50) {
      WRBLNK();
      write_fmt(kUnitListing, "(' HEATING VALUES (CONTINUED)'/'=========================='/)");
      headings();
      lines = 5;
    }
    write_fmt(kUnitListing, "(I4,7X,F12.4,7X,F12.4,12X,F12.4,7X,F12.4)", at(PIPNUM, k), lhv, hhv, lhv / dry,
              hhv / dry);
    ++lines;
  }
}

void HVTAB(WorkArea& w, const CycleControl& c) {
  const PassData d = work_area_pass_data(c, w);
  HVTAB(c.NLIN, d.PIPNUM, d.MEDCOD, d.PIPLHV, d.PIPHHV, c.PENV, c.TENV, d.COMPNM, d.PIPCMP, d.PIPMM, c.NCOMP,
        c.HEAVAL);
}

}  // namespace vorcalc
