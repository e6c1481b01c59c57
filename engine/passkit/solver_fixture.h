// Tests of the solver: a fresh folder per test with the listing (unit 7)
// and the message file (unit 13) in it, and a small plant held in vectors
// that the pass data view.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/runtime/text.h"
#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/passkit/pass_entries.h"

namespace vorcalc::testing_support {

class SolverFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::path(::testing::TempDir()) / "solver" /
           (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    open_units();
    RSTCNT();
  }
  void TearDown() override {
    corvane::runtime::units().close(kUnitInput);
    corvane::runtime::units().close(kUnitListing);
    corvane::runtime::units().close(kUnitMessages);
    RSTCNT();
  }
  void open_units() {
    auto& u = corvane::runtime::units();
    ASSERT_EQ(u.open(kUnitListing, (dir_ / "OUTFIL1").string(), corvane::runtime::OpenStatus::Unknown), 0);
    ASSERT_EQ(u.open(kUnitMessages, (dir_ / "OUTFIL3").string(), corvane::runtime::OpenStatus::Unknown), 0);
  }
  // The data set (unit 9): a title line, the groups and its end line.
  void data_set(const std::string& groups) {
    std::ofstream(dir_ / "INFILE1", std::ios::binary) << "Problem\n" << groups << " @ EOF DS\n";
    ASSERT_EQ(corvane::runtime::units().open(kUnitInput, (dir_ / "INFILE1").string(),
                                             corvane::runtime::OpenStatus::Old),
              0);
  }
  std::string read(const char* name) {
    corvane::runtime::units().close(kUnitListing);
    corvane::runtime::units().close(kUnitMessages);
    std::ifstream in(dir_ / name, std::ios::binary);
    std::string s{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return s;
  }
  std::string messages() { return read("OUTFIL3"); }
  std::string listing() { return read("OUTFIL1"); }

  std::filesystem::path dir_;
};

// A plant of NAPP apparatus and NLIN pipes with every pipe and apparatus
// table the passes read, all zero, medium codes water.
struct Plant {
  std::int32_t napp, nlin, maxcom;
  std::vector<std::int32_t> APNUM, APTYPE, APEQCD, APSID1, APSTAT, TRCAPP, PIPCON, PIPNUM, KNWP, KNWH,
      KNWT, KNWX, XISTA, PIPMRK, CMPSTA, CMPIDX;
  std::vector<double> APDAT, HXODAT, PIPP, PIPH, PIPT, PIPX, PIPXI, PIPMFL, MEDCOD, EQBRHS, EQRHS,
      PIPCMP, PIPMM, PIPLHV, PIPHHV, PDFDAT, PIPODD;
  SparseRows EQBASE;
  PipeMarkLog mark_log;
  std::vector<corvane::runtime::Text<8>> COMPNM;

  Plant(std::int32_t apparatus, std::int32_t pipes, std::int32_t components = 0)
      : napp(apparatus), nlin(pipes), maxcom(components > 0 ? components : 1) {
    const auto a = static_cast<std::size_t>(napp), l = static_cast<std::size_t>(nlin),
               c = static_cast<std::size_t>(maxcom);
    APNUM.resize(a);
    for (std::size_t i = 0; i < a; ++i) APNUM[i] = static_cast<std::int32_t>(10 * (i + 1));
    APTYPE.assign(a, 9);
    APEQCD.assign(a, 2);
    APSID1.assign(2 * a, 0);
    APSTAT.assign(a, 99);
    TRCAPP.assign(16, 0);
    PIPCON.assign(4 * l, 0);
    PIPNUM.resize(l);
    for (std::size_t i = 0; i < l; ++i) PIPNUM[i] = static_cast<std::int32_t>(i + 1);
    for (auto* v : {&KNWP, &KNWH, &KNWT, &KNWX}) v->assign(2 * l, 0);
    XISTA.assign(l, 0);
    PIPMRK.assign(l, 0);
    CMPSTA.assign(l, 0);
    CMPIDX.assign(c, 0);
    APDAT.assign(50 * a, -8888.8);
    HXODAT.assign(3 * a, 0.0);
    PIPP.assign(3 * l, 0.0);
    PIPH.assign(3 * l, 0.0);
    for (std::size_t i = 0; i < l; ++i) PIPP[2 * l + i] = -8888.8;
    PIPT.assign(2 * l, 0.0);
    PIPX.assign(2 * l, 0.0);
    PIPXI.assign(l, 1.0);
    PIPMFL.assign(l, 0.0);
    MEDCOD.assign(l, -1.0);
    EQBASE.resize(static_cast<std::int32_t>(l));
    EQBRHS.assign(l, 0.0);
    EQRHS.assign(l, 0.0);
    PIPCMP.assign((l + 7) * c, 0.0);
    PIPMM.assign(l + 7, 0.0);
    PIPLHV.assign(l + 7, 0.0);
    PIPHHV.assign(l, 0.0);
    COMPNM.assign(c, corvane::runtime::Text<8>());
    PDFDAT.assign(3 * l, 0.0);  // every pipe's difference given
    PIPODD.assign(3 * l, 0.0);
  }

