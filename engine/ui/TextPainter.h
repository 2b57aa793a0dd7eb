#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

// Paints one line of text into a coverage mask, for text that lives on a texture (a sign in
// the world) rather than on the canvas. The window back end installs a painter that draws
// with the canvas's own fonts; headless, each glyph is a solid block as wide as its advance,
// so what is written still shows where it stands.
class TextPainter {
public:
    struct Mask {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> coverage;  // width * height bytes, top row first
        std::uint8_t At(int x, int y) const {
            return x < 0 || y < 0 || x >= width || y >= height ? 0 : coverage[static_cast<std::size_t>(y * width + x)];
        }
    };
    using Painter = std::function<Mask(std::string_view text, float pixelHeight)>;

    // Installs the back end's painter (none: the headless blocks). Each change raises Generation,
    // so a sign painted earlier knows to paint again with the real fonts.
    static void Install(Painter painter);
    static std::uint64_t Generation();
    // The text's mask, pixelHeight high (clamped to 1..512) and as wide as the text.
    static Mask Paint(std::string_view text, float pixelHeight);
};

}  // namespace engine
