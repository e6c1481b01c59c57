#include <algorithm>
#include <array>
#include <string>
#include <cmath>
#include <string_view>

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

// Data items, each read alike for the types named.
constexpr std::int32_t kETHAI = item_slot({f::kTurbine, f::kPump, f::kCompressor}, "ETHAI");
constexpr std::int32_t kETHAM = item_slot({f::kTurbine, f::kPump, f::kCompressor}, "ETHAM");
constexpr std::int32_t kDELM = item_slot({f::kBoiler, f::kReheater}, "DELM");
constexpr std::int32_t kRPSM = item_slot(
    {f::kCondenser, f::kHeatExchanger, f::kHeatExchangerWithEnergy, f::kReformer, f::kMoistureSeparator}, "RPSM");
constexpr std::int32_t kCRATIO = item_slot(f::kDrum, "CRATIO");
constexpr std::int32_t kETHAB = item_slot({f::kBoiler, f::kReheater}, "ETHAB");
constexpr std::int32_t kETHAE = item_slot({f::kPump, f::kCompressor}, "ETHAE");
constexpr std::int32_t kDPREAC = item_slot({f::kCombustor, f::kGasifier}, "DPREAC");
constexpr std::int32_t kDTREAC = item_slot({f::kCombustor, f::kGasifier}, "DTREAC");
constexpr std::int32_t kEXFUEL = item_slot({f::kBoiler, f::kReheater}, "EXFUEL");
constexpr std::int32_t kETHAID = item_slot(f::kTurbine, "ETHAID");
constexpr std::int32_t kETHAIC = item_slot({f::kPump, f::kCompressor}, "ETHAIC");
constexpr std::int32_t kETHATT = item_slot({f::kPump, f::kCompressor}, "ETHATT");
constexpr std::int32_t kSFRATI = item_slot({f::kReformer, f::kGasifier}, "SFRATI");
constexpr std::int32_t kLHV = item_slot({f::kBoiler, f::kReheater, f::kSinkSource}, "LHV");
constexpr std::int32_t kPREACT = item_slot({f::kCombustor, f::kGasifier, f::kReformer, f::kFuelCell}, "PREACT");
constexpr std::int32_t kSUBTYP = item_slot(f::kSinkSource, "SUBTYP");
constexpr std::int32_t kTREACT = item_slot({f::kCombustor, f::kGasifier, f::kReformer, f::kFuelCell}, "TREACT");
constexpr std::int32_t kLAMBDA = item_slot(f::kCombustor, "LAMBDA");
constexpr std::int32_t kOFRATI = item_slot(f::kGasifier, "OFRATI");
constexpr std::int32_t kDCAC = item_slot(f::kFuelCell, "DCAC");
constexpr std::int32_t kPOWER = item_slot({f::kTurbine, f::kPump, f::kFuelCell, f::kCompressor}, "POWER");
constexpr std::int32_t kPFCELL = item_slot(f::kFuelCell, "PFCELL");
constexpr std::int32_t kTFCELL = item_slot(f::kFuelCell, "TFCELL");
constexpr std::int32_t kUFL = item_slot(f::kFuelCell, "(UFL)");
constexpr std::int32_t kUOX = item_slot(f::kFuelCell, "(UOX)");
constexpr std::int32_t kUC = item_slot(f::kFuelCell, "(UC)");

// Geometry values of a fuel cell.
enum Geometry : std::int32_t { kRCELL = 1, kVCELL = 2, kCDENS = 4, kACELL = 5 };

