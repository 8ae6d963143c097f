// A small state machine whose states are plain functions of time:
//
//     auto& animator = root.Add<Animator>();
//     animator.AddState({.name = "idle"});
//     animator.AddState({.name = "dance", .clip = [&body](float t) { body.SetLocalEuler({0, 360 * t, 0}); },
//                        .length = 0.6f, .next = "idle"});
//     animator.OnTrigger("dance", "dance");
//
// It takes every call while inactive or disabled, but then writes nothing and its time stands still.
#pragma once

#include "engine/math/math.hpp"
#include "engine/scene/component.hpp"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Poses children or bends a mesh for a time from 0 to 1. It is called only when that time or the state has changed,
// and must not write a transform that game code drives.
using AnimationClip = std::function<void(float time)>;

struct AnimatorState
{
    std::string name{};
    AnimationClip clip{}; // without one, the pose stays as it is
    float length = 1.0f;  // seconds
    float speed = 1.0f;   // 0 holds the pose that Play asked for
    bool loop = false;    // otherwise the last pose is held
    std::string next{};   // entered when this one has played through
    int layer = 0;        // layers play side by side, lowest first
};

class Animator : public Component
{
public:
    float speed = 1.0f;

    // --- Building. A layer begins in its first state; add states before the transitions that name them.

    void AddState(AnimatorState state);

    // The trigger starts `to` from any of the states `from`, or from any state at all if none is given.
    void OnTrigger(std::string trigger, std::string_view to, std::vector<std::string> from = {});

    // Enters `to` when the parameter has this value (a bool is 0 or 1) and the layer is in another state.
    void OnValue(std::string parameter, int value, std::string_view to, std::vector<std::string> from = {});

    // After a change of state these objects glide from their old pose instead of jumping. Every clip must pose them.
    void CrossFade(float seconds, const std::vector<Ref<SceneObject>>& objects);

    // --- Playing. The pose is written after this frame's tweens.

    // Throws if the layer has no such state.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);

    // A trigger stays set until a transition has used it.
    void SetTrigger(std::string_view name) { SetInt(name, 1); }

    void SetBool(std::string_view name, bool value) { SetInt(name, value ? 1 : 0); }

    bool GetBool(std::string_view name) const { return GetInt(name) != 0; }

    void SetInt(std::string_view name, int value);
    int GetInt(std::string_view name) const; // 0 until it is set

    const std::string& CurrentState(int layer = 0) const;

    // Counts on past 1, whether the state loops or not.
    float NormalizedTime(int layer = 0) const;

    // For the frame loop.
    static void UpdateAll();

protected:
    void OnEnable() override;

private:
    struct Transition
    {
        std::string parameter;
        int value;
        bool isTrigger;
        std::size_t to;
        std::vector<std::string> from;
    };

    struct Playhead
    {
        std::size_t state;
        float time = 0.0f;
        bool placed = true; // shown at this very time before it moves on
    };

    struct FadedObject
    {
        Ref<SceneObject> object;
        Vec3 position{};
        Quat rotation{};
        Vec3 scale{};
    };

    std::size_t StateIndex(std::string_view name, int layer) const;
    void Enter(std::size_t state, float time);
    void TakeTransitions();
    void Advance(Playhead& playhead, float seconds);
    void Fade(float seconds);
    void Update(float seconds);

    std::vector<AnimatorState> _states;
    std::vector<Transition> _transitions;
    std::map<int, Playhead> _layers;
    std::map<std::string, int, std::less<>> _parameters;
    std::vector<FadedObject> _faded;
    float _fadeSeconds = 0.0f;
    float _fadeLeft = 0.0f;
    bool _hasPosed = false;
    bool _listed = false;
};
