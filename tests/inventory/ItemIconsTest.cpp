// Every item's icon, as the game finds it through the item tables and the sprite sheets, drawn into
// one contact sheet (kept in the test output folder) and compared with the others of its kind.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/app/Assets.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "inventory/data/ItemDbModel.h"
#include "tests/support/TestEngine.h"

using namespace game;

namespace {

constexpr int kIcon = 128;

// An icon's pixels, straight RGBA, top row first.
struct IconPixels {
    std::string sprite;
    int size = 0;
    std::vector<float> rgba;
    float At(int x, int y, int channel) const {
        return rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) * 4 +
                    static_cast<std::size_t>(channel)];
    }
};

struct Kind {
    std::string name;
    std::vector<std::string> sprites;
};

class Textures {
public:
    ~Textures() {
        for (auto& [_, image] : _images) stbi_image_free(image.pixels);
    }
    // The sprite's rectangle cut from its texture, or an empty icon when either is missing.
    IconPixels Cut(const std::string& spriteName) {
        IconPixels icon{spriteName, 0, {}};
        const engine::Sprite* sprite = engine::SpriteLibrary::Current().Find(spriteName);
        if (!sprite) return icon;
        const Image& image = Load(sprite->texture);
        const int x0 = static_cast<int>(sprite->rect.x), y0 = static_cast<int>(sprite->rect.y);
        const int w = static_cast<int>(sprite->rect.width), h = static_cast<int>(sprite->rect.height);
        if (!image.pixels || w != h || x0 < 0 || y0 < 0 || x0 + w > image.width || y0 + h > image.height) return icon;
        icon.size = w;
        icon.rgba.reserve(static_cast<std::size_t>(w * h * 4));
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                for (int c = 0; c < 4; ++c)
                    icon.rgba.push_back(image.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                                      static_cast<std::size_t>(x)) * 4 + static_cast<std::size_t>(c)] / 255.0f);
        return icon;
    }

private:
    struct Image {
        int width = 0, height = 0;
        stbi_uc* pixels = nullptr;
    };
    const Image& Load(const std::string& texture) {
        auto [it, inserted] = _images.try_emplace(texture);
        if (inserted) {
            int channels = 0;
            it->second.pixels = stbi_load(engine::Assets::PathOf(texture).string().c_str(), &it->second.width,
                                          &it->second.height, &channels, 4);
        }
        return it->second;
    }
    std::map<std::string, Image> _images;
};

// Half the size, each pixel the mean of four (alpha-weighted): how a cell shows the icon at 64 px.
IconPixels Halved(const IconPixels& icon) {
    IconPixels half{icon.sprite, icon.size / 2, {}};
    for (int y = 0; y < half.size; ++y)
        for (int x = 0; x < half.size; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const float a = icon.At(2 * x + dx, 2 * y + dy, 3);
                    for (int c = 0; c < 3; ++c) sum[c] += icon.At(2 * x + dx, 2 * y + dy, c) * a;
                    sum[3] += a;
                }
            for (int c = 0; c < 3; ++c) half.rgba.push_back(sum[3] > 0 ? sum[c] / sum[3] : 0.0f);
            half.rgba.push_back(sum[3] / 4);
        }
    return half;
}

// Mean difference of two icons laid on the same grey ground, 0 (same) to 1, over the pixels either
// of them covers: a thin rod differs from another as much as its own pixels do.
float Distance(const IconPixels& a, const IconPixels& b) {
    double total = 0, covered = 0;
    for (int y = 0; y < a.size; ++y)
        for (int x = 0; x < a.size; ++x) {
            if (std::max(a.At(x, y, 3), b.At(x, y, 3)) < 0.1f) continue;
            covered += 1;
            for (int c = 0; c < 3; ++c) {
                const float pa = a.At(x, y, c) * a.At(x, y, 3) + 0.5f * (1 - a.At(x, y, 3));
                const float pb = b.At(x, y, c) * b.At(x, y, 3) + 0.5f * (1 - b.At(x, y, 3));
                total += std::abs(pa - pb) / 3;
            }
        }
    return covered > 0 ? static_cast<float>(total / covered) : 0.0f;
}

float Coverage(const IconPixels& icon) {
    double covered = 0;
    for (int y = 0; y < icon.size; ++y)
        for (int x = 0; x < icon.size; ++x) covered += icon.At(x, y, 3);
    return static_cast<float>(covered / (icon.size * icon.size));
}

// The strongest alpha on the icon's outer ring of pixels: art that runs into it is cut off.
float EdgeAlpha(const IconPixels& icon) {
    float most = 0;
    for (int i = 0; i < icon.size; ++i)
        most = std::max({most, icon.At(i, 0, 3), icon.At(i, icon.size - 1, 3), icon.At(0, i, 3), icon.At(icon.size - 1, i, 3)});
    return most;
}

template <class DataBase>
std::vector<std::string> IconsOf(const DataBase& dataBase) {
    std::vector<std::string> sprites;
    for (const auto& entry : dataBase.Datas()) sprites.push_back(entry->Icon());
    return sprites;
}