constexpr std::int32_t kReactorOutlet = 5, kFuelInlet = 2;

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
  // Given, or the marker: a value that cannot be told.
  static double given_or_not(bool given, double v) { return given ? v : UNDEF(); }

  // A value of the type part under its result code.
  struct Coded {
    int code;
    double value;
  };
  // Adds the values of the fields in their order. A field without its
  // value, or a value without its field, is a fault of the writer: it
  // stops the run as a fault of the run time rather than write the field
  // as not given or drop the value.
  void add(std::span<const xa::Field> fields, std::span<const Coded> values) {
    if (values.size() != fields.size()) corvane::runtime::stop_run_time_fault("an apparatus record's values do not match its fields");
    for (const xa::Field& field : fields) {
      const auto v = std::ranges::find(values, field.code, &Coded::code);
      if (v == values.end())
        corvane::runtime::stop_run_time_fault("no value for field " + std::to_string(field.code) +
                                              " of an apparatus record");
      r_.add(field.edit == xa::Edit::Ratio ? xa::kRatio : xa::kReal, v->value);
    }
  }
  // The type part in the order the export catalogue gives.
  void fields(std::int32_t t, std::initializer_list<Coded> values) {
    if (const xa::TypeExport* part = xa::type_export(t)) add(part->fields, values);
  }
  static bool heat_profile(std::int32_t t) {
    const xa::TypeExport* part = xa::type_export(t);
    return part != nullptr && part->heat_profile;
  }
  void input_values(std::int32_t j, std::int32_t t, const SidePipes& side2, double& A, double& B) const;
  void type_part(std::int32_t j, std::int32_t t, const SidePipes& side2, double A, double B);
  struct ReactionState {
    double p, t;
  };
  ReactionState reactor_state(std::int32_t j, const SidePipes& side2) const;
  double lambda(std::int32_t j, const SidePipes& side2);
  void diagram(std::int32_t j, std::int32_t t);

  int unit_;
  ExportData& x_;
  ApparatusTable apps_;
  Pipes pipes_;
  const GeometryTables& geometry_;
  std::int32_t numgeo_;
  ExportRecord r_;
  std::int32_t turbines_ = 0;
  std::array<double, 4 * (kNpt + 3) * 2> points_{};
};

