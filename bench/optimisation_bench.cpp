// The optimisation of examples/optimise-bleed in one process: whole runs
// (read, optimise, final calculation, post-process, export) reported as
// objective evaluations per second, and one evaluation's cost against one
// plain calculation of the same plant (the data set without &OPTI),
// measured in the same benchmark run. An evaluation may cost at most 1.25
// plain calculations; the benchmark reports an error when it costs more.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "runtime/units.h"
#include "shell/counters.h"
#include "shell/rundriver.h"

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
  // The optimising run is a plain run plus its evaluations.
  const double runs = static_cast<double>(state.iterations());
  const double evaluation = (optimising - plain) / runs / static_cast<double>(per_run);
  const double ratio = evaluation / (plain / runs);
  state.counters["evaluations"] = static_cast<double>(per_run);
  state.counters["evaluations/s"] =
      benchmark::Counter(static_cast<double>(per_run) * runs, benchmark::Counter::kIsRate);
  state.counters["evaluation/calculation"] = ratio;
  if (ratio > kMaxCostRatio)
    folders.fail(state, "one evaluation costs " + std::to_string(ratio) + " plain calculations, more than 1.25");
}
BENCHMARK(BM_OptimiseBleed)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
