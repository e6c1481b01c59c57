// Multiparameter equations of state in the reduced Helmholtz energy
// alpha(tau, delta) = alpha0 + alphar, tau = Tr/T, delta = rho/rhor, as the
// reference equations of the refrigerants are published: the coefficients
// of one fluid are plain data (equations/*.cpp), the evaluation is written
// once. Units inside: K, mol/dm3, kPa, J/mol.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "engine/base/recent.h"

namespace medalis::helmholtz {

// Ideal-gas part, either in Helmholtz form
//   alpha0 = ln delta + log_tau ln tau + sum a tau^t + sum b ln(1 - exp(-theta tau))
// or by the ideal-gas heat capacity
//   cp0/R = c0 + sum c T^t + sum v (u/T)^2 exp(u/T) / (exp(u/T) - 1)^2
//         + sum v (u/T)^2 / sinh^2(u/T) + sum v (u/T)^2 / cosh^2(u/T),
// T and u in kelvin. Its integration constants do not matter: every
// fluid's enthalpy and entropy are set to 200 kJ/kg and 1 kJ/(kg K) for the
// saturated liquid at 0 C (at the normal boiling point for a fluid whose
// critical point lies below 0 C).
struct PowerTerm {
  double a, t;
};
struct PlanckTerm {
  double b, theta;
};
struct IdealHelmholtz {
  double log_tau = 0;
  std::span<const PowerTerm> power{};
  std::span<const PlanckTerm> planck{};
  bool theta_in_kelvin = false;  // else reduced by Tr, as it multiplies tau
};
struct IdealCp {
  double c0 = 0;
  std::span<const PowerTerm> power{};   // c T^t
  std::span<const PlanckTerm> planck{}; // v, u
  std::span<const PlanckTerm> sinh{};   // v, u
  std::span<const PlanckTerm> cosh{};   // v, u
};

// Residual terms: n delta^d tau^t, times exp(-gamma delta^l) for l > 0.
struct Term {
  double n, t, d, l = 0, gamma = 1;
};
// n delta^d tau^t exp(-delta^l - tau^m).
struct DoubleExponential {
  double n, t, d, l, m;
};
// n delta^d tau^t exp(-alpha (delta - eps)^2 - beta (tau - gam)^2).
struct Gaussian {
  double n, t, d, alpha, eps, beta, gam;
};

// A non-analytic term of the critical region:
// n Delta^b delta psi, Delta = theta^2 + B ((delta - 1)^2)^a,
// theta = (1 - tau) + A ((delta - 1)^2)^(1/(2 beta)),
// psi = exp(-C (delta - 1)^2 - D (tau - 1)^2).
struct NonAnalytic {
  double n, a, b, beta, A, B, C, D;
};

// Bubble or dew pressure of a pseudo-pure blend:
// ln(p/pr) = (Tr/T) sum n (1 - T/Tr)^k.
struct Ancillary {
  double Tr, pr;  // K, kPa
  std::array<double, 4> n, k;
};

// One fluid's published equation.
struct Equation {
  std::string_view fluid;   // the refrigerant library's name ("R134A")
  std::string_view source;  // authors and year, as the listing names it
  double M;                 // g/mol
  double R;                 // J/(mol K), or
  double R_mass = 0;        // as the paper gives it, kJ/(kg K) (the other one 0)
  double Tr;                // reducing temperature (K): a pure fluid's critical temperature
  double rhor;              // reducing density, mol/dm3, or
  double rhor_mass;         // as the paper gives it, kg/m3 (the other one 0)
  double Tmin, Tmax, pmax;  // range of validity (K, K, kPa)
  IdealHelmholtz alpha0{};
  IdealCp cp0{};
  std::span<const Term> terms;
  std::span<const DoubleExponential> double_exponential{};
  std::span<const Gaussian> gaussian{};
  std::span<const NonAnalytic> non_analytic{};
  const Ancillary* bubble = nullptr;  // a pseudo-pure blend's phase boundaries
  const Ancillary* dew = nullptr;
};

// The reduced Helmholtz energy and its derivatives, each multiplied by
// its variables (tau alpha_tau, delta^2 alpha_deltadelta, ...).
struct Derivatives {
  double a = 0, d = 0, dd = 0, t = 0, tt = 0, dt = 0;
};

// A state of one phase: temperature, density and what follows from them.
struct Point {
  double T = 0, rho = 0;                   // K, mol/dm3
  double p = 0, h = 0, s = 0, g = 0;       // kPa, J/mol, J/(mol K), J/mol
  double cv = 0, cp = 0, w = 0;            // J/(mol K), J/(mol K), m/s
};

// The saturated liquid and vapour at one temperature (pure fluid) or, for
// a pseudo-pure blend, the bubble-point liquid and dew-point vapour at one
// pressure or temperature.
struct Saturation {
  Point liquid, vapour;
};

// An equation made ready for evaluation: its terms in fixed arrays and the
// constants of its reference state. Evaluation allocates nothing.
class EquationOfState {
 public:
  explicit EquationOfState(const Equation& e);

