#include "engine/medalis/helmholtz.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace medalis::helmholtz {

namespace {

constexpr double kT0 = 273.15;  // the reference state's saturated liquid, K
constexpr double kH0 = 200.0;   // kJ/kg there
constexpr double kS0 = 1.0;     // kJ/(kg K) there
constexpr double kNormalPressure = 101.325;  // kPa, the normal boiling point's
constexpr double kLowPressure = 1e-3;        // of the critical pressure

// The start of a saturation search: ln(p/pc) = A (1 - Tc/T) with the slope
// A of a refrigerant of acentric factor about 1/3.
constexpr double kSlope = 7.0;
double start_pressure(double Tc, double pc, double T) { return pc * std::exp(kSlope * (1 - Tc / T)); }
double start_temperature(double Tc, double pc, double p) { return Tc / (1 - std::log(p / pc) / kSlope); }

}  // namespace

double ancillary_pressure(const Ancillary& a, double T) {
  const double theta = 1 - T / a.Tr;
  double sum = 0;
  for (std::size_t i = 0; i < a.n.size(); ++i) sum += a.n[i] * std::pow(theta, a.k[i]);
  return a.pr * std::exp(a.Tr / T * sum);
}

EquationOfState::EquationOfState(const Equation& e) : e_(e) {
  if (e_.rhor == 0) e_.rhor = e_.rhor_mass / e_.M;
  if (e_.R == 0) e_.R = e_.R_mass * e_.M;
  if (e.terms.size() > kMaxTerms || e.double_exponential.size() > kMaxSpecial || e.gaussian.size() > kMaxSpecial ||
      e.non_analytic.size() > kMaxSpecial || e.alpha0.power.size() + e.cp0.power.size() > kMaxIdeal ||
      e.alpha0.planck.size() + e.cp0.planck.size() > kMaxIdeal || e.cp0.sinh.size() > kMaxIdeal ||
      e.cp0.cosh.size() > kMaxIdeal)
    throw std::logic_error("equation of " + std::string(e.fluid) + " exceeds the evaluator");
  for (const Term& t : e.terms) {
    // Whole exponents of delta, as every equation here has them.
    if (t.d != std::floor(t.d) || t.l != std::floor(t.l) || t.d < 0 || t.d > kMaxExponent || t.l < 0 ||
        t.l > kMaxLength)
      throw std::logic_error("equation of " + std::string(e.fluid) + " has a term the evaluator does not take");
    // Terms share their powers of tau: each exponent is raised to once.
    const auto same = std::find(tau_exponents_.begin(), tau_exponents_.begin() + ntau_exponents_, t.t);
    if (same == tau_exponents_.begin() + ntau_exponents_) tau_exponents_[ntau_exponents_++] = t.t;
    tau_power_of_[nterms_] = static_cast<std::size_t>(same - tau_exponents_.begin());
    if (t.gamma == 1) max_length_ = std::max(max_length_, static_cast<std::size_t>(t.l));
    terms_[nterms_++] = t;
  }
  for (const DoubleExponential& t : e.double_exponential) double_[ndouble_++] = t;
  for (const Gaussian& t : e.gaussian) gaussian_[ngaussian_++] = t;
  for (const NonAnalytic& t : e.non_analytic) non_analytic_[nnon_analytic_++] = t;

  log_tau_ = e.alpha0.log_tau;
  for (const PowerTerm& p : e.alpha0.power) power_[npower_++] = p;
  const double theta_scale = e.alpha0.theta_in_kelvin ? 1 / e.Tr : 1.0;
  for (const PlanckTerm& p : e.alpha0.planck) planck_[nplanck_++] = {p.b, p.theta * theta_scale};
  if (e.cp0.c0 != 0 || !e.cp0.power.empty() || !e.cp0.planck.empty() || !e.cp0.sinh.empty()) {
    log_tau_ += e.cp0.c0 - 1;
    for (const PowerTerm& p : e.cp0.power)
      power_[npower_++] = {-p.a * std::pow(e.Tr, p.t) / (p.t * (p.t + 1)), -p.t};
    for (const PlanckTerm& p : e.cp0.planck) planck_[nplanck_++] = {p.b, p.theta / e.Tr};
    for (const PlanckTerm& p : e.cp0.sinh) sinh_[nsinh_++] = {p.b, p.theta / e.Tr};
    for (const PlanckTerm& p : e.cp0.cosh) cosh_[ncosh_++] = {p.b, p.theta / e.Tr};
  }

  Tc_ = blend() ? e.bubble->Tr : e.Tr;
  double slope = 0;
  pc_ = blend() ? e.bubble->pr : pressure(e.Tr, e_.rhor, slope);

  // The reference state: h and s of the saturated liquid at 0 C (a
  // blend's bubble-point liquid); for a fluid whose critical point lies
  // below 0 C, as the refrigerant library sets it, at the normal boiling
  // point.
  Saturation s;
  if (!(Tc_ > kT0 ? find_saturation_t(kT0, s) : find_saturation_p(kNormalPressure, s)))
    throw std::logic_error("no saturation of " + std::string(e.fluid) + " at the reference state");
  a_tau_ = (kH0 * e_.M - s.liquid.h) / (e_.R * e_.Tr);
  a_const_ = (s.liquid.s - kS0 * e_.M) / e_.R;
  if (!find_saturation_t(e.Tmin, lowest_))
    throw std::logic_error("no saturation of " + std::string(e.fluid) + " at the lowest temperature");
}

