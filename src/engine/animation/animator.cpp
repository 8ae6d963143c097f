/*
 * Drives each live animator once per frame. An update first takes transitions, then advances the
 * layers and lets their clips write poses, and last blends those poses with the old ones while a
 * fade runs. Parameters, triggers included, are plain integers that wait in a map until the next
 * update reads them.
 */
#include "engine/animation/animator.hpp"

#include "engine/console.hpp"
#include "engine/frame.hpp"
#include "engine/scene/scene_object.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace
{
constexpr int kAnyLayer = -1;

// Every animator that has been enabled, oldest first.
std::vector<Ref<Animator>> animators;
} // namespace

void Animator::AddState(AnimatorState state)
{
    // Must come before the push, while the size is still the new state's index. A layer that
    // already exists keeps its first state as its start.
    _layers.try_emplace(state.layer, Playhead{_states.size()});
    _states.push_back(std::move(state));
}

void Animator::OnTrigger(std::string trigger, std::string_view to, std::vector<std::string> from)
{
    // The target is looked up now, in any layer, and the first state of that name is taken; an
    // unknown name throws.
    _transitions.push_back({std::move(trigger), 1, true, StateIndex(to, kAnyLayer), std::move(from)});
}

void Animator::OnValue(std::string parameter, int value, std::string_view to, std::vector<std::string> from)
{
    _transitions.push_back({std::move(parameter), value, false, StateIndex(to, kAnyLayer), std::move(from)});
}

void Animator::CrossFade(float seconds, const std::vector<Ref<SceneObject>>& objects)
{
    _fadeSeconds = seconds;
    _faded.clear();
    for (const Ref<SceneObject>& object : objects)
        _faded.push_back({object});
}

void Animator::Play(std::string_view state, int layer, float normalizedTime)
{
    Enter(StateIndex(state, layer), normalizedTime);
}

void Animator::SetInt(std::string_view name, int value)
{
    _parameters.insert_or_assign(std::string(name), value);
}

int Animator::GetInt(std::string_view name) const
{
    const auto found = _parameters.find(name);
    return found == _parameters.end() ? 0 : found->second;
}

const std::string& Animator::CurrentState(int layer) const
{
    return _states[_layers.at(layer).state].name;
}

float Animator::NormalizedTime(int layer) const
{
    return _layers.at(layer).time;
}

void Animator::UpdateAll()
{
    std::erase_if(animators, [](const Ref<Animator>& animator) { return !animator; });

    // By index: a clip may switch on another animator.
    for (std::size_t i = 0; i < animators.size(); ++i)
        if (Animator* animator = animators[i].Get(); animator && animator->IsLive())
            Guarded("animator", [&] { animator->Update(frame::Delta()); });
}

void Animator::OnEnable()
{
    // The entry stays in the list while the animator is disabled, so enabling it again must not
    // add a second one.
    if (!std::exchange(_listed, true))
        animators.emplace_back(this);
    // Makes the next update write the pose again at the time where it stopped.
    for (auto& [layer, playhead] : _layers)
        playhead.placed = true;
}

std::size_t Animator::StateIndex(std::string_view name, int layer) const
{
    for (std::size_t i = 0; i < _states.size(); ++i)
        if (_states[i].name == name && (layer == kAnyLayer || _states[i].layer == layer))
            return i;
    throw std::invalid_argument(fmt::format("The animator of {} has no state \"{}\"", Object().Name(), name));
}

void Animator::Enter(std::size_t state, float time)
{
    Playhead& playhead = _layers.at(_states[state].layer);
    // Restarting the same state starts no fade, and before the first update there is no pose to
    // glide from.
    if (playhead.state != state && _hasPosed)
    {
        _fadeLeft = _fadeSeconds;
        for (FadedObject& faded : _faded)
            if (const SceneObject* object = faded.object.Get())
                faded = {faded.object, object->LocalPosition(), object->LocalRotation(), object->LocalScale()};
    }
    // The new playhead is marked as placed, so the first update shows exactly this time before the
    // clock moves.
    playhead = {state, time};
}

void Animator::TakeTransitions()
{
    // Transitions are tried in the order they were added, and a later one already sees the state
    // that an earlier one entered. A parameter that was never set reads as 0, so a transition on
    // value 0 can fire at the start.
    for (const Transition& transition : _transitions)
    {
        if (GetInt(transition.parameter) != transition.value)
            continue;

        const std::size_t current = _layers.at(_states[transition.to].layer).state;
        // A trigger that fails here stays set and is tried again next frame.
        if (!transition.from.empty() && std::ranges::count(transition.from, _states[current].name) == 0)
            continue;

        // Used up at once, so a later transition on the same trigger does not fire as well.
        if (transition.isTrigger)
            SetInt(transition.parameter, 0);
        // A trigger restarts the state it is already in. A value stays true over many frames, and
        // would restart its state on each of them.
        if (transition.isTrigger || current != transition.to)
            Enter(transition.to, 0.0f);
    }
}

void Animator::Advance(Playhead& playhead, float seconds)
{
    const AnimatorState& state = _states[playhead.state];
    const auto clipTime = [&] { return state.loop ? Repeat(playhead.time, 1.0f) : Clamp01(playhead.time); };

    const float before = clipTime();
    const bool placed = std::exchange(playhead.placed, false);
    // Time counts in clip lengths: 0.1 seconds of a clip 0.5 long adds 0.2 at normal speed.
    if (!placed)
        playhead.time += seconds * speed * state.speed / state.length;

    // During a fade the clip must run even at an unchanged time, because Fade has overwritten its
    // pose with a blend. Otherwise a held state that goes from 1.2 to 1.4 is clamped to 1 both
    // times and is not called.
    if (state.clip && (placed || clipTime() != before || _fadeLeft > 0.0f))
        state.clip(clipTime());

    // Comes after the clip, so the last pose is written before the next state begins at 0. A
    // looping state with a next one leaves after one pass too.
    if (playhead.time >= 1.0f && !state.next.empty())
        Play(state.next, state.layer);
}

void Animator::Fade(float seconds)
{
    _fadeLeft -= seconds;
    // Runs from 0 to 1 as the time left runs out. The clips have just written the new pose, so
    // each object's current transform is the target.
    const float blend = SmoothStep(_fadeSeconds, 0.0f, _fadeLeft);
    for (const FadedObject& from : _faded)
    {
        if (SceneObject* object = from.object.Get())
        {
            object->SetLocalPosition(Lerp(from.position, object->LocalPosition(), blend));
            object->SetLocalRotation(Slerp(from.rotation, object->LocalRotation(), blend));
            object->SetLocalScale(Lerp(from.scale, object->LocalScale(), blend));
        }
    }
}

void Animator::Update(float seconds)
{
    TakeTransitions();
    // Layers run in rising order, so where two clips write the same transform, the higher layer
    // wins.
    for (auto& [layer, playhead] : _layers)
        Advance(playhead, seconds);
    if (_fadeLeft > 0.0f)
        Fade(seconds);
    _hasPosed = true;
}
