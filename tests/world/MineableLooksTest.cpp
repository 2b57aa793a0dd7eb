// The mineable bush, log and spot of ground each have a look of their own, and what the player
// sees of each lies within the box a strike must hit, so a strike at what shows lands.
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/Shapes.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"
#include "tests/world/IslandsTestScene.h"

using namespace game;
using namespace islandstest;

TEST(MineableLooks, EachKindLooksItsOwnAndShowsNoMoreThanItsHitBoxCovers) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    for (const char* zone : {"PirateCamp", "SandyBeach", "Rocks", "Lake", "Boat"}) {
        std::set<std::string> looks;
        for (const char* name : {"Bush1", "Log2", "Ground3"}) {
            SCOPED_TRACE(std::string(zone) + "/" + name);
            const std::string path = Zone(zone) + "/Mineables/" + name;
            const MeshRenderer* look = ObjectAt(path + "/View").GetComponent<MeshRenderer>();
            ASSERT_NE(look, nullptr);
            const MeshData* mesh = look->Mesh();
            ASSERT_NE(mesh, nullptr) << look->MeshName();
            looks.insert(look->MeshName());
            const BoxCollider* box = ObjectAt(path + "/HitBox").GetComponent<BoxCollider>();
            ASSERT_NE(box, nullptr);
            // Neither is turned or scaled: compare their extents on the ground plane, about the mineable.
            const Vector3 lookAt = look->GetTransform().Position() - ObjectAt(path).GetTransform().Position();
            const Vector3 boxAt = box->GetTransform().Position() - ObjectAt(path).GetTransform().Position() + box->Center();
            for (int axis : {0, 2}) {
                EXPECT_GE(lookAt[axis] + mesh->boundsMin[axis], boxAt[axis] - box->Size()[axis] / 2 - 0.01f) << axis;
                EXPECT_LE(lookAt[axis] + mesh->boundsMax[axis], boxAt[axis] + box->Size()[axis] / 2 + 0.01f) << axis;
            }
        }
        EXPECT_EQ(looks.size(), 3u) << zone;
    }
}