void Writer::input_values(std::int32_t j, std::int32_t t, const SidePipes& side2, double& A, double& B) const {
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

// PR and TR of a combustor or gasifier: the reaction state as given, else
// its differences to the start state of the reactor outlet.
Writer::ReactionState Writer::reactor_state(std::int32_t j, const SidePipes& side2) const {
  std::int32_t R = 0;
  for (std::int32_t k : side2.outlets())
    if (start_code(k) == kReactorOutlet) R = k;
  const double pr = ISDEF(item(j, kPREACT)) ? item(j, kPREACT)
                                             : given_or_not(R != 0, R != 0 ? item(j, kDPREAC) + p(R, 1) : 0.0);
  const double tr = ISDEF(item(j, kTREACT)) ? item(j, kTREACT)
                                             : given_or_not(R != 0, R != 0 ? item(j, kDTREAC) + T(R, 1) : 0.0);
  return {pr, tr};
}

// The air ratio of a combustor, computed from its fuel and oxidant inlets
// when not given, and kept in its data.
double Writer::lambda(std::int32_t j, const SidePipes& side2) {
  double& value = vorcalc::item(apps_, j, kLAMBDA);
  if (ISDEF(value)) return value;
  std::int32_t F = 0, O = 0;
  for (std::int32_t k : side2.inlets()) (end_code(k) == kFuelInlet ? F : O) = k;
  if (F == 0 || O == 0) return value;
  double ratio = 0.0;
  const CompositionTables& c = pipes_.compositions();
  STOICH(pipes_.count(), x_.NSPEC, c.COMPNM, c.PIPCMP, F, O, c.PIPMM, ratio);
  // Without fuel or a ratio there is no air ratio to tell.
  if (m(F) != 0.0 && ratio != 0.0) value = (m(O) / m(F)) / ratio;
  return value;
}

void Writer::type_part(std::int32_t j, std::int32_t t, const SidePipes& side2, double A, double B) {
  const double ax = at(x_.AX, apps_.count(), j, 1);
  switch (t) {
    case f::kBoiler:
    case f::kReheater: {
      const double exfuel = item(j, kEXFUEL), delm = item(j, kDELM);
      fields(t, {{rc::kHeatSupplied, A},
                 {rc::kBoilerEfficiency, item(j, kETHAB) * 100.0},
                 {rc::kFuelLowerHeatingValue, item(j, kLHV)},
                 {rc::kFuelSpecificExergy, exfuel},
                 {rc::kFuelExergyFlow, ISDEF(exfuel) && ISDEF(delm) ? exfuel * delm : -ax}});
      return;
    }
    case f::kTurbine: {
      ++turbines_;
      const double eta = ISDEF(item(j, kETHAI)) ? item(j, kETHAI) : item(j, kETHAID);
      std::int32_t X = 0;
      double lowest = 1e10;
      for (std::int32_t k = 1; k <= pipes_.count(); ++k)
        if (from(k) == j && h(k, 3) != 0.0 && p(k, 1) < lowest) X = k, lowest = p(k, 1);
      fields(t, {{rc::kTurbinePower, item(j, kPOWER)},
                 {rc::kIsentropicEfficiency, eta * 100.0},
                 {rc::kMechanicalEfficiency, item(j, kETHAM) * 100.0},
                 {rc::kExhaustLoss, X != 0 ? h(X, 3) : UNDEF()}});
      return;
    }
    case f::kPump:
    case f::kCompressor: {
      const double eta = ISDEF(item(j, kETHAI)) ? item(j, kETHAI) : item(j, kETHAIC);
      // A drive efficiency not given is the whole power, as the results
      // take it: 100 %, never the not-given marker times 100.
      const auto drive = [&](std::int32_t k) { return ISDEF(item(j, k)) ? item(j, k) * 100.0 : 100.0; };
      fields(t, {{rc::kMachinePower, item(j, kPOWER)},
                 {rc::kIsentropicEfficiency, eta * 100.0},
                 {rc::kMechanicalEfficiency, drive(kETHAM)},
                 {rc::kElectricalEfficiency, drive(kETHAE)},
                 {rc::kTotalEfficiency, item(j, kETHATT) * 100.0}});
      return;
    }
    case f::kCombustor: {
      const ReactionState reaction = reactor_state(j, side2);
      double reference = 0.0;
      for (std::int32_t k = 1; k <= pipes_.count(); ++k) {
        if (from(k) == j) reference += m(k) * h0(k, 1);
        if (to(k) == j) reference -= m(k) * h0(k, 1);
      }
      fields(t, {{rc::kReactionPressure, reaction.p},
                 {rc::kReactionTemperature, reaction.t},
                 {rc::kAirRatio, lambda(j, side2)},
                 {rc::kReferenceEnthalpyFlow, reference}});
      return;
    }
    case f::kDrum: {
      double ratio = item(j, kCRATIO);
      if (!ISDEF(ratio)) {
        ratio = UNDEF();
        if (side2.outlets().size() >= 2) {
          const std::int32_t O1 = side2.outlets()[0], O2 = side2.outlets()[1];
          const bool first = start_code(O1) == 1;
          const double num = first ? m(O1) : m(O2), den = first ? m(O2) : m(O1);
          if (den != 0.0) ratio = num / den;
        }
      }
      fields(t, {{rc::kOutletFlowRatio, ratio}});
      return;
    }
    case f::kReformer:
      fields(t, {{rc::kHeat, at(x_.QAPP, j)},
                 {rc::kReactionPressure, item(j, kPREACT)},
                 {rc::kReactionTemperature, item(j, kTREACT)},
                 {rc::kSteamFuelRatio, item(j, kSFRATI)}});
      return;
    case f::kFuelCell: {
      const double dcac = ISDEF(item(j, kDCAC)) ? item(j, kDCAC) * 100.0 : 100.0;
      std::int32_t g = 0;
      for (std::int32_t k = numgeo_; k >= 1; --k)
        if (at(geometry_.GEONO, k) == apps_.number(j)) g = k;
      const auto geo = [&](std::int32_t v) { return g != 0 ? at(geometry_.GEOREA, numgeo_, g, v) : UNDEF(); };
      fields(t, {{rc::kCellPower, item(j, kPOWER)},
                 {rc::kCellPressure, item(j, kPFCELL)},
                 {rc::kCellTemperature, item(j, kTFCELL)},
                 {rc::kReactionPressure, item(j, kPREACT)},
                 {rc::kReactionTemperature, item(j, kTREACT)},
                 {rc::kDcAcEfficiency, dcac},
                 {rc::kFuelUtilisation, item(j, kUFL) * 100.0},
                 {rc::kOxidantUtilisation, item(j, kUOX) * 100.0},
                 {rc::kCarbonUtilisation, item(j, kUC) * 100.0},
                 {rc::kCellResistance, geo(kRCELL)},
                 {rc::kCellVoltage, geo(kVCELL)},
                 {rc::kCurrentDensity, geo(kCDENS)},
                 {rc::kCellArea, geo(kACELL)},
                 {rc::kPowerDensity, given_or_not(g != 0, geo(kVCELL) * 0.001 * geo(kCDENS))}});
      return;
    }
    case f::kGasifier: {
      const ReactionState reaction = reactor_state(j, side2);
      fields(t, {{rc::kReactionPressure, reaction.p},
                 {rc::kReactionTemperature, reaction.t},
                 {rc::kOxidantFuelRatio, item(j, kOFRATI)},
                 {rc::kSteamFuelRatio, item(j, kSFRATI)}});
      return;
    }
    case f::kSinkSource:
      fields(t, {{rc::kHeatSupplied, A}, {rc::kSecondValue, B}, {rc::kFuelLowerHeatingValue, item(j, kLHV)}});
      break;
    default:
      fields(t, {});
      break;
  }
  if (heat_profile(t)) diagram(j, t);
}

// The heat-temperature part: the profile's heat, the terminal differences
// of an exchanger, then the points of both sides, one line per point.
void Writer::diagram(std::int32_t j, std::int32_t t) {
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
    const std::int32_t row = j - turbines_;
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
      for (std::int32_t e = 1; e <= 4; ++e) r_.add(xa::kPoint, qt_point(points_, kNpt, e, i, s));
      r_.write(unit_);
    }
  }
}

