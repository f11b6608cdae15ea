/*
 * Checks easing curves, single tweens and sequences by moving plain floats and transforms. Tweens
 * read their start through a getter and write through a setter. Time reaches them in two ways:
 * Seconds and Frames run the engine, while Goto jumps to an exact time and applies the value at
 * once. Checks after engine time mostly allow a tolerance, as frames seldom land on the exact
 * moment.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Engine::Tween;

namespace {
class Tweening : public RoadvexTest::EngineTest {
protected:
    float value = 0;
    // The tween reaches the fixture's value through this, so tweens made one after another in a
    // test share it and start from what the last one left. Linear easing keeps expected values
    // simple: to * time / duration when starting from 0.
    std::shared_ptr<Tweener<float>> Value(float to, float duration) {
        auto t = Tweens::To<float>([this] { return value; }, [this](const float& v) { value = v; }, to, duration);
        t->SetEase(Ease::Linear);
        return t;
    }
};
} // namespace

TEST(Ease, EndsAndDefaults) {
    for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::InOutCubic, Ease::OutBack, Ease::OutBounce, Ease::OutElastic}) {
        EXPECT_FLOAT_EQ(Evaluate(e, 0), 0);
        EXPECT_FLOAT_EQ(Evaluate(e, 1), 1);
    }
    // 1 - (1 - 0.5)^2 = 0.75.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_EQ(EaseFromName("Linear"), Ease::Linear);
    // An unknown name gives the default ease instead of failing.
    EXPECT_EQ(EaseFromName("nonsense"), Ease::OutQuad);
    AnimationCurve c = AnimationCurve::Linear(0, 0, 1, 2);
    EXPECT_NEAR(c.Evaluate(0.25f), 0.5f, 1e-4);
    // Past its last key the curve holds the end value 2; carrying on along the slope would give 6.
    EXPECT_FLOAT_EQ(c.Evaluate(3), 2);
}

TEST_F(Tweening, ValueReachesEndOnceAndCompletesOnce) {
    int done = 0;
    auto t = Value(10, 1);
    t->OnComplete([&] { ++done; });
    Seconds(0.5f);
    // The value moves 10 per second, so 0.35 allows about 0.035 s of frame rounding.
    EXPECT_NEAR(value, 5, 0.35f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(done, 1);
    // The test's own shared pointer keeps the tween readable after it has been killed.
    EXPECT_FALSE(t->IsActive());  // auto-killed
    Seconds(1);
    EXPECT_EQ(done, 1);
}

TEST_F(Tweening, DefaultEaseIsOutQuad) {
    // Built without the Value helper, which would set a linear ease and hide the default.
    auto t = Tweens::To<float>([this] { return value; }, [this](const float& v) { value = v; }, 1, 1);
    t->Goto(0.5f);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(Tweening, ScaledAndUnscaledTime) {
    float other = 0;
    Value(1, 1);
    auto u = Tweens::To<float>([&] { return other; }, [&](const float& v) { other = v; }, 1, 1);
    u->SetEase(Ease::Linear).SetUpdate(true);
    // With scaled time stopped, only the tween that asked for unscaled time through
    // SetUpdate(true) may move.
    Time::SetTimeScale(0);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_NEAR(other, 0.5f, 0.05f);
}

// At 1.5 s Restart is halfway up its second pass and Yoyo halfway back down, so both give 0.5; the
// sample at 2 s tells them apart, 1 against 0. Incremental starts its second pass where the first
// ended: 1 + 0.5 = 1.5.
TEST_F(Tweening, LoopKinds) {
    struct Case { LoopType type; float after; float expect; };
    // Two loops of a 1 s tween from 0 to 1, sampled at 1.5 s and at the end.
    for (Case c : {Case{LoopType::Restart, 1.5f, 0.5f}, Case{LoopType::Yoyo, 1.5f, 0.5f}, Case{LoopType::Incremental, 1.5f, 1.5f},
                   Case{LoopType::Restart, 2.0f, 1.0f}, Case{LoopType::Yoyo, 2.0f, 0.0f}, Case{LoopType::Incremental, 2.0f, 2.0f}}) {
        value = 0;
        auto t = Value(1, 1);
        t->SetLoops(2, c.type);
        t->Goto(c.after);
        EXPECT_NEAR(value, c.expect, 1e-4) << static_cast<int>(c.type) << " at " << c.after;
        // Otherwise this tween could still write to the value that the next case uses.
        t->Kill();
    }
}

TEST_F(Tweening, EndlessLoopNeverCompletes) {
    int done = 0;
    auto t = Value(1, 0.2f);
    t->SetLoops(-1).OnComplete([&] { ++done; });
    // About 15 passes of 0.2 s, so a wrong completion would have had many chances to show.
    Seconds(3);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(t->IsActive());
}

TEST_F(Tweening, KillWithAndWithoutComplete) {
    int done = 0;
    auto a = Value(4, 1);
    a->OnComplete([&] { ++done; });
    Frames(2);
    // Kill(true) jumps to the end value and runs the completion callback; Kill(false) below leaves
    // the value where it was and calls nothing.
    a->Kill(true);
    EXPECT_FLOAT_EQ(value, 4);
    EXPECT_EQ(done, 1);
    value = 0;
    auto b = Value(4, 1);
    b->OnComplete([&] { ++done; });
    Frames(2);
    float mid = value;
    b->Kill(false);
    Frames(5);
    EXPECT_FLOAT_EQ(value, mid);
    EXPECT_EQ(done, 1);
}

TEST_F(Tweening, KillByTargetAndDeadTargets) {
    auto* go = GameObject::Create("T");
    auto* other = GameObject::Create("O");
    Tweens::Scale(go->transform(), {2, 2, 2}, 1);
    Tweens::MoveLocal(go->transform(), {5, 0, 0}, 1);
    Tweens::Scale(other->transform(), {3, 3, 3}, 1);
    // Kill returns how many tweens it stopped: the scale and the move on this transform, but not
    // the other object's.
    EXPECT_EQ(Tweens::Kill(go->transform()), 2);
    EXPECT_FALSE(Tweens::IsTweening(go->transform()));
    EXPECT_TRUE(Tweens::IsTweening(other->transform()));
    // A tween whose target dies stops quietly.
    Transform* otherTransform = other->transform();  // only compared, never read after the destroy
    Object::Destroy(other);
    Frames(3);
    EXPECT_FALSE(Tweens::IsTweening(otherTransform));
}

TEST_F(Tweening, SequenceAppendJoinInsertInterval) {
    std::vector<std::string> order;
    float a = 0, b = 0, c = 0;
    // The tween keeps a reference to v and to order, so both must outlive the sequence.
    auto mk = [&](float& v, float d, const char* name) {
        auto t = Tweens::To<float>([&v] { return v; }, [&v](const float& x) { v = x; }, 1, d);
        t->SetEase(Ease::Linear).OnComplete([&order, name] { order.push_back(name); });
        return t;
    };
    auto s = Tweens::NewSequence();
    s->AppendInterval(0.5f);       // 0 .. 0.5
    s->Append(mk(a, 1, "a"));      // 0.5 .. 1.5
    s->Join(mk(b, 0.5f, "b"));     // joins a's start: 0.5 .. 1.0
    s->Insert(0, mk(c, 2, "c"));   // 0 .. 2
    // The length is the latest end, max(1.5, 1.0, 2), not the sum of the parts.
    EXPECT_FLOAT_EQ(s->Duration(), 2);
    int done = 0;
    s->OnComplete([&] { ++done; });
    // At 1.0 a is 0.5 s into 1 s, b has run its whole 0.5 s, and c is 1 s into 2 s.
    s->Goto(1.0f);
    EXPECT_NEAR(a, 0.5f, 1e-4);
    EXPECT_NEAR(b, 1.0f, 1e-4);
    EXPECT_NEAR(c, 0.5f, 1e-4);
    s->Goto(0);
    s->Play();
    Seconds(2.1f);
    // Sorted by end time (1.0, 1.5, 2.0), not by the order of adding. The b appears once although
    // the jump to 1.0 had already taken it to its end.
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(done, 1);
}

TEST_F(Tweening, SequenceStartDelayAndJoinAfterInterval) {
    float a = 0;
    auto t = Tweens::To<float>([&] { return a; }, [&](const float& x) { a = x; }, 1, 1);
    t->SetEase(Ease::Linear);
    auto s = Tweens::NewSequence();
    s->AppendInterval(0.5f);
    s->Join(t);  // joins the interval's start, not its end
    s->SetDelay(1);
    // The delay uses up 1 s, leaving 0.25 s of the tween. Had it joined the interval's end, it
    // would start at 1.5 s and a would still be 0.
    Seconds(1.25f);
    EXPECT_NEAR(a, 0.25f, 0.05f);
}

TEST_F(Tweening, PlayBackwardsAndRelative) {
    auto* go = GameObject::Create("T");
    go->transform()->SetLocalPosition({1, 0, 0});
    auto t = Tweens::MoveLocal(go->transform(), {2, 0, 0}, 1);
    // Relative makes the target an offset: 1 + 2 = 3. Without auto-kill off, the finished tween
    // would be gone before it could play backwards.
    t->SetRelative().SetEase(Ease::Linear).SetAutoKill(false);
    Seconds(1.1f);
    EXPECT_NEAR(go->transform()->localPosition().x, 3, 1e-4);
    t->PlayBackwards();
    Seconds(1.1f);
    EXPECT_NEAR(go->transform()->localPosition().x, 1, 1e-4);
}
