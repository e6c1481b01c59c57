/*
 * Internal energy as h − 100·p·v: region 2 reads reg2.h and reg2.a from the cache VAPOREG2 fills,
 * region 3 calls VAPOH3 and VAPOP3.
 */
#include "engine/water_ifc67/energies.h"

#include "engine/water_ifc67/regions.h"

namespace vorcalc {

double VAPOU2(const double& p, const double& t) {
  VAPOREG2(p, t);
  return VAPOCACHE.reg2.h - 100.0 * p * VAPOCACHE.reg2.a;
}

double VAPOU3(const double& v, const double& t) { return VAPOH3(v, t) - 100.0 * VAPOP3(v, t) * v; }

}  // namespace vorcalc
