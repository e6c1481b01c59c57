"""The MBWR fit of tools/refmix-fit (option --mbwr): the 32 coefficients
b1..b32 of a fluid's own-equation row of engine/refmix, in the form of
Jacobsen and Stewart that the library evaluates (bar, mol/L, K),

  p = R T rho + sum_{n=2..9} a_n(T) rho^n + exp(-gamma rho^2) sum_{n=10..15} a_n(T) rho^(2n-17),

with the row's gamma = 1/rhoc^2 held fixed, so that p is linear in the
coefficients. They are fitted by weighted linear least squares to the
states of the fluid's reference equation of state that
tools/refmix-data/<fluid>-mbwr.txt holds (written by
tools/refmix-mbwr-states.cpp):

- the pressure over the equation's range of temperature and density, each
  state weighted by the pressure it takes to move it by a fixed share in
  pressure or density (so that the liquid is fitted in density, the vapour
  in pressure);
- its residual isochoric heat capacity, which the pressure alone leaves
  loose in the vapour (the saturated vapour's cp and the superheated
  enthalpy depend on it);
- the saturation states as conditions that are linear in the
  coefficients: the pressure of the saturated liquid and of the saturated
  vapour equal to the saturation pressure, and the Maxwell condition
  int_{rhoV}^{rhoL} p/rho^2 drho = ps (1/rhoV - 1/rhoL), with weights that
  are raised until the fitted equation's own phase equilibrium meets the
  saturation pressure and both densities.

The ideal-gas part is not in the row: the library takes it from the fluid's
ideal-gas heat capacity in its corresponding-states record.
"""
import math

R_M = 0.08314471  # bar L/(mol K), the gas constant of the library's MBWR blocks
# (power of T, power of rho, times exp(-gamma rho^2)) of b1..b32.
TERMS = [(1, 2, 0), (0.5, 2, 0), (0, 2, 0), (-1, 2, 0), (-2, 2, 0),
         (1, 3, 0), (0, 3, 0), (-1, 3, 0), (-2, 3, 0),
         (1, 4, 0), (0, 4, 0), (-1, 4, 0),
         (0, 5, 0), (-1, 6, 0), (-2, 6, 0), (-1, 7, 0), (-1, 8, 0), (-2, 8, 0), (-2, 9, 0),
         (-2, 3, 1), (-3, 3, 1), (-2, 5, 1), (-4, 5, 1), (-2, 7, 1), (-3, 7, 1),
         (-2, 9, 1), (-4, 9, 1), (-2, 11, 1), (-3, 11, 1), (-2, 13, 1), (-3, 13, 1), (-4, 13, 1)]
# Shares that one state's pressure and density, and its residual cv, are
# fitted to; the saturation conditions start at the same and are raised.
EPS_P, EPS_RHO, EPS_CV = 1e-3, 1e-3, 5e-3
VAPOUR_WEIGHT = 30  # of the saturated vapour's slopes and cv over a one-state condition
SAT_GOAL = 2e-4  # the fitted saturation pressure and densities, within this share
SAT_PASSES = 8


def read_states(path):
    d = {'pvt': [], 'sat': []}
    for line in open(path):
        line = line.split('#')[0].split()
        if not line:
            continue
        key, vals = line[0], line[1:]
        if key == 'fluid':
            d['number'], d['name'] = int(vals[0]), vals[1]
        elif key in ('pvt', 'sat'):
            d[key].append(tuple(float(v) for v in vals))
        elif key == 'row':
            d['Pc'], d['rhoc'], d['Tc'], d['pt'], d['rhot'], d['Tt'] = (float(v) for v in vals)
    return d


