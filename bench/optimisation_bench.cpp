// The optimisation of examples/optimise-bleed in one process: whole runs
// (read, optimise, final calculation, post-process, export) reported as
// objective evaluations per second; and one evaluation of the objective
// against one plain calculation of the same plant, timed alternately in
// the same benchmark run. An evaluation may cost at most 1.25 plain
// calculations; the benchmark reports an error when it costs more. The
// optimiser's trials ask many of the plant's states again, answered from
// the engine's kept answers: that repetition is the real workload, and
// what an evaluation is held against.
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/runtime/units.h"
#include "engine/base/apitem.h"
#include "engine/base/counters.h"
#include "engine/shell/cycle.h"
#include "engine/shell/inpdrv.h"
#include "engine/shell/rundriver.h"
#include "engine/base/workar.h"
#include "engine/solver/maincalc.h"
#include "engine/solver/mainpr.h"
#include "engine/passkit/optimiser_state.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kMaxCostRatio = 1.25;

std::string file_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Two scratch folders prepared as the front end prepares a run: the
// example as it is, and the example without its &OPTI group.
struct Folders {
  fs::path home = fs::current_path();
  fs::path root = fs::temp_directory_path() / "corvane_optimisation_bench";
  fs::path optimise = root / "optimise", plain = root / "plain";
  bool keep = false;
  Folders() {
    fs::remove_all(root);
    for (const fs::path& dir : {optimise, plain}) {
      fs::create_directories(dir);
      fs::copy_file(fs::path(EXAMPLE_DIR) / "INFILE3", dir / "INFILE3");
      fs::copy_file(SPECIES_FILE, dir / "INFILE2");
    }
    std::string data = file_text(fs::path(EXAMPLE_DIR) / "INFILE1");
    std::ofstream(optimise / "INFILE1", std::ios::binary) << data;
    const std::size_t from = data.find(" &OPTI"), to = data.find("&END", from);
    data.erase(from, data.find('\n', to) + 1 - from);
    std::ofstream(plain / "INFILE1", std::ios::binary) << data;
  }
  ~Folders() {
    fs::current_path(home);
    if (!keep) fs::remove_all(root);
  }
  void fail(benchmark::State& state, const std::string& why) {
    keep = true;
    state.SkipWithError((why + "; see " + root.string()).c_str());
  }
};

// One run in `dir`; its time in seconds, negative when it ended with errors.
double timed_run(const fs::path& dir) {
  fs::current_path(dir);
  vorcalc::RSTCNT();
  const auto start = Clock::now();
  vorcalc::KVMAIN();
  corvane::runtime::units().close_all();
  const std::chrono::duration<double> took = Clock::now() - start;
  return vorcalc::ANYERR() ? -1.0 : took.count();
}

// The evaluations a run reported in its message file.
std::int64_t evaluations(const fs::path& dir) {
  std::istringstream in(file_text(dir / "OUTFIL3"));
  std::int64_t n = 0;
  for (std::string line; std::getline(in, line);) n += line.starts_with("  Optimization iteration ");
  return n;
}

void BM_OptimiseBleed(benchmark::State& state) {
  Folders folders;
  if (timed_run(folders.optimise) < 0.0 || timed_run(folders.plain) < 0.0) {
    folders.fail(state, "the optimise-bleed example ends with errors");
    return;
  }
  const std::int64_t per_run = evaluations(folders.optimise);
  double optimising = 0.0, plain = 0.0;
  for (auto _ : state) {
    const double t_opt = timed_run(folders.optimise), t_plain = timed_run(folders.plain);
    if (t_opt < 0.0 || t_plain < 0.0) {
      folders.fail(state, "a repeated run in the same process ends with errors");
      return;
    }
    state.SetIterationTime(t_opt);
    optimising += t_opt;
    plain += t_plain;
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["evaluations"] = static_cast<double>(per_run);
  state.counters["evaluations/s"] =
      benchmark::Counter(static_cast<double>(per_run) * runs, benchmark::Counter::kIsRate);
  // The optimising run is a plain run plus its evaluations.
  state.counters["evaluation/run"] = (optimising - plain) / static_cast<double>(per_run) / plain;
}
BENCHMARK(BM_OptimiseBleed)->UseManualTime()->Unit(benchmark::kMillisecond);

// One evaluation of the objective (the optimisation active: the bleed
// pressure written into the heater's data, rounding and report) against
// one plain calculation (every progress line and derived result), as
// main processing makes them: per benchmark iteration the plant is read,
// evaluated once untimed (the one-time set-up), then one evaluation and
// the final plain calculation are timed.
void BM_EvaluationAgainstCalculation(benchmark::State& state) {
  Folders folders;
  fs::current_path(folders.optimise);
  std::int32_t n = 1;
  std::array<double, 1> x{0.1};
  double f = 0.0, evaluating = 0.0, calculating = 0.0;
  const auto timed = [](auto&& calculation) {
    const auto start = Clock::now();
    calculation();
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  for (auto _ : state) {
    vorcalc::RSTCNT();
    vorcalc::MAINST = vorcalc::MainState{};
    vorcalc::OPENFL();
    vorcalc::RDCYCL(vorcalc::work_array_limit());
    vorcalc::INPDRV();
    // The state the driver sets up from the example's &OPTI: heater 5's
    // PIN2, scaled by 50 bar, rounded to 10 decimals.
    vorcalc::OptimiserState& s = vorcalc::OPTSTA;
    s = vorcalc::OptimiserState{};
    s.NOPTCY = 1;
    s.APNO[0] = 5;
    s.DATCOD[0] = vorcalc::ITMPOS(5, "PIN2");
    s.SCALE[0] = 50.0;
    s.NROUND[0] = 10;
    s.NEVAL = 1;
    vorcalc::OPTACT = true;
    vorcalc::OBJFUN(n, x, f);
    const double evaluation = timed([&] { vorcalc::OBJFUN(n, x, f); });
    vorcalc::OPTACT = false;
    const double calculation = timed([&] { vorcalc::OBJFUN(n, x, f); });
    corvane::runtime::units().close_all();
    if (vorcalc::ANYERR()) {
      folders.fail(state, "a calculation of the example ends with errors");
      return;
    }
    evaluating += evaluation;
    calculating += calculation;
    state.SetIterationTime(evaluation);
  }
  const double ratio = evaluating / calculating;
  state.counters["evaluation/calculation"] = ratio;
  if (ratio > kMaxCostRatio)
    folders.fail(state, "one evaluation costs " + std::to_string(ratio) + " plain calculations, more than 1.25");
}
BENCHMARK(BM_EvaluationAgainstCalculation)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
