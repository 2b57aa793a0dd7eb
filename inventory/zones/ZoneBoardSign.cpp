/*
 * Paints a zone's name and price onto a wooden board in memory and puts the picture on the sign's
 * faces as a texture. The text comes from the unlocker's data and the localization model. Painting
 * is tried on enabling, on a language change, and from Update while there is no texture or the
 * painter's generation has moved on. Each painting builds the whole picture afresh, back to front:
 * planks and frame, name, coin, price.
 */
#include "inventory/zones/ZoneBoardSign.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/helpers/EnumJson.h"
#include "core/injection/FindModel.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/TextPainter.h"
#include "services/localization/LocalizationModel.h"

namespace game {
namespace {

using Rgb = std::array<float, 3>;

// Red, green and blue from 0 to 1; they become bytes only in Rgba.
constexpr Rgb kPlank{0.80f, 0.62f, 0.38f};
constexpr Rgb kPlankDark{0.70f, 0.52f, 0.31f};
constexpr Rgb kFrame{0.36f, 0.23f, 0.12f};
constexpr Rgb kInk{0.16f, 0.09f, 0.04f};
constexpr Rgb kGold{0.98f, 0.78f, 0.20f};
constexpr Rgb kGoldDark{0.62f, 0.42f, 0.06f};

// Pixels with y growing downwards, turned bottom row first when they become the texture.
struct Canvas {
    // Stored row by row, so pixel (x, y) sits at y * kWidth + x.
    std::vector<Rgb> pixels = std::vector<Rgb>(static_cast<std::size_t>(ZoneBoardSign::kWidth * ZoneBoardSign::kHeight));
    void Blend(int x, int y, const Rgb& colour, float alpha) {
        // Clips here, so shapes and text may run over the edge; zero or negative cover leaves the
        // pixel alone.
        if (x < 0 || y < 0 || x >= ZoneBoardSign::kWidth || y >= ZoneBoardSign::kHeight || alpha <= 0) return;
        Rgb& p = pixels[static_cast<std::size_t>(y * ZoneBoardSign::kWidth + x)];
        alpha = std::min(alpha, 1.0f);
        // Mixes by cover: 0.80 under 0.16 at alpha 0.5 becomes 0.48.
        for (std::size_t i = 0; i < 3; ++i) p[i] = p[i] * (1 - alpha) + colour[i] * alpha;
    }
    // The alpha is the radius plus a half minus the distance to the pixel's centre, which softens
    // the rim over one pixel. With radius 10, a distance of 9.5 gives 1, 10 gives 0.5 and 10.5
    // gives 0. The loops reach one pixel further to take in that rim.
    void Disc(float cx, float cy, float radius, const Rgb& colour) {
        for (int y = static_cast<int>(cy - radius) - 1; y <= static_cast<int>(cy + radius) + 1; ++y)
            for (int x = static_cast<int>(cx - radius) - 1; x <= static_cast<int>(cx + radius) + 1; ++x)
                Blend(x, y, colour, radius + 0.5f - std::hypot(x + 0.5f - cx, y + 0.5f - cy));
    }
    // A line of text centred on cx, its mask scaled down to fit maxWidth.
    void Write(const std::string& text, float cx, float top, float pixelHeight, float maxWidth, const Rgb& colour) {
        TextPainter::Mask mask = TextPainter::Paint(text, pixelHeight);
        // Repainted at a smaller height rather than squeezed: a mask 400 wide with 300 allowed is
        // painted again at three quarters of the height.
        if (mask.width > maxWidth) mask = TextPainter::Paint(text, pixelHeight * maxWidth / static_cast<float>(mask.width));
        const int left = static_cast<int>(cx - static_cast<float>(mask.width) / 2);
        // Centres the mask in the height first asked for, so a shrunken line stays in the middle
        // of its slot: 60 asked and 40 painted moves it down 10.
        const int offset = static_cast<int>((pixelHeight - static_cast<float>(mask.height)) / 2);
        for (int y = 0; y < mask.height; ++y)
            for (int x = 0; x < mask.width; ++x)
                Blend(left + x, static_cast<int>(top) + offset + y, colour, mask.At(x, y) / 255.0f);
    }
    std::vector<std::uint8_t> Rgba() const {
        std::vector<std::uint8_t> out;
        out.reserve(pixels.size() * 4);
        for (int y = ZoneBoardSign::kHeight - 1; y >= 0; --y)
            for (int x = 0; x < ZoneBoardSign::kWidth; ++x) {
                const Rgb& p = pixels[static_cast<std::size_t>(y * ZoneBoardSign::kWidth + x)];
                // Clamped before rounding so the byte cannot wrap round; 0.5 becomes 128.
                for (float c : p) out.push_back(static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)));
                out.push_back(255);
            }
        return out;
    }
};

}  // namespace