class Mbwr:
    """The pressure form and what is linear in its coefficients, at the
    row's critical point (T/Tc and rho/rhoc inside, so that the columns of
    the fit are of one size)."""

    def __init__(self, Tc, rhoc):
        self.Tc, self.rhoc, self.gamma = Tc, rhoc, 1 / rhoc ** 2
        # b_k = c_k * scale_k with c_k the coefficient of the reduced form.
        self.scale = [rhoc ** (1 - n) * Tc ** (1 - t) * R_M for t, n, _ in TERMS]

    def _integral(self, n, e, rho):
        """int_0^rho r^(n-2) [exp(-gamma r^2)] dr, reduced (rho/rhoc)."""
        d = rho / self.rhoc
        m = n - 2
        if not e:
            return d ** (m + 1) / (m + 1)
        # m = 2j + 1: j!/2 (1 - exp(-u) sum_{i<=j} u^i/i!), u = d^2 (gamma rhoc^2 = 1).
        j, u = (m - 1) // 2, d * d
        s, term = 0.0, 1.0
        for i in range(j + 1):
            s += term
            term *= u / (i + 1)
        return math.factorial(j) / 2 * (1 - math.exp(-u) * s)

    def pressure_row(self, T, rho):
        """p/(R Tc rhoc) per reduced coefficient, without the ideal-gas term."""
        tr, d = T / self.Tc, rho / self.rhoc
        E = math.exp(-d * d)
        return [tr ** t * d ** n * (E if e else 1) for t, n, e in TERMS]

    def dp_drho_row(self, T, rho):
        """(dp/drho)/(R Tc) per reduced coefficient."""
        tr, d = T / self.Tc, rho / self.rhoc
        E = math.exp(-d * d)
        return [tr ** t * (n * d ** (n - 1) * (E if e else 1) - (2 * d ** (n + 1) * E if e else 0))
                for t, n, e in TERMS]

    def integral_row(self, T, rho):
        """int_0^rho p/rho^2 drho / (R Tc) per reduced coefficient."""
        tr = T / self.Tc
        return [tr ** t * self._integral(n, e, rho) for t, n, e in TERMS]

    def dp_dT_row(self, T, rho):
        """(dp/dT)/(R rhoc) per reduced coefficient."""
        tr, d = T / self.Tc, rho / self.rhoc
        E = math.exp(-d * d)
        return [t * tr ** (t - 1) * d ** n * (E if e else 1) for t, n, e in TERMS]

    def cv_row(self, T, rho):
        """Residual cv/R per reduced coefficient: -T int (d2p/dT2)/rho^2 drho."""
        tr = T / self.Tc
        return [-t * (t - 1) * tr ** (t - 1) * self._integral(n, e, rho) for t, n, e in TERMS]

    def coefficients(self, c):
        return [ck * s for ck, s in zip(c, self.scale)]

    def p(self, c, T, rho):
        return R_M * T * rho + R_M * self.Tc * self.rhoc * sum(
            ck * v for ck, v in zip(c, self.pressure_row(T, rho)))

    def dp(self, c, T, rho):
        return R_M * T + R_M * self.Tc * sum(ck * v for ck, v in zip(c, self.dp_drho_row(T, rho)))

    def g(self, c, T, rho):
        """Molar Gibbs energy less a function of T alone."""
        return (R_M * T * math.log(rho) + R_M * self.Tc * sum(ck * v for ck, v in zip(c, self.integral_row(T, rho)))
                + self.p(c, T, rho) / rho)

    def saturation(self, c, T, rl, rv):
        """Phase equilibrium from start densities: Newton on equal p and g."""
        for _ in range(60):
            pl, pv = self.p(c, T, rl), self.p(c, T, rv)
            dl, dv = self.dp(c, T, rl), self.dp(c, T, rv)
            f1, f2 = pl - pv, self.g(c, T, rl) - self.g(c, T, rv)
            # d g/d rho = (dp/drho)/rho
            a, b, cc, dd = dl, -dv, dl / rl, -dv / rv
            det = a * dd - b * cc
            sl = (f1 * dd - b * f2) / det
            sv = (a * f2 - cc * f1) / det
            rl, rv = max(rl - sl, 0.5 * rl), max(rv - sv, 0.5 * rv)
            if abs(sl) < 1e-12 * rl and abs(sv) < 1e-12 * rv:
                return self.p(c, T, rv), rl, rv
        raise RuntimeError('no saturation of the fitted equation at %.2f K' % T)


def householder_solve(A, y):
    """Least squares by Householder QR (the MBWR columns are too nearly
    dependent for the normal equations)."""
    m, n = len(A), len(A[0])
    A = [list(r) for r in A]
    y = list(y)
    norms = [math.sqrt(sum(A[i][j] ** 2 for i in range(m))) or 1 for j in range(n)]
    for r in A:
        for j in range(n):
            r[j] /= norms[j]
    for k in range(n):
        alpha = math.sqrt(sum(A[i][k] ** 2 for i in range(k, m)))
        if A[k][k] > 0:
            alpha = -alpha
        v = [0.0] * m
        v[k] = A[k][k] - alpha
        for i in range(k + 1, m):
            v[i] = A[i][k]
        vv = sum(v[i] ** 2 for i in range(k, m))
        if vv == 0:
            continue
        for j in range(k, n):
            s = 2 * sum(v[i] * A[i][j] for i in range(k, m)) / vv
            for i in range(k, m):
                A[i][j] -= s * v[i]
        s = 2 * sum(v[i] * y[i] for i in range(k, m)) / vv
        for i in range(k, m):
            y[i] -= s * v[i]
    x = [0.0] * n
    for k in reversed(range(n)):
        x[k] = (y[k] - sum(A[k][j] * x[j] for j in range(k + 1, n))) / A[k][k]
    return [xk / nk for xk, nk in zip(x, norms)]


