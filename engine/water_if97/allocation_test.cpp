// The property path allocates nothing: global operator new is counted while
// the hot routines run.
#include <cstdint>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "engine/water_if97/region1.h"
#include "engine/water_if97/region2.h"
#include "engine/water_if97/saturation.h"
#include "engine/water_if97/compound.h"
#include "engine/water_if97/front.h"
#include "engine/water_if97/interface.h"
#include "engine/water_if97/solvers.h"

namespace {
int allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace vorcalc {
namespace {

TEST(If97Allocation, PropertiesAndSolversAllocateNothing) {
  double a = 0, b = 0, sum = 0;
  std::int32_t region = 0;
  allocations = 0;
  sum += H1PT(3, 300) + H2PT(1, 500) + W1PT(3, 300) + CP2PT(1, 500) + H4TX(0.5, 640, 1e-8);
  ST97PH(3, 500, 1e-8, a, b, region);
  sum += b;
  ST97PH(1, 3000, 1e-8, a, b, region);
  sum += b;
  ST97PS(3, 1.5, 1e-8, a, b, region);
  sum += b;
  ST97PS(20, 4.0, 1e-8, a, b, region);  // region 3: nested search
  sum += b;
  ST97TS(640, 4.0, 1e-8, a, b, region);
  sum += a;
  EXPECT_EQ(allocations, 0);
  EXPECT_GT(sum, 0);
}

TEST(If97Allocation, PropertyInterfaceAllocatesNothing) {
  double results[5] = {};
  If97Message message;
  double a = 0, b = 0;
  std::int32_t region = 0;
  allocations = 0;
  EXPECT_EQ(IF97("p", 1, "t", 500, "h,s,cp,tc,dv.", results, message), 2);
  EXPECT_EQ(IF97("h", 2800, "s", 6.5, "t,p.", results, message), 2);
  ST97VH(0.2, 2800, 1e-8, a, b, region);
  IF97BC("P", 10, "T", 200, "H.", std::span<double>(results, 1));
  EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace vorcalc