// Gives either nothing, while the board has no data, or exactly two lines, the name and then the
// price; Paint relies on that order.
std::vector<std::string> ZoneBoardSign::WantedLines() const {
    const ZoneUnlockerView* board = _board.Get();
    const auto& data = board ? board->GetViewData() : nullptr;
    if (!data) return {};
    std::string name(EnumName(data->zoneID));
    // The zone's text key is named like the zone.
    if (const auto key = EnumParse<LocalizationKeyID>(name))
        if (const LocalizationModel* localization = FindModel(_localizationModel); localization && localization->HasTexts())
            name = localization->GetString(*key);
    return {name, std::to_string(data->price)};
}

void ZoneBoardSign::OnEnable() {
    _subscriptions.Clear();
    if (LocalizationModel* localization = FindModel(_localizationModel))
        _subscriptions.Add(localization->OnChangeLanguage, [this] { Paint(); });
    Paint();
}

void ZoneBoardSign::Update() {
    // The board's data comes when its zone wakes; the real fonts when the window opens.
    if (!_texture || _paintedGeneration != TextPainter::Generation()) Paint();
}

void ZoneBoardSign::Paint() {
    std::vector<std::string> lines = WantedLines();
    if (lines.empty()) return;
    Canvas canvas;
    // Planks across, a dark frame round them.
    constexpr int plank = kHeight / 4, border = kHeight / 18;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // The top two rows of each plank form the dark seam. The frame takes precedence over
            // the seam, and the seam over the alternating plank shades.
            const bool seam = y % plank < 2;
            const bool frame = x < border || y < border || x >= kWidth - border || y >= kHeight - border;
            canvas.Blend(x, y, frame ? kFrame : seam ? kPlankDark : ((y / plank) % 2 ? kPlankDark : kPlank), 1);
        }
    const float centre = kWidth / 2.0f;
    canvas.Write(lines[0], centre, kNameTop, kNameHeight, kWidth - 4.0f * border, kInk);
    // The price: a coin and the number beside it, centred together.
    const TextPainter::Mask price = TextPainter::Paint(lines[1], kPriceHeight);
    const float coin = kPriceHeight * 0.4f, gap = kPriceHeight * 0.18f;
    // The coin value is a radius, so it counts twice. With a price height of 50 and a number 80
    // wide, the radius is 20, the gap 9 and the total 129; the group starts 64.5 left of the
    // centre, and the number is centred 89 from that start.
    const float total = coin * 2 + gap + static_cast<float>(price.width);
    const float left = centre - total / 2, middle = kPriceTop + kPriceHeight / 2.0f;
    // Drawn over one another, so the order matters: the dark rim, the smaller gold face, then a
    // pale glint up and to the left.
    canvas.Disc(left + coin, middle, coin, kGoldDark);
    canvas.Disc(left + coin, middle, coin * 0.82f, kGold);
    canvas.Disc(left + coin * 0.78f, middle - coin * 0.25f, coin * 0.3f, {1.0f, 0.92f, 0.6f});
    canvas.Write(lines[1], left + coin * 2 + gap + static_cast<float>(price.width) / 2, kPriceTop, kPriceHeight, kWidth,
                 kInk);

    _texture = std::make_shared<Texture2D>("zone-board-" + lines[0], kWidth, kHeight, canvas.Rgba());
    _texture->SetWrapMode(TextureWrapMode::Clamp);
    // The faces share one texture; a face that no longer exists is skipped.
    for (const Handle<MeshRenderer>& face : _faces)
        if (MeshRenderer* renderer = face.Get()) renderer->GetMaterial().SetMainTexture(_texture);
    // Moved only now, since the name is still read for the texture above.
    _lines = std::move(lines);
    // Records the generation just painted; without it Update would repaint every frame.
    _paintedGeneration = TextPainter::Generation();
}

}  // namespace game

REGISTER_COMPONENT(game::ZoneBoardSign)
