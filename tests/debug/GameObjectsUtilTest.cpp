// Listing an object's descendants and filtering them by name, over a small tree:
//     Root ─ A ─ A1 ─ A1x
//          │    └ A2
//          └ B
#include <gtest/gtest.h>

#include "debug/tools/GameObjectsUtil.h"
#include "tests/support/TestEngine.h"

using namespace game;

namespace {

// A fresh engine and the tree drawn above, rebuilt for each test. The pointers do not own the
// objects, and siblings are created in the order the tests expect them listed.
struct Tree {
    TestEngine engine;
    GameObject* root;
    GameObject* a;
    GameObject* a1;
    GameObject* a1x;
    GameObject* a2;
    GameObject* b;
    Tree() {
        // Comes before the first Create, so the tree has a scene to stand in.
        engine.EmptyScene();
        root = GameObject::Create("Root");
        a = GameObject::Create("A", &root->GetTransform());
        a1 = GameObject::Create("A1", &a->GetTransform());
        a1x = GameObject::Create("A1x", &a1->GetTransform());
        a2 = GameObject::Create("A2", &a->GetTransform());
        b = GameObject::Create("B", &root->GetTransform());
        b->SetActive(false);  // inactive objects are listed too
    }
};

// Turns objects into their names, so a failed comparison prints readable lists in order.
std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> names;
    for (const GameObject* object : objects) names.push_back(object->Name());
    return names;
}

using Names_ = std::vector<std::string>;

}  // namespace

TEST(GameObjectsUtil, ListsDescendantsDepthFirstInChildOrder) {
    Tree t;
    EXPECT_EQ(Names(GameObjectsUtil::GetAllChilds(t.root)), (Names_{"A", "A1", "A1x", "A2", "B"}));
    EXPECT_EQ(Names(GameObjectsUtil::GetAllChildsAndParrent(t.root)), (Names_{"Root", "A", "A1", "A1x", "A2", "B"}));
    // Without "All" the answer is the object and its direct children: A1, A1x and A2 are left out.
    EXPECT_EQ(Names(GameObjectsUtil::GetChildsAndParrent(t.root)), (Names_{"Root", "A", "B"}));
    // A leaf has no descendants, yet the variant with the parent still lists the leaf itself.
    EXPECT_EQ(Names(GameObjectsUtil::GetAllChilds(t.a1x)), Names_{});
    EXPECT_EQ(Names(GameObjectsUtil::GetAllChildsAndParrent(t.a1x)), Names_{"A1x"});
    // A null object gives an empty list, not one with a null entry.
    EXPECT_TRUE(GameObjectsUtil::GetAllChilds(nullptr).empty());
    EXPECT_TRUE(GameObjectsUtil::GetChildsAndParrent(nullptr).empty());
}

// Guards against an answer that shares storage with later calls: the list for Root must survive a
// query on A1.
TEST(GameObjectsUtil, AnEarlierAnswerStaysAsItWasAfterTheNextCall) {
    Tree t;
    const auto all = GameObjectsUtil::GetAllChilds(t.root);
    (void)GameObjectsUtil::GetChildsAndParrent(t.a1);
    EXPECT_EQ(Names(all), (Names_{"A", "A1", "A1x", "A2", "B"}));
}

// Filters combine with "and". Rock_02 contains Rock but not Big and fails; no filters at all pass
// any name; the same filter given twice is met by a single occurrence.
TEST(GameObjectsUtil, PassFilterWantsEveryTextInTheNameCaseSensitive) {
    TestEngine engine;
    engine.EmptyScene();
    struct Case {
        const char* name;
        std::vector<std::string> filters;
        bool passes;
    } const cases[] = {
        {"BigRock_01", {"Rock", "Big"}, true},
        {"Rock_02", {"Rock", "Big"}, false},
        {"bigrock_03", {"Rock"}, false},
        {"Anything", {}, true},
        {"Rock", {"Rock", "Rock"}, true},
    };
    for (const Case& c : cases) {
        GameObject* object = GameObject::Create(c.name);
        EXPECT_EQ(GameObjectsUtil::PassFilter(object, c.filters), c.passes) << c.name;
    }
    // Null fails even with no filters, where every real object passes.
    EXPECT_FALSE(GameObjectsUtil::PassFilter(nullptr, {}));
}

TEST(GameObjectsUtil, FiltersKeepTheOrderOfWhatTheyAreGiven) {
    Tree t;
    EXPECT_EQ(Names(GameObjectsUtil::GetObjectsByFilter(t.root, {"A"})), (Names_{"A", "A1", "A1x", "A2"}));
    // Both texts must occur: A1 and A1x have "A" and "1", while A has no "1" and A2 drops out too.
    EXPECT_EQ(Names(GameObjectsUtil::GetObjectsByFilter(t.root, {"A", "1"})), (Names_{"A1", "A1x"}));
    // The input runs against tree order, and the result keeps A2 before A1, so filtering does not
    // sort.
    EXPECT_EQ(Names(GameObjectsUtil::FilterObjects({t.b, t.a2, t.a1, t.root}, {"A"})), (Names_{"A2", "A1"}));
    EXPECT_EQ(Names(GameObjectsUtil::GetObjectsByFilter(t.root, {"Root"})), Names_{});  // the root is no descendant
}
