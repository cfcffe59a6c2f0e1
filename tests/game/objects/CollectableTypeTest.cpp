/*
 * Checks that a CollectableType built without arguments already has its type set, to "catfood".
 */
#include "game/objects/CollectableType.h"

#include <gtest/gtest.h>

#include "game/systems/custom/FXFixture.h"

namespace fx_test {
namespace {

TEST_F(FXTest, NewCollectableTypeTakesTheFirstConfiguredType) {
    EXPECT_EQ(game::objects::CollectableType().type, "catfood");
}

}  // namespace
}  // namespace fx_test
