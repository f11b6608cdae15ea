/*
 * Builds the "Car" prefab: BuildFrame takes the root it is given and adds physics, the RacingBody,
 * sounds, lights and effects, then the mounts whose points take the catalogue's parts. Positions
 * are local to the car, with +z towards the nose, -x to the left and y = 0 at the bottom of the
 * tyres. The sounds travel as a list, from kSounds through AudioSources to EffectsAudio, so a slot
 * is known by its position alone.
 */
#include "content/cars/CarFrame.h"

#include <array>
#include <memory>

#include "content/RaceLayers.h"
#include "content/arena/ArenaObjects.h"
#include "content/cars/CarModels.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "game/core/AudioSourceX.h"
#include "game/core/MnTime.h"
#include "game/core/WorldMove.h"
#include "game/race/AudioSources.h"
#include "game/race/BuilderAll.h"
#include "game/race/BuilderAllOnline.h"
#include "game/race/BuilderPart.h"
#include "game/race/EffectsAudio.h"
#include "game/race/EffectsLight.h"
#include "game/race/PlayerEffects.h"
#include "game/race/RacingBody.h"
#include "game/race/TransformEx.h"

using namespace Engine;

namespace Content::Cars {

namespace {

using G = FrameGeometry;

GameObject* Point(const char* name, Transform* parent, Vector3 pos, float yaw = 0) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(pos);
    go->transform()->SetLocalEulerAngles(Vector3(0, yaw, 0));
    return go;
}

// Clip, loop, starts on; in the slot order of EffectsAudio.
struct SoundSlot {
    const char* name;
    const char* clip;
    // Also sets playOnAwake: a looping clip starts as soon as its object is active, a one-shot
    // waits to be played.
    bool loop;
    // The active state the slot's object starts in. Skid, Brake and Nitro loop but start inactive,
    // so they stay silent until their object is switched on.
    bool on;
    float volume;
};
// The array is sized by EffectsAudio::Count: a row too many does not compile, but a row too few
// leaves a slot with null name and clip.
constexpr std::array<SoundSlot, Game::EffectsAudio::Count> kSounds = {{
    {"Engine", "Audio/EngineLoop", true, true, 0.6f},
    {"Gear", "Audio/GearChange", false, true, 0.8f},
    {"Horn", "Audio/Horn", false, true, 0.9f},
    {"Hit", "Audio/Hit", false, true, 0.9f},
    {"Crash", "Audio/Crash", false, true, 1.0f},
    {"Skid", "Audio/Skid", true, false, 0.6f},
    {"Brake", "Audio/BrakeSqueal", true, false, 0.5f},
    {"Nitro", "Audio/Nitro", true, false, 0.7f},
}};

// Loads a slot's clip on first use and keeps it for the rest of the run, so later cars share it. A
// load that gives null is not remembered and is tried again on the next call.
AudioClipPtr Clip(size_t slot) {
    static std::array<AudioClipPtr, kSounds.size()> clips;
    if (!clips[slot]) clips[slot] = AudioClip::LoadResource(kSounds[slot].clip);
    return clips[slot];
}

Light* FrameLight(const char* name, Transform* parent, Vector3 pos, Color color, float intensity, float range) {
    return Light::AddPoint(Point(name, parent, pos), color, intensity, range);
}

void BuildFrame(GameObject& root) {
    root.SetLayer(kLayerCar);
    Transform* t = root.transform();
    auto* rigid = root.AddComponent<Rigidbody>();
    rigid->SetUseGravity(false);
    // With gravity off and height and rotation frozen, a hit can push the car along x and z but
    // cannot lift, tip or spin it.
    rigid->SetConstraints(FreezePositionY | FreezeRotation);
    auto* box = root.AddComponent<BoxCollider>();
    // Centre 0.18 and height 0.26 make the box span y 0.05 to 0.31, clear of the road. The size is
    // fixed here and does not follow the mounted body.
    box->SetSize(Vector3(0.46f, 0.26f, 1.0f));
    box->SetCenter(Vector3(0, 0.18f, 0));

    auto* car = root.AddComponent<Game::RacingBody>();
    // Gear 1 would make the start-up shift land in gear 2 and cut the throttle twice.
    car->curGear = -1;
    car->minSpeed = 0;
    car->maxSpeed = 10;
    car->acceleration = 1.25f;
    car->steerSpeed = 2.5f;
    car->breakForce = 3;
    car->gearPassTime = 0.3f;
    // OnPause belongs to no single car and can fire when this one is gone, so the listener
    // captures a Ref and tests it before the call.
    Ref<Game::RacingBody> carRef(car);
    // A paused car must not keep its velocity: the model freezes with the game.
    Game::MnTime::OnPause.AddListener(car, [carRef] {
        if (carRef) carRef->OnGamePause(Game::MnTime::isPaused);
    });

    root.AddComponent<Game::BuilderAll>();
    root.AddComponent<Game::BuilderAllOnline>();
    auto* effects = root.AddComponent<Game::PlayerEffects>();
    (void)effects;

    // Sounds in their fixed slots.
    auto* sources = root.AddComponent<Game::AudioSources>();
    auto* sounds = Point("Sounds", t, Vector3(0, 0.2f, 0));
    for (size_t i = 0; i < kSounds.size(); ++i) {
        const SoundSlot& s = kSounds[i];
        auto* go = Point(s.name, sounds->transform(), Vector3::zero());
        auto* src = go->AddComponent<AudioSource>();
        src->SetClip(Clip(i));
        src->loop = s.loop;
        src->playOnAwake = s.loop;
        src->SetVolume(s.volume);
        auto* wrapper = go->AddComponent<Game::AudioSourceX>();
        go->SetActive(s.on);
        // Appended on each pass, switched off or not, so index i here stays slot i of kSounds.
        sources->audioSources.push_back(wrapper);
    }
    auto* audio = root.AddComponent<Game::EffectsAudio>();
    audio->audioSources = sources;

    // The frame's own lights; the body's tail and brake lamps are other objects.
    auto* frameLights = Point("FrameLights", t, Vector3::zero());
    auto* lights = root.AddComponent<Game::EffectsLight>();
    // The list takes the light objects, not the Light components. TailGlow and BrakeGlow share one
    // place behind the car; the brake is the stronger, with the wider range.
    lights->lights = {FrameLight("Spot", frameLights->transform(), Vector3(0, 0.35f, 1.1f), Color(1, 0.97f, 0.9f, 1), 1.5f, 3)->gameObject(),
                      FrameLight("TailGlow", frameLights->transform(), Vector3(0, 0.15f, -0.75f), Color(0.8f, 0.05f, 0.02f, 1), 0.4f, 0.8f)->gameObject(),
                      FrameLight("BrakeGlow", frameLights->transform(), Vector3(0, 0.15f, -0.75f), Color(1, 0.06f, 0.03f, 1), 1.0f, 1.2f)->gameObject()};
    root.AddComponent<Game::TransformEx>();
    root.AddComponent<Game::WorldMove>();
    // Every player's car, the own one too, is an arena avatar.
    AddAvatarParts(root);

    // Mounts: body, the four wheels (the left ones turned to face out), one light set.
    auto* bodyMountGo = Point("BodyMount", t, Vector3::zero());
    auto* bodyMount = bodyMountGo->AddComponent<Game::BuilderPart>();
    bodyMount->type = 0;
    bodyMount->points = {Point("BodyPoint", bodyMountGo->transform(), Vector3::zero())->transform()};
    auto* wheelMountGo = Point("WheelMount", t, Vector3::zero());
    auto* wheelMount = wheelMountGo->AddComponent<Game::BuilderPart>();
    wheelMount->type = 1;
    // The points come out front left, front right, rear left, rear right. A height of wheelRadius
    // sets the tyres on y = 0; side -1 gives x = -track and a yaw of 180.
    for (float z : {G::frontAxle, G::rearAxle})
        for (float side : {-1.0f, 1.0f})
            wheelMount->points.push_back(
                Point("WheelPoint", wheelMountGo->transform(), Vector3(side * G::track, G::wheelRadius, z), side < 0 ? 180 : 0)->transform());
    auto* lightMountGo = Point("LightMount", t, Vector3::zero());
    auto* lightMount = lightMountGo->AddComponent<Game::BuilderLight>();
    lightMount->type = 0;
    lightMount->points = {Point("LightPoint", lightMountGo->transform(), Vector3::zero())->transform()};
}

} // namespace

void RegisterCarFrame() { SceneManager::RegisterPrefab({kCarPrefab, BuildFrame}); }

} // namespace Content::Cars
