// Large plants: data sets of N independent copies of a bundled plant, each
// solved as one run of the engine (read, solve, post-process and export,
// as "vorcalc -s" does) in a child process of its own, so that the child's
// CPU time (user and system, the manual time) and peak resident memory are
// the run's. After the sizes of a plant, one more entry reports the
// exponent of a least-squares fit of log time over log N from N = 8 up.
// The runs are whole runs of real plants, kept answers included: the
// copies ask one plant's states, which the engine's stores answer after
// the first copy, as they answer any plant's repeated states.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/runtime/units.h"
#include "engine/base/counters.h"
#include "engine/shell/rundriver.h"

namespace {

namespace fs = std::filesystem;

// Counts of &CYCLE that grow with the copies.
const char* const kScaledCounts[] = {"NAPP", "NLIN", "NTURB", "NTDP", "NUMGEN"};

struct Plant {
  std::string title, cycle, end;
  std::vector<std::string> systyp;                // one per cycle of the example
  std::vector<std::string> apdata, pipes, other;  // records in their order
  int napp = 0, nlin = 0;
};

int count_of(const std::string& record, const std::string& key) {
  std::smatch m;
  const std::regex pattern("\\b" + key + " *= *([0-9]+)");
  return std::regex_search(record, m, pattern) ? std::stoi(m[1]) : 0;
}

Plant read_plant(const fs::path& file) {
  std::ifstream in(file);
  Plant p;
  std::string line;
  std::getline(in, p.title);
  if (!p.title.empty() && p.title.back() == '\r') p.title.pop_back();
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find("&CYCLE") != std::string::npos) {
      p.cycle = line;
      p.napp = count_of(line, "NAPP");
      p.nlin = count_of(line, "NLIN");
    } else if (line.find("&SYSTEM") != std::string::npos) {
      const std::regex value("'([A-Z]+)'");
      for (std::sregex_iterator i(line.begin(), line.end(), value), e; i != e; ++i) p.systyp.push_back((*i)[1]);
    } else if (line.find("&APDATA") != std::string::npos) {
      p.apdata.push_back(line);
    } else if (line.find('&') == std::string::npos && line.find('@') == std::string::npos) {
      p.pipes.push_back(line);
    } else if (line.find('@') != std::string::npos) {
      p.end = line;
    } else {
      p.other.push_back(line);
    }
  }
  return p;
}

// Adds `offset` to every number that follows one of the keys (a list after
// IGAPP included).
std::string shifted(const std::string& record, const std::string& key, int offset) {
  const std::regex list("\\b" + key + " *= *([0-9 ,]+)");
  std::smatch m;
  if (!std::regex_search(record, m, list)) return record;
  std::string numbers = m[1], out;
  const std::regex number("[0-9]+");
  std::size_t last = 0;
  for (std::sregex_iterator i(numbers.begin(), numbers.end(), number), e; i != e; ++i) {
    out += numbers.substr(last, static_cast<std::size_t>(i->position()) - last);
    const int n = std::stoi(i->str());
    out += std::to_string(n == 0 ? 0 : n + offset);
    last = static_cast<std::size_t>(i->position() + i->length());
  }
  out += numbers.substr(last);
  return record.substr(0, static_cast<std::size_t>(m.position(1))) + out +
         record.substr(static_cast<std::size_t>(m.position(1) + m.length(1)));
}

