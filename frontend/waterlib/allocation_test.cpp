// Nothing on the property path allocates: the program's allocation
// function counts while the library computes states, messages included.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <new>

#include "frontend/waterlib/test_support.h"

namespace {

bool counting = false;
long allocations = 0;

}  // namespace

void* operator new(std::size_t n) {
  if (counting) ++allocations;
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace corvane::vapo {
namespace {

struct Call {
  VapoPairRoutine pair;
  double a, b;
};

TEST(Allocation, NoneOnThePropertyPath) {
  const Call calls[] = {
      {vaporpt_, 1.0, 20.0},     {vaporpt_, 300.0, 400.0},  {vaporph_, 10.0, 3000.0},
      {vaporps_, 200.0, 5.0},    {vaporpx_, 10.0, 0.5},      {vaporpx_, 230.0, 0.5},
      {vaporth_, 100.0, 500.0},  {vaporhs_, 3000.0, 6.5},    {vaporvs_, 0.01, 6.0},
      {vaporpt_, 2000.0, 20.0},  {vaporsx_, 6.0, 0.8},       {vaporvx_, 0.0035, 0.5},
  };
  std::array<double, 10> out{};
  for (int pass = 0; pass < 2; ++pass) {  // the first pass warms up the run time's own state
    counting = pass == 1;
    for (const auto& c : calls) {
      ::vapo(c.pair, &c.a, &c.b, "P,T,V,H,S,X,CP,DV,TC,Q.", out.data());
    }
    counting = false;
  }
  EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace corvane::vapo
