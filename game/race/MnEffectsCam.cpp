/*
 * Each setter swaps one effect slot through Replace, which destroys the old object, spawns the
 * named prefab and stores the result.
 */
#include "game/race/MnEffectsCam.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace Game {

void MnEffectsCam::Replace(Engine::Ref<Engine::GameObject>& live, const std::string& prefab, Engine::Transform* parent) {
    if (live) Engine::Object::Destroy(live.Get());
    // Emptied before the spawn, so a failed one leaves the slot null and SetEffects skips it.
    live.Reset();
    auto* go = Engine::Instantiate(prefab, parent);
    if (!go) {
        Engine::Debug::LogWarning("MnEffectsCam: no effect prefab \"" + prefab + "\"");
        return;
    }
    // Overrides the pose and scale of the prefab's root, so the effect sits exactly on its parent.
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(Engine::Vector3::zero());
    go->transform()->SetLocalEulerAngles(Engine::Vector3::zero());
    go->transform()->SetLocalScale(Engine::Vector3::one());
    live.Reset(go);
}

void MnEffectsCam::Set2DSound(const std::string& prefab) { Replace(temp2DSound, prefab, transform()); }
void MnEffectsCam::Set2D(const std::string& prefab) { Replace(temp2D, prefab, transform()); }
void MnEffectsCam::Set3D(const std::string& prefab) { Replace(temp3D, prefab, point3D ? point3D.Get() : transform()); }

// The sound in temp2DSound is not switched here.
void MnEffectsCam::SetEffects(bool value) {
    if (temp2D) temp2D->SetActive(value);
    if (temp3D) temp3D->SetActive(value);
}

} // namespace Game
