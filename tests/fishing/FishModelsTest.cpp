// Every fish's model, as the rod takes it from the fish table's template, against the card's icon
// of the same fish: each is a small mesh from data, and what a player sees of its side has the
// colours of its own card more than those of any other card.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/app/Assets.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Transform.h"
#include "engine/serialization/Json.h"
#include "engine/ui/Sprite.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

constexpr int kLevels = 6;  // per channel: colours closer than a sixth fall together
constexpr std::size_t kMaxTriangles = 600;
const Vector3 kSparkle{1.0f, 1.0f, 0.85f};

using Histogram = std::map<std::array<int, 3>, double>;  // share of the seen area per colour

std::array<int, 3> BinOf(Vector3 colour) {
    std::array<int, 3> bin{};
    for (int c = 0; c < 3; ++c) bin[static_cast<std::size_t>(c)] = std::clamp(static_cast<int>(colour[c] * kLevels), 0, kLevels - 1);
    return bin;
}

void Normalise(Histogram& histogram) {
    double total = 0;
    for (const auto& [bin, weight] : histogram) total += weight;
    if (total > 0)
        for (auto& [bin, weight] : histogram) weight /= total;
}

// How much two colour spreads share: 1 the same, 0 nothing in common.
double Shared(const Histogram& a, const Histogram& b) {
    double shared = 0;
    for (const auto& [bin, weight] : a)
        if (auto it = b.find(bin); it != b.end()) shared += std::min(weight, it->second);
    return shared;
}

struct Model {
    std::string fish;
    std::vector<const MeshData*> meshes;
    std::size_t triangles = 0;
    int shapes = 0;         // renderers drawing a plain shape instead of a model
    Histogram side;         // the colours seen from its left, as the card shows it, by area
    double sparkle = 0;     // share of the seen area in the sparkles' colour
};

Model ModelOf(const std::string& fish, const std::string& prefab) {
    Model model{fish, {}, 0, 0, {}, 0};
    const auto root = SceneLoader::BuildNamedTemplate(prefab);
    std::vector<const GameObject*> open{root.get()};
    while (!open.empty()) {
        const GameObject* object = open.back();
        open.pop_back();
        for (const auto& child : object->Children()) open.push_back(child.get());
        const auto* renderer = object->GetComponent<MeshRenderer>();
        if (!renderer) continue;
        const MeshData* mesh = renderer->Mesh();
        if (!mesh) {
            ++model.shapes;
            continue;
        }
        model.meshes.push_back(mesh);
        model.triangles += mesh->TriangleCount();
        const Matrix4 place = renderer->GetTransform().LocalToWorldMatrix();
        const Color tint = renderer->GetMaterial().GetColor();
        for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
            const MeshData::Vertex* v[3] = {&mesh->vertices[mesh->indices[i]], &mesh->vertices[mesh->indices[i + 1]],
                                            &mesh->vertices[mesh->indices[i + 2]]};
            Vector3 p[3];
            for (int k = 0; k < 3; ++k) p[k] = Vector3(place * Vector4(v[k]->position, 1));
            const Vector3 face = glm::cross(p[1] - p[0], p[2] - p[0]);
            // Front faces run clockwise seen from the front: this one faces a camera looking along +Z.
            if (!(face.z > 0)) continue;
            const Vector3 colour = (v[0]->color + v[1]->color + v[2]->color) / 3.0f * Vector3(tint.r, tint.g, tint.b);
            model.side[BinOf(colour)] += face.z / 2;
            if (glm::length(colour - kSparkle) < 0.02f) model.sparkle += face.z / 2;
        }
    }
    double total = 0;
    for (const auto& [bin, weight] : model.side) total += weight;
    if (total > 0) model.sparkle /= total;
    Normalise(model.side);
    return model;
}

// The card's icon: the colours of its opaque pixels.
Histogram IconOf(const std::string& spriteName) {
    Histogram histogram;
    const Sprite* sprite = SpriteLibrary::Current().Find(spriteName);
    if (!sprite) return histogram;
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(Assets::PathOf(sprite->texture).string().c_str(), &width, &height, &channels, 4);
    if (!pixels) return histogram;
    const int x0 = static_cast<int>(sprite->rect.x), y0 = static_cast<int>(sprite->rect.y);
    const int x1 = std::min(width, x0 + static_cast<int>(sprite->rect.width));
    const int y1 = std::min(height, y0 + static_cast<int>(sprite->rect.height));
    for (int y = std::max(0, y0); y < y1; ++y)
        for (int x = std::max(0, x0); x < x1; ++x) {
            const stbi_uc* p = pixels + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
            if (p[3] < 250) continue;
            histogram[BinOf(Vector3(p[0], p[1], p[2]) / 255.0f)] += 1;
        }
    stbi_image_free(pixels);
    Normalise(histogram);
    return histogram;
}

