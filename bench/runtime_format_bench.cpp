// The formatted writer on a typical listing line: a cached format with a
// few I and F fields, and the list-directed record of a warning. A
// program's formats are parsed once and kept; the listing line is also
// timed with format texts the writer has not kept ("fresh": each with a
// number of its own in a literal, more of them than it keeps), parsed at
// every call, as a format built at run time is.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "platform/runtime/format.h"

namespace {

using corvane::runtime::format_records;
using corvane::runtime::list_records;
using corvane::runtime::write_internal;

void BM_ListingLine(benchmark::State& state) {
  int pipe = 1;
  for (auto _ : state) {
    auto records = format_records("(1X,I4,2X,I3,3X,F10.4,F10.2,F11.3,F9.4)", pipe, 12, 1.01325, 15.0 + pipe,
                                  2676.532, 0.8123);
    benchmark::DoNotOptimize(records);
    pipe = pipe % 200 + 1;
  }
}
BENCHMARK(BM_ListingLine)->Name("BM_ListingLine/kept");

void BM_ListingLineFresh(benchmark::State& state) {
  std::vector<std::string> formats(4096);
  for (std::size_t k = 0; k < formats.size(); ++k)
    formats[k] = "(1X,I4,2X,I3,3X,F10.4,F10.2,F11.3,F9.4,' " + std::to_string(10000 + k) + "')";
  int pipe = 1;
  std::size_t k = 0;
  for (auto _ : state) {
    auto records = format_records(formats[k], pipe, 12, 1.01325, 15.0 + pipe, 2676.532, 0.8123);
    benchmark::DoNotOptimize(records);
    pipe = pipe % 200 + 1;
    k = (k + 1) % formats.size();
  }
}
BENCHMARK(BM_ListingLineFresh)->Name("BM_ListingLine/fresh");

void BM_InternalWrite(benchmark::State& state) {
  std::array<char, 80> line{};
  double p = 1.01325;
  for (auto _ : state) {
    int status = write_internal(line, "(1X,'P =',F11.5,' T =',F11.2,1PE12.4)", p, 573.15, 4.5e-7);
    benchmark::DoNotOptimize(status);
    benchmark::DoNotOptimize(line);
    p += 0.001;
  }
}
BENCHMARK(BM_InternalWrite);

void BM_ListDirected(benchmark::State& state) {
  double x = 230.5;
  for (auto _ : state) {
    auto records = list_records(" *** WARNING: exponentiation to the power ", x, " ***");
    benchmark::DoNotOptimize(records);
    x += 0.25;
  }
}
BENCHMARK(BM_ListDirected);

}  // namespace
