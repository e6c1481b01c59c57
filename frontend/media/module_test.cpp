#include "frontend/media/module.h"

#include <gtest/gtest.h>

namespace corvane::media {
namespace {

TEST(MediumLibrary, StartsOnceWithItsRegistryModuleAndClasses) {
  gui::TModule& module = GetMediumModule();
  EXPECT_EQ(&GetMediumModule(), &module);
  EXPECT_EQ(module.GetName(), "MEDIUM.DLL");
  for (std::int32_t type = 1; type <= 8; ++type) EXPECT_NE(PhysicalWorld().GetPropType(type), nullptr) << type;
  EXPECT_TRUE(PhysicalWorld().GetName().isEmpty());
  const pstream::ClassEntry* client = pstream::findClass("TMedalis");
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(client->type, typeid(TMedalis));
  EXPECT_EQ(client->version, 1u);
}

}  // namespace
}  // namespace corvane::media