template <bool kInTau>
Derivatives EquationOfState::residual(double tau, double delta) const {
  // The density iterations run at one temperature: the factors n tau^t
  // are kept from the last call at the same tau.
  const std::array<double, kMaxTerms>* kept_ntau = ntau_at_.find(vorcalc::Bits(tau));
  if (kept_ntau == nullptr) {
    std::array<double, kMaxTerms> tau_t;
    for (std::size_t j = 0; j < ntau_exponents_; ++j) tau_t[j] = std::pow(tau, tau_exponents_[j]);
    std::array<double, kMaxTerms>& ntau = ntau_at_.entry(vorcalc::Bits(tau));
    for (std::size_t i = 0; i < nterms_; ++i) ntau[i] = terms_[i].n * tau_t[tau_power_of_[i]];
    kept_ntau = &ntau;
  }
  // delta^d for the whole exponents d, exp(-delta^l) for each l that a
  // term takes so.
  std::array<double, kMaxExponent + 1> dp{}, el{};
  dp[0] = 1;
  for (std::size_t k = 1; k <= kMaxExponent; ++k) dp[k] = dp[k - 1] * delta;
  for (std::size_t k = 1; k <= max_length_; ++k) el[k] = std::exp(-dp[k]);
  Derivatives r;
  for (std::size_t i = 0; i < nterms_; ++i) {
    const Term& k = terms_[i];
    const auto d = static_cast<std::size_t>(k.d), l = static_cast<std::size_t>(k.l);
    double v = (*kept_ntau)[i] * dp[d], d1 = k.d, d2 = -k.d;
    if (l > 0) {
      v *= k.gamma == 1 ? el[l] : std::exp(-k.gamma * dp[l]);
      const double gl = k.gamma * dp[l];
      d1 -= k.l * gl;
      d2 -= k.l * (k.l - 1) * gl;
    }
    r.d += v * d1;
    r.dd += v * (d2 + d1 * d1);
    if constexpr (kInTau) {
      r.a += v;
      r.t += v * k.t;
      r.tt += v * k.t * (k.t - 1);
      r.dt += v * d1 * k.t;
    }
  }
  if (ndouble_ > 0 || ngaussian_ > 0) add_exponential_forms(tau, delta, r);
  for (std::size_t i = 0; i < nnon_analytic_; ++i) add_non_analytic(non_analytic_[i], tau, delta, r);
  return r;
}

