// Whole runs of the engine program as the front end starts them, "-s" in a
// directory holding INFILE1 to INFILE3 of a bundled example, against a
// program that does nothing, started from the same directory: what the
// engine costs beyond starting a process is its start-up and its work.
// Every bundled example is also run paired with the trivial program, one
// start of each an iteration, so that both meet the same load of a shared
// machine; its counter is the ratio of their processor times. Each run
// starts with empty stores of kept answers and repeats states as the
// plant's own passes do: that repetition is the workload.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A scratch directory holding the example's data set, problem name and the
// species file from beside the program.
fs::path scratch(const std::string& example) {
  const fs::path dir = fs::temp_directory_path() / ("corvane_startup_bench_" + std::to_string(getpid())) / example;
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const char* file : {"INFILE1", "INFILE3"})
    fs::copy_file(fs::path(EXAMPLES_DIR) / example / file, dir / file, fs::copy_options::overwrite_existing);
  fs::copy_file(fs::path(VORCALC_PROGRAM).parent_path() / "VANEGAS", dir / "INFILE2",
                fs::copy_options::overwrite_existing);
  return dir;
}

// Starts the program in `dir` with its output to /dev/null and waits for
// it; false when it could not be started or did not end with status 0.
// `cpu` receives the seconds of processor time (user and system) it took.
bool run(const char* program, const char* argument, const fs::path& dir, double* cpu = nullptr) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};
  pid_t pid = 0;
  const int started = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  rusage usage{};
  const bool ok = started == 0 && wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (cpu != nullptr)
    *cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
  return ok;
}

void BM_Engine(benchmark::State& state, const char* example) {
  const fs::path dir = scratch(example);
  for (auto _ : state) {
    if (!run(VORCALC_PROGRAM, "-s", dir)) state.SkipWithError("the engine run failed");
  }
  fs::remove_all(dir.parent_path());
}
BENCHMARK_CAPTURE(BM_Engine, cycle_only, "cycle-only")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Engine, steam_plant, "steam-plant")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TrivialProgram(benchmark::State& state) {
  const fs::path dir = scratch("cycle-only");
  for (auto _ : state) {
    if (!run(TRIVIAL_PROGRAM, "-s", dir)) state.SkipWithError("the trivial program failed");
  }
  fs::remove_all(dir.parent_path());
}
BENCHMARK(BM_TrivialProgram)->Unit(benchmark::kMillisecond)->UseRealTime();

// The processor time of one run: on a loaded machine it varies far less
// than the time that passes.
double seconds_of_run(const char* program, const fs::path& dir, bool& ok) {
  double cpu = 0.0;
  ok = run(program, "-s", dir, &cpu) && ok;
  return cpu;
}

void BM_PairedWithTrivial(benchmark::State& state, const std::string& example) {
  const fs::path dir = scratch(example);
  double engine = 0.0, trivial = 0.0;
  bool ok = true;
  for (auto _ : state) {
    trivial += seconds_of_run(TRIVIAL_PROGRAM, dir, ok);
    engine += seconds_of_run(VORCALC_PROGRAM, dir, ok);
  }
  if (!ok) state.SkipWithError("a run failed");
  state.counters["times_trivial"] = trivial > 0.0 ? engine / trivial : 0.0;
  fs::remove_all(dir.parent_path());
}

// One paired benchmark for every bundled example (a folder with a data set).
const bool registered = [] {
  std::vector<std::string> examples;
  for (const auto& entry : fs::directory_iterator(EXAMPLES_DIR))
    if (fs::exists(entry.path() / "INFILE1")) examples.push_back(entry.path().filename().string());
  std::sort(examples.begin(), examples.end());
  for (const std::string& example : examples)
    benchmark::RegisterBenchmark(("BM_PairedWithTrivial/" + example).c_str(), BM_PairedWithTrivial, example)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(20);
  return true;
}();

}  // namespace