// N copies in one data set. An open cycle of the example stays one cycle
// for all copies (its pipes are still disjoint); every closed cycle is a
// cycle of its own in each copy, since a closed cycle loses one mass
// balance and so must be connected.
std::string copies(const Plant& p, int n) {
  std::vector<int> cycle_of(p.systyp.size() + 1, 0);
  std::vector<std::string> systyp;
  for (std::size_t c = 0; c < p.systyp.size(); ++c)
    if (p.systyp[c] == "OPEN") systyp.push_back("OPEN"), cycle_of[c + 1] = static_cast<int>(systyp.size());
  const int open = static_cast<int>(systyp.size());
  std::vector<int> closed;
  for (std::size_t c = 0; c < p.systyp.size(); ++c)
    if (p.systyp[c] != "OPEN") closed.push_back(static_cast<int>(c + 1));
  for (int k = 0; k < n; ++k)
    for (std::size_t i = 0; i < closed.size(); ++i) systyp.push_back("CLOSED");

  std::ostringstream out;
  out << p.title << " x " << n << "\r\n";
  std::string cycle = p.cycle;
  for (const char* key : kScaledCounts) {
    const std::regex pattern(std::string("\\b") + key + " *= *[0-9]+");
    cycle = std::regex_replace(cycle, pattern, std::string(key) + "=" + std::to_string(count_of(p.cycle, key) * n));
  }
  cycle = std::regex_replace(cycle, std::regex("\\bNCYCLE *= *[0-9]+"), "NCYCLE=" + std::to_string(systyp.size()));
  out << cycle << "\r\n &SYSTEM SYSTYP=";
  for (std::size_t c = 0; c < systyp.size(); ++c) out << (c ? ", '" : "'") << systyp[c] << "'";
  out << " &END\r\n";
  for (int k = 0; k < n; ++k)
    for (const std::string& r : p.apdata) out << shifted(r, "NO", k * p.napp) << "\r\n";
  for (int k = 0; k < n; ++k) {
    for (const std::string& r : p.pipes) {
      std::istringstream fields(r);
      int pipe = 0, from = 0, to = 0, code = 0, c = 0;
      fields >> pipe >> from >> to >> code >> c;
      int cycle_number = cycle_of[static_cast<std::size_t>(c)];
      if (cycle_number == 0) {
        const auto at = std::find(closed.begin(), closed.end(), c) - closed.begin();
        cycle_number = open + k * static_cast<int>(closed.size()) + static_cast<int>(at) + 1;
      }
      out << ' ' << pipe + k * p.nlin << ' ' << from + k * p.napp << ' ' << to + k * p.napp << ' ' << code << ' '
          << cycle_number << "\r\n";
    }
  }
  for (int k = 0; k < n; ++k)
    for (const std::string& r : p.other)
      out << shifted(shifted(shifted(r, "IGAPP", k * p.napp), "PIPE", k * p.nlin), "NO", k) << "\r\n";
  out << p.end << "\r\n";
  return out.str();
}

struct Usage {
  bool ok = false;
  double cpu_seconds = 0.0;
  double peak_mb = 0.0;
};

// One run in `dir` in a child process; the usage of that process. The
// child starts the counters at zero, as the program's start-up does.
Usage run(const fs::path& dir) {
  Usage u;
  const pid_t pid = fork();
  if (pid < 0) return u;
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(2);
    vorcalc::RSTCNT();
    vorcalc::KVMAIN();
    corvane::runtime::units().close_all();
    _exit(vorcalc::ANYERR() ? 1 : 0);
  }
  int status = 0;
  rusage r{};
  if (wait4(pid, &status, 0, &r) != pid) return u;
  u.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  u.cpu_seconds = static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
                  static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) * 1e-6;
  u.peak_mb = static_cast<double>(r.ru_maxrss) / 1024.0;
  return u;
}

// The fastest run of every N by example, for the fit.
std::map<std::string, std::map<int, double>> fastest;

// With `rerun`, every run finds the outputs of the run before it in its
// folder, as a user's second run of a plant does.
void BM_Copies(benchmark::State& state, const char* example, bool rerun = false) {
  const int n = static_cast<int>(state.range(0));
  const fs::path dir =
      fs::temp_directory_path() / ("corvane_large_plant_bench_" + std::to_string(getpid())) / example;
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    std::ofstream(dir / "INFILE1", std::ios::binary) << copies(read_plant(fs::path(EXAMPLES_DIR) / example / "INFILE1"), n);
    std::ofstream(dir / "INFILE3", std::ios::binary) << example << " x " << n << "\r\n";
  }
  fs::copy_file(SPECIES_FILE, dir / "INFILE2");
  double best = 0.0, peak = 0.0;
  if (rerun) run(dir);
  for (auto _ : state) {
    // As the front end does before it starts a run.
    if (!rerun)
      for (const char* file : {"OUTFIL1", "OUTFIL2", "OUTFIL3", "OUTFIL4"}) fs::remove(dir / file);
    const Usage u = run(dir);
    if (!u.ok) {
      state.SkipWithError(("the run failed; see " + (dir / "OUTFIL3").string()).c_str());
      return;
    }
    state.SetIterationTime(u.cpu_seconds);
    best = best == 0.0 ? u.cpu_seconds : std::min(best, u.cpu_seconds);
    peak = std::max(peak, u.peak_mb);
  }
  if (!rerun) fastest[example][n] = best;
  state.counters["apparatus"] = n * read_plant(fs::path(EXAMPLES_DIR) / example / "INFILE1").napp;
  state.counters["peak_MB"] = peak;
  fs::remove_all(dir.parent_path());
}

