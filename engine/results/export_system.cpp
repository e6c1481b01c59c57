#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "shared/formats/apparatus.h"
#include "shared/formats/export.h"
#include "engine/results/export.h"
#include "engine/results/export_record.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "platform/runtime/stop.h"
#include "engine/base/auxpow.h"
#include "engine/base/item_table.h"
#include "engine/base/lists.h"
#include "engine/base/marker.h"
#include "engine/base/pipehelp.h"
#include "engine/passkit/apparatus_types.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/protocol.h"
#include "engine/passkit/views.h"

namespace vorcalc {

namespace {

namespace f = corvane::formats;
namespace xs = corvane::formats::exportfile::system_section;
using corvane::runtime::write_fmt;

constexpr std::int32_t kETHAM = item_slot({f::kTurbine, f::kPump, f::kCompressor}, "ETHAM");
constexpr std::int32_t kDELM = item_slot({f::kBoiler, f::kReheater}, "DELM");
constexpr std::int32_t kETHAB = item_slot({f::kBoiler, f::kReheater}, "ETHAB");
constexpr std::int32_t kEXFUEL = item_slot({f::kBoiler, f::kReheater}, "EXFUEL");
constexpr std::int32_t kLHV = item_slot({f::kBoiler, f::kReheater, f::kSinkSource}, "LHV");
constexpr std::int32_t kSUBTYP = item_slot(f::kSinkSource, "SUBTYP");
constexpr std::int32_t kPOWER = item_slot({f::kPump, f::kFuelCell, f::kCompressor}, "POWER");

// Classes of apparatus in the system section.
enum Class : std::int32_t {
  kOther = 0, kFired = 1, kFuelByItem = 2, kFuelByPipe = 3, kSource = 4, kSink = 5, kHeatConsumer = 12,
  kAuxiliaryDrive = 13,
};

constexpr double kLeastHeatingValue = corvane::runtime::f32(1e-4);  // kJ/kg
constexpr double kMarker = kNotGivenPreset;

// The heat and exergy brought in, delivered as heat and consumed, and the
// power of the fuel cells, summed over the apparatus.
struct Totals {
  double Qin = 0.0, Ein = 0.0, SH = 0.0, SX = 0.0, PFC = 0.0;
};

class Section {
 public:
  Section(int unit, ExportData& x)
      : unit_(unit), x_(x), pipes_(x.d), apps_(x.d), drives_(x.d), ntdp_(x.d.NTDP) {}

  void environment();
  std::int32_t groups();
  Totals classes();
  std::int32_t edge_class(std::int32_t j, Totals& t) const;
  void listing(const xs::Listing& line, std::initializer_list<std::int32_t> classes,
               std::initializer_list<double> totals = {});
  // The same for the apparatus at the positions `in` takes.
  void listing(const xs::Listing& line, const std::function<bool(std::int32_t)>& in,
               std::initializer_list<double> totals);
  void exergy_booking();
  void exergy_rows();
  void fields(std::span<const xs::Field> fields, std::initializer_list<double> values);
  std::vector<std::vector<std::int32_t>> members(std::int32_t G);
  double group_record(std::int32_t g, std::span<const std::int32_t> members);
  void total(const xs::Field& line, double value) {
    fields({&line, 1}, {value});
    r_.write(unit_);
  }
  double auxiliary_drives();

  int unit_;
  ExportData& x_;
  Pipes pipes_;
  ApparatusTable apps_;
  const TurbineDriveTables& drives_;
  std::int32_t ntdp_;
  ExportRecord r_;