// The terms in double exponential and Gaussian form, by the logarithmic
// derivatives of their factors: d1 = delta u_delta, d2 = delta^2
// u_deltadelta, t1 and t2 likewise in tau.
void EquationOfState::add_exponential_forms(double tau, double delta, Derivatives& r) const {
  const double ld = std::log(delta), lt = std::log(tau);
  const auto add = [&r](double v, double d1, double d2, double t1, double t2) {
    r.a += v;
    r.d += v * d1;
    r.dd += v * (d2 + d1 * d1);
    r.t += v * t1;
    r.tt += v * (t2 + t1 * t1);
    r.dt += v * d1 * t1;
  };
  for (std::size_t i = 0; i < ndouble_; ++i) {
    const DoubleExponential& k = double_[i];
    const double dl = std::pow(delta, k.l), tm = std::pow(tau, k.m);
    add(k.n * std::exp(k.d * ld + k.t * lt - dl - tm), k.d - k.l * dl, -k.d - k.l * (k.l - 1) * dl,
        k.t - k.m * tm, -k.t - k.m * (k.m - 1) * tm);
  }
  for (std::size_t i = 0; i < ngaussian_; ++i) {
    const Gaussian& k = gaussian_[i];
    const double x = delta - k.eps, y = tau - k.gam;
    add(k.n * std::exp(k.d * ld + k.t * lt - k.alpha * x * x - k.beta * y * y), k.d - 2 * k.alpha * delta * x,
        -k.d - 2 * k.alpha * delta * delta, k.t - 2 * k.beta * tau * y, -k.t - 2 * k.beta * tau * tau);
  }
}

// The derivatives of n Delta^b delta psi by the product rule; powers of
// (delta - 1)^2 written so that none is divided by at delta = 1.
void EquationOfState::add_non_analytic(const NonAnalytic& k, double tau, double delta, Derivatives& r) {
  const double dm = delta - 1, tm = tau - 1, d2 = dm * dm;
  const double psi = std::exp(-k.C * d2 - k.D * tm * tm);
  const double psi_d = -2 * k.C * dm * psi, psi_dd = (2 * k.C * d2 - 1) * 2 * k.C * psi;
  const double psi_t = -2 * k.D * tm * psi, psi_tt = (2 * k.D * tm * tm - 1) * 2 * k.D * psi;
  const double psi_dt = 4 * k.C * k.D * dm * tm * psi;
  const double g = std::pow(d2, 0.5 / k.beta - 1);  // ((delta - 1)^2)^(1/(2 beta) - 1)
  const double theta = -tm + k.A * g * d2;
  const double big = theta * theta + k.B * std::pow(d2, k.a);
  if (big <= 0) return;  // the critical point itself
  const double by_dm = k.A * theta * (2 / k.beta) * g + 2 * k.B * k.a * std::pow(d2, k.a - 1);
  const double big_d = dm * by_dm;
  const double big_dd = by_dm + 4 * k.B * k.a * (k.a - 1) * std::pow(d2, k.a - 1) +
                        2 * k.A * k.A / (k.beta * k.beta) * std::pow(d2, 1 / k.beta - 1) +
                        k.A * theta * (4 / k.beta) * (0.5 / k.beta - 1) * g;
  const double b1 = k.b * std::pow(big, k.b - 1), b2 = k.b * (k.b - 1) * std::pow(big, k.b - 2);
  const double db = big * b1 / k.b;  // Delta^b
  const double db_d = b1 * big_d, db_dd = b1 * big_dd + b2 * big_d * big_d;
  const double db_t = -2 * theta * b1, db_tt = 2 * b1 + 4 * theta * theta * b2;
  const double db_dt = -k.A * (2 / k.beta) * b1 * dm * g - 2 * theta * b2 * big_d;
  const double v = k.n * db * delta * psi;
  const double f_d = k.n * (db * (psi + delta * psi_d) + db_d * delta * psi);
  const double f_dd =
      k.n * (db * (2 * psi_d + delta * psi_dd) + 2 * db_d * (psi + delta * psi_d) + db_dd * delta * psi);
  const double f_t = k.n * delta * (db_t * psi + db * psi_t);
  const double f_tt = k.n * delta * (db_tt * psi + 2 * db_t * psi_t + db * psi_tt);
  const double f_dt = k.n * (db * (psi_t + delta * psi_dt) + delta * db_d * psi_t + db_t * (psi + delta * psi_d) +
                             delta * db_dt * psi);
  r.a += v;
  r.d += delta * f_d;
  r.dd += delta * delta * f_dd;
  r.t += tau * f_t;
  r.tt += tau * tau * f_tt;
  r.dt += delta * tau * f_dt;
}

