/*
 * Takes differences between successive physics steps: position gives velocity, and velocity gives
 * acceleration. OnPause switches the component off while the game is paused.
 */
#include "game/race/TransformEx.h"

#include "game/core/MnTime.h"
#include "game/core/TransformExtensions.h"
#include "utilities/core/TransformExtensions.h"

namespace Game {

void TransformEx::Awake() {
    MnTime::OnPause.AddListener(this, [this] { OnPause(); });
}

void TransformEx::OnPause() { SetEnabled(!MnTime::isPaused); }

void TransformEx::ResetPos() { Utilities::TransformExtensions::Reset(transform(), true); }

void TransformEx::FixedUpdate() {
    // A step of no time measures nothing: the last good values stand.
    if (MnTime::fixedDeltaTime <= 0) return;
    // Velocity goes first because Acceleration compares its fresh result with the previous step's.
    // Moving 0.5 units in a 0.02 s step reads as 25 units per second.
    Velocity();
    Acceleration();
}

void TransformEx::Velocity() {
    curPos = TransformExtensions::WorldPos(transform());
    if (float dt = MnTime::fixedDeltaTime; dt > 0) velocity = (curPos - prevPos) / dt;
    prevPos = curPos;
}

void TransformEx::Acceleration() {
    if (float dt = MnTime::fixedDeltaTime; dt > 0) acceleration = (velocity - prevVel) / dt;
    prevVel = velocity;
}

} // namespace Game