def fit_mbwr(path):
    d = read_states(path)
    eq = Mbwr(d['Tc'], d['rhoc'])
    Tc, rhoc = eq.Tc, eq.rhoc
    rows, rhs = [], []
    for T, rho, P, dp, cvr, cv0 in d['pvt']:
        w = 1 / math.hypot(EPS_P * P, EPS_RHO * rho * dp)
        rows.append([v * R_M * Tc * rhoc * w for v in eq.pressure_row(T, rho)])
        rhs.append((P - R_M * T * rho) * w)
        w = 1 / (EPS_CV * (cvr + cv0))
        rows.append([v * R_M * w for v in eq.cv_row(T, rho)])
        rhs.append(cvr * w)
    base = len(rows)
    # The phase-equilibrium conditions of saturation state i weigh
    # weights[i] times a one-state condition, raised pass by pass.
    weights = [1.0] * len(d['sat'])

    def sat_rows():
        out, y = [], []
        for (T, ps, rl, rv, dpl, dpv, dptv, cvr, cv0), k in zip(d['sat'], weights):
            w = k / (EPS_RHO * rl * dpl)
            out.append([v * R_M * Tc * rhoc * w for v in eq.pressure_row(T, rl)])
            y.append((ps - R_M * T * rl) * w)
            w = k / (EPS_P * ps)
            out.append([v * R_M * Tc * rhoc * w for v in eq.pressure_row(T, rv)])
            y.append((ps - R_M * T * rv) * w)
            w = k / (EPS_P * ps * (1 / rv - 1 / rl))
            out.append([(a - b) * R_M * Tc * w for a, b in zip(eq.integral_row(T, rl), eq.integral_row(T, rv))])
            y.append((ps * (1 / rv - 1 / rl) - R_M * T * math.log(rl / rv)) * w)
            # The vapour's cp = cv + T (dp/dT)^2/(rho^2 dp/drho): its three
            # parts, each linear in the coefficients.
            w = VAPOUR_WEIGHT / (EPS_P * dptv)
            out.append([v * R_M * rhoc * w for v in eq.dp_dT_row(T, rv)])
            y.append((dptv - R_M * rv) * w)
            w = VAPOUR_WEIGHT / (EPS_P * dpv)
            out.append([v * R_M * Tc * w for v in eq.dp_drho_row(T, rv)])
            y.append((dpv - R_M * T) * w)
            w = VAPOUR_WEIGHT / (EPS_CV * (cvr + cv0))
            out.append([v * R_M * w for v in eq.cv_row(T, rv)])
            y.append(cvr * w)
        return out, y

    for _ in range(SAT_PASSES):
        srows, sy = sat_rows()
        c = householder_solve(rows[:base] + srows, rhs[:base] + sy)
        dev = saturation_deviations(eq, c, d['sat'])
        worst = max(max(v) for v in dev)
        if worst <= SAT_GOAL:
            break
        weights = [k * (2 if max(v) > SAT_GOAL else 1) for k, v in zip(weights, dev)]
    b = eq.coefficients(c)
    report(d, eq, c, dev)
    print('     {%s}},' % ',\n      '.join(', '.join('%.12g' % v for v in b[i:i + 4]) for i in range(0, 32, 4)))


def saturation_deviations(eq, c, sats):
    out = []
    for T, ps, rl, rv, *_ in sats:
        try:
            p, l, v = eq.saturation(c, T, rl, rv)
            out.append((abs(p / ps - 1), abs(l / rl - 1), abs(v / rv - 1)))
        except (RuntimeError, ValueError, ZeroDivisionError, OverflowError):
            out.append((1, 1, 1))
    return out


def report(d, eq, c, dev):
    """The worst deviations: the vapour's pressure, the dense fluid's density
    (where dp/drho vanishes, near the critical point, a small error in p is
    a large one in rho) and the fitted equation's own saturation."""
    vapour = max((abs(eq.p(c, T, rho) / P - 1), T, rho) for T, rho, P, *_ in d['pvt'] if rho < 0.5 * d['rhoc'])
    dense = max((abs((eq.p(c, T, rho) - P) / (rho * dp)), T, rho)
                for T, rho, P, dp, *_ in d['pvt'] if rho >= 0.5 * d['rhoc'])
    sat = [max(v[k] for v in dev) for k in range(3)]
    print('    // %s: fitted over %.2f..%.2f K; worst deviation p %.2f %% (vapour, %.1f K, %.3g mol/L),'
          % (d['name'], d['pvt'][0][0], d['pvt'][-1][0], 100 * vapour[0], vapour[1], vapour[2]))
    print('    // rho %.2f %% (dense, %.1f K, %.3g mol/L); saturation up to %.2f K: p %.3f %%, liquid %.3f %%,'
          % (100 * dense[0], dense[1], dense[2], d['sat'][-1][0], 100 * sat[0], 100 * sat[1]))
    print('    // vapour %.3f %%.' % (100 * sat[2]))
