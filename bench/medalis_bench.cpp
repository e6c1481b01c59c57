// A state of a refrigerant through the fluid-property server (reference
// equations of state, behind the object interface) against the refrigerant
// library called directly, as the server computed before: the temperature
// from (p, h) in two phases and in the superheated vapour, and the enthalpy
// from (p, T) in the vapour. A server state should cost at most twice the
// library's. The server keeps the states it found last: "fresh" asks
// states it has not seen (the computation, to hold against the library),
// "kept" the same few states again (what a plant's repeated states cost).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/laps.h"
#include "engine/refmix/csdmix.h"
#include "engine/refmix/refmix.h"
#include "platform/com/registry.h"
#include "platform/medalis/interface.h"

namespace {

namespace rm = vorcalc::refmix;
using namespace corvane::com;
using medalis::IMedalis;

// R134A (Zerla; the library's own MBWR equation) and R410A (Blendaro; the
// library's CSD equation for R32/R125 50/50 by mass).
struct Fluid {
  const char* model;
  const char* name;
  std::int32_t kind, nc;
  rm::FluidList list;
  rm::Composition mass;
};
const Fluid kFluids[] = {
    {"Zerla", "R134A", rm::kModelCorrespondingStates, 1, {18}, {1.0}},
    {"Blendaro", "R410A", rm::kModelCsd, 2, {9, 16}, {0.5, 0.5}},
};

// Pressures (bar) the calls cycle through, the enthalpies (kJ/kg) of two
// phases and of the vapour at them, and vapour temperatures (C).
constexpr double kPressures[] = {3.0, 4.5, 6.0, 8.0, 10.0};
constexpr double kTwoPhase = 300.0, kVapour[] = {420.0, 450.0};
constexpr double kTemperatures[] = {40.0, 60.0};

// The states of a walk: every pressure with each of the n second values
// (5 and n share no factor, so 5 n points meet them all).
struct Walk {
  const double* second;
  int n;
  bench::Laps laps;
  Walk(const double* second, int n, bench::Laps::Questions questions = bench::Laps::kFresh)
      : second(second), n(n), laps(static_cast<std::size_t>(5 * n), questions) {}
  double pressure() const { return laps(kPressures[laps.point() % 5]); }
  double given() const { return laps(second[laps.point() % static_cast<std::size_t>(n)]); }
};

// The server object with the fluid set.
IMedalis* server(const Fluid& f) {
  if (failed(initialize())) return nullptr;
  Guid clsid;
  void* p = nullptr;
  if (failed(clsid_from_progid(medalis::kProgId, clsid)) || failed(create_instance(clsid, nullptr, medalis::kIid, &p)))
    return nullptr;
  auto* m = static_cast<IMedalis*>(p);
  String reply;
  m->CreateObject(String(f.model).get(), reply.out());
  Array names(VarType::String, 1), conc(VarType::Double, 1);
  put_text(names.get(), 1, f.name);
  put_double(conc.get(), 1, 1.0);
  m->SetFluid(String(f.model).get(), 1, names.out(), conc.out(), reply.out());
  return reply.ansi() == medalis::kNoErrors ? m : nullptr;
}

using Method = HResult (IMedalis::*)(Bstr, double, double, double*, Bstr*);

void through_server(benchmark::State& state, Method method, const char* spec, Walk walk) {
  IMedalis* m = server(kFluids[state.range(0)]);
  if (m == nullptr) {
    state.SkipWithError("the server did not set the fluid up");
    return;
  }
  const String s(spec);
  String reply;
  for (auto _ : state) {
    double v = 0;
    (m->*method)(s.get(), walk.pressure(), walk.given(), &v, reply.out());
    walk.laps.next();
    benchmark::DoNotOptimize(v);
  }
  // A refused state costs its reply, not a state.
  if (reply.ansi() != medalis::kNoErrors) state.SkipWithError(("the server refused a state: " + reply.ansi()).c_str());
  m->Release();
  uninitialize();
  state.SetItemsProcessed(state.iterations());
}

// The library's current fluid set up as the server set it up; its molar
// mass (kg/kmol).
double library(const Fluid& f, rm::Composition& z) {
  rm::REFMIX = rm::RefmixState{};
  rm::Composition w = f.mass;
  double wm = 0;
  rm::XMOLM(z, w, f.list, f.nc, false, 1, wm);
  rm::REFMIX.SETUP.NC = f.nc;
  rm::PairTable f0{}, f1{};
  if (f.nc > 1) rm::KIJEST(f.list, f0, f1);
  std::int32_t ierr = 0;
  rm::set_up_mixture(f.kind, rm::kReference273, f0, f1, z, f.nc, f.list, ierr);
  double M = 0;
  for (std::int32_t k = 0; k < f.nc; ++k) M += z[k] * rm::kBasicTable[f.list[k]].M;
  return M;
}

// The library keeps no answers: it is asked the server's fresh states.
void library_ph(benchmark::State& state, Walk walk) {
  rm::Composition z{};
  const double M = library(kFluids[state.range(0)], z);
  for (auto _ : state) {
    double T = 0, Q = 0, VL = 0, VV = 0, HL = 0, HV = 0;
    rm::Composition X{}, Y{};
    std::int32_t status = 0;
    rm::PHFLSH(walk.given() * M, walk.pressure() * 100, z, T, Q, X, Y, VL, VV, HL, HV, status);
    walk.laps.next();
    benchmark::DoNotOptimize(T);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_ServerTwoPhaseTemperature(benchmark::State& state, bench::Laps::Questions questions) {
  through_server(state, &IMedalis::Temperature, "Ph", Walk(&kTwoPhase, 1, questions));
}
BENCHMARK_CAPTURE(BM_ServerTwoPhaseTemperature, fresh, bench::Laps::kFresh)->DenseRange(0, 1);
BENCHMARK_CAPTURE(BM_ServerTwoPhaseTemperature, kept, bench::Laps::kKept)->DenseRange(0, 1);

void BM_LibraryTwoPhaseTemperature(benchmark::State& state) { library_ph(state, Walk(&kTwoPhase, 1)); }
BENCHMARK(BM_LibraryTwoPhaseTemperature)->DenseRange(0, 1);

void BM_ServerVapourTemperature(benchmark::State& state, bench::Laps::Questions questions) {
  through_server(state, &IMedalis::Temperature, "Ph", Walk(kVapour, 2, questions));
}
BENCHMARK_CAPTURE(BM_ServerVapourTemperature, fresh, bench::Laps::kFresh)->DenseRange(0, 1);
BENCHMARK_CAPTURE(BM_ServerVapourTemperature, kept, bench::Laps::kKept)->DenseRange(0, 1);

void BM_LibraryVapourTemperature(benchmark::State& state) { library_ph(state, Walk(kVapour, 2)); }
BENCHMARK(BM_LibraryVapourTemperature)->DenseRange(0, 1);

void BM_ServerVapourEnthalpy(benchmark::State& state, bench::Laps::Questions questions) {
  through_server(state, &IMedalis::Enthalpy, "PT", Walk(kTemperatures, 2, questions));
}
BENCHMARK_CAPTURE(BM_ServerVapourEnthalpy, fresh, bench::Laps::kFresh)->DenseRange(0, 1);
BENCHMARK_CAPTURE(BM_ServerVapourEnthalpy, kept, bench::Laps::kKept)->DenseRange(0, 1);

// The library as the server called it for (p, T): the bubble point, then
// the phase's volume and its enthalpy.
void BM_LibraryVapourEnthalpy(benchmark::State& state) {
  rm::Composition z{};
  library(kFluids[state.range(0)], z);
  Walk walk(kTemperatures, 2);
  for (auto _ : state) {
    const double P = walk.pressure() * 100, T = walk.given() + 273.15;
    rm::Composition x = z, y{};
    double Tb = 0, vl = 0, vv = 0;
    std::int32_t ierr = 0;
    rm::BUBLP(P, x, y, Tb, vl, vv, true, ierr);
    double a = 0, b = 0;
    rm::CSDMIX(0, T, z, a, b);
    double V = rm::RGAS * T / P;
    bool fail = false;
    rm::VOLTP(T, P, a, b, V, false, fail);
    double h = 0, cv = 0, cp = 0, w = 0;
    rm::HCVCPW(1, T, V, z, h, cv, cp, w);
    walk.laps.next();
    benchmark::DoNotOptimize(h);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LibraryVapourEnthalpy)->DenseRange(0, 1);

}  // namespace
