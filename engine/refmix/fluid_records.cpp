// The fluids' CSD and corresponding-states records and which parts of
// them the tables hold.
//
// Held today: the published CSD records of R22 and R134A; R22's complete
// published ECS record; for R134A, the reference fluid, its constants from
// its own equation's row (critical point, acentric factor, molar mass,
// triple point), its normal boiling point and its Lennard-Jones values; the
// records we fitted to the reference equations of the fluids of
// fitted_fluids.h (CSD and ECS; R32 keeps its published a(T) and b(T)),
// with the transport data at hand for some of them (liquid correlations of
// R14, R32 and NH3, Lennard-Jones values of ten); and the records of
// estimated_records.h, fitted in the same way to what a generalised method
// estimates from the basic table for the seven fluids without published
// data. The ideal-gas part of every ECS record is its CSD ideal-gas
// polynomial converted to cal/(mol K) (divided by 4.184),
// with HF0K = SF0K = 0. Every fluid carries its class for the pair-factor
// tables. Anything else is missing, and stays so until published data are
// admitted.
#include <array>
#include <span>

#include "engine/refmix/estimated_records.h"
#include "engine/refmix/fitted_fluids.h"
#include "engine/refmix/fluid_tables.h"
#include "platform/runtime/numeric.h"
#include "engine/base/marker.h"

