// The shader swap over a car's worth of materials and more: 2,000 materials, half of them on a
// swapped shader, one pass back and forth. Goal: 0.5 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "game/frontend/ShaderQualityManager.h"

namespace {

void BM_OptimizeShaders2000(benchmark::State& state) {
    Engine::Runtime::Reset();
    auto* go = Engine::GameObject::Create("ShaderQualityManager");
    go->SetActive(false);
    auto* mgr = go->AddComponent<Game::ShaderQualityManager>();
    mgr->shaders = {{nullptr, nullptr, "Standard", "Standard (Low)", Game::OptimizeLevel::High},
                    {nullptr, nullptr, "Road", "Road (Low)", Game::OptimizeLevel::High}};
    go->SetActive(true);
    const char* names[] = {"Standard", "Road", "Unlit", "Transparent"};
    std::vector<Engine::MaterialPtr> materials;
    for (int i = 0; i < 2000; ++i) materials.push_back(Engine::Material::Create(names[i % 4]));
    bool low = true;
    for (auto _ : state) {
        // Alternate the tier so every pass really swaps half the materials.
        mgr->currentQualityLevel = low ? 0 : 4;
        low = !low;
        mgr->OptimizeShaders(materials);
        benchmark::DoNotOptimize(materials.front()->shader());
    }
    Engine::Runtime::Reset();
}
BENCHMARK(BM_OptimizeShaders2000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
