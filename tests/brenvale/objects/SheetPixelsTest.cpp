/*
 * Checks that a sheet made from PNG bytes decodes its pixels on demand and holds no strong
 * reference to them, while one made from pixels keeps them. Weak pointers watch the image's
 * lifetime without prolonging it.
 */
#include "brenvale/objects/SheetPixels.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "brenvale/utils/AssetManagerTestFixture.h"
#include "platform/gpu/GpuError.h"

namespace brenvale::objects {
namespace {

using platform::gpu::Image;

// The colour depends on the position, so swapped pixels would show: (2, 1) is 160, 200, 7, 255.
const Image kPicture = utils::testing::picture(3, 2, [](int x, int y) {
    return std::array<std::uint8_t, 4>{std::uint8_t(x * 80), std::uint8_t(y * 200), 7, 255};
});

TEST(SheetPixels, AreDecodedWhenAskedSharedWhileHeldAndGoneWhenNot) {
    const SheetPixels sheet(utils::testing::pngBytes(kPicture), 3, 2);
    EXPECT_EQ(sheet.width(), 3);
    auto first = sheet.pixels();
    const auto second = sheet.pixels();
    // Compares pointers: both calls must give the same image, not two equal ones.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->rgba, kPicture.rgba);
    const std::weak_ptr<const Image> watched = first;
    first.reset();
    EXPECT_FALSE(watched.expired());  // still held by `second`
    const std::weak_ptr<const Image> alone = sheet.pixels();
    // The temporary from pixels() is gone, yet the image lives through `second`, so the call
    // shared it rather than decoding anew.
    EXPECT_EQ(alone.lock(), second);
}

TEST(SheetPixels, NoOneButTheirHoldersKeepsThem) {
    std::weak_ptr<const Image> watched;
    {
        const SheetPixels sheet(utils::testing::pngBytes(kPicture), 3, 2);
        // The only strong pointer is a temporary that ends with this statement.
        watched = sheet.pixels();
        EXPECT_TRUE(watched.expired());
        EXPECT_EQ(sheet.pixels()->rgba, kPicture.rgba);  // decoded again
    }
    // Given as pixels, they are kept.
    const SheetPixels given(kPicture);
    watched = given.pixels();
    EXPECT_FALSE(watched.expired());
}

TEST(SheetPixels, BytesOfAnotherSizeOrNoImageAreRefused) {
    // The bytes hold a 3 by 2 picture, so a stated width of 4 is an error.
    EXPECT_THROW(SheetPixels(utils::testing::pngBytes(kPicture), 4, 2).pixels(), platform::gpu::GpuError);
    EXPECT_THROW(SheetPixels("no image", 3, 2).pixels(), platform::gpu::GpuError);
}

}  // namespace
}  // namespace brenvale::objects