// The slope of log(time) over log(N) for N from 8 up, from the sizes run
// before it in this process.
void BM_Exponent(benchmark::State& state, const char* example) {
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  int m = 0;
  for (const auto& [n, t] : fastest[example]) {
    if (n < 8 || t <= 0.0) continue;
    const double x = std::log(n), y = std::log(t);
    sx += x, sy += y, sxx += x * x, sxy += x * y, ++m;
  }
  for (auto _ : state) {
  }
  if (m < 2) {
    state.SkipWithError("fewer than two sizes from N = 8 up were run");
    return;
  }
  state.counters["exponent"] = (m * sxy - sx * sy) / (m * sxx - sx * sx);
}

void steam_sizes(benchmark::internal::Benchmark* b) {
  for (int n : {1, 2, 4, 8, 16, 22, 32, 48, 64, 80}) b->Arg(n);
}
void rankine_sizes(benchmark::internal::Benchmark* b) {
  for (int n : {1, 2, 4, 8, 16, 32, 64, 96, 128, 190}) b->Arg(n);
}

BENCHMARK_CAPTURE(BM_Copies, steam_plant, "steam-plant")
    ->Apply(steam_sizes)->ArgName("N")->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Exponent, steam_plant, "steam-plant")->Iterations(1);
BENCHMARK_CAPTURE(BM_Copies, steam_plant_rerun, "steam-plant", true)
    ->Arg(80)->ArgName("N")->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Copies, rankine, "rankine")
    ->Apply(rankine_sizes)->ArgName("N")->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Exponent, rankine, "rankine")->Iterations(1);

}  // namespace

// Closing note. Mean CPU time of three runs and peak memory, on a shared,
// loaded machine, this bench built against the commit before this work
// and against its end, run one after the other. Before: the largest plants
// the fixed work array of 1,200,000 words held were 22 steam-plant copies
// (264 apparatus, 374 pipes), 174 ms and 16.4 MB, and 96 rankine copies
// (480 and 384), 426 ms and 23.6 MB; the exponents from N = 8 up were 1.52
// and 1.18; anything larger stopped with 1.003. After: 22 steam-plant
// copies 99 ms and 9.6 MB, 96 rankine copies 72 ms and 9.9 MB; the largest,
// 80 steam-plant copies (960 apparatus, 1,360 pipes) 393 ms and 39.7 MB,
// 190 rankine copies (950 and 760) 169 ms and 18.5 MB; exponents 1.03 and
// 0.69. What was left at 80 copies: writing the listing's two prints of
// the 1,360 x 1,360 system (about 60 MB of text, asked for by the default
// output controls), the page faults of the dense equation slices and the
// pass routines' search of every pipe for an apparatus's own.
//
// Later, the equation store and its users (the pipes at an apparatus from
// an index built once a run, the matrix prints copying runs of zeros and
// writing blocks of records, the set-up and the pipe reader visiting an
// apparatus's own pipes, output files of an earlier run no longer read in),
// the two builds run by turns on the loaded machine: 80 steam-plant copies
// 311 to 367 ms and 38.5 MB before, 174 to 184 ms and 28.9 MB after (over
// the last run's outputs 213 to 231 ms and 28.9 MB, where before 135 MB);
// 190 rankine copies 101 to 115 ms and 17.3 MB before, 68 to 75 ms and
// 15.8 MB after. By instruction count (callgrind) 0.44 and 0.59 of before,
// exponents 1.18 and 1.05. Left: the square text of the system-equation
// prints, which the listing keeps, and the dense mass-flow matrix that the
// sparse solve takes whole.
