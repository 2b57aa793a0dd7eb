// Text painted into a mask for signs in the world: the back end's painter when it has one,
// else blocks as wide as the glyphs' advances.
#include <gtest/gtest.h>

#include "engine/ui/TextMetrics.h"
#include "engine/ui/TextPainter.h"

using namespace engine;

namespace {

int Ink(const TextPainter::Mask& mask) {
    int ink = 0;
    for (std::uint8_t c : mask.coverage) ink += c > 0;
    return ink;
}

struct Uninstall {
    ~Uninstall() { TextPainter::Install(nullptr); }
};

}  // namespace

TEST(TextPainter, HeadlessBlocksAreAsWideAsTheTextAndLeaveSpacesEmpty) {
    const TextPainter::Mask one = TextPainter::Paint("A", 40);
    const TextPainter::Mask three = TextPainter::Paint("A A", 40);
    EXPECT_EQ(one.height, 40);
    EXPECT_NEAR(three.width, TextMetrics::Width("A A", 40), 1);
    EXPECT_GT(Ink(one), 0);
    EXPECT_EQ(Ink(three), 2 * Ink(one)) << "the space draws nothing";
    // A column in the middle of the space is empty from top to bottom.
    const int middle = static_cast<int>(TextMetrics::Advance(U'A', 40, false) * 1.5f);
    for (int y = 0; y < three.height; ++y) EXPECT_EQ(three.At(middle, y), 0) << y;
}

TEST(TextPainter, AnInstalledPainterServesAndEachInstallIsANewGeneration) {
    Uninstall uninstall;
    const std::uint64_t before = TextPainter::Generation();
    TextPainter::Install([](std::string_view, float) { return TextPainter::Mask{3, 2, std::vector<std::uint8_t>(6, 7)}; });
    EXPECT_GT(TextPainter::Generation(), before);
    const TextPainter::Mask mask = TextPainter::Paint("anything", 30);
    EXPECT_EQ(mask.width, 3);
    EXPECT_EQ(mask.At(2, 1), 7);
    EXPECT_EQ(mask.At(3, 1), 0) << "outside the mask reads as empty";
}

TEST(TextPainter, APainterGivingAMaskOfTheWrongSizeFallsBackToBlocksAndSizesAreClamped) {
    Uninstall uninstall;
    TextPainter::Install([](std::string_view, float) { return TextPainter::Mask{100, 100, std::vector<std::uint8_t>(5, 1)}; });
    const TextPainter::Mask mask = TextPainter::Paint("AB", 20);
    EXPECT_EQ(mask.coverage.size(), static_cast<std::size_t>(mask.width * mask.height));
    EXPECT_EQ(mask.height, 20);
    TextPainter::Install(nullptr);
    EXPECT_EQ(TextPainter::Paint("A", 1e9f).height, 512);
    EXPECT_EQ(TextPainter::Paint("A", -5).height, 1);
}
