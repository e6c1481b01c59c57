#include "engine/base/workar.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <limits>

#include "engine/base/pipehelp.h"

namespace vorcalc {

std::array<std::int64_t, kSlices + 1> PARTIX{};
std::array<std::int64_t, kCharSlices + 1> CPARTIX{};
WorkArea WORKAR;

namespace {

using Size = std::int64_t (*)(const WorkDims&);
struct Slice {
  int cell;
  Size words;
};

// The slices in memory order with the cell that receives each start.
constexpr Slice kLayout[kSlices] = {
    {1, [](const WorkDims& d) { return 100 * d.NAPP; }},
    {7, [](const WorkDims& d) { return 6 * d.NLIN; }},
    {8, [](const WorkDims& d) { return 6 * d.NLIN; }},
    {9, [](const WorkDims& d) { return 4 * d.NLIN; }},
    {10, [](const WorkDims& d) { return 4 * d.NLIN; }},
    {11, [](const WorkDims& d) { return 2 * d.NLIN; }},
    {12, [](const WorkDims& d) { return 2 * d.NLIN; }},
    {57, [](const WorkDims& d) { return 2 * d.NLIN; }},
    {48, [](const WorkDims& d) { return 2 * d.E; }},
    {49, [](const WorkDims& d) { return 2 * d.E; }},
    {50, [](const WorkDims& d) { return 2 * d.E; }},
    {51, [](const WorkDims& d) { return 2 * d.E; }},
    {2, [](const WorkDims& d) { return 2 * d.NAPP; }},
    {3, [](const WorkDims& d) { return d.NAPP; }},
    {4, [](const WorkDims& d) { return d.NAPP; }},
    {5, [](const WorkDims& d) { return 2 * d.NAPP; }},
    {6, [](const WorkDims& d) { return 2 * d.NAPP; }},
    {13, [](const WorkDims& d) { return 2 * d.NLIN; }},
    {14, [](const WorkDims& d) { return 2 * d.NLIN; }},
    {15, [](const WorkDims& d) { return 2 * d.NLIN; }},
    {16, [](const WorkDims& d) { return 2 * d.NLIN; }},
    {17, [](const WorkDims& d) { return d.NLIN; }},
    {18, [](const WorkDims& d) { return d.NLIN; }},
    {19, [](const WorkDims& d) { return d.NLIN; }},
    {20, [](const WorkDims& d) { return 10 * d.NTURB; }},
    {21, [](const WorkDims& d) { return 20 * d.NTURB; }},
    {22, [](const WorkDims& d) { return 20 * d.NTURB; }},
    {23, [](const WorkDims& d) { return 20 * d.NTURB; }},
    {24, [](const WorkDims& d) { return 2 * d.NTURB; }},
    {25, [](const WorkDims& d) { return 2 * d.NTURB; }},
    {26, [](const WorkDims& d) { return d.NLIN; }},
    {27, [](const WorkDims& d) { return 2 * d.NTURB; }},
    {28, [](const WorkDims& d) { return 2 * d.NLIN * d.NLIN; }},
    {29, [](const WorkDims& d) { return 2 * d.NLIN; }},
    {30, [](const WorkDims& d) { return 2 * d.NLIN * equation_columns(d.NLIN, d.NAPP); }},
    {31, [](const WorkDims& d) { return 2 * d.NLIN; }},
    {32, [](const WorkDims& d) { return 2 * d.NAPP; }},
    {33, [](const WorkDims& d) { return 4 * d.NLIN; }},
    {40, [](const WorkDims& d) { return d.NAPP; }},
    {41, [](const WorkDims& d) { return d.NLIN; }},
    {42, [](const WorkDims& d) { return d.NAPP; }},
    {44, [](const WorkDims& d) { return 2 * d.NLIN; }},
    {43, [](const WorkDims& d) { return 2 * d.NLIN * d.NLIN; }},
    {46, [](const WorkDims& d) { return 2 * d.NAPP; }},
    {47, [](const WorkDims& d) { return 4 * d.NAPP; }},
    {53, [](const WorkDims& d) { return 6 * d.NAPP; }},
    {54, [](const WorkDims& d) { return 2 * d.E; }},
    {55, [](const WorkDims& d) { return d.T; }},
    {56, [](const WorkDims& d) { return 2 * d.E; }},
    {52, [](const WorkDims& d) { return 2 * d.NLIN; }},
    {35, [](const WorkDims& d) { return 10 * d.NTDP; }},
    {45, [](const WorkDims& d) { return 10 * d.NTDP; }},
    {34, [](const WorkDims& d) { return d.NCYCLE; }},
    {36, [](const WorkDims& d) { return 12 * d.NUMGEN; }},
    {37, [](const WorkDims& d) { return 3 * d.NUMGEN; }},
    {38, [](const WorkDims& d) { return 10 * d.NUMGEN; }},
    {39, [](const WorkDims& d) { return d.NUMGEN; }},
    {58, [](const WorkDims& d) { return 2 * d.MAXCOM * (d.NLIN + 7); }},
    {59, [](const WorkDims& d) { return 2 * d.NLIN + 14; }},
    {60, [](const WorkDims& d) { return d.MAXCOM; }},
    {61, [](const WorkDims& d) { return 2 * d.NLIN + 14; }},
    {62, [](const WorkDims& d) { return 2 * d.NLIN; }},
    {63, [](const WorkDims& d) { return 2 * d.NLIN * (d.MAXCOM + 1); }},
    {64, [](const WorkDims& d) { return 2 * d.NLIN * (d.MAXCOM + 1); }},
    {65, [](const WorkDims& d) { return 2 * d.MAXCOM; }},
    {66, [](const WorkDims& d) { return 2 * d.MAXCOM * d.NLIN; }},
    {67, [](const WorkDims& d) { return 2 * d.MAXCOM; }},
    {68, [](const WorkDims& d) { return d.NAPP; }},
    {69, [](const WorkDims& d) { return d.NUMCEC; }},
    {70, [](const WorkDims& d) { return 2 * d.MAXCOM * d.NUMCEC; }},
    {71, [](const WorkDims& d) { return 2 * d.NUMCEC; }},
    {72, [](const WorkDims& d) { return 2 * d.NUMCEC; }},
    {73, [](const WorkDims& d) { return 2 * d.NUMCEC; }},
    {74, [](const WorkDims& d) { return d.NAPP; }},
    {75, [](const WorkDims& d) { return 8 * d.NMTERL; }},
    {76, [](const WorkDims& d) { return 20 * d.NUMGEO; }},
    {77, [](const WorkDims& d) { return 5 * d.NUMGEO; }},
    {78, [](const WorkDims& d) { return d.NUMGEO; }},
    {79, [](const WorkDims& d) { return 2 * d.MAXCOM; }},
    {80, [](const WorkDims& d) { return 2 * 25 * d.MAXCOM; }},
    {81, [](const WorkDims& d) { return 20 * d.NUMCNT; }},
    {82, [](const WorkDims& d) { return 10 * d.NUMCNT; }},
    {83, [](const WorkDims& d) { return 16 * d.MAXITM; }},
    {84, [](const WorkDims& d) { return 2 * d.MAXCOM; }},
    {85, [](const WorkDims& d) { return 2 * d.MAXCOM; }},
    {86, [](const WorkDims& d) { return 4 * d.NLIN; }},
    {87, [](const WorkDims& d) { return 2 * d.NLIN; }},
    {88, [](const WorkDims& d) { return 4 * d.NLIN; }},
    {89, [](const WorkDims& d) { return 4 * d.NAPP; }},
    {90, [](const WorkDims& d) { return 6 * d.NAPP; }},
    {91, [](const WorkDims& d) { return 4 * d.NLIN; }},
    {92, [](const WorkDims& d) { return 2 * d.MAXCOM * d.NLIN; }},
    {93, [](const WorkDims& d) { return 2 * d.NLIN; }},
    {94, [](const WorkDims& d) { return d.NLIN; }},
    {95, [](const WorkDims& d) { return 5 * d.NAPP; }},
    {96, [](const WorkDims& d) { return d.NAPP; }},
    {97, [](const WorkDims& d) { return d.NAPP + d.NUMGEN; }},
    {98, [](const WorkDims& d) { return 6 * d.NLIN; }},
    {99, [](const WorkDims& d) { return 6 * d.NLIN; }},
    {100, [](const WorkDims& d) { return 2 * d.MAXCOM; }},
    {101, [](const WorkDims& d) { return 2 * d.MAXCOM; }},
    {102, [](const WorkDims& d) { return 2 * d.MAXCOM; }},
    {103, [](const WorkDims& d) { return 2 * d.MAXCOM; }},
    {104, [](const WorkDims& d) { return d.NAPP; }},
};

// The environment's element names get room for the 25 names of 8
// characters an environment may have, even when 2*MAXCOM is less.
constexpr std::int64_t kEnvelmRoom = 25 * 8;

}  // namespace

std::int64_t work_array_limit() {
  constexpr std::int64_t kWordBytes = 4;
  std::int64_t bytes = std::numeric_limits<std::int64_t>::max();
  const long pages = sysconf(_SC_PHYS_PAGES), page = sysconf(_SC_PAGESIZE);
  if (pages > 0 && page > 0) bytes = std::int64_t{pages} * page;
  for (int resource : {RLIMIT_AS, RLIMIT_DATA}) {
    rlimit r{};
    if (getrlimit(resource, &r) == 0 && r.rlim_cur != RLIM_INFINITY)
      bytes = std::min(bytes, static_cast<std::int64_t>(std::min<rlim_t>(r.rlim_cur, bytes)));
  }
  return bytes / kWordBytes;
}

void WorkArea::Unmap::operator()(std::int32_t* p) const { munmap(p, bytes); }

std::int64_t WorkArea::partition(const WorkDims& d) {
  words_.reset();
  nlin_ = d.NLIN;
  napp_ = d.NAPP;
  cwork_.clear();
  std::int64_t start = 1, offset = 0;
  for (const Slice& s : kLayout) {
    const auto cell = static_cast<std::size_t>(s.cell);
    const std::int64_t n = std::max<std::int64_t>(0, s.words(d));
    PARTIX[cell] = start;
    size_[cell] = n;
    offset_[cell] = offset;
    start += n;
    offset += n + (n & 1);
  }
  padded_words_ = offset;

  const std::int64_t napp = std::max<std::int64_t>(0, d.NAPP);
  const std::int64_t maxcom = std::max<std::int64_t>(0, d.MAXCOM);
  const std::int64_t numcnt = std::max<std::int64_t>(0, d.NUMCNT);
  char_size_ = {0, 12 * napp, 8 * maxcom, 8 * maxcom, std::max(2 * maxcom, kEnvelmRoom),
                4 * 8 * numcnt};
  std::int64_t cstart = 1;
  for (int c = 1; c <= kCharSlices; ++c) {
    CPARTIX[static_cast<std::size_t>(c)] = cstart;
    cstart += char_size_[static_cast<std::size_t>(c)];
  }
  return PARTIX[kSlices] + size_[kSlices];
}

bool WorkArea::allocate() {
  // An index of the pipe table of the storage dropped here would be stale.
  drop_apparatus_pipes();
  system_matrix_.resize(static_cast<std::int32_t>(nlin_));
  equation_store_.resize(static_cast<std::int32_t>(nlin_), static_cast<std::int32_t>(equation_columns(nlin_, napp_)));
  // Pages fresh from the system are zero already, and a page is given to
  // the process only when first touched: the slices laid out but never
  // touched (EQBASE, EQMAT, EQWORK: most of the array) cost nothing.
  // calloc would clear whatever its heap hands out, page by page.
  const auto bytes = static_cast<std::size_t>(std::max<std::int64_t>(padded_words_, 2)) * 4;
  void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return false;
  words_ = std::unique_ptr<std::int32_t, Unmap>(static_cast<std::int32_t*>(mapped), Unmap{bytes});
  // Sized from the partition: nothing reaches CWORK but through its
  // slices, so blanks beyond them would be memory written for nothing.
  const std::int64_t chars = CPARTIX[kCharSlices] + char_size_[kCharSlices] - 1;
  cwork_.assign(static_cast<std::size_t>(chars), ' ');
  return true;
}

std::span<double> WorkArea::reals(int cell) {
  if (!allocated()) return {};
  const auto c = static_cast<std::size_t>(cell);
  return {reinterpret_cast<double*>(words_.get() + offset_[c]), static_cast<std::size_t>(size_[c] / 2)};
}

std::span<std::int32_t> WorkArea::integers(int cell) {
  if (!allocated()) return {};
  const auto c = static_cast<std::size_t>(cell);
  return {words_.get() + offset_[c], static_cast<std::size_t>(size_[c])};
}

std::span<char> WorkArea::chars(int char_cell) {
  if (cwork_.empty()) return {};
  const auto c = static_cast<std::size_t>(char_cell);
  return {cwork_.data() + CPARTIX[c] - 1, static_cast<std::size_t>(char_size_[c])};
}

}  // namespace vorcalc
