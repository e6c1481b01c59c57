// Test support of the export: a small plant as the calculation leaves it,
// and a test frame that runs the export in a folder of its own.
//
// The plant is a steam cycle: turbine 12 (position 1), condenser 13 (2),
// boiler 11 (3) and feed pump 14 (4). The boiler burns fuel from source 15
// (pipe 5) with preheated air from source 17 (pipe 8); its flue gas leaves
// in pipes 6 and 7 (one composition, within 5e-7) to sink 16. Cooling
// water comes from source 18 (pipe 9) and goes to sink 19 (pipe 10). One
// generator (number 1) is driven by the turbine.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/results/export.h"
#include "platform/runtime/text.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/marker.h"
#include "engine/base/wsform.h"

namespace vorcalc::testing {

struct SmallPlant {
  static constexpr std::int32_t nlin = 10, napp = 9, maxcom = 4, rows = nlin + 7, numgen = 1;
  std::vector<std::int32_t> apnum = {12, 13, 11, 14, 15, 16, 17, 18, 19};
  std::vector<std::int32_t> aptype = {3, 4, 1, 8, 10, 10, 10, 10, 10};
  std::string apnams = "TURBINE     CONDENSER   BOILER      FEED PUMP   FUEL        STACK       AIR         "
                       "COOLING IN  COOLING OUT ";
  // Side-1 outlet and inlet pipe of each apparatus.
  std::vector<std::int32_t> apsid1 = {2, 10, 1, 4, 0, 0, 0, 0, 0, /**/ 1, 9, 4, 3, 0, 0, 0, 0, 0};
  std::vector<double> apdat = std::vector<double>(napp * 50, kNotGiven);
  std::vector<std::int32_t> pipnum = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // from, to, start code, end code (positions)
  std::vector<std::int32_t> pipcon = {3, 1, 2, 4, 5, 3, 3, 7, 8, 2, /**/ 1, 2, 4, 3, 3, 6, 6, 3, 2, 9,
                                      1, 1, 1, 1, 2, 2, 1, 1, 1, 1, /**/ 1, 2, 1, 1, 2, 1, 1, 1, 1, 1};
  std::vector<double> medcod = {-1, -1, -1, -1, 2, 1, 1, 1, -1, -1};
  std::vector<double> m = {10, 10, 10, 0, 0.5, 12, 3, 1.25, 500, 500};
  std::vector<double> p = {100, 0.05, 0.05, kNotGiven, 1.5, 1.05, 1.05, 1.2, 2.6, 2.0,
                           98, 0.045, 0.05, 100, 1.5, 1.02, 1.01, 1.1, 2.5, 1.9,
                           0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  std::vector<double> T = {535, 32.9, 32.9, 33.2, 25, 1200, 150, 400, 20, 29.8,
                           530, 32.9, 32.9, 33.3, 25, 150, 149, 390, 20, 29.8};
  // Column 3: the turbine's exhaust loss on its exit pipe.
  std::vector<double> h = {3432.5, 2200, 137.8, 147.9, 0, 1350, 150, 410, 84.1, 125.0,
                           3425, 2200, 137.8, 147.9, 0, 150, 149, 400, 84.1, 125.0,
                           0, 15.0, 0, 0, 0, 0, 0, 0, 0, 0};
  std::vector<double> x = {1, 0.85, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0.85, 0, 0, 0, 0, 0, 0, 0, 0};
  std::vector<double> xi = std::vector<double>(nlin, 0.0);
  // dz, flow-resistance loss (columns 2 and 3; column 1 unused here)
  std::vector<double> pdf = std::vector<double>(3 * nlin, kNotGiven);
  std::vector<double> odp = std::vector<double>(3 * nlin, kNotGiven);
  std::vector<corvane::runtime::Text<8>> names = {corvane::runtime::Text<8>("N2"), corvane::runtime::Text<8>("O2"),
                                                  corvane::runtime::Text<8>("CO2"), corvane::runtime::Text<8>("H2O")};
  std::vector<double> cmp = std::vector<double>(rows * maxcom, 0.0);
  std::vector<double> mm = std::vector<double>(rows, 0.0);
  std::vector<double> lhv = std::vector<double>(rows, 0.0);
  std::vector<double> hhv = std::vector<double>(nlin, 0.0);
  std::vector<std::int32_t> cmpidx = std::vector<std::int32_t>(maxcom, 0);
  std::vector<double> pipex = std::vector<double>(2 * nlin, 0.0), pipexc = std::vector<double>(nlin, 0.0),
                      pipexl = std::vector<double>(2 * nlin, 0.0), h0 = std::vector<double>(2 * nlin, 104.9);
  std::vector<double> cmptab = std::vector<double>(nlin * maxcom), cmpmm = std::vector<double>(nlin);
  std::vector<std::int32_t> cmpnum = std::vector<std::int32_t>(nlin);

  // Apparatus results: energy balance (kW), heat of side 1 (kW), terminal
  // differences of the condenser, exergy results and efficiencies.
  std::vector<double> e = {12250, 122, -23000, -101, 0, 0, 0, 0, 0};
  std::vector<double> qapp = {0, 20500, 0, 0, 0, 0, 0, 0, 0};
  std::vector<double> ttd = std::vector<double>(2 * napp, 0.0);
  std::vector<double> ax = std::vector<double>(2 * napp, 0.0);
  std::vector<double> aef = std::vector<double>(3 * napp, kNotGiven);
  std::vector<std::int32_t> genno = {1}, genapp = {12, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // ETAGEN, COSPHI, GENMVA x 1000, CPRATI, rating- and load-dependent loss (kW)
  std::vector<double> genrea = {0.985, 0.8, 15000, kNotGiven, 50, 30};
  std::vector<corvane::runtime::Text<8>> envnam = {corvane::runtime::Text<8>("N2"), corvane::runtime::Text<8>("O2")};
  std::vector<double> envmf = {0.79, 0.21};
  std::vector<std::int32_t> apclas = std::vector<std::int32_t>(napp), apgrp = std::vector<std::int32_t>(napp + numgen);

  void composition(std::int32_t k, std::vector<double> f, double M) {
    for (std::int32_t c = 0; c < maxcom; ++c) cmp[static_cast<std::size_t>(c * rows + k - 1)] = f[c];
    mm[static_cast<std::size_t>(k - 1)] = M;
  }
  double& item(std::int32_t j, std::int32_t k) { return apdat[static_cast<std::size_t>((k - 1) * napp + j - 1)]; }
  double& ax1(std::int32_t j) { return ax[static_cast<std::size_t>(j - 1)]; }
  double& aef1(std::int32_t j, std::int32_t k) { return aef[static_cast<std::size_t>((k - 1) * napp + j - 1)]; }

  SmallPlant() {
    pdf[nlin + 0] = 10.0;   // pipe 1: a height of 10 m only
    pdf[2 * nlin + 1] = 0.002;  // pipe 2: a flow-resistance loss only
    pdf[2 * nlin + 7] = 0.02;  // pipe 8: a loss, overridden by complete &ODPIPE data
    odp[7] = 1.25, odp[nlin + 7] = 0.4, odp[2 * nlin + 7] = 0.02;
    for (std::int32_t k : {1, 2, 3, 4, 9, 10}) mm[static_cast<std::size_t>(k - 1)] = 0.0180152;  // water
    composition(5, {0.0, 0.0, 0.0, 0.0}, 0.016043);
    composition(6, {0.72, 0.04, 0.09, 0.15}, 0.0283);
    composition(7, {0.72, 0.04, 0.09 + 5e-7, 0.15}, 0.0283);
    composition(8, {0.79, 0.21, 0.0, 0.0}, 0.02885);
    lhv[4] = 50000.0, hhv[4] = 55500.0;
    lhv[6] = 1000.0, hhv[6] = 1100.0;  // the last pipe of its composition gives the heating values
    pipex[0] = 1250.0, pipex[nlin] = 1240.0, pipexc[4] = 51800.0, pipexl[0] = 100.0;

    // Turbine: ETHAI, ETHAM, POWER; its exergy result and efficiencies.
    item(1, 7) = 0.87, item(1, 8) = 0.99, item(1, 25) = 12127.5;
    ax1(1) = 1120.0, aef1(1, 1) = 0.91, aef1(1, 2) = 0.95;
    ttd[0] = 3.1, ttd[1] = 12.9;  // the condenser, first position after the turbine
    item(3, 10) = 0.92;            // the boiler's ETHAB
    ax1(3) = -12000.0;
    // Feed pump: ETHAI, ETHAM, ETHATT, POWER.
    item(4, 7) = 0.8, item(4, 8) = 0.95, item(4, 16) = 0.9025, item(4, 25) = -106.3;
    ax1(5) = -25900.0;  // the fuel source
  }

  // The exergy table's booking: the fuels' 37900 kW and the feed pump's
  // drive brought in; no product, so the loss is that less the turbine's
  // power.
  double exergy_input = 38006.3, exergy_loss = 38006.3 - 12127.5;
  std::vector<bool> product = std::vector<bool>(napp, false);
  // Three of its exergy table's rows, shares of that input: the turbine's
  // loss with its efficiencies, pipe 1's loss (100 kW) whose "1)" row from
  // the states differs, and the stack's stream lost at the border.
  static double share(double loss) { return 100.0 * loss / 38006.3; }
  std::vector<ExergyRow> exergy_rows = {
      {1, 12, "TURBINE", 3, 13247.5, 12127.5, 1120.0, share(1120.0), 91.0, 95.0, kNotGiven},
      {2, 1, "PIPE", 0, 100.0, 0.0, 100.0, share(100.0), kNotGiven, kNotGiven, 100.5},
      {3, 16, "STACK", 10, 1500.0, 0.0, 1500.0, share(1500.0), kNotGiven, kNotGiven, kNotGiven,
       corvane::formats::BorderBooking::Lost}};

  ExportData data() {
    ExportData e_;
    PassData& d = e_.d;
    d.NLIN = nlin, d.NAPP = napp, d.NTURB = 1, d.MAXCOM = maxcom, d.NCOMP = maxcom;
    d.APNUM = apnum, d.APTYPE = aptype, d.APSID1 = apsid1, d.APDAT = apdat;
    d.PIPCON = pipcon, d.PIPNUM = pipnum, d.MEDCOD = medcod, d.PIPMFL = m;
    d.PIPP = p, d.PIPT = T, d.PIPH = h, d.PIPX = x, d.PIPXI = xi, d.PDFDAT = pdf, d.PIPODD = odp;
    d.COMPNM = names, d.PIPCMP = cmp, d.PIPMM = mm, d.PIPLHV = lhv, d.PIPHHV = hhv, d.CMPIDX = cmpidx;
    e_.NSPEC = maxcom;
    e_.PIPEX = pipex, e_.PIPEXC = pipexc, e_.PIPEXL = pipexl, e_.H0 = h0;
    e_.CMPTAB = cmptab, e_.CMPMM = cmpmm, e_.CMPNUM = cmpnum;
    e_.APNAMS = {apnams.data(), apnams.size()};
    e_.e = e, e_.QAPP = qapp, e_.TTD = ttd, e_.AX = ax, e_.AEF = aef;
    e_.NUMGEN = numgen, e_.GENNO = genno, e_.GENAPP = genapp, e_.GENREA = genrea;
    e_.NENV = 2, e_.ENVNAM = envnam, e_.ENVMF = envmf, e_.PENV = 1.01325, e_.TENV = 15.0;
    e_.APCLAS = apclas, e_.APGRP = apgrp;
    e_.exergy_input = exergy_input, e_.exergy_loss = exergy_loss, e_.exergy_product = product;
    e_.exergy_rows = exergy_rows;
    return e_;
  }
};

inline std::string slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    out.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return out;
}

// Runs the export in a fresh folder of the test's own, on IFC-67.
class ExportRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::path(::testing::TempDir()) / "export" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    started_in_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    RSTCNT();
    SETF67();
  }
  void TearDown() override {
    corvane::runtime::units().close_all();
    std::filesystem::current_path(started_in_);
    std::filesystem::remove_all(dir_);
    RSTCNT();
  }
  // Runs the export of `plant` on a data set holding `groups`; `adjust`
  // may change the export data first.
  void run(const std::string& groups, SmallPlant& plant, const std::function<void(ExportData&)>& adjust = {}) {
    std::ofstream("INFILE1", std::ios::binary) << "Small plant\r\n" << groups << " @ EOF DS\r\n";
    auto& u = corvane::runtime::units();
    ASSERT_EQ(u.open(kUnitInput, "INFILE1", corvane::runtime::OpenStatus::Old), 0);
    ASSERT_EQ(u.open(kUnitMessages, "OUTFIL3", corvane::runtime::OpenStatus::Unknown), 0);
    ExportData x = plant.data();
    if (adjust) adjust(x);
    EXPDRV(x);
    u.close(kUnitInput);
    u.close(kUnitMessages);
  }
  std::string exported() { return slurp("OUTFIL4"); }
  std::string messages() { return slurp("OUTFIL3"); }

  std::filesystem::path dir_, started_in_;
};

}  // namespace vorcalc::testing