Derivatives EquationOfState::ideal(double tau, double delta) const {
  Derivatives r;
  r.a = std::log(delta) + log_tau_ * std::log(tau) + a_const_ + a_tau_ * tau;
  r.t = log_tau_ + a_tau_ * tau;
  r.tt = -log_tau_;
  for (std::size_t i = 0; i < npower_; ++i) {
    const PowerTerm& p = power_[i];
    const double v = p.a * std::pow(tau, p.t);
    r.a += v;
    r.t += p.t * v;
    r.tt += p.t * (p.t - 1) * v;
  }
  for (std::size_t i = 0; i < nplanck_; ++i) {
    const PlanckTerm& p = planck_[i];
    const double x = p.theta * tau, ex = std::exp(x);
    r.a += p.b * std::log(1 - 1 / ex);
    r.t += p.b * x / (ex - 1);
    r.tt -= p.b * x * x * ex / ((ex - 1) * (ex - 1));
  }
  // b ln sinh(theta tau) and -b ln cosh(theta tau).
  for (std::size_t i = 0; i < nsinh_; ++i) {
    const double x = sinh_[i].theta * tau, sh = std::sinh(x);
    r.a += sinh_[i].b * std::log(sh);
    r.t += sinh_[i].b * x * std::cosh(x) / sh;
    r.tt -= sinh_[i].b * x * x / (sh * sh);
  }
  for (std::size_t i = 0; i < ncosh_; ++i) {
    const double x = cosh_[i].theta * tau, ch = std::cosh(x);
    r.a -= cosh_[i].b * std::log(ch);
    r.t -= cosh_[i].b * x * std::tanh(x);
    r.tt -= cosh_[i].b * x * x / (ch * ch);
  }
  return r;
}

Point EquationOfState::point(double T, double rho) const {
  const double tau = e_.Tr / T, delta = rho / e_.rhor, RT = e_.R * T;
  const Derivatives r = residual<true>(tau, delta), o = ideal(tau, delta);
  Point pt;
  pt.T = T;
  pt.rho = rho;
  pt.p = rho * RT * (1 + r.d);
  pt.h = RT * (1 + o.t + r.t + r.d);
  pt.s = e_.R * (o.t + r.t - o.a - r.a);
  pt.g = RT * (1 + o.a + r.a + r.d);
  pt.cv = -e_.R * (o.tt + r.tt);
  const double num = 1 + r.d - r.dt, den = 1 + 2 * r.d + r.dd;
  pt.cp = pt.cv + e_.R * num * num / den;
  pt.w = std::sqrt(RT / (e_.M / 1000) * (den - num * num / (o.tt + r.tt)));
  return pt;
}

double EquationOfState::pressure(double T, double rho, double& dp_drho) const {
  const Derivatives r = residual<false>(e_.Tr / T, rho / e_.rhor);
  const double RT = e_.R * T;
  dp_drho = RT * (1 + 2 * r.d + r.dd);
  return rho * RT * (1 + r.d);
}

double EquationOfState::gibbs(double T, double rho) const {
  const double tau = e_.Tr / T, delta = rho / e_.rhor;
  const Derivatives r = residual<true>(tau, delta), o = ideal(tau, delta);
  return e_.R * T * (1 + o.a + r.a + r.d);
}