struct Fish {
    std::string id, icon, prefab;
};

std::vector<Fish> FishTable() {
    std::vector<Fish> fishes;
    const Json table = Assets::LoadJson("items/FishDataBase.json");
    for (const Json& row : table.at("datas"))
        fishes.push_back({row.at("_fishID").get<std::string>(), row.at("icon").get<std::string>(), row.at("prefab").get<std::string>()});
    return fishes;
}

}  // namespace

TEST(FishModels, EachFishIsASmallModelOfItsOwn) {
    TestEngine engine;
    const std::vector<Fish> fishes = FishTable();
    ASSERT_EQ(fishes.size(), 26u);
    std::set<const MeshData*> seen;
    for (const Fish& fish : fishes) {
        const Model model = ModelOf(fish.id, fish.prefab);
        EXPECT_FALSE(model.meshes.empty()) << fish.id << " has no model";
        EXPECT_EQ(model.shapes, 0) << fish.id << " still shows plain shapes";
        EXPECT_LE(model.triangles, kMaxTriangles) << fish.id;
        for (const MeshData* mesh : model.meshes) EXPECT_TRUE(seen.insert(mesh).second) << fish.id << " shares " << mesh->name;
    }
    // No two models are the same whatever their names: compare what they hold.
    std::vector<const MeshData*> meshes(seen.begin(), seen.end());
    for (std::size_t a = 0; a < meshes.size(); ++a)
        for (std::size_t b = a + 1; b < meshes.size(); ++b) {
            const bool same = meshes[a]->indices == meshes[b]->indices && meshes[a]->vertices.size() == meshes[b]->vertices.size() &&
                              std::equal(meshes[a]->vertices.begin(), meshes[a]->vertices.end(), meshes[b]->vertices.begin(),
                                         [](const MeshData::Vertex& x, const MeshData::Vertex& y) {
                                             return x.position == y.position && x.color == y.color;
                                         });
            EXPECT_FALSE(same) << meshes[a]->name << " and " << meshes[b]->name << " are the same model";
        }
}

TEST(FishModels, TheFishOnTheRodHasTheColoursOfItsCard) {
    TestEngine engine;
    const std::vector<Fish> fishes = FishTable();
    std::vector<Model> models;
    std::vector<Histogram> icons;
    for (const Fish& fish : fishes) {
        models.push_back(ModelOf(fish.id, fish.prefab));
        icons.push_back(IconOf(fish.icon));
        ASSERT_FALSE(icons.back().empty()) << fish.icon;
    }
    for (std::size_t i = 0; i < fishes.size(); ++i) {
        const double own = Shared(models[i].side, icons[i]);
        EXPECT_GE(own, 0.35) << fishes[i].id << "'s model shares little with its card";
        for (std::size_t j = 0; j < fishes.size(); ++j)
            if (j != i) {
                EXPECT_GT(own, Shared(models[i].side, icons[j]))
                        << fishes[i].id << "'s model looks more like the card of " << fishes[j].id;
            }
        // The colour covering most of the model's side is one the card shows plainly.
        const auto dominant = std::max_element(models[i].side.begin(), models[i].side.end(),
                                               [](const auto& a, const auto& b) { return a.second < b.second; });
        ASSERT_NE(dominant, models[i].side.end()) << fishes[i].id;
        const auto onCard = icons[i].find(dominant->first);
        EXPECT_GE(onCard == icons[i].end() ? 0.0 : onCard->second, 0.05)
                << fishes[i].id << "'s main colour is hardly on its card";
    }
}

TEST(FishModels, OnlyTheSecretFishSparkle) {
    TestEngine engine;
    for (const Fish& fish : FishTable()) {
        const Model model = ModelOf(fish.id, fish.prefab);
        if (fish.id.starts_with("Secret")) {
            EXPECT_GT(model.sparkle, 0.01) << fish.id << " does not look special";
        } else {
            EXPECT_EQ(model.sparkle, 0.0) << fish.id;
        }
    }
}