  const Equation& equation() const { return e_; }
  bool blend() const { return e_.bubble != nullptr; }
  // The critical point of a pure fluid; of a blend the point where its
  // bubble and dew lines meet.
  double Tc() const { return Tc_; }
  double pc() const { return pc_; }
  // The saturation at the lowest temperature of the equation's range:
  // below its (vapour's) pressure a state in the range is vapour.
  const Saturation& lowest() const { return lowest_; }

  Point point(double T, double rho) const;
  // The density at (T, p) on the liquid's or the vapour's branch of the
  // isotherm; 0 where that branch does not reach p. `near`, if given, is a
  // root on the same branch at a temperature within kNear of T.
  static constexpr double kNear = 1e-3;
  double liquid_density(double T, double p, double near = 0) const;
  double vapour_density(double T, double p, double near = 0) const;
  // The one-phase density at (T, p), the phase chosen by the saturation
  // line; 0 where none is found.
  double stable_density(double T, double p) const;

  // Saturation at T or at p; false where there is none (at or above the
  // critical point, or not found).
  bool saturation_t(double T, Saturation& out) const;
  bool saturation_p(double p, Saturation& out) const;

 private:
  static constexpr std::size_t kMaxTerms = 40;
  static constexpr std::size_t kMaxIdeal = 8;
  static constexpr std::size_t kMaxSpecial = 8;
  static constexpr std::size_t kMaxExponent = 15;  // of delta in a term
  static constexpr std::size_t kMaxLength = 6;     // of delta in exp(-delta^l)

  // The residual part's derivatives; without kInTau only d and dd (what
  // the pressure and its slope take), the others of its plain terms left
  // out.
  template <bool kInTau>
  Derivatives residual(double tau, double delta) const;
  void add_exponential_forms(double tau, double delta, Derivatives& r) const;
  static void add_non_analytic(const NonAnalytic& k, double tau, double delta, Derivatives& r);
  Derivatives ideal(double tau, double delta) const;
  double pressure(double T, double rho, double& dp_drho) const;
  double gibbs(double T, double rho) const;
  bool find_saturation_t(double T, Saturation& out) const;
  bool find_saturation_p(double p, Saturation& out) const;
  double density(double T, double p, double start) const;
  double liquid_start(double T) const;
  double vapour_start(double T, double p) const;
  bool pure_saturation_t(double T, double p_start, const Saturation* near, Saturation& out) const;
  double blend_temperature(const Ancillary& a, double p) const;

  Equation e_;
  double Tc_ = 0, pc_ = 0;
  Saturation lowest_;
  std::array<Term, kMaxTerms> terms_{};
  std::size_t nterms_ = 0;
  std::array<double, kMaxTerms> tau_exponents_{};  // the distinct t of the terms
  std::size_t ntau_exponents_ = 0;
  std::array<std::size_t, kMaxTerms> tau_power_of_{};  // a term's t among them
  std::size_t max_length_ = 0;  // the largest l of exp(-delta^l)
  std::array<DoubleExponential, kMaxSpecial> double_{};
  std::size_t ndouble_ = 0;
  std::array<Gaussian, kMaxSpecial> gaussian_{};
  std::size_t ngaussian_ = 0;
  std::array<NonAnalytic, kMaxSpecial> non_analytic_{};
  std::size_t nnon_analytic_ = 0;
  double log_tau_ = 0;
  std::array<PowerTerm, kMaxIdeal> power_{};
  std::array<PlanckTerm, kMaxIdeal> planck_{}, sinh_{}, cosh_{};  // theta reduced
  std::size_t npower_ = 0, nplanck_ = 0, nsinh_ = 0, ncosh_ = 0;
  double a_const_ = 0, a_tau_ = 0;  // the reference state's offsets of alpha0

  // Kept between calls, as the server computes one state at a time and is
  // asked one property of it at a time: n tau^t of the terms at the last
  // tau, and the last few saturations at a given temperature and at a
  // given pressure (a plant's pressure levels are asked for by turns, and
  // a pure fluid's saturation at a pressure is a search over saturations
  // at temperatures).
  mutable vorcalc::KeptAnswers<vorcalc::Bits, std::array<double, kMaxTerms>, 0, void, 1> ntau_at_;
  struct Kept {
    struct Found {
      bool found = false;
      Saturation sat;
    };
    vorcalc::KeptAnswers<vorcalc::Bits, Found, 0, void, 4> recent;
    // The saturation at `value`, found by find(value, sat) unless kept.
    template <class Find>
    bool get(double value, Saturation& out, Find find);
  };
  mutable Kept kept_t_, kept_p_;
};

double ancillary_pressure(const Ancillary& a, double T);

}  // namespace medalis::helmholtz
