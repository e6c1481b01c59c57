#!/usr/bin/env python3
"""Reference current densities of the fuel-cell voltage test's SOFC-ER cell.

Humidified hydrogen (0.97 H2, 0.03 H2O) at the anode, air (0.21 O2,
0.79 N2) at the cathode, co-flow, 800 degC, 1 bar, fuel utilisation 0.8,
cathode-to-anode molar flow ratio 7.39, cell resistance 5e-5 ohm m2.

Where the fraction z of the hydrogen is converted the anode holds
0.97 (1 - z) H2 and 0.03 + 0.97 z H2O per mole of inlet gas (no change of
moles); the cathode has given up c = 0.97 z / r oxygen atoms per mole of
its inlet gas, so x_O2 = (0.21 - c/2) / (1 - c/2). The Nernst voltage is
E = E0 + R T / 2F ln(x_H2 sqrt(x_O2 p) / x_H2O) with E0 = -dG_f(H2O) / 2F,
and the mean current density at cell voltage V is
i = U / (R_cell * integral_0^U dz / (E(z) - V)), here by the composite
Simpson rule on 200000 intervals.
"""
import math

R_GAS, TWO_F = 8.3143, 192969.2
T = 800.0 + 273.15
P, U, RATIO, R_CELL = 1.0, 0.8, 7.39, 5e-5
# Gibbs energy of formation of water vapour at 1073.15 K, interpolated
# linearly between the JANAF table's -192.590 kJ/mol (1000 K) and
# -187.033 kJ/mol (1100 K).
G_H2O = -192590.0 + (-187033.0 + 192590.0) * (T - 1000.0) / 100.0


def nernst(z):
    h2, h2o = 0.97 * (1.0 - z), 0.03 + 0.97 * z
    c = 0.97 * z / RATIO
    o2 = (0.21 - c / 2.0) / (1.0 - c / 2.0)
    return -G_H2O / TWO_F + R_GAS * T / TWO_F * math.log(h2 * math.sqrt(o2 * P) / h2o)


def current_density(v, n=200000):
    h = U / n
    total = sum((1 if k in (0, n) else 4 if k % 2 else 2) / (nernst(k * h) - v) for k in range(n + 1))
    return U / (R_CELL * total * h / 3.0)


if __name__ == "__main__":
    print(f"g_H2O = {G_H2O:.3f} J/mol")
    for v in (0.70, 0.75, 0.79, 0.85):
        print(f"V = {v:.2f}  i = {current_density(v):.6f} A/m2")
