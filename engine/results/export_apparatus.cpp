#include <algorithm>
#include <array>
#include <string>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/runtime/stop.h"
#include "engine/apparatus/combustor.h"
#include "shared/formats/apparatus.h"
#include "shared/formats/export.h"
#include "shared/formats/apparatus_catalogue.h"
#include "engine/results/export.h"
#include "engine/results/export_record.h"
#include "engine/results/plant_totals.h"
#include "engine/results/qt_profiles.h"
#include "platform/runtime/format.h"
#include "platform/runtime/units.h"
#include "engine/base/files.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/base/pipehelp.h"
#include "engine/passkit/apparatus_types.h"
#include "engine/passkit/columns.h"
#include "engine/passkit/protocol.h"
#include "engine/passkit/views.h"

namespace vorcalc {

namespace {

namespace f = corvane::formats;
namespace xa = corvane::formats::exportfile::apparatus;
namespace rc = corvane::formats::code;

constexpr std::int32_t kNpt = 15;
constexpr double kLeastHeat = 0.01;  // MW, for a diagram

// Data items the results below work with, each read alike for the types named.
constexpr std::int32_t kDELM = item_slot({f::kBoiler, f::kReheater}, "DELM");
constexpr std::int32_t kRPSM = item_slot(
    {f::kCondenser, f::kHeatExchanger, f::kHeatExchangerWithEnergy, f::kReformer, f::kMoistureSeparator}, "RPSM");
constexpr std::int32_t kCRATIO = item_slot(f::kDrum, "CRATIO");
constexpr std::int32_t kETHAB = item_slot({f::kBoiler, f::kReheater}, "ETHAB");
constexpr std::int32_t kDPREAC = item_slot({f::kCombustor, f::kGasifier}, "DPREAC");
constexpr std::int32_t kDTREAC = item_slot({f::kCombustor, f::kGasifier}, "DTREAC");
constexpr std::int32_t kEXFUEL = item_slot({f::kBoiler, f::kReheater}, "EXFUEL");
constexpr std::int32_t kLHV = item_slot({f::kBoiler, f::kReheater, f::kSinkSource}, "LHV");
constexpr std::int32_t kPREACT = item_slot({f::kCombustor, f::kGasifier, f::kReformer, f::kFuelCell}, "PREACT");
constexpr std::int32_t kSUBTYP = item_slot(f::kSinkSource, "SUBTYP");
constexpr std::int32_t kTREACT = item_slot({f::kCombustor, f::kGasifier, f::kReformer, f::kFuelCell}, "TREACT");
constexpr std::int32_t kLAMBDA = item_slot(f::kCombustor, "LAMBDA");
constexpr std::int32_t kPOWER = item_slot({f::kTurbine, f::kPump, f::kFuelCell, f::kCompressor}, "POWER");

// Geometry values of a fuel cell.
enum Geometry : std::int32_t { kRCELL = 1, kVCELL = 2, kCDENS = 4, kACELL = 5 };

constexpr std::int32_t kReactorOutlet = 5, kFuelInlet = 2;

constexpr corvane::runtime::FieldGroup kRealGroup = xa::kReal, kRatioGroup = xa::kRatio, kPointGroup = xa::kPoint;

class Writer {
 public:
  Writer(int unit, ExportData& x)
      : unit_(unit), x_(x), apps_(x.d), pipes_(x.d), geometry_(x.d), numgeo_(x.d.NUMGEO) {}

  void apparatus(std::int32_t j, std::int32_t t);

 private:
  double item(std::int32_t j, std::int32_t k) const { return vorcalc::item(apps_, j, k); }
  double m(std::int32_t k) const { return pipes_.flow(k); }
  double p(std::int32_t k, std::int32_t c) const { return pipes_.end(k, c).p(); }
  double h(std::int32_t k, std::int32_t c) const { return pipes_.end(k, c).h(); }
  double T(std::int32_t k, std::int32_t c) const { return pipes_.end(k, c).T(); }
  double h0(std::int32_t k, std::int32_t c) const { return at(x_.H0, pipes_.count(), k, c); }
  std::int32_t from(std::int32_t k) const { return pipes_.from(k); }
  std::int32_t to(std::int32_t k) const { return pipes_.to(k); }
  std::int32_t start_code(std::int32_t k) const { return pipes_.start_code(k); }
  std::int32_t end_code(std::int32_t k) const { return pipes_.end_code(k); }
  // The pipes that start or end at the apparatus, in pipe order: the sums
  // over them are those over every pipe, which add nothing for the others.
  std::vector<std::int32_t> own_pipes() const {
    return pipes_of_apparatus(a_.j, pipes_.count(), apps_.count(), pipes_.topology().PIPCON);
  }
  // Given, or the marker: a value that cannot be told.
  static double given_or_not(bool given, double v) { return given ? v : UNDEF(); }

