#include "engine/apparatus/hex_ends.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/apparatus/exchanger_ends.h"
#include "engine/apparatus/heat_transfer.h"
#include "engine/apparatus_kit/pass_support.h"
#include "engine/medium/properties.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/passkit/pipestate.h"
#include "engine/passkit/protocol.h"
#include "engine/passkit/run_state.h"

namespace vorcalc {

namespace {

using corvane::runtime::f32;

constexpr std::int32_t kMaxPasses = 100, kMaxRestarts = 100;
const double kClose = f32(0.001);
constexpr double kLowestWaterEnthalpy = 5.0;

void warn_no_convergence(const char* number, std::int32_t no) {
  corvane::runtime::write_fmt(kUnitMessages,
                              "(/1X,A,' WARNING ---> FOR A HEAT EXCHANGER WITH APPARATUS NUMBER',I5,', '/"
                              "19X,'TWO TEMPERATURES CANNOT BE COMPUTED WITH THE ENERGY BALANCE '/"
                              "19X,'AND THE HEAT TRANSFER EQUATION, FOR THE ITERATION PROCESS '/"
                              "19X,'DOES NOT CONVERGE.'/"
                              "19X,'VARIATION OF RPSM IN APPARATUS WITH EEQCOD=2 MAY LEAD TO A'/"
                              "19X,'BETTER ITERATION PROCESS !'/)",
                              std::string_view(number), no);
}

// Property calls at end k with that end's own pipe and medium; `sign`
// negates the pipe number.
struct Ends {
  ExchangerEnds& e;
  Composition comp;
  std::int32_t sign;
  double h_pT(std::size_t k, double T) const {
    std::int32_t pipe = sign * e.pipe[k];
    return HPTMED(e.p[k], T, e.xi[k], e.medium[k], pipe, comp);
  }
  double T_ph(std::size_t k, double h) const {
    std::int32_t pipe = sign * e.pipe[k];
    return TPHMED(e.p[k], h, e.xi[k], e.medium[k], pipe, comp);
  }
  double h_px(std::size_t k, double x) const { return HPXMED(e.p[k], x, e.xi[k], e.medium[k], sign * e.pipe[k]); }
  double T_px(std::size_t k, double x) const { return TPXMED(e.p[k], x, e.xi[k], e.medium[k], sign * e.pipe[k]); }
};

// The enthalpy bound of the same-side solver.
double bounded(double h, double medium, double eps) {
  if (h < eps && medium == -1.0) h = kLowestWaterEnthalpy;
  return std::clamp(h, -100000.0, 4000.0);
}

std::size_t idx(std::int32_t position) { return static_cast<std::size_t>(position - 1); }

}  // namespace

double ends_lmtd(double rpsm, const double* T) {
  if (rpsm > 0.0) return LMTD(T[3] - T[0], T[2] - T[1]);
  return LMTD(T[3] - T[1], T[2] - T[0]);
}

void HXSAME(const EndSolve& s, std::int32_t i, double LMTDREQ, double DH, ExchangerEnds& ends, Pipes pipes) {
  const Ends e{ends, pipes.composition(), -1};
  const std::size_t k = idx(i), k1 = k + 1;
  double* H = ends.h;
  double* T = ends.T;
  // The far bracket: the sought outlet's fluid at the temperature it faces,
  // the other side's inlet in counter-flow and its outlet in parallel
  // flow; the steps below move away from it or towards it, so it must lie
  // on the far side of the solution.
  double hb = e.h_pT(k, T[idx(s.rpsm > 0.0 ? 5 - i : 4 - i)]);
  H[k] = e.h_pT(k, T[k]);
  double f = 1.0;
  for (std::int32_t n = 1;; ++n) {
    if (n == kMaxPasses + 1) warn_no_convergence("4.30", s.no);
    H[k] = bounded(H[k], ends.medium[k], s.eps);
    T[k] = e.T_ph(k, H[k]);
    H[k1] = bounded(H[k] - DH, ends.medium[k1], s.eps);
    T[k1] = e.T_ph(k1, H[k1]);
    const double L = ends_lmtd(s.rpsm, T);
    if (std::fabs(LMTDREQ - L) < kClose || s.mainit == 0 || n > kMaxPasses) return;
    if (LMTDREQ - L <= 0.0) {
      H[k] -= 0.5 * (H[k] - hb);
      f = 0.5;
    } else {
      const double old = H[k];
      H[k] += f * (H[k] - hb);
      hb = old;
    }
  }
}

void HXCROSS(const EndSolve& s, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t e, double DELE,
             double kA, ExchangerEnds& ends, Pipes pipes) {
  const Ends p{ends, pipes.composition(), 1};
  const std::size_t ka = idx(a), kb = idx(b), kc = idx(c), ke = idx(e);
  double* H = ends.h;
  double* T = ends.T;
  const double Ma = ends.medium[ka], Mb = ends.medium[kb], Mc = ends.medium[kc];
  const double T0 = T[ka];
  double g = 0.5;
  double flow_e = pipes.flow(ends.pipe[ke]);
  const auto double_flow_e = [&] {
    pipes.flow(ends.pipe[ke]) *= 2.0;
    flow_e = pipes.flow(ends.pipe[ke]);
  };

  for (std::int32_t r = 0;;) {
    const double Sa = std::fabs(pipes.flow(ends.pipe[kc])) * (a == 3 ? -1.0 : 1.0);
    const double Sb = std::fabs(flow_e) * (b == 4 ? -1.0 : 1.0);
    H[ka] = p.h_pT(ka, T[ka]);
    if (Ma < 0.0 && !(Ma > -8.0 && Ma < -7.0) && ends.p[ka] < 221.15 && ends.p[kc] < 221.15) {
      const double Tsat = p.T_px(ka, ends.x[ka]);
      const double hl_c = Mc < 0.0 ? p.h_px(kc, 0.0) : 0.0;
      const double hv_c = Mc < 0.0 ? p.h_px(kc, 1.0) : 0.0;
      if (Tsat < T[ka] && H[kc] < hl_c) H[ka] = p.h_px(ka, 0.0);
      if (Tsat < T[ka] && H[kc] > hl_c) H[ka] = p.h_pT(ka, T[ka]);
      if (T[ka] < Tsat && H[kc] > hv_c) H[ka] = p.h_px(ka, 1.0);
      if (T[ka] < Tsat && H[kc] < hv_c) H[ka] = p.h_pT(ka, T[ka]);
    }
    double hb = H[kc], f = 1.0;
    bool restart = false;
    for (std::int32_t n = 1; !restart; ++n) {
      double S = Sa;
      if (n == kMaxPasses + 1) warn_no_convergence("4.29", s.no);
      // Bounding H(a) keeps the heat flow of the unbounded value.
      const auto bound = [&](double limit) {
        S = S * (H[ka] - H[kc]) / (limit - H[kc]);
        H[ka] = limit;
      };
      if (H[ka] < s.eps && std::lround(Ma) == -1) {
        bound(kLowestWaterEnthalpy);
      } else if (H[ka] < -100000.0) {
        bound(-100000.0);
      } else if (H[ka] > 100000.0) {
        bound(100000.0);
      }
      T[ka] = p.T_ph(ka, H[ka]);
      const double Q = S * (H[ka] - H[kc]) + DELE;
      H[kb] = H[ke] - Q / Sb;
      if (H[kb] <= s.eps && Mb == -1.0) H[kb] = kLowestWaterEnthalpy;
      if (H[kb] > 4000.0 && Mb == -1.0) H[kb] = 4000.0;
      H[kb] = std::clamp(H[kb], -100000.0, 100000.0);
      T[kb] = p.T_ph(kb, H[kb]);
      const double Qk = kA * ends_lmtd(s.rpsm, T) + DELE;
      if (Qk == 0.0 && (a == 1 || a == 4)) {
        // The temperatures cross: move the start and begin again.
        if (r < kMaxRestarts) {
          if (a == 1) {
            if (std::fabs(T[0] - T[1]) >= 5.0 || s.mainit != 0) {
              g *= 0.5;
              T[0] = T[1] + (T[3] - T[1]) * g;
            } else {
              T[0] = T0;
              g = 0.5;
              double_flow_e();
            }
          } else if (T[3] - T[2] <= 1000.0 || s.mainit != 0) {
            T[3] += 50.0;
          } else {
            T[3] = T0;
            double_flow_e();
          }
          ++r;
          restart = true;
          continue;
        }
        H[ka] = hb;
      }
      if (s.mainit == 0 || n > kMaxPasses || std::fabs(Q - Qk) < kClose || std::fabs(H[ka] - hb) < kClose) return;
      if (Q - Qk >= 0.0) {
        f = 0.5;
        H[ka] = hb + 0.5 * (H[ka] - hb);
      } else {
        const double old = H[ka];
        H[ka] += f * (H[ka] - hb);
        hb = old;
      }
    }
  }
}

std::int32_t HEXEQS(std::int32_t position, double kA, double RPSM, double DELE, ApparatusTable apps, Pipes pipes,
                    const IterationControl& run) {
  // The four ends outlive the call: a value is refreshed only from a pipe
  // end whose level is above 1.
  ExchangerEnds& ends = RUNST.exchanger_equations;
  const SidePipes s1 = side_pipes(position, 1, pipes), s2 = side_pipes(position, kSide2, pipes);
  if (s1.nin != 1 || s1.nout != 1 || s2.nin != 1 || s2.nout != 1) return 0;

  const std::array<std::int32_t, 4> four = {s1.out[0], s1.in[0], s2.out[0], s2.in[0]};
  // Temperatures not known now are 0, not what an earlier call left.
  std::fill(std::begin(ends.T), std::end(ends.T), 0.0);
  EndsKnown known_T{};
  gather_ends(four, ends, known_T, pipes);
  std::array<bool, 4> known_h{};
  for (std::size_t k = 0; k < 4; ++k) known_h[k] = pipes.end(four[k], apparatus_end(k)).known_h();
  for (std::size_t k = 0; k < 2; ++k) {
    if (pipes.mark(four[k]) == 0) pipes.flow(four[k]) = std::fabs(RPSM);
  }

  const EndSolve solve{apps.number(position), run.ITER, run.EPS, RPSM};
  double* T = ends.T;
  const double* H = ends.h;
  const auto m = [&](std::size_t k) { return pipes.flow(four[k]); };
  // Cross cases: a, b, c, e and the start temperature of a.
  struct Cross {
    std::int32_t a, b, c, e;
    double start;
  };
  Cross cross{};
  std::array<bool, 4> solved{};
  const bool counter = RPSM > 0.0;
  if (known_T[0] && known_T[1]) {
    T[2] = counter ? T[1] + std::max(0.5 * std::fabs(T[0] - T[1]), 10.0) : T[0] + 10.0;
    const double Q = (H[0] - H[1]) * m(0) + DELE;
    HXSAME(solve, 3, Q / kA, Q / -m(2), ends, pipes);
    solved[2] = solved[3] = true;
  } else if (known_T[2] && known_T[3]) {
    T[0] = counter ? T[3] - std::max(0.5 * std::fabs(T[3] - T[2]), 10.0) : T[2] - 10.0;
    const double Q = (H[3] - H[2]) * m(2) + DELE;
    HXSAME(solve, 1, Q / kA, Q / m(0), ends, pipes);
    solved[0] = solved[1] = true;
  } else if (known_T[0] && known_T[2]) {
    cross = {4, 2, 3, 1,
             counter ? std::max(T[0], T[2]) + 0.5 * std::fabs(T[2] - T[0])
                     : T[2] + std::max(std::fabs(T[2] - T[0]), 100.0)};
  } else if (known_T[0] && known_T[3]) {
    cross = {3, 2, 4, 1, T[0] + 0.5 * (T[3] - T[0])};
  } else if (known_T[1] && known_T[3]) {
    cross = {1, 3, 2, 4, T[1] + 0.5 * (T[3] - T[1])};
  } else if (known_T[1] && known_T[2]) {
    cross = {1, 4, 2, 3, T[1] + 0.5 * (T[2] - T[1])};
  }
  if (cross.a != 0) {
    const std::size_t ka = idx(cross.a);
    T[ka] = cross.start;
    if (ends.medium[ka] == -1.0 && ends.p[ka] > 100.0) T[ka] = std::min(T[ka], 800.0);
    HXCROSS(solve, cross.a, cross.b, cross.c, cross.e, DELE, kA, ends, pipes);
    solved[ka] = solved[idx(cross.b)] = true;
  }

  // Only values that were known or solved go back to their pipes.
  const auto store = [](double& value, std::int32_t& level, double v) {
    value = v;
    if (level != kLevelFixed) level = kLevelComputed;
  };
  for (std::size_t k = 0; k < 4; ++k) {
    const std::int32_t j = k % 2 == 0 ? kPipeStart : kPipeEnd;
    const PipeEnd e = pipes.end(four[k], j);
    if (solved[k] || known_h[k]) store(e.h(), e.level_h(), ends.h[k]);
    if (solved[k] || known_T[k]) store(e.T(), e.level_T(), ends.T[k]);
    std::int32_t missing = 0;
    bool done = false;
    PIPSTB(j == kPipeStart ? kSelectStart : kSelectEnd, 1, std::span<const std::int32_t>(&four[k], 1), missing, pipes,
           done);
    if (missing > 0) return 1;
  }
  return 0;
}

}  // namespace vorcalc
