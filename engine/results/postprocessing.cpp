#include "engine/results/postprocessing.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/results/drive_efficiency.h"
#include "platform/runtime/format.h"
#include "engine/base/counters.h"
#include "engine/base/cyccom.h"
#include "engine/base/files.h"
#include "engine/base/item_table.h"
#include "engine/base/marker.h"
#include "engine/passkit/apparatus_types.h"
#include "engine/passkit/columns.h"

namespace vorcalc {

namespace {

namespace ty = corvane::formats;

constexpr std::int32_t kDELE = item_slot(ty::kSinkSource, "DELE");
constexpr std::int32_t kDELM = item_slot(ty::kSinkSource, "DELM");
constexpr std::int32_t kETHAM = item_slot(ty::kTurbine, "ETHAM");
constexpr std::int32_t kETHAB = item_slot(ty::kBoiler, "ETHAB");
constexpr std::int32_t kETHATT = item_slot(ty::kPump, "ETHATT");
constexpr std::int32_t kLHV = item_slot(ty::kSinkSource, "LHV");
constexpr std::int32_t kDELEP = item_slot(ty::kFuelCell, "DELEP");
constexpr std::int32_t kDCAC = item_slot(ty::kFuelCell, "DCAC");
constexpr std::int32_t kPOWER = item_slot(ty::kTurbine, "POWER");

bool any_type(std::span<const std::int32_t> APTYPE, std::int32_t NAPP, bool (*is)(std::int32_t type)) {
  for (std::int32_t i = 1; i <= NAPP; ++i)
    if (is(at(APTYPE, i) / 10)) return true;
  return false;
}

}  // namespace

void PRTSEL(std::int32_t L, std::int32_t NSPEC, bool EXGFLG, std::span<const std::int32_t> APTYPE,
            std::int32_t NAPP, std::int32_t NUMGEN, std::int32_t NDLOAD, std::int32_t NTDP) {
  auto& f = PRTFLG;
  if (L >= 5) {
    std::fill(f.begin(), f.begin() + kTHEDAT, false);
    return;
  }
  std::int32_t drives = 0, shafts = 0;  // driven machines; every machine with a shaft
  for (std::int32_t i = 1; i <= NAPP; ++i) {
    const Shaft shaft = shaft_of(at(APTYPE, i) / 10);
    if (shaft == Shaft::Takes) ++drives;
    if (shaft != Shaft::None) ++shafts;
  }
  f[kPIPCOM] = f[kPIPDAT] = NSPEC > 0;
  f[kPIPLOS] = f[kAPPDAT] = f[kISOEFF] = f[kAPPOUT] = true;
  f[kINCMTX] = f[kFCDATA] = EXGFLG;
  f[kSYSEQU] = L <= 2;
  f[kEFFICI] = f[kCLDATA] = L <= 3;
  f[kTTDIFF] = shafts > 0;
  f[kPREXER] = NUMGEN > 0 || drives > NTDP;
  f[kDATPAR] = any_type(APTYPE, NAPP, is_heat_exchanging);
  // The types with a table of their own (the fuel cell's).
  f[kMAINIT] = any_type(APTYPE, NAPP,
                        [](std::int32_t type) { return trait_of(type, &ApparatusTypeRow::results) != nullptr; });
  f[kCONFIG] = NDLOAD == 0;
}

void APDERV(std::int32_t NAPP, std::span<const double> e, std::span<const std::int32_t> APTYPE,
            std::span<double> APDAT, std::span<const std::int32_t> TDPPMP, std::int32_t NTDP, std::int32_t ndim10) {
  const auto item = [&](std::int32_t i, std::int32_t k) -> double& { return at(APDAT, NAPP, i, k); };
  for (std::int32_t i = 1; i <= NAPP; ++i) {
    const double ei = at(e, i);
    const std::int32_t type = at(APTYPE, i) / 10;
    if (is_fired(type)) {
      if (ISDEF(item(i, kLHV))) item(i, kDELM) = -ei / (item(i, kETHAB) * item(i, kLHV));
    } else if (exchange_of(type) == Exchange::PowerAndHeat) {
      // The cell's own consumption and its inverter come off its power.
      const double dele = item(i, kDELE), delep = item(i, kDELEP), dcac = item(i, kDCAC);
      double power = ei;
      if (delep > 0.0) {
        power = ei - delep * ei / (delep + 1.0);
      } else if (!(dele < 0.0)) {
        power = ei - dele;
      }
      if (ISDEF(dcac)) power *= dcac;
      item(i, kPOWER) = power;
    } else if (shaft_of(type) == Shaft::Gives) {
      item(i, kPOWER) = ei * item(i, kETHAM);
    } else if (shaft_of(type) == Shaft::Takes) {
      const double eta = drive_efficiency(APDAT, NAPP, i, ei, is_turbine_driven(TDPPMP, NTDP, ndim10, i));
      item(i, kETHATT) = eta;
      item(i, kPOWER) = ei / eta;
    }
  }
}

void FEASCHK(Pipes pipes, std::span<const std::int32_t> APNUM, std::span<const std::int32_t> APTYPE,
             std::span<const double> e, std::span<const double> APDAT) {
  using corvane::runtime::write_fmt;
  using corvane::runtime::write_list;
  // Each pipe test opens its first message with an empty line.
  const auto pipe_test = [&](auto infeasible, auto report) {
    bool first = true;
    for (std::int32_t k = 1; k <= pipes.count(); ++k) {
      if (!infeasible(k)) continue;
      if (first) write_list(kUnitMessages);
      first = false;
      report(pipes.number(k));
    }
  };
  // Compared as single-precision values, so that a mass flow of exactly
  // -0.0005 kg/s is reported like the limit it equals.
  pipe_test([&](std::int32_t k) { return static_cast<float>(pipes.flow(k)) <= -0.0005f; },
            [](std::int32_t no) {
              write_fmt(kUnitMessages, "(A,I4)", " Warning: negative mass flow in pipe", no);
            });
  pipe_test([&](std::int32_t k) { return std::min(pipes.start(k).p(), pipes.finish(k).p()) < 0.0; },
            [](std::int32_t no) {
              write_fmt(kUnitMessages, "(A,I4)", " Error: infeasible pressure in pipe ", no);
              CNTERR();
            });
  pipe_test([&](std::int32_t k) { return std::min(pipes.start(k).T(), pipes.finish(k).T()) + 273.15 < 0.0; },
            [](std::int32_t no) {
              write_fmt(kUnitMessages, "(2A,I4)", " Error: infeasible temperature in", " pipe ", no);
              CNTERR();
            });

  const std::int32_t NAPP = pipes.apparatus_count();
  for (std::int32_t i = 1; i <= NAPP; ++i) {
    const ApparatusTypeRow* row = apparatus_type(at(APTYPE, i) / 10);
    if (row == nullptr || row->unbalanced_warning.empty()) continue;
    const double dele = at(APDAT, NAPP, i, kDELE);
    const double own = row->balance_net_of_dele && ISDEF(dele) ? dele : 0.0;
    if (std::fabs(at(e, i) - own) < 0.5) continue;
    write_fmt(kUnitMessages, "(2A,I4)", " Warning: non-zero energy", row->unbalanced_warning, at(APNUM, i));
  }
}

}  // namespace vorcalc
