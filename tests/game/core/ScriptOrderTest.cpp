/*
 * Checks that an execution order registered by a namespace-scope object outlives a runtime reset
 * and decides which component updates first. Both components append to one shared list, which is
 * emptied before each round and compared after a single frame.
 */
#include "game/core/ScriptOrder.h"

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

std::vector<std::string> updates;

struct OrderedLate : Component {
    ROADVEX_TYPE(OrderedLate)
public:
    void Update() override { updates.push_back("late"); }
};
struct OrderedEarly : Component {
    ROADVEX_TYPE(OrderedEarly)
public:
    void Update() override { updates.push_back("early"); }
};

// Built before main, as game types declare theirs; the fixture resets the runtime after it.
const Game::ScriptOrder earlyOrder("OrderedEarly", -50);

class ScriptOrderTest : public RoadvexTest::EngineTest {};

} // namespace

TEST_F(ScriptOrderTest, OrderDeclaredAtNamespaceScopeSurvivesEveryReset) {
    for (int round = 0; round < 2; ++round) {
        Runtime::Reset();
        EXPECT_EQ(Runtime::ExecutionOrder("OrderedEarly"), -50);
        updates.clear();
        // The late component is created first, so the expected "early", "late" cannot come from
        // creation order; the -50 has to bring it about.
        GameObject::Create("A")->AddComponent<OrderedLate>();
        GameObject::Create("B")->AddComponent<OrderedEarly>();
        Frames(1);
        EXPECT_EQ(updates, (std::vector<std::string>{"early", "late"})) << "after reset " << round;
    }
}