  // The apparatus whose record is being written, with what its fields
  // share: its side 2, its heat or fuel in and second value (A, B) and its
  // energy balances on the higher and the lower heating value.
  struct Current {
    std::int32_t j = 0, t = 0;
    SidePipes side2;
    double A = 0.0, B = 0.0, BH = 0.0, BL = 0.0;
  };

  // Adds the fields in their order, each with its value.
  void add(std::span<const xa::Field> fields) {
    for (const xa::Field& field : fields)
      r_.add(field.edit == xa::Edit::Ratio ? kRatioGroup : kRealGroup, value(field));
  }
  double value(const xa::Field& field) { return field.item.empty() ? result(field.code) : item_value(field); }
  double item_value(const xa::Field& field) const;
  double result(int code);
  void input_values();
  void balances();
  struct ReactionState {
    double p, t;
  };
  ReactionState reactor_state() const;
  double lambda();
  double exhaust_loss() const;
  double reference_enthalpy_flow() const;
  double outlet_flow_ratio() const;
  std::int32_t geometry_record() const;
  double fuel_cell_geometry(std::int32_t v) const;
  void diagram();

  int unit_;
  ExportData& x_;
  ApparatusTable apps_;
  Pipes pipes_;
  const GeometryTables& geometry_;
  std::int32_t numgeo_;
  ExportRecord r_;
  Current a_;
  std::array<double, 4 * (kNpt + 3) * 2> points_{};
};

// A field read from the type's data: its item, else the item it falls
// back on, in the scale the catalogue gives.
double Writer::item_value(const xa::Field& field) const {
  const auto named = [&](std::string_view name) { return item(a_.j, item_table::slot_in(a_.t, name)); };
  double v = named(field.item);
  if (!ISDEF(v) && !field.otherwise.empty()) v = named(field.otherwise);
  switch (field.scale) {
    case xa::Scale::AsIs: break;
    case xa::Scale::Percent: return v * 100.0;
    case xa::Scale::PercentWholeIfNotGiven: return ISDEF(v) ? v * 100.0 : 100.0;
  }
  return v;
}

// A field the engine works out from the run. A code without a rule here
// is a fault of the writer: it stops the run as a fault of the run time
// rather than write the field as not given.
double Writer::result(int code) {
  const std::int32_t j = a_.j, napp = apps_.count();
  switch (code) {
    case rc::kEnergyBalance: return at(x_.e, j);
    case rc::kBalanceHigherHeatingValue: return a_.BH;
    case rc::kBalanceLowerHeatingValue: return a_.BL;
    case rc::kExergyLoss: return at(x_.AX, napp, j, 1);
    case rc::kExergyEfficiency1:
    case rc::kExergyEfficiency2: {
      // An efficiency the listing shows as a dash is not given, not the
      // marker in per cent.
      const double f = at(x_.AEF, napp, j, code == rc::kExergyEfficiency1 ? 1 : 2);
      return ISDEF(f) ? f * 100.0 : f;
    }
    case rc::kHeatSupplied: return a_.A;
    case rc::kSecondValue: return a_.B;
    case rc::kFuelExergyFlow: {
      const double exfuel = item(j, kEXFUEL), delm = item(j, kDELM);
      return ISDEF(exfuel) && ISDEF(delm) ? exfuel * delm : -at(x_.AX, napp, j, 1);
    }
    case rc::kExhaustLoss: return exhaust_loss();
    case rc::kReactionPressure: return reactor_state().p;
    case rc::kReactionTemperature: return reactor_state().t;
    case rc::kAirRatio: return lambda();
    case rc::kReferenceEnthalpyFlow: return reference_enthalpy_flow();
    case rc::kOutletFlowRatio: return outlet_flow_ratio();
    case rc::kHeat: return at(x_.QAPP, j);
    case rc::kCellResistance: return fuel_cell_geometry(kRCELL);
    case rc::kCellVoltage: return fuel_cell_geometry(kVCELL);
    case rc::kCurrentDensity: return fuel_cell_geometry(kCDENS);
    case rc::kCellArea: return fuel_cell_geometry(kACELL);
    case rc::kPowerDensity: {
      return given_or_not(geometry_record() != 0,
                          fuel_cell_geometry(kVCELL) * 0.001 * fuel_cell_geometry(kCDENS));
    }
    default: break;
  }
  corvane::runtime::stop_run_time_fault("no value for field " + std::to_string(code) + " of an apparatus record");
}

void Writer::input_values() {
  const std::int32_t j = a_.j, t = a_.t;
  const SidePipes& side2 = a_.side2;
  double& A = a_.A;
  double& B = a_.B;
  const double e = at(x_.e, j);
  A = B = 0.0;
  if (is_fired(t)) {
    A = ISDEF(item(j, kETHAB)) ? e / item(j, kETHAB) : e;
  } else if (power_of(t) != Shaft::None) {
    B = item(j, kPOWER);
  } else if (at_plant_edge(t)) {
    if (item(j, kSUBTYP) == 1.0) {
      A = B = e;
      return;
    }
    if (!side2.inlets().empty() || side2.outlets().size() != 1) return;
    const std::int32_t O = side2.outlets()[0];
    B = at(x_.AX, apps_.count(), j, 1);
    if (ISDEF(item(j, kLHV))) {
      A = m(O) * item(j, kLHV);
    } else if (pipes_.lhv(O) > 0.0) {
      A = pipes_.lhv(O) * m(O);
    } else if (item(j, kSUBTYP) != 2.0) {
      B = 0.0;
    }
  }
}

// Energy balances on the higher and the lower heating value.
void Writer::balances() {
  a_.BH = a_.BL = 0.0;
  for (const std::int32_t k : own_pipes()) {
    const double hhv = pipes_.hhv(k), lhv = pipes_.lhv(k);
    if (from(k) == a_.j) {
      a_.BH -= m(k) * (hhv + h(k, 1) - h0(k, 1));
      a_.BL -= m(k) * (lhv + h(k, 1) - h0(k, 2));
    } else if (to(k) == a_.j) {
      a_.BH += m(k) * (hhv + h(k, 2) - h0(k, 1));
      a_.BL += m(k) * (lhv + h(k, 2) - h0(k, 2));
    }
  }
}

// PR and TR of a combustor or gasifier: the reaction state as given, else
// its differences to the start state of the reactor outlet.
Writer::ReactionState Writer::reactor_state() const {
  const std::int32_t j = a_.j;
  std::int32_t R = 0;
  for (std::int32_t k : a_.side2.outlets())
    if (start_code(k) == kReactorOutlet) R = k;
  const double pr = ISDEF(item(j, kPREACT)) ? item(j, kPREACT)
                                             : given_or_not(R != 0, R != 0 ? item(j, kDPREAC) + p(R, 1) : 0.0);
  const double tr = ISDEF(item(j, kTREACT)) ? item(j, kTREACT)
                                             : given_or_not(R != 0, R != 0 ? item(j, kDTREAC) + T(R, 1) : 0.0);
  return {pr, tr};
}

// The air ratio of a combustor, computed from its fuel and oxidant inlets
// when not given, and kept in its data.
double Writer::lambda() {
  double& value = vorcalc::item(apps_, a_.j, kLAMBDA);
  if (ISDEF(value)) return value;
  std::int32_t F = 0, O = 0;
  for (std::int32_t k : a_.side2.inlets()) (end_code(k) == kFuelInlet ? F : O) = k;
  if (F == 0 || O == 0) return value;
  double ratio = 0.0;
  const CompositionTables& c = pipes_.compositions();
  STOICH(pipes_.count(), x_.NSPEC, c.COMPNM, c.PIPCMP, F, O, c.PIPMM, ratio);
  // Without fuel or a ratio there is no air ratio to tell.
  if (m(F) != 0.0 && ratio != 0.0) value = (m(O) / m(F)) / ratio;
  return value;
}

// The enthalpy of the outlet with the lowest pressure that has one beyond
// its end, the turbine's exhaust loss; not given without such an outlet.
double Writer::exhaust_loss() const {
  std::int32_t X = 0;
  double lowest = 1e10;
  for (const std::int32_t k : own_pipes())
    if (from(k) == a_.j && h(k, 3) != 0.0 && p(k, 1) < lowest) X = k, lowest = p(k, 1);
  return X != 0 ? h(X, 3) : UNDEF();
}

// The reference enthalpy flow of a combustor: out minus in.
double Writer::reference_enthalpy_flow() const {
  double reference = 0.0;
  for (const std::int32_t k : own_pipes()) {
    if (from(k) == a_.j) reference += m(k) * h0(k, 1);
    if (to(k) == a_.j) reference -= m(k) * h0(k, 1);
  }
  return reference;
}

// A drum's ratio of its outlet flows as given, else the first outlet's
// (start code 1) over the other's.
double Writer::outlet_flow_ratio() const {
  const double given = item(a_.j, kCRATIO);
  if (ISDEF(given)) return given;
  double ratio = UNDEF();
  if (a_.side2.outlets().size() >= 2) {
    const std::int32_t O1 = a_.side2.outlets()[0], O2 = a_.side2.outlets()[1];
    const bool first = start_code(O1) == 1;
    const double num = first ? m(O1) : m(O2), den = first ? m(O2) : m(O1);
    if (den != 0.0) ratio = num / den;
  }
  return ratio;
}

// The apparatus's first geometry record; 0 without one.
std::int32_t Writer::geometry_record() const {
  for (std::int32_t g = 1; g <= numgeo_; ++g)
    if (at(geometry_.GEONO, g) == apps_.number(a_.j)) return g;
  return 0;
}

// Value v of a fuel cell's geometry record; not given without one.
double Writer::fuel_cell_geometry(std::int32_t v) const {
  const std::int32_t g = geometry_record();
  return g != 0 ? at(geometry_.GEOREA, numgeo_, g, v) : UNDEF();
}
// The heat-temperature part: the profile's heat, the terminal differences
// of an exchanger, then the points of both sides, one line per point.
void Writer::diagram() {
  const std::int32_t j = a_.j, t = a_.t;
  const Profile profile = profile_of(t);
  const bool mixing = profile == Profile::Mixing;
  const double rpsm = item(j, kRPSM);
  const std::int32_t counter = (ISDEF(rpsm) && rpsm < 0.0) || mixing ? 0 : 1;
  bool failed = false;
  std::int32_t nouts = 0;
  double& Q = at(x_.QAPP, j);
  QTPROF(kNpt, j, apps_.number(j), t, pipes_, apps_, points_, Q, x_.PENV, x_.TENV, failed, counter, nouts);
  if (mixing || profile == Profile::SinkSource) {
    r_.add(xa::kPipes, 0, 0);
    r_.add(xa::kHeat, Q, 1e-4, 1e-4, counter);
  } else {
    const auto number = [&](std::int32_t col) {
      const std::int32_t k = at(pipes_.topology().APSID1, apps_.count(), j, col);
      return k >= 1 && k <= pipes_.count() ? pipes_.number(k) : 0;
    };
    // The exchangers' rows follow the turbines, which input stores first.
    const std::int32_t row = j - x_.d.NTURB;
    const bool has_row = row >= 1 && static_cast<std::size_t>(2 * row) <= x_.TTD.size();
    const double high = has_row ? x_.TTD[static_cast<std::size_t>(2 * row - 2)] : UNDEF();
    const double low = has_row ? x_.TTD[static_cast<std::size_t>(2 * row - 1)] : UNDEF();
    r_.add(xa::kPipes, number(1), number(2));
    r_.add(xa::kHeat, Q, high, low, counter);
  }
  r_.write(unit_);
  for (std::int32_t s = 1; s <= 2; ++s) {
    std::int32_t n = failed ? 0 : qt_count(points_, kNpt, s);
    if (std::fabs(Q) <= kLeastHeat && (profile != Profile::SinkSource || nouts < 1)) {
      n = 0;
      corvane::runtime::units().write_record(kUnitMessages, "");
      write_text_line(kUnitMessages, " Remark: Not enough heat transmitted to generate");
      corvane::runtime::write_fmt(kUnitMessages, "(1X,A,I12)", "        points for Q,T-diagram in app. ",
                                  apps_.number(j));
    }
    r_.add(xa::kPointCount, n);
    for (std::int32_t i = 1; i <= n; ++i) {
      for (std::int32_t e = 1; e <= 4; ++e) r_.add(kPointGroup, qt_point(points_, kNpt, e, i, s));
      r_.write(unit_);
    }
  }
}

void Writer::apparatus(std::int32_t j, std::int32_t t) {
  const Topology& topology = pipes_.topology();
  a_.j = j, a_.t = t;
  a_.side2 = side_pipes(j, 2, apps_.count(), pipes_.count(), topology.PIPCON, topology.APSID1);
  r_.add(xa::kHead, apps_.number(j),
         corvane::formats::exportfile::export_name({x_.APNAMS.data() + static_cast<std::size_t>(j - 1) * 12, 12}), t);
  input_values();
  balances();
  add(xa::kCommonFields);
  if (const xa::TypeExport* part = xa::type_export(t)) {
    add(part->fields);
    if (part->heat_profile) diagram();
  }
  r_.write(unit_);
}

}  // namespace

void EXPAPP(int unit, ExportData& x) {
  const ApparatusTable apps(x.d);
  write_count_line(unit, apps.count());
  Writer w(unit, x);
  for (std::int32_t t = 1; t <= 30; ++t)
    for (std::int32_t j = 1; j <= apps.count(); ++j)
      if (apps.type(j) == t) w.apparatus(j, t);
}

}  // namespace vorcalc
