/*
 * Turns a line of text into a coverage mask, through an installed painter or, failing that, as
 * blocks spaced by TextMetrics. Paint clamps the height, tries the painter and checks its mask
 * before returning it. Painter and generation live in one shared state that Install changes
 * together.
 */
#include "engine/ui/TextPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/TextMetrics.h"

namespace engine {
namespace {

struct Installed {
    TextPainter::Painter painter;
    std::uint64_t generation = 0;
};

Installed& Current() {
    static Installed installed;
    return installed;
}

// Every glyph but a space is a block from a little above the baseline to the cap height.
TextPainter::Mask Blocks(std::string_view text, float pixelHeight) {
    TextPainter::Mask mask;
    mask.height = static_cast<int>(std::lround(pixelHeight));
    // Empty text still gets a width of 1, so the mask has a pixel.
    mask.width = std::max(1, static_cast<int>(std::ceil(TextMetrics::Width(text, pixelHeight))));
    mask.coverage.assign(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height), 0);
    float pen = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t codepoint = TextMetrics::NextCodepoint(text, i);
        const float advance = TextMetrics::Advance(codepoint, pixelHeight, false);
        if (codepoint != U' ') {
            // Leaves about a tenth of the advance free on each side to keep neighbours apart: an
            // advance of 11 at pen 0 fills columns 1 to 8.
            const int x0 = static_cast<int>(pen + advance * 0.1f), x1 = static_cast<int>(pen + advance * 0.9f);
            // At height 20 this fills rows 4 to 15, counted from the top.
            const int y0 = mask.height / 5, y1 = mask.height * 4 / 5;
            for (int y = y0; y < y1; ++y)
                for (int x = std::max(0, x0); x < std::min(mask.width, x1); ++x)
                    mask.coverage[static_cast<std::size_t>(y * mask.width + x)] = 255;
        }
        pen += advance;
    }
    return mask;
}

}  // namespace

void TextPainter::Install(Painter painter) {
    Current().painter = std::move(painter);
    ++Current().generation;
}

std::uint64_t TextPainter::Generation() { return Current().generation; }

TextPainter::Mask TextPainter::Paint(std::string_view text, float pixelHeight) {
    pixelHeight = std::clamp(pixelHeight, 1.0f, 512.0f);
    if (const Painter& painter = Current().painter) {
        Mask mask = painter(text, pixelHeight);
        // Negative sizes become 0 before the cast, which would otherwise wrap them to huge
        // numbers.
        const auto size = static_cast<std::size_t>(std::max(0, mask.width)) * static_cast<std::size_t>(std::max(0, mask.height));
        // An empty or mismatched mask falls through to the blocks, since Mask::At trusts width and
        // height when it indexes coverage.
        if (mask.width > 0 && mask.height > 0 && mask.coverage.size() == size) return mask;
    }
    return Blocks(text, pixelHeight);
}

}  // namespace engine
