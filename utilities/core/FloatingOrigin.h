#pragma once
// Keeps the watched object near the world origin: when it strays past the threshold on the
// ground plane, the tagged scene roots move back by the same amount, so everything keeps its
// place relative to everything else.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "utilities/core/Singleton.h"

namespace Utilities {

class FloatingOrigin : public Singleton<FloatingOrigin> {
    ROADVEX_TYPE(FloatingOrigin)
public:
    bool active = true;
    std::vector<std::string> tagList{"FloatOrigin"};  // moved, switched off during the move
    std::string playerTag = "Player";                 // moved while staying on
    float threshold = 1000;
    bool enablethresholdMod = false;
    float thresholdMod = 50;
    float physicsThreshold = 1000;  // 0 or less: no sleeping of far bodies
    float defaultSleepThreshold = 0.14f;
    bool checkParticles = false;
    bool logging = true;
    Engine::Event<> onFloatingPrevious;  // every frame near or beyond the threshold
    Engine::Event<> onFloatingBefore;
    Engine::Event<> onFloatingAfter;

    void SetThreshold(float value);
    void SetActive(bool status);
    bool IsFloatingObject(const Engine::GameObject* object) const;

    bool floating() const { return floating_; }
    float thresholdSqr() const { return thresholdSqr_; }
    bool thresholdReady() const { return thresholdReady_; }
    const std::vector<Engine::Ref<Engine::GameObject>>& floatingRoots() const { return floatingRoots_; }

    void Awake() override;
    void LateUpdate() override;

private:
    bool InTagList(const std::string& tag) const;
    void MoveParticles(const Engine::Vector3& shift);
    void SleepFarBodies();

    std::vector<Engine::Particle> particleBuffer_;
    Engine::Ref<Engine::Transform> watched_;
    float thresholdSqr_ = 0;
    bool thresholdReady_ = false;
    bool floating_ = false;
    std::vector<Engine::Ref<Engine::GameObject>> floatingRoots_;
};

} // namespace Utilities