  // Pipe k (1-based) from apparatus position `from` to position `to`.
  void pipe(std::int32_t k, std::int32_t from, std::int32_t to, std::int32_t code1 = 1, std::int32_t code2 = 1) {
    const auto l = static_cast<std::size_t>(nlin), i = static_cast<std::size_t>(k - 1);
    PIPCON[i] = from;
    PIPCON[l + i] = to;
    PIPCON[2 * l + i] = code1;
    PIPCON[3 * l + i] = code2;
  }
  double& p(std::int32_t k, std::int32_t j) { return PIPP[idx(k, j)]; }
  double& h(std::int32_t k, std::int32_t j) { return PIPH[idx(k, j)]; }
  double& T(std::int32_t k, std::int32_t j) { return PIPT[idx(k, j)]; }
  double& x(std::int32_t k, std::int32_t j) { return PIPX[idx(k, j)]; }
  std::int32_t& kp(std::int32_t k, std::int32_t j) { return KNWP[idx(k, j)]; }
  std::int32_t& kh(std::int32_t k, std::int32_t j) { return KNWH[idx(k, j)]; }
  std::int32_t& kt(std::int32_t k, std::int32_t j) { return KNWT[idx(k, j)]; }
  std::int32_t& kx(std::int32_t k, std::int32_t j) { return KNWX[idx(k, j)]; }
  double& frac(std::int32_t k, std::int32_t c) { return PIPCMP[idx7(k, c)]; }
  std::size_t idx(std::int32_t k, std::int32_t j) const {
    return static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(nlin) + static_cast<std::size_t>(k - 1);
  }
  std::size_t idx7(std::int32_t k, std::int32_t c) const {
    return static_cast<std::size_t>(c - 1) * static_cast<std::size_t>(nlin + 7) + static_cast<std::size_t>(k - 1);
  }

  PassData data() {
    PassData d;
    d.NLIN = nlin;
    d.NAPP = napp;
    d.MAXCOM = maxcom;
    d.APNUM = APNUM;
    d.APTYPE = APTYPE;
    d.APEQCD = APEQCD;
    d.APSID1 = APSID1;
    d.APSTAT = APSTAT;
    d.APDAT = APDAT;
    d.HXODAT = HXODAT;
    d.TRCAPP = TRCAPP;
    d.PIPCON = PIPCON;
    d.PIPNUM = PIPNUM;
    d.PIPP = PIPP;
    d.PIPH = PIPH;
    d.PIPT = PIPT;
    d.PIPX = PIPX;
    d.PIPXI = PIPXI;
    d.PIPMFL = PIPMFL;
    d.MEDCOD = MEDCOD;
    d.KNWP = KNWP;
    d.KNWH = KNWH;
    d.KNWT = KNWT;
    d.KNWX = KNWX;
    d.XISTA = XISTA;
    d.PIPMRK = PipeMarks(PIPMRK, &mark_log);
    d.CMPSTA = CMPSTA;
    d.EQBASE = &EQBASE;
    d.EQBRHS = EQBRHS;
    d.EQRHS = EQRHS;
    d.COMPNM = COMPNM;
    d.PIPCMP = PIPCMP;
    d.PIPMM = PIPMM;
    d.PIPLHV = PIPLHV;
    d.PIPHHV = PIPHHV;
    d.CMPIDX = CMPIDX;
    d.PDFDAT = PDFDAT;
    d.PIPODD = PIPODD;
    return d;
  }
};

}  // namespace vorcalc::testing_support
