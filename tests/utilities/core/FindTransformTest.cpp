/*
 * Builds small object trees to check searches by name, path and layer, then the resetting of a
 * transform and the moving of a parent onto its pivot. The trees contain several objects that
 * match, so the tests fix which one wins or in what order they come, and callers may depend on
 * that. The searches also differ in reach, from direct children through a whole subtree to the
 * entire scene.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "support/EngineFixture.h"
#include "utilities/core/FindExtensions.h"
#include "utilities/core/TransformExtensions.h"

using namespace Engine;
using Utilities::FindExtensions;
using Utilities::TransformExtensions;

class FindAndTransform : public RoadvexTest::EngineTest {
protected:
    // Children are indexed in the order of creation, so the one made last has the highest index.
    // The parent must not be null.
    static GameObject* Child(GameObject* parent, const char* name) { return GameObject::Create(name, parent->transform()); }
};

TEST_F(FindAndTransform, FindChildSearchesTheLastChildsTreeFirst) {
    auto* root = GameObject::Create("x");
    auto* a = Child(root, "x");
    auto* b = Child(root, "y");
    auto* c = Child(b, "x");
    // The search begins at the last child, y, and finds c beneath it before it gets to a, although
    // a is a direct child.
    EXPECT_EQ(FindExtensions::FindChild(root, "x"), c);
    // SearchTransform tests its starting point as well, unlike FindChild.
    EXPECT_EQ(FindExtensions::SearchTransform(root->transform(), "x"), root->transform());
    EXPECT_EQ(FindExtensions::SearchTransform(b->transform(), "x"), c->transform());
    EXPECT_EQ(FindExtensions::SearchTransform(a->transform(), "y"), nullptr);

    // A descendant named like its ancestor child wins over that child.
    auto* lone = GameObject::Create("Lone");
    auto* mid = Child(lone, "n");
    auto* inner = Child(mid, "n");
    EXPECT_EQ(FindExtensions::FindChild(lone, "n"), inner);
    // The object itself never matches.
    auto* self = GameObject::Create("me");
    Child(self, "other");
    EXPECT_EQ(FindExtensions::FindChild(self, "me"), nullptr);
    EXPECT_EQ(FindExtensions::FindChild(nullptr, "x"), nullptr);
    EXPECT_EQ(FindExtensions::FindChild(root, ""), nullptr);
}

TEST_F(FindAndTransform, SimpleAbsoluteAndListSearchesTakeTheHigherIndex) {
    auto* root = GameObject::Create("Root");
    Child(root, "Twin");
    auto* twin2 = Child(root, "Twin");
    auto* leaf = Child(twin2, "Leaf");
    EXPECT_EQ(FindExtensions::FindChildSimple(root, "Twin"), twin2);
    // Leaf is a grandchild, and this search looks at direct children alone.
    EXPECT_EQ(FindExtensions::FindChildSimple(root, "Leaf"), nullptr);
    EXPECT_EQ(FindExtensions::FindChildAbsolute(root, {}), root);
    // The path goes through the second Twin; the first has no child, so choosing it would give
    // null.
    EXPECT_EQ(FindExtensions::FindChildAbsolute(root, {"Twin", "Leaf"}), leaf);
    EXPECT_EQ(FindExtensions::FindChildAbsolute(root, {"Twin", "Gone"}), nullptr);
    auto kids = FindExtensions::FindChildObjects(root);
    ASSERT_EQ(kids.size(), 2u);
    // Children are listed from the highest index down.
    EXPECT_EQ(kids[0], twin2);

    // The name search is scene-wide and active objects only.
    auto* far = GameObject::Create("Leaf");
    auto* hidden = GameObject::Create("Leaf");
    hidden->SetActive(false);
    auto named = FindExtensions::FindChildObjects(root, {"Leaf"});
    EXPECT_EQ(named, (std::vector<GameObject*>{leaf, far}));
}

TEST_F(FindAndTransform, LayerSearchesAnswerNothingOrClimbAtMostFifteen) {
    // No match gives nullopt and not an empty list, so the result must be tested before it is
    // used.
    EXPECT_EQ(FindExtensions::FindObjectsWithLayer(9), std::nullopt);
    auto* first = GameObject::Create("First");
    auto* second = GameObject::Create("Second");
    first->SetLayer(9);
    second->SetLayer(9);
    auto onLayer = FindExtensions::FindObjectsWithLayer(9);
    ASSERT_TRUE(onLayer);
    // The object made later comes first here, while in the name search above the earlier one did.
    EXPECT_EQ(*onLayer, (std::vector<GameObject*>{second, first}));

    std::vector<GameObject*> chain{GameObject::Create("L0")};
    for (int i = 1; i <= 20; ++i) chain.push_back(Child(chain.back(), "L"));
    for (auto* go : chain) go->SetLayer(3);
    // The whole chain is on layer 3, yet the climb ends after 15 parents: 20 - 15 = 5.
    EXPECT_EQ(FindExtensions::FindTopParentInCurrentLayer(chain[20], 3), chain[5]);
    chain[17]->SetLayer(0);
    // The climb stops below the first parent on another layer. Objects 0 to 16 are still on layer
    // 3 but lie beyond the gap at 17.
    EXPECT_EQ(FindExtensions::FindTopParentInCurrentLayer(chain[20], 3), chain[18]);
    EXPECT_EQ(FindExtensions::FindTopParentInCurrentLayer(chain[0], 3), chain[0]);
}

TEST_F(FindAndTransform, ResetAndSetPivotKeepChildrenInPlace) {
    auto* obj = GameObject::Create("Obj")->transform();
    obj->SetLocalPosition({1, 2, 3});
    obj->SetLocalEulerAngles({10, 20, 30});
    obj->SetLocalScale({2, 2, 2});
    // With false the scale is left as it was; by default it is reset too.
    TransformExtensions::Reset(obj, false);
    EXPECT_EQ(obj->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(obj->localScale(), Vector3(2, 2, 2));
    TransformExtensions::Reset(obj);
    EXPECT_EQ(obj->localScale(), Vector3(1, 1, 1));

    auto* parent = GameObject::Create("Parent")->transform();
    auto* pivot = GameObject::Create("Pivot", parent)->transform();
    auto* wheel = GameObject::Create("Wheel", parent)->transform();
    parent->SetPosition({10, 0, 0});
    wheel->SetLocalPosition({1, 0, 0});
    pivot->SetLocalPosition({0, 0, 5});
    pivot->SetLocalEulerAngles({0, 90, 0});
    // Taken before the move, when the wheel is at (11, 0, 0): the parent's 10 plus its own 1.
    Vector3 wheelWorld = wheel->position();
    TransformExtensions::SetPivot(parent, pivot);
    // The pivot stood at (10, 0, 0) + (0, 0, 5) in the world, and the parent has to end there. The
    // wheel keeps its world place, so its local position has to change, and the pivot's own offset
    // drops to zero.
    EXPECT_LT(Vector3::Distance(parent->position(), Vector3(10, 0, 5)), 1e-4f);
    EXPECT_LT(Vector3::Distance(wheel->position(), wheelWorld), 1e-4f);
    EXPECT_LT(Vector3::Distance(pivot->localPosition(), Vector3(0, 0, 0)), 1e-6f);

    LogCapture cap;
    Vector3 before = parent->position();
    // The pivot now has no offset from its parent, so a second call just logs a message and leaves
    // the position exactly as it was.
    TransformExtensions::SetPivot(parent, pivot);
    EXPECT_TRUE(cap.Contains("Pivot hasn't changed!"));
    EXPECT_EQ(parent->position(), before);
}