// Newton's method along one branch of the isotherm: a step that ends where
// the isotherm falls (between the spinodals) is halved back towards the
// branch, and a start there moves out of it, towards higher density for a
// liquid-like start, lower for a vapour-like one. Below a pure fluid's
// critical temperature the vapour's branch ends below the critical
// density and the liquid's above it: a step across it leaves the branch,
// which then does not reach p.
double EquationOfState::density(double T, double p, double start) const {
  const bool liquid = start > e_.rhor;
  const bool bounded = !blend() && T < Tc_;
  double rho = start, last = start;
  bool stable = false;
  for (int i = 0; i < 200; ++i) {
    if (bounded && (liquid ? rho <= e_.rhor : rho >= e_.rhor)) return 0;
    double slope = 0;
    const double pc = pressure(T, rho, slope);
    if (!(slope > 0) || !std::isfinite(pc)) {
      if (!stable) {
        // A liquid start where the isotherm falls at a pressure above p,
        // far above the critical density, lies beyond the top of the
        // liquid's branch (an MBWR equation's isotherms turn over so near
        // its triple point): back down to it.
        const bool beyond_top = liquid && pc > p && rho > 2 * e_.rhor;
        rho *= liquid && !beyond_top ? 1.1 : 0.9;
        last = rho;
      } else {
        rho = 0.5 * (rho + last);
      }
      continue;
    }
    stable = true;
    const double step = (pc - p) / slope;
    last = rho;
    rho = std::clamp(rho - step, 0.5 * rho, 1.5 * rho);
    if (std::abs(rho - last) <= 1e-11 * rho) return rho;  // a full Newton step, so at the root
  }
  return 0;
}

// Starts on the two branches of an isotherm below the critical point, from
// where Newton's method runs down the branch to its root: a density above
// the saturated liquid's (the liquid's branch rises ever more steeply), and
// the ideal gas (below the vapour's, which flattens).
double EquationOfState::liquid_start(double T) const {
  return 1.15 * e_.rhor * (1 + 2.6 * std::pow(std::max(1 - T / Tc_, 0.0), 0.35));
}
double EquationOfState::vapour_start(double T, double p) const { return std::min(p / (e_.R * T), 0.99 * e_.rhor); }

double EquationOfState::liquid_density(double T, double p, double near) const {
  return density(T, p, near > 0 ? near : liquid_start(T));
}
double EquationOfState::vapour_density(double T, double p, double near) const {
  return density(T, p, near > 0 ? near : vapour_start(T, p));
}

bool EquationOfState::pure_saturation_t(double T, double p, const Saturation* near, Saturation& out) const {
  // Densities from those of a temperature near by, if given, then from the
  // last pressure's. Near the critical point both branches reach only a
  // narrow band of pressures: a pressure where the liquid's ends below it
  // (lo), one where the vapour's ends above it (hi).
  double rl = near ? near->liquid.rho : 0, rv = near ? near->vapour.rho : 0;
  double lo = 0, hi = 0;
  for (int i = 0; i < 100; ++i) {
    const double l = liquid_density(T, p, rl), v = vapour_density(T, p, rv);
    if (l == 0 || v == 0) {
      (l == 0 ? lo : hi) = p;
      p = lo > 0 && hi > 0 ? 0.5 * (lo + hi) : p * (l == 0 ? 1.05 : 0.95);
      rl = rv = 0;
      continue;
    }
    rl = l;
    rv = v;
    if (rl <= rv * (1 + 1e-6)) return false;
    const double gl = gibbs(T, rl), gv = gibbs(T, rv);
    const double dp = (gv - gl) / (1 / rv - 1 / rl);
    if (std::abs(gv - gl) <= 1e-11 * e_.R * T && std::abs(dp) <= 1e-10 * p) {
      out.liquid = point(T, rl);
      out.vapour = point(T, rv);
      return true;
    }
    const double next = std::max(p - dp, 0.5 * p);
    p = lo > 0 && hi > 0 && !(next > lo && next < hi) ? 0.5 * (lo + hi) : next;
  }
  return false;
}

template <class Find>
bool EquationOfState::Kept::get(double value, Saturation& out, Find find) {
  const Found f = recent.get(vorcalc::Bits(value), [&] {
    Found n;
    n.found = find(value, n.sat);
    return n;
  });
  out = f.sat;
  return f.found;
}

bool EquationOfState::saturation_t(double T, Saturation& out) const {
  return kept_t_.get(T, out, [this](double t, Saturation& s) { return find_saturation_t(t, s); });
}

