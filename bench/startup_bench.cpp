// Whole runs of the engine program as the front end starts them, "-s" in a
// directory holding INFILE1 to INFILE3 of a bundled example, against a
// program that does nothing, started from the same directory: what the
// engine costs beyond starting a process is its start-up and its work.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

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
bool run(const char* program, const char* argument, const fs::path& dir) {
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
  return started == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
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

}  // namespace
