// The state routines allocate nothing: global operator new is counted while
// BUBLP, PHFLSH, SPSTAT and TRNPRP run on the pure fluids and mixtures the
// set-up leaves.
#include <cstdint>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "engine/refmix/refmix.h"
#include "engine/refmix/test_fixture.h"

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

namespace vorcalc::refmix {
namespace {

class Allocation : public RefmixTest {};

// Each call of the four routines, at a pressure where the fluid boils,
// with enthalpy and entropy half-way between the saturated ends.
void run_states(double P, const Composition& z) {
  Composition x = z, y{}, xl{}, xv{};
  double T = 0, vl = 0, vv = 0, q = 0, hl = 0, hv = 0;
  std::int32_t ierr = 0, status = 0;
  BUBLP(P, x, y, T, vl, vv, true, ierr);
  EXPECT_EQ(ierr, 0);
  double h1 = 0, h2 = 0, cv = 0, cp = 0, w = 0;
  HCVCPW(1, T, vl, z, h1, cv, cp, w);
  HCVCPW(1, T, vv, z, h2, cv, cp, w);
  const double s1 = SVTMIX(T, vl, z), s2 = SVTMIX(T, vv, z);
  allocations = 0;
  BUBLP(P, x, y, T, vl, vv, true, ierr);
  PHFLSH((h1 + h2) / 2, P, z, T, q, xl, xv, vl, vv, hl, hv, status);
  EXPECT_EQ(status, kStateFound);
  double sl = 0, sv = 0;
  SPSTAT((s1 + s2) / 2, P, z, T, q, xl, xv, vl, vv, sl, sv, status);
  EXPECT_EQ(status, kStateFound);
  double rho = 0, eta = 0, tcx = 0;
  TRNPRP(P, 250.0, rho, z, eta, tcx, 1);
  EXPECT_EQ(allocations, 0);
}

TEST_F(Allocation, StateRoutinesAllocateNothing) {
  const struct {
    std::int32_t kind, nc;
    FluidList list;
    Composition z;
  } cases[] = {
      {kModelCsd, 1, {7}, {1}},                              // R22
      {kModelCorrespondingStates, 1, {18}, {1}},             // R134A, own equation
      {kModelAmmonia, 1, {38}, {1}},                         // NH3
      {kModelCsd, 2, {7, 18}, {0.4, 0.6}},                   // R22/R134A
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list[0] * 10 + c.nc);
    std::int32_t ierr = 0;
    set_up_mixture(c.kind, kReferenceBoiling, {}, {}, c.z, c.nc, c.list, ierr);
    ASSERT_EQ(ierr, kSetupDone);
    if (REFMIX.TRN.ready) {
      TRNSET(c.z, c.list, ierr);
      ASSERT_EQ(ierr, 0);
    }
    run_states(300.0, c.z);
  }
}

}  // namespace
}  // namespace vorcalc::refmix