bool EquationOfState::find_saturation_t(double T, Saturation& out) const {
  if (!(T >= e_.Tmin * 0.99 && T < Tc_)) return false;
  if (blend()) {
    const double pb = ancillary_pressure(*e_.bubble, T), pd = ancillary_pressure(*e_.dew, T);
    const double rl = liquid_density(T, pb), rv = vapour_density(T, pd);
    if (rl == 0 || rv == 0) return false;
    out.liquid = point(T, rl);
    out.vapour = point(T, rv);
    return true;
  }
  return pure_saturation_t(T, start_pressure(Tc_, pc_, T), nullptr, out);
}

double EquationOfState::blend_temperature(const Ancillary& a, double p) const {
  double T = start_temperature(a.Tr, a.pr, p);
  for (int i = 0; i < 50; ++i) {
    // d ln p / dT of the ancillary, by its terms.
    const double theta = 1 - T / a.Tr;
    double sum = 0, dsum = 0;
    for (std::size_t k = 0; k < a.n.size(); ++k) {
      sum += a.n[k] * std::pow(theta, a.k[k]);
      dsum += a.n[k] * a.k[k] * std::pow(theta, a.k[k] - 1);
    }
    const double lnp = std::log(a.pr) + a.Tr / T * sum;
    const double slope = -(a.Tr / T * sum + dsum) / T;
    const double step = (lnp - std::log(p)) / slope;
    T = std::clamp(T - step, 0.8 * T, std::min(1.2 * T, a.Tr * (1 - 1e-9)));
    if (std::abs(step) < 1e-11 * T) return T;
  }
  return 0;
}

bool EquationOfState::saturation_p(double p, Saturation& out) const {
  return kept_p_.get(p, out, [this](double q, Saturation& s) { return find_saturation_p(q, s); });
}

bool EquationOfState::find_saturation_p(double p, Saturation& out) const {
  if (!(p > 0 && p < pc_)) return false;
  if (blend()) {
    const double Tb = blend_temperature(*e_.bubble, p), Td = blend_temperature(*e_.dew, p);
    if (Tb == 0 || Td == 0) return false;
    const double rl = liquid_density(Tb, p), rv = vapour_density(Td, p);
    if (rl == 0 || rv == 0) return false;
    out.liquid = point(Tb, rl);
    out.vapour = point(Td, rv);
    return true;
  }
  // Below the saturation pressure at the lowest temperature of the range
  // the saturation lies below the range.
  if (p < lowest_.liquid.p) return false;
  // Newton's method in T on the saturation pressure, its slope by
  // Clausius-Clapeyron; each saturation starts from the pressure sought
  // (not below the range, where the estimate of a low pressure may fall)
  // and, once the steps are small, from the last one's densities.
  double T = std::max(start_temperature(Tc_, pc_, p), e_.Tmin);
  bool near = false;
  for (int i = 0; i < 50; ++i) {
    T = std::min(T, Tc_ * (1 - 1e-7));
    if (!pure_saturation_t(T, p, near ? &out : nullptr, out)) return false;
    const double slope = (out.vapour.h - out.liquid.h) / (T * (1 / out.vapour.rho - 1 / out.liquid.rho));
    // Far below the critical pressure the liquid's pressure, steep in its
    // density, carries more of the density's rounding than the step sought
    // (near the triple point): there the vapour's is taken.
    const double at = p < kLowPressure * pc_ ? out.vapour.p : out.liquid.p;
    const double step = (p - at) / slope;
    if (std::abs(step) < 1e-10 * T) return true;
    near = std::abs(step) < kNear * T;
    T += std::clamp(step, -0.1 * T, 0.1 * T);
  }
  return false;
}

double EquationOfState::stable_density(double T, double p) const {
  if (T < Tc_) {
    // Without the saturation there is no telling the phase (below the
    // equation's range, or missed near the critical point): no density
    // rather than one of the wrong branch.
    Saturation s;
    if (!saturation_t(T, s)) return 0;
    // A blend's one-phase region ends at the bubble line on the liquid
    // side and at the dew line on the vapour side.
    if (p >= s.liquid.p) return liquid_density(T, p);
    if (p <= s.vapour.p) return vapour_density(T, p);
    return 0;
  }
  // Beyond the critical temperature the isotherm rises throughout.
  return p < pc_ ? vapour_density(T, p) : liquid_density(T, p);
}

}  // namespace medalis::helmholtz
