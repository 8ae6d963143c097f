/*
 * Runs a short closing stage in which grains are cleared by touch or by flame. StartStage stores
 * the grains and the callback, opens the stage and calls Begin; after that the work happens in
 * OnUpdate. Two of the stages ask TouchGrain what the finger is on and pass a test to Remove,
 * which reports the end when the list is empty. The popcorn stage instead hands its grains to the
 * burner, and ends when the burner's own onFinish is called.
 */
#include "kobbits/corn/corn_bonus_stages.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/haptics/vibro.hpp"
#include "app/level_messages.hpp"
#include "core/messenger.hpp"
#include "kobbits/common/pointer.hpp"

#include <algorithm>

namespace
{
constexpr float kTurnSeconds = 3.0f;

void KeepTurning(SceneObject& holder)
{
    tween::Turn(holder, kUp * 360.0f, kTurnSeconds).With(Ease::Linear).Loops(kEndless, Loop::Incremental);
}
} // namespace

void CornBonusStage::StartStage(CornGrains cornGraneObjects, std::function<void()> callback)
{
    _cornGraneObjects = std::move(cornGraneObjects);
    onFinish = std::move(callback);
    _isStarted = true;
    // Comes last, because Begin may move the grains away, as CornPopcorn does.
    Begin();
}

Ref<CornGraneObject> CornBonusStage::TouchGrain() const
{
    if (!_isStarted || !input::IsHeld())
        return {};
    Messenger::Send(StageProgressMessage{1, 1});
    const Ref<CornGraneObject> grain = pointer::Over<CornGraneObject>();
    return std::ranges::count(_cornGraneObjects, grain) > 0 ? grain : nullptr;
}

void CornBonusStage::Remove(const std::function<bool(const CornGraneObject&)>& match)
{
    Vibro::Pulse(HapticType::LightImpact);
    AudioManager::PlaySound(SoundName::SadGrainTap);
    for (const Ref<CornGraneObject>& grain : _cornGraneObjects)
        if (match(*grain))
            grain->Delete();
    // Delete marks a grain at once, though its object lives on for the flight, so the list can be
    // swept right here. With an empty list TouchGrain finds nothing, and onFinish isn't called a
    // second time.
    std::erase_if(_cornGraneObjects, [](const Ref<CornGraneObject>& grain) { return grain->IsDeleted(); });
    if (_cornGraneObjects.empty())
        onFinish();
}

void CornOnPipeStage::OnUpdate()
{
    if (const Ref<CornGraneObject> touched = TouchGrain())
        Remove([&](const CornGraneObject& grain) { return grain.IndXY.row == touched->IndXY.row; });
}

void CornClearGrains::Begin()
{
    KeepTurning(*_centerRotating);
}

void CornClearGrains::OnUpdate()
{
    if (const Ref<CornGraneObject> touched = TouchGrain())
        Remove([&](const CornGraneObject& grain) { return &grain == touched.Get(); });
}

void CornPopcorn::Begin()
{
    AudioManager::SetLoop(SoundName::PopcornTochLoop);
    KeepTurning(*_centerRotating);
    _gasBurner->Enable();
    _gasBurner->onFinish = [this] { EndStage(); };
    _gasBurner->_grains = std::move(_cornGraneObjects);
}

void CornPopcorn::OnUpdate()
{
    if (!_isStarted)
        return;
    if (pointer::WasPressed())
        Press();
    if (input::WasReleased())
        Up();
    AudioManager::PlayLoop(_isPressed ? 1.0f : 0.0f);
    if (!_isPressed)
        return;
    const Vec3 point = pointer::WorldRay().At(7.0f);
    _gasBurner->Swipe(point - std::exchange(_lastPos, point));
}

// The burner has left the level's tree, and would outlive it.
void CornPopcorn::OnDestroy()
{
    if (_gasBurner)
        Destroy(_gasBurner->Object());
}

void CornPopcorn::Press()
{
    // The exchange returns the old state, so a press that comes while one is held does nothing.
    if (std::exchange(_isPressed, true))
        return;
    Messenger::Send(StageProgressMessage{1, 1});
    _gasBurner->StartFire();
    _lastPos = pointer::WorldRay().At(5.0f); // nearer than the drag's points, so the burner hops toward the finger
}

void CornPopcorn::Up()
{
    if (std::exchange(_isPressed, false))
        _gasBurner->EndFire();
}

void CornPopcorn::EndStage()
{
    _isStarted = false;
    _gasBurner->Disable();
    if (onFinish)
        onFinish();
}
