/*
 * Pours juice into a glass in layers. Init starts a layer on top of the finished ones and moves
 * the dotted line to its goal, Co_Press raises the layer, Co_Update ripples it, and CompleteStage
 * settles it on its goal. Heights are shares of the glass from 0 to 1: _amountSum for finished
 * layers, _amount for the current one and _amountTarget for its goal.
 */
#include "level/squeeze/glass.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/corvanel/corvanel.hpp"
#include "app/level_messages.hpp"
#include "core/messenger.hpp"
#include "engine/frame.hpp"

void JuiceLayer::OnLateUpdate()
{
    body->Object().SetLocalPosition(kUp * bottom);
    // A new layer has its top at its bottom, and the minimum keeps its scale from being zero.
    body->Object().SetLocalScale({1.0f, std::max(top - bottom, 0.001f), 1.0f});
    surface->Object().SetLocalPosition(kUp * top);
    surface->Object().SetLocalScale({1.0f, displacement, 1.0f});
    // Juice at rest has a displacement of 0.1 and does not turn. At the full 0.4 it turns by 0.3 *
    // 900 = 270 degrees a second.
    surface->Object().Rotate(kUp * (displacement - 0.1f) * 900.0f * frame::Delta());
    body->color = surface->color = color.WithAlpha(alpha);
}

void Glass::Init(int num, KobbitType kobbitType, float amountTarget)
{
    _fillSpeed = 1.0f / std::clamp(Corvanel::remoteConfig.squeezeFillTime, 0.1f, 10.0f);
    _amount = _coefStormTarget = _coefStorm = 0.0f;
    _amountTarget = amountTarget * _glassTopLevel;

    _currentJuice = Instantiate(_juicePrefab, *_glassTransform);
    _currentJuice->color = _kobbitLiquidMaterials.at(kobbitType);
    _currentJuice->body->order = _currentJuice->surface->order = num - 1000; // under the glass itself
    _currentJuice->bottom = _currentJuice->top = Clamp01(_amountSum);

    InitDotLine(_amountSum, _amountSum + _amountTarget);
    StartRoutine(Co_Update());
    _dotLineRotate.Kill();
    _dotLineRotate = tween::Turn(_dotLineSMR->Object(), kUp * 360.0f, 24.0f).With(Ease::Linear).Loops(kEndless);
}

void Glass::InitDotLine(float amountFrom, float amountTo)
{
    _dotLineSMR->Object().SetLocalPosition(kUp * Clamp01(amountFrom));
    tween::LocalMoveY(_dotLineSMR->Object(), Clamp01(amountTo), 0.9f).With(Ease::InOutBack);
}

Routine Glass::Co_Press(float force)
{
    if (force <= 0.1f || _amountSum + _amount >= 1.0f)
        co_return;
    // Has to be read before the count goes up, or no press would ever be the first.
    const bool isFirstPour = _amountSum + _amount == 0.0f && CountPress == 0;
    if (isFirstPour)
        AudioManager::SetLoop(SoundName::JuicePourLoop);
    // Counts presses whose juice is still on its way down, so a second press in those 0.7 s is not
    // taken for the first pour.
    ++CountPress;
    co_await WaitSeconds(0.7f);

    // Full speed up to the low mark, then slower to 0.4 at the target; half way between them it is
    // 0.7.
    const float slowDown = Lerp(1.0f, 0.4f, InverseLerp(Low(_amountTarget), _amountTarget, _amount));
    // One call adds the juice of a single frame. The cap is the room left in the glass: with 0.75
    // in finished layers, this one stops at 0.25.
    _amount = std::min(_amount + _amountTarget * slowDown * force * frame::Delta() * _fillSpeed, 1.0f - _amountSum);
    _currentJuice->top = Clamp01(_amount + _amountSum);
    _coefStormTarget = 1.0f;
    --CountPress;
    IsPressOne = _amount > kLeastJuice;
    co_await WaitSeconds(0.2f);

    if (isFirstPour)
        AudioManager::PlaySound(SoundName::JuiceOnFirstFewDropsReachGlass);
    AudioManager::PlayLoop(force);
}

Routine Glass::Co_Update()
{
    for (;;)
    {
        // A pour sets the target to 1, and it drains away here within a second while _coefStorm
        // trails behind, so the surface calms down gradually.
        _coefStormTarget = Clamp01(_coefStormTarget - frame::Delta());
        _coefStorm = Lerp(_coefStorm, _coefStormTarget, frame::Delta() * 5.0f);
        _currentJuice->displacement = Lerp(0.1f, 0.4f, _coefStorm);
        _currentJuice->alpha = InverseLerp(0.0f, 0.045f, _amount);
        co_await NextFrame();
    }
}

// The line turns green and spins faster as the juice nears it, from either side.
void Glass::OnUpdate()
{
    if (!_dotLineRotate.IsActive())
        return;
    // Measured from the low mark when under the target and from the high one when over it, so it
    // is 1 at the target and falls off on both sides.
    const float nearness = InverseLerp(_amount < _amountTarget ? Low(_amountTarget) : High(), _amountTarget, _amount);
    _dotLineSMR->color = {1.0f - nearness, 1.0f, 1.0f - nearness, 1.0f};
    _dotLineRotate.SetTimeScale(Lerp(1.0f, 10.0f, nearness));
}

void Glass::CompleteStage()
{
    // Co_Update writes displacement and alpha every frame and would overwrite the tweens below.
    StopAllRoutines();
    // The sum grows by the goal and not by what was poured, so the next layer starts at its
    // planned height. If 0.28 was poured of a first goal of 0.3, the tween on top makes up the
    // rest.
    _amountSum += _amountTarget;
    IsPressOne = false;
    JuiceLayer& juice = *_juices.emplace_back(_currentJuice);
    tween::Field(juice, juice.displacement, 0.1f, 1.0f);
    tween::Field(juice, juice.alpha, 1.0f, 1.0f);
    tween::Field(juice, juice.top, Clamp01(_amountSum), 1.0f);
    Messenger::Send(StageComplementMessage{juice.color});
}

void Glass::Clear()
{
    StopAllRoutines();
    // The member is emptied before the layers are destroyed, so it holds none of them afterwards.
    for (const Ref<JuiceLayer>& juice : std::exchange(_juices, {}))
        Destroy(juice->Object());
    _dotLineSMR->Object().SetLocalPosition(kZero);
    _amountSum = _amount = 0.0f;
    _amountTarget = 1.0f;
}

void Glass::CompleteLevel()
{
    StopAllRoutines();
    _dotLineSMR->Object().SetActive(false);
}
