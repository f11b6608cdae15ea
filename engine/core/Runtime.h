#pragma once
// The frame loop and the registry behind every object, task and named call.
//
// Frame order: frame-begin hooks (input, window, network), fixed steps (FixedUpdate, physics
// hooks with contacts), Start, Update, named calls, tasks, LateUpdate, render hooks, GUI,
// end-of-frame tasks, frame-end hooks, deferred destroys, pending scene loads.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class Component;
class GameObject;

enum class ClockMode { Real, Virtual };

enum class HookPhase {
    FrameBegin,   // input, window events, network pumps
    FixedStep,    // after FixedUpdate, once per fixed step (physics simulation)
    Animation,    // after resumed tasks, before LateUpdate (animators sample and solve)
    Render,       // after LateUpdate
    GUI,          // overlay pass, after Render
    FrameEnd,     // after end-of-frame tasks, before deferred destroys
};

struct RuntimeOptions {
    ClockMode clock = ClockMode::Virtual;
    float frameInterval = 1.0f / 60.0f;  // virtual clock step
    int maxFixedStepsPerFrame = 8;
};

class Runtime {
public:
    // Resets every object, scene, the build list, prefabs, tasks and hooks (tests call this
    // between cases; content registers its scenes after it).
    static void Reset(const RuntimeOptions& options = {});
    static const RuntimeOptions& Options();
    // Bumped by every Reset; facilities that hook into the loop re-register when it changes.
    static unsigned long long Generation();
    static void SetClock(ClockMode mode, float frameInterval = 1.0f / 60.0f);

    // One frame. Returns false once a quit was requested and has been carried out.
    static bool Step();
    // Runs up to `frames` frames (or until quit); returns the number run.
    static int Run(int frames);
    // Steps frames until `seconds` of unscaled time passed (tests).
    static void Advance(float seconds);

    static void RequestQuit();
    static bool QuitRequested();
    // Ends the run between frames as a quit does: OnApplicationQuit once, then no more frames.
    // For a run that stops by its frame count.
    static void Quit();
    static void SetApplicationPaused(bool paused);
    static bool InFrame();

    using Hook = std::function<void()>;
    static int AddHook(HookPhase phase, Hook hook, int order = 0);
    static void RemoveHook(int id);

    // Facilities with static state (singletons, static events) register a handler that runs on
    // every Reset, after all objects are gone. Handlers persist across resets.
    static void AddResetHandler(std::function<void()> handler);

    static void SetExecutionOrder(std::string_view typeName, int order);
    static int ExecutionOrder(std::string_view typeName);

    // Internal interface for objects, components and tasks.
    struct Impl;
    static Impl& impl();
};

// Objects built inside a batch wake (Awake/OnEnable) only when the outermost batch closes,
// so a builder wires references before any callback sees them.
class ActivationBatch {
public:
    ActivationBatch();
    ~ActivationBatch();
    ActivationBatch(const ActivationBatch&) = delete;
    ActivationBatch& operator=(const ActivationBatch&) = delete;
    static bool Open();
};

} // namespace Engine