 private:
  double item(std::int32_t j, std::int32_t k) const { return vorcalc::item(apps_, j, k); }
  std::int32_t& group(std::int32_t j) { return at(x_.APGRP, j); }
  bool is_position(std::int32_t j) const { return j >= 1 && j <= apps_.count(); }
  void join(std::int32_t j, std::int32_t g) {
    if (is_position(j)) group(j) = g;
  }
};

void Section::environment() {
  r_.add(xs::kEnvCount, x_.NENV);
  for (std::int32_t c = 1; c <= x_.NENV; ++c)
    r_.add(xs::kEnvComponent, f::exportfile::export_name(at(x_.ENVNAM, c).view()), at(x_.ENVMF, c));
  if (x_.NENV > 0) fields(xs::kEnvState, {x_.PENV, x_.TENV});
  r_.write(unit_);
}

// The drive trains: each &TDP record, then each generator whose first
// turbine is in none, then each turbine left alone. Returns their number.
std::int32_t Section::groups() {
  const std::int32_t napp = apps_.count(), ntdp = ntdp_, ngen = x_.NUMGEN;
  for (std::int32_t j = 1; j <= napp + ngen; ++j) group(j) = 0;
  std::int32_t G = ntdp;
  for (std::int32_t t = 1; t <= ntdp; ++t) {
    for (std::int32_t k = 1; k <= x_.ndim10 && at(drives_.TDPTUR, ntdp, t, k) > 0; ++k)
      join(at(drives_.TDPTUR, ntdp, t, k), t);
    for (std::int32_t k = 1; k <= x_.ndim10 && at(drives_.TDPPMP, ntdp, t, k) > 0; ++k)
      join(at(drives_.TDPPMP, ntdp, t, k), t);
  }
  const PositionIndex position(pipes_.topology().APNUM, napp);
  for (std::int32_t g = 1; g <= ngen; ++g) {
    const std::int32_t first = position(at(x_.GENAPP, ngen, g, 1));
    if (first != 0 && group(first) != 0) {
      group(napp + g) = group(first);
      continue;
    }
    group(napp + g) = ++G;
    for (std::int32_t k = 1; k <= 10 && at(x_.GENAPP, ngen, g, k) != 0; ++k)
      join(position(at(x_.GENAPP, ngen, g, k)), G);
  }
  for (std::int32_t j = 1; j <= napp; ++j)
    if (shaft_of(apps_.type(j)) == Shaft::Gives && group(j) == 0) group(j) = ++G;
  return G;
}

Totals Section::classes() {
  Totals t;
  for (std::int32_t j = 1; j <= apps_.count(); ++j) {
    std::int32_t& cls = at(x_.APCLAS, j);
    const std::int32_t type = apps_.type(j);
    cls = kOther;
    if (is_fired(type)) {
      cls = kFired;
      const double e = at(x_.e, j);
      t.Qin -= ISDEF(item(j, kETHAB)) ? e / item(j, kETHAB) : e;
      const double exfuel = item(j, kEXFUEL), delm = item(j, kDELM);
      if (ISDEF(exfuel) && ISDEF(delm)) {
        t.Ein += exfuel * delm;
      } else {
        t.Ein -= at(x_.AX, apps_.count(), j, 1);
      }
    } else if (at_plant_edge(type)) {
      cls = edge_class(j, t);
    } else if (exchange_of(type) == Exchange::PowerAndHeat) {
      t.PFC += item(j, kPOWER);
    }
  }
  return t;
}

// A sink or source: a heat consumer, a sink, a source, or a fuel source
// whose heating value is given or comes with its pipe; its heat and
// exergy counted into `t`.
std::int32_t Section::edge_class(std::int32_t j, Totals& t) const {
  const double e = at(x_.e, j), ax = at(x_.AX, apps_.count(), j, 1);
  if (item(j, kSUBTYP) == 1.0) {
    t.SH += e, t.SX += ax;
    return kHeatConsumer;
  }
  std::int32_t last = 0, inlets = 0;
  for (const std::int32_t k : pipes_of_apparatus(j, pipes_.count(), apps_.count(), pipes_.topology().PIPCON)) {
    if (pipes_.from(k) == j) {
      last = k;
    } else if (pipes_.to(k) == j) {
      ++inlets;
    }
  }
  if (inlets > 0) return last == 0 ? kSink : kOther;
  // A source without any pipe brings nothing that could be told.
  if (last == 0) return kSource;
  std::int32_t cls = kSource;
  const double subtyp = item(j, kSUBTYP), m = pipes_.flow(last), lhv = pipes_.lhv(last);
  if (ISDEF(item(j, kLHV))) {
    cls = kFuelByItem;
    t.Qin += item(j, kLHV) * m;
  } else if (lhv > kLeastHeatingValue && (!ISDEF(subtyp) || std::round(subtyp) == 2.0)) {
    cls = kFuelByPipe;
    t.Qin += m * lhv;
  }
  if (cls != kSource) t.Ein -= ax;
  return cls;
}

// Adds the values of the fields in their order. A field without its value,
// or a value without its field, is a fault of the writer: it stops the run
// as a fault of the run time rather than shift the line.
void Section::fields(std::span<const xs::Field> fields, std::initializer_list<double> values) {
  if (values.size() != fields.size())
    corvane::runtime::stop_run_time_fault("a line of the system section has not one value per field");
  const double* v = values.begin();
  for (const xs::Field& field : fields) r_.add(field.edit, *v++);
}

// Writes the line that lists the apparatus of the given classes: their
// count, their numbers in position order, then the line's totals.
void Section::listing(const xs::Listing& line, std::initializer_list<std::int32_t> classes,
                      std::initializer_list<double> totals) {
  listing(
      line, [&](std::int32_t j) { return std::find(classes.begin(), classes.end(), at(x_.APCLAS, j)) != classes.end(); },
      totals);
}

void Section::listing(const xs::Listing& line, const std::function<bool(std::int32_t)>& in,
                      std::initializer_list<double> totals) {
  std::int32_t n = 0;
  for (std::int32_t j = 1; j <= apps_.count(); ++j) n += in(j) ? 1 : 0;
  r_.add(line.count, n);
  for (std::int32_t j = 1; j <= apps_.count(); ++j)
    if (in(j)) r_.add(xs::kMember, apps_.number(j));
  fields(line.totals, totals);
  r_.write(unit_);
}

// The apparatus of each drive train 1 to G, in position order.
std::vector<std::vector<std::int32_t>> Section::members(std::int32_t G) {
  std::vector<std::vector<std::int32_t>> m(static_cast<std::size_t>(G) + 1);
  for (std::int32_t j = 1; j <= apps_.count(); ++j)
    if (group(j) >= 1 && group(j) <= G) m[static_cast<std::size_t>(group(j))].push_back(j);
  return m;
}

// The record of drive train g with its apparatus `members`; returns its
// power (kW), at the generator's terminals when it has one.
double Section::group_record(std::int32_t g, std::span<const std::int32_t> members) {
  double P = 0.0;
  for (const std::int32_t j : members) {
    const double e = at(x_.e, j), etham = item(j, kETHAM);
    if (shaft_of(apps_.type(j)) == Shaft::Gives) {
      P += e * etham;
    } else {
      P += ISDEF(etham) ? e / etham : e;
    }
  }
  r_.add(xs::kCount, static_cast<std::int32_t>(members.size()));
  for (const std::int32_t j : members) r_.add(xs::kMember, apps_.number(j));
  std::int32_t gen = 0;
  for (std::int32_t k = 1; k <= x_.NUMGEN; ++k)
    if (group(apps_.count() + k) == g) gen = k;
  if (gen != 0) {
    const std::int32_t ngen = x_.NUMGEN;
    const double L5 = at(x_.GENREA, ngen, gen, 5), L6 = at(x_.GENREA, ngen, gen, 6), eta = at(x_.GENREA, ngen, gen, 1);
    // Losses as shares of a shaft power of 0 cannot be told.
    const bool losses = L5 > 0.0 && L6 > 0.0 && P != 0.0;
    r_.add(xs::kMember, at(x_.GENNO, gen));
    fields(xs::kGeneratorValues,
           {losses ? (P - L5) / P * 100.0 : kMarker, losses ? (P - L6) / P * 100.0 : kMarker, eta * 100.0});
    P *= eta;
  } else {
    r_.add("(A)", xs::kNoGenerator);
  }
  fields({&xs::kTrainPower, 1}, {P});
  r_.write(unit_);
  return P;
}

// The sinks that take the plant's product out and the whole the exergy
// table's shares are of, as the listing books them, so that the front end
// shows its table with the same figures.
void Section::exergy_booking() {
  listing(
      xs::kExergyBooking,
      [&](std::int32_t j) {
        return static_cast<std::size_t>(j) <= x_.exergy_product.size() &&
               x_.exergy_product[static_cast<std::size_t>(j - 1)];
      },
      {x_.exergy_input, x_.exergy_loss});
}

// The exergy table's rows, each as the listing prints it, so that the
// front end shows them rather than work them out again.
void Section::exergy_rows() {
  write_fmt(unit_, xs::kExergyRowCount, static_cast<std::int32_t>(x_.exergy_rows.size()));
  for (const ExergyRow& row : x_.exergy_rows) {
    r_.add(xs::kExergyRowHead, row.section, row.number, f::exportfile::export_name(row.name.view()), row.type);
    fields(xs::kExergyRowValues, {row.total, row.power, row.loss, row.share, row.efficiency1, row.efficiency2,
                                  row.balance});
    r_.add(xs::kExergyRowBooking, static_cast<std::int32_t>(row.booking));
    r_.write(unit_);
  }
}

// The pumps and compressors that no drive train holds: their record, and
// the power they take (kW).
double Section::auxiliary_drives() {
  double P = 0.0;
  for (std::int32_t j = 1; j <= apps_.count(); ++j) {
    if (shaft_of(apps_.type(j)) == Shaft::Takes && group(j) == 0) {
      at(x_.APCLAS, j) = kAuxiliaryDrive;
      P -= item(j, kPOWER);
    }
  }
  listing(xs::kAuxiliaryDrives, {kAuxiliaryDrive});
  return P;
}

}  // namespace

void EXPSYS(int unit, std::int32_t /*target*/, ExportData& x) {
  Section s(unit, x);
  const Pipes pipes(x.d);
  s.environment();
  const std::int32_t G = s.groups();
  const Totals t = s.classes();

  s.listing(xs::kSuppliers, {kFired, kFuelByItem, kFuelByPipe}, {t.Qin, t.Ein});
  s.listing(xs::kOtherSources, {kSource});
  s.listing(xs::kSinks, {kSink});

  write_fmt(unit, xs::kGroupCount, G, x.NUMGEN);
  double PG = t.PFC;
  const auto members = s.members(G);
  for (std::int32_t g = 1; g <= G; ++g) PG += s.group_record(g, members[static_cast<std::size_t>(g)]);
  s.total(xs::kGrossPower, PG);

  s.listing(xs::kHeatConsumers, {kHeatConsumer}, {t.SH, t.SX});
  double Paux = s.auxiliary_drives();

  std::array<double, kAuxSlots> power{};
  std::array<AuxName, kAuxSlots> name{};
  RDAUXP(pipes.count(), pipes.topology().PIPNUM, pipes.states().PIPMFL, kAuxSlots, power, name);
  std::int32_t NA = 0;
  for (double p : power)
    if (ISDEF(p)) ++NA, Paux += p;
  write_fmt(unit, xs::kCount, NA);
  // The consumers whose power is given, in their order.
  for (std::size_t k = 0; k < kAuxSlots; ++k)
    if (ISDEF(power[k])) write_fmt(unit, xs::kConsumer, f::exportfile::export_name(name[k].view()), power[k]);
  s.total(xs::kAuxiliaryPower, Paux);

  // The efficiencies of energy and of exergy: gross, net, heat and total,
  // over the input of each; not given without one.
  const double input[] = {t.Qin, t.Ein}, heat[] = {t.SH, t.SX};
  const bool given[] = {t.Qin > 0.0, t.Ein != 0.0};
  for (std::size_t line = 0; line < std::size(xs::kEfficiencyLines); ++line) {
    const double in = input[line], q = heat[line];
    if (given[line]) {
      write_fmt(unit, xs::kEfficiencies, PG / in * 100.0, (PG - Paux) / in * 100.0, q / in * 100.0,
                (q + PG - Paux) / in * 100.0);
    } else {
      write_fmt(unit, xs::kEfficiencies, kMarker, kMarker, kMarker, kMarker);
    }
  }
  if (x.NENV > 0) {
    s.exergy_booking();
    s.exergy_rows();
  }
}

}  // namespace vorcalc
