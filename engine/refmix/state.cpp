#include "engine/refmix/state.h"

namespace vorcalc::refmix {

RefmixState REFMIX;

}  // namespace vorcalc::refmix