void Writer::apparatus(std::int32_t j, std::int32_t t) {
  const Topology& topology = pipes_.topology();
  const SidePipes side2 = side_pipes(j, 2, apps_.count(), pipes_.count(), topology.PIPCON, topology.APSID1);
  r_.add(xa::kHead, apps_.number(j),
         corvane::formats::exportfile::export_name({x_.APNAMS.data() + static_cast<std::size_t>(j - 1) * 12, 12}), t);
  double A = 0.0, B = 0.0;
  input_values(j, t, side2, A, B);
  // Energy balances on the higher and the lower heating value.
  double BH = 0.0, BL = 0.0;
  for (std::int32_t k = 1; k <= pipes_.count(); ++k) {
    const double hhv = pipes_.hhv(k), lhv = pipes_.lhv(k);
    if (from(k) == j) {
      BH -= m(k) * (hhv + h(k, 1) - h0(k, 1));
      BL -= m(k) * (lhv + h(k, 1) - h0(k, 2));
    } else if (to(k) == j) {
      BH += m(k) * (hhv + h(k, 2) - h0(k, 1));
      BL += m(k) * (lhv + h(k, 2) - h0(k, 2));
    }
  }
  const Coded common[] = {{rc::kEnergyBalance, at(x_.e, j)},
                          {rc::kBalanceHigherHeatingValue, BH},
                          {rc::kBalanceLowerHeatingValue, BL},
                          {rc::kExergyLoss, at(x_.AX, apps_.count(), j, 1)},
                          {rc::kExergyEfficiency1, at(x_.AEF, apps_.count(), j, 1) * 100.0},
                          {rc::kExergyEfficiency2, at(x_.AEF, apps_.count(), j, 2) * 100.0}};
  add(xa::kCommonFields, common);
  type_part(j, t, side2, A, B);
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