namespace vorcalc::refmix {

namespace {

using corvane::runtime::f32;

constexpr std::int32_t kR22 = 7;
constexpr std::int32_t kAmmonia = 38;

constexpr CsdRecord kCsdR22 = {2624.6155, -0.0026730483, -1.3323785e-6,
                               0.11739546, -0.00014027169, -5.2160854e-8,
                               21.9839, 0.1277439, -4.788723e-5, 0};
constexpr CsdRecord kCsdR134A = {3582.1714, -0.0028111362, -1.4467888e-6,
                                 0.14175031, -0.0001627631, -6.2893264e-8,
                                 19.4006, 0.258531, -0.000129665, 0};

// Class of each fluid for the pair-factor tables: 1 the alkanes, 2
// cyclopropane, 11 all others.
constexpr std::int32_t class_of(std::int32_t fluid) {
  switch (fluid) {
    case 25: case 31: case 32: case 33: case 34: return 1;  // R290, R600, R600A, N-C5, I-C5
    case 26: return 2;                                     // RC270
    default: return 11;
  }
}

// A record that holds only what every fluid has: the fields that are 0
// for all fluids and the class.
constexpr EcsRecord bare_record(std::int32_t fluid) {
  EcsRecord r{};
  r.fill(kNotGiven);
  for (int f : {6, 7, 9, 10}) r[f] = 0;
  r[ecs::kClass] = class_of(fluid);
  return r;
}

// The ideal-gas part from a CSD polynomial in kJ/(kmol K).
constexpr void put_ideal_gas(EcsRecord& r, const CsdRecord& csd) {
  const std::array<double, 7> c = {csd.c0, csd.c1, csd.c2, csd.c3, 0, 0, 0};
  for (int k = 0; k < 7; ++k) r[ecs::kCp0 + k] = f32(c[k] / 4.184);
  r[ecs::kHf0] = 0;
  r[ecs::kSf0] = 0;
}

constexpr EcsRecord record_r22() {
  EcsRecord r = bare_record(kR22);
  const std::array<double, 6> head = {49.9, 167.8979, 369.295, 0.22057831, 86.469002, 232.39999};
  for (int f = 0; f < 6; ++f) r[f] = f32(head[f]);
  put_ideal_gas(r, kCsdR22);
  const std::array<double, 15> shape = {41.911426, 3616.9873, -4.8366434, 1049.151, 217.086,
                                        364.216, 2.1303388, -0.25300674, 0.05871662,
                                        -0.12336524, 1, 0.059933621, -0.60783767,
                                        -0.30384491, 0.083326203};
  for (int k = 0; k < 15; ++k) r[ecs::kShape + k] = f32(shape[k]);
  const std::array<double, 14> liquid = {-15.572817, 778.39247, 0.77807716, -2.6602723e-26, 10,
                                         130, 315, 0.1684, 4.2240001e-5, -1.045e-6, 0, 0,
                                         199.81667, 366.48334};
  for (int k = 0; k < 14; ++k) r[ecs::kViscosity + k] = f32(liquid[k]);
  const std::array<double, 7> tail = {0, 0, 0, -5.5443777, 6.1311054, -0.58672763, 0.7349};
  for (int k = 0; k < 7; ++k) r[50 + k] = f32(tail[k]);
  return r;
}

constexpr EcsRecord record_r134a() {
  EcsRecord r = bare_record(kReferenceFluid);
  r[ecs::kPc] = f32(40.56);
  r[ecs::kVc] = f32(1000.0 / 5.0308);
  r[ecs::kTc] = f32(374.179);
  r[ecs::kOmega] = f32(0.32668);
  r[ecs::kM] = f32(102.03);
  r[ecs::kTb] = f32(247);
  r[ecs::kTriple] = f32(169.853);
  put_ideal_gas(r, kCsdR134A);
  r[ecs::kSigma] = f32(5.067);
  r[ecs::kEpsilon] = f32(277.74);
  return r;
}

// Published transport data of fluids whose other records we fitted: the
// liquid viscosity and conductivity correlations (the DIPPR forms of the
// record, Pa s and W/(m K), with their ranges) and the Lennard-Jones
// diameter and energy of the dilute gas. A value not given stays the
// marker: the transport model then estimates the Lennard-Jones values from
// the shape factors and goes without the correlation.
struct TransportData {
  std::int32_t fluid;
  std::array<double, 7> viscosity;     // ECS fields 35..41
  std::array<double, 7> conductivity;  // ECS fields 42..48
  double sigma, epsilon;               // ECS fields 51, 52: Angstrom, K
};
constexpr std::array<double, 7> kNoCorrelation = {kNotGiven, kNotGiven, kNotGiven, kNotGiven,
                                                  kNotGiven, kNotGiven, kNotGiven};
// Correlations: Perry's Chemical Engineers' Handbook, 8th ed. (2008),
// Tables 2-313 (viscosity of liquids) and 2-315 (thermal conductivity of
// liquids). Lennard-Jones values: Huber, Laesecke and Perkins, Ind. Eng.
// Chem. Res. 42 (2003) 3163 (R13, R14, R32, R115, R124, R125, R141B), and
// Klein, McLinden and Laesecke, Int. J. Refrig. 20 (1997) 208 (R11, R12).
// Ammonia's liquid-viscosity correlation (200 to 380 K, within 1.1 %) and
// Lennard-Jones values (to the vapour viscosities at 200 to 260 K, within
// 0.1 %) are our fit (tools/refmix-fit tools/refmix-data/NH3-viscosity.txt) to the
// saturated-ammonia table of Thermal-FluidsPedia, "Thermophysical
// Properties: Ammonia"; its liquid conductivity is Perry's, Table 2-315.
constexpr std::array<TransportData, 10> kTransportData = {{
    {1, kNoCorrelation, kNoCorrelation, 5.447, 363.609},    // R11
    {2, kNoCorrelation, kNoCorrelation, 5.186, 297.24},     // R12
    {3, kNoCorrelation, kNoCorrelation, 4.971, 204.0},      // R13
    {5, {-9.9212, 300.5, 0, 0, 0, 89.56, 145.1},
     {0.20771, -0.00078883, 0, 0, 0, 89.56, 145.1}, 4.543, 164.44},  // R14
    {9, {-17.723, 850.2, 1.0601, -1.1719e-18, 7, 137, 343.15},
     {0.37296, -0.00088707, 2.5762e-7, 0, 0, 136.95, 302.56}, 4.098, 289.65},  // R32
    {12, kNoCorrelation, kNoCorrelation, 5.876, 201.9},     // R115
    {15, kNoCorrelation, kNoCorrelation, 5.501, 275.8},     // R124
    {16, kNoCorrelation, kNoCorrelation, 5.19, 249},        // R125
    {19, kNoCorrelation, kNoCorrelation, 5.493, 370.44},    // R141B
    {kAmmonia, {27.957963, -819.10606, -5.9768363, 0, 0, 200, 380},
     {1.169, -0.002314, 0, 0, 0, 195.41, 400.05}, 2.947873, 422.92066},  // NH3
}};

constexpr void put_transport(EcsRecord& r, const TransportData& t) {
  for (int k = 0; k < 7; ++k) {
    r[ecs::kViscosity + k] = f32(t.viscosity[k]);
    r[ecs::kConductivity + k] = f32(t.conductivity[k]);
  }
  r[ecs::kSigma] = f32(t.sigma);
  r[ecs::kEpsilon] = f32(t.epsilon);
}

constexpr EcsRecord record_fitted(const FittedFluid& f) {
  EcsRecord r = bare_record(f.fluid);
  for (int k = 0; k < 6; ++k) r[k] = f32(f.head[k]);
  r[ecs::kTriple] = f32(f.triple);
  put_ideal_gas(r, f.csd);
  for (int k = 0; k < 15; ++k) r[ecs::kShape + k] = f32(f.shape[k]);
  return r;
}

constexpr const FittedFluid* fitted_fluid(std::int32_t fluid) {
  using Table = std::span<const FittedFluid>;
  for (const Table table : {Table(kFittedFluids), Table(kEstimatedRecords)}) {
    for (const FittedFluid& f : table) {
      if (f.fluid == fluid) return &f;
    }
  }
  return nullptr;
}

constexpr std::array<EcsRecord, NFLUID + 1> make_records() {
  std::array<EcsRecord, NFLUID + 1> all{};
  for (std::int32_t n = 0; n <= NFLUID; ++n) all[n] = bare_record(n);
  for (const FittedFluid& f : kFittedFluids) all[f.fluid] = record_fitted(f);
  for (const FittedFluid& f : kEstimatedRecords) all[f.fluid] = record_fitted(f);
  all[kR22] = record_r22();
  all[kReferenceFluid] = record_r134a();
  for (const TransportData& t : kTransportData) put_transport(all[t.fluid], t);
  return all;
}
constexpr std::array<EcsRecord, NFLUID + 1> kEcsRecords = make_records();

bool all_given(const EcsRecord& r, int first, int count) {
  for (int f = first; f < first + count; ++f) {
    if (!ISDEF(r[f])) return false;
  }
  return true;
}

}  // namespace

const CsdRecord* csd_record(std::int32_t fluid) {
  switch (fluid) {
    case kR22: return &kCsdR22;
    case kReferenceFluid: return &kCsdR134A;
    default: {
      const FittedFluid* f = fitted_fluid(fluid);
      return f != nullptr ? &f->csd : nullptr;
    }
  }
}

const EcsRecord& ecs_record(std::int32_t fluid) { return kEcsRecords[fluid]; }

EcsRecord fitted_record(const FittedFluid& f) { return record_fitted(f); }

bool has_data(std::int32_t fluid, RecordPart part) {
  const EcsRecord& r = kEcsRecords[fluid];
  switch (part) {
    case RecordPart::Csd:
      return csd_record(fluid) != nullptr;
    case RecordPart::CsdIdealGas: {
      const CsdRecord* c = csd_record(fluid);
      return c != nullptr && ISDEF(c->c0) && ISDEF(c->c1) && ISDEF(c->c2) && ISDEF(c->c3);
    }
    case RecordPart::CorrespondingStates:
      // The reference fluid maps onto itself and needs no shape factors.
      return all_given(r, ecs::kPc, 6) &&
             (fluid == kReferenceFluid || all_given(r, ecs::kShape, 15));
    case RecordPart::IdealGas:
      return all_given(r, ecs::kCp0, 9);
    case RecordPart::Transport:
      return all_given(r, ecs::kViscosity, 14) && all_given(r, ecs::kSigma, 6);
    case RecordPart::OwnMbwr: return own_equation_row(fluid) >= 1;
  }
  return false;
}

std::string_view part_label(RecordPart part) {
  switch (part) {
    case RecordPart::Csd: return "CSD";
    case RecordPart::CsdIdealGas: return "CSD IDEAL-GAS";
    case RecordPart::CorrespondingStates: return "ECS";
    case RecordPart::IdealGas: return "IDEAL-GAS";
    case RecordPart::Transport: return "TRANSPORT";
    case RecordPart::OwnMbwr: return "MBWR";
  }
  return "";
}

}  // namespace vorcalc::refmix