// One row per kind at 128 px on a grey ground, then the fish again as the black picture of a fish
// never caught; written as a PNG for a person to look at.
void WriteContactSheet(const std::vector<std::vector<IconPixels>>& rows, const std::filesystem::path& file) {
    std::size_t columns = 0;
    for (const auto& row : rows) columns = std::max(columns, row.size());
    const int width = static_cast<int>(columns) * kIcon, height = static_cast<int>(rows.size()) * kIcon;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width * height * 3), 0);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t i = 0; i < rows[r].size(); ++i) {
            const IconPixels& icon = rows[r][i];
            for (int y = 0; y < kIcon; ++y)
                for (int x = 0; x < kIcon; ++x) {
                    const bool check = ((x / 16) + (y / 16) + static_cast<int>(i)) % 2 == 0;
                    const float ground = check ? 0.62f : 0.55f;
                    const std::size_t at = ((r * kIcon + static_cast<std::size_t>(y)) * static_cast<std::size_t>(width) +
                                            i * kIcon + static_cast<std::size_t>(x)) * 3;
                    for (int c = 0; c < 3; ++c) {
                        const float a = icon.size == kIcon ? icon.At(x, y, 3) : 0.0f;
                        const float v = a > 0 ? icon.At(x, y, c) : 0.0f;
                        out[at + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(std::lround((v * a + ground * (1 - a)) * 255));
                    }
                }
        }
    std::filesystem::create_directories(file.parent_path());
    ASSERT_NE(stbi_write_png(file.string().c_str(), width, height, 3, out.data(), width * 3), 0) << file;
}

IconPixels Silhouette(IconPixels icon) {
    for (std::size_t i = 0; i < icon.rgba.size(); i += 4) icon.rgba[i] = icon.rgba[i + 1] = icon.rgba[i + 2] = 0;
    return icon;
}

}  // namespace

TEST(ItemIcons, EveryItemHasItsOwnLegibleIconAndTheContactSheetShowsThemAll) {
    TestEngine engine;
    engine.EmptyScene();
    auto* db = GameObject::Create("Db")->AddComponent<ItemDbModel>();
    ASSERT_TRUE(db->IsLoaded());

    std::vector<Kind> kinds = {
        {"fish", IconsOf(db->GetFishDataBase())},
        {"baits", IconsOf(db->GetBaitDataBase())},
        {"rods", IconsOf(db->GetFishingRodDataBase())},
        {"tools", IconsOf(db->GetToolsDataBase())},
        {"boosters", IconsOf(db->GetBoosterDataBase())},
        // coins, pearls, rod cards, the chests and the other fixed pictures, with the card's star
        {"game pictures", IconsOf(db->GetIconDataBase())},
    };
    kinds.back().sprites.push_back("Items/star");
    EXPECT_EQ(kinds[0].sprites.size(), 26u);
    EXPECT_EQ(kinds[1].sprites.size(), 16u);
    EXPECT_EQ(kinds[2].sprites.size(), 15u);
    EXPECT_EQ(kinds[3].sprites.size(), 5u);

    // Below this mean difference two icons of a kind read as the same item at a glance.
    constexpr float kDistinct = 0.1f;
    Textures textures;
    std::vector<std::vector<IconPixels>> sheet;
    for (const Kind& kind : kinds) {
        std::vector<IconPixels> icons, halves;
        for (const std::string& sprite : kind.sprites) {
            IconPixels icon = textures.Cut(sprite);
            ASSERT_EQ(icon.size, kIcon) << kind.name << ": " << sprite << " is no " << kIcon << " px square picture";
            const float coverage = Coverage(icon);
            EXPECT_GT(coverage, 0.12f) << sprite << " is too faint to read";
            EXPECT_LT(coverage, 0.9f) << sprite << " fills its square: its shape does not show";
            EXPECT_LT(EdgeAlpha(icon), 0.15f) << sprite << " runs off its square and is cut";
            halves.push_back(Halved(icon));
            icons.push_back(std::move(icon));
        }
        for (std::size_t i = 0; i < icons.size(); ++i)
            for (std::size_t j = i + 1; j < icons.size(); ++j) {
                EXPECT_GT(Distance(icons[i], icons[j]), kDistinct)
                    << kind.name << ": " << icons[i].sprite << " and " << icons[j].sprite << " look alike at 128 px";
                EXPECT_GT(Distance(halves[i], halves[j]), kDistinct)
                    << kind.name << ": " << icons[i].sprite << " and " << icons[j].sprite << " look alike at 64 px";
            }
        sheet.push_back(std::move(icons));
    }
    std::vector<IconPixels> silhouettes;
    for (const IconPixels& fish : sheet[0]) silhouettes.push_back(Silhouette(fish));
    sheet.push_back(std::move(silhouettes));
    // ctest runs the tests in the build's tests folder: the picture lands in its output/ folder.
    WriteContactSheet(sheet, std::filesystem::current_path() / "output" / "item-icons" / "contact-sheet.png");
}

TEST(ItemIcons, SecretFishGlowAndTheOthersDoNot) {
    // A secret fish is drawn in a halo: a wide translucent glow around it, where any other fish
    // has only the soft rim of its outline.
    TestEngine engine;
    engine.EmptyScene();
    auto* db = GameObject::Create("Db")->AddComponent<ItemDbModel>();
    ASSERT_TRUE(db->IsLoaded());
    Textures textures;
    int secrets = 0;
    for (const auto& fish : db->GetFishDataBase().Datas()) {
        const IconPixels icon = textures.Cut(fish->Icon());
        ASSERT_EQ(icon.size, kIcon) << fish->Icon();
        int translucent = 0;
        for (int y = 0; y < icon.size; ++y)
            for (int x = 0; x < icon.size; ++x) translucent += icon.At(x, y, 3) > 0.05f && icon.At(x, y, 3) < 0.9f;
        const float share = static_cast<float>(translucent) / static_cast<float>(icon.size * icon.size);
        if (fish->IsSecretFish()) {
            ++secrets;
            EXPECT_GT(share, 0.25f) << fish->Icon() << " does not glow";
        } else {
            EXPECT_LT(share, 0.1f) << fish->Icon() << " glows like a secret fish";
        }
    }
    EXPECT_EQ(secrets, 4);
}
