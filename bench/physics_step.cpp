// One physics step of a race: a dynamic car, 60 kinematic traffic boxes moving along their
// lanes and 80 checkpoint triggers that only see the player's layer. Goal: at most 100 us.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace Engine;

static void BM_PhysicsStepRace(benchmark::State& state) {
    Runtime::Reset();
    constexpr int kPlayer = 8, kCheckpoint = 9, kTraffic = 10;
    // Every pair of the checkpoint layer is switched off except the one with the player, including
    // checkpoint against checkpoint, so traffic passing through the gates raises no trigger work.
    for (int layer = 0; layer < 32; ++layer)
        if (layer != kPlayer) Physics::IgnoreLayerCollision(kCheckpoint, layer);
    // Leaves the explicit Simulate call in the loop as the one thing that advances the world, so
    // one iteration is one step.
    Physics::SetAutoSimulation(false);
    for (int i = 0; i < 80; ++i) {
        auto* gate = GameObject::Create("Checkpoint");
        gate->SetLayer(kCheckpoint);
        gate->transform()->SetPosition({0, 1, 20.0f + i * 10.0f});
        auto* c = gate->AddComponent<BoxCollider>();
        c->SetSize({8, 4, 1});
        c->SetIsTrigger(true);
    }
    std::vector<Rigidbody*> traffic;
    for (int i = 0; i < 60; ++i) {
        auto* car = GameObject::Create("TrafficCar");
        car->SetLayer(kTraffic);
        // Four lanes at x -5.25, -1.75, 1.75 and 5.25, with cars 13 apart from z 15 to 782. The
        // inner lanes' boxes reach into the player's path, so the faster player can run into them.
        car->transform()->SetPosition({(i % 4 - 1.5f) * 3.5f, 1, 15.0f + i * 13.0f});
        car->AddComponent<BoxCollider>()->SetSize({2, 1.5f, 4.5f});
        auto* rb = car->AddComponent<Rigidbody>();
        rb->SetIsKinematic(true);
        traffic.push_back(rb);
    }
    auto* player = GameObject::Create("Player");
    player->SetLayer(kPlayer);
    player->transform()->SetPosition({0, 1, 0});
    player->AddComponent<BoxCollider>()->SetSize({2, 1.5f, 4.5f});
    auto* body = player->AddComponent<Rigidbody>();
    // There is no ground in this scene, so with gravity on the player would fall away from the
    // gates and traffic.
    body->SetUseGravity(false);
    body->SetVelocity({0, 0, 30});
    const float dt = 0.02f;
    int steps = 0;
    for (auto _ : state) {
        // Each car moves 12 * 0.02 = 0.24 along z per step, counted from where it is now.
        for (auto* rb : traffic) rb->MovePosition(rb->position() + Vector3(0, 0, 12.0f * dt));
        Physics::Simulate(dt);
        // 1200 steps are 24 simulated seconds, in which an unhindered player covers 720, still
        // short of the last gate at z 810. The traffic goes back by the same formula that first
        // placed it, so the two must stay in step.
        if (++steps % 1200 == 0) {  // back to the start of the road
            player->transform()->SetPosition({0, 1, 0});
            for (size_t i = 0; i < traffic.size(); ++i) traffic[i]->transform()->SetPosition({(i % 4 - 1.5f) * 3.5f, 1, 15.0f + i * 13.0f});
        }
    }
    state.counters["objects"] = Physics::objectCount();
    Runtime::Reset();
}
BENCHMARK(BM_PhysicsStepRace)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
