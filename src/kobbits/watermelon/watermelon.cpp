/*
 * Lets the player slice a watermelon by dragging down and then runs the removal of seeds from its
 * pieces. InitFruit fixes the number of stages, pieces and seeds; a drag feeds Swipe, which scrubs
 * the clip of the current cut and starts ToNextCut when the cut is full. After the last cut the
 * pieces spread to their places, and WaitFinishPieces holds the end back until any seeds are dealt
 * with. _cutEnable shuts out the pointer while a clip plays itself out.
 */
#include "kobbits/watermelon/watermelon.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/haptics/continuous_haptics.hpp"
#include "app/level_messages.hpp"
#include "core/messenger.hpp"
#include "engine/console.hpp"
#include "kobbits/common/pointer.hpp"
#include "level/camera_object.hpp"

#include <algorithm>

namespace
{
constexpr float kCutDistance = 8.0f;
constexpr float kSeedsDistance = 9.0f;
constexpr float kCutsPerScreen = 3.0f; // of downward drag
constexpr float kPlayedOut = 0.98f;
constexpr int kMostPieces = 3;
constexpr int kFewestSeeds = 3;
constexpr int kMostSeeds = 9;

// By the number of pieces.
constexpr TutorialLayoutObjectID kClearHands[kMostPieces] = {TutorialLayoutObjectID::watermelonClearTutorial,
                                                             TutorialLayoutObjectID::watermelonClearDoubleTutorial,
                                                             TutorialLayoutObjectID::watermelonClearTriple};
} // namespace

void Watermelon::InitFruit(LevelInfo& level)
{
    BaseFruit::InitFruit(level);
    Messenger::Send(GameLayoutsModuleMessage::For<StageProrgessLayout>(true));
    CameraObject::Instance->SetDistance(kCutDistance);
    _animator->speed = 0.0f;
    _isQueue = IsQueue();
    _fullCountStage += static_cast<int>(_cutAnimations.size());

    const auto& seeds = level.matchGroupMechanic;
    // Tested before the clamps, which would turn a 0 into one piece or three seeds.
    _isRemoveBads = seeds && seeds->groupCount != 0 && seeds->baseAmount != 0;
    if (_isRemoveBads)
    {
        const int pieces = Clamp(seeds->groupCount, 1, kMostPieces);
        _fullCountStage += pieces;
        KeepPieces(pieces);
        _grainsCount = Clamp(seeds->baseAmount, kFewestSeeds, kMostSeeds);
        for (const Ref<WatermelonPiece>& piece : _pieces)
            piece->InitGrains(_grainsCount, _isQueue);
        CallLater("EnableShaking", 1.0f, [this] { EnableShaking(); });
    }
    StartFruit();
}

// Those that are kept stay centred on the middle place.
void Watermelon::KeepPieces(int count)
{
    auto& places = _piecesWaypoints;
    if (count == 1)
    {
        _pieces = {_pieces[1]};
        places = {places[1]};
    }
    else if (count == 2)
    {
        // Place 2 goes first because it needs place 1 where it was. From x = -2, 0, 2 the kept
        // places end at -1 and 1.
        for (const int i : {2, 1})
            places[i]->SetPosition(Lerp(places[i]->Position(), places[i - 1]->Position(), 0.5f));
        _pieces.erase(_pieces.begin());
        // SpreadPieces pairs pieces and places by index, so both lose the same entry.
        places.erase(places.begin());
    }
}

void Watermelon::StartFruit()
{
    _cutEnable = true;
    Messenger::Send(StageProgressMessage{0, 1, "Slice it", TutorialLayoutObjectID::watermelonCutTutorial});
}

void Watermelon::OnLateUpdate()
{
    pointer::Poll(*this);
}

void Watermelon::PointerDown(Vec2 position)
{
    if (isPress || !_cutEnable)
        return;
    isPress = true;
    lastPosY = position.y;
}

void Watermelon::PointerStay(Vec2 position)
{
    if (!isPress || !_cutEnable)
        return;
    // A drag of a third of the screen is a whole cut: 600 of 1800 pixels gives -600 * 3 / 1800 =
    // -1. Moving up counts as 0.
    Swipe(std::min(position.y - lastPosY, 0.0f) * kCutsPerScreen / screen::Height());
    lastPosY = position.y;
}

void Watermelon::PointerUp(Vec2)
{
    if (_cutEnable)
        isPress = false;
}

// The delta is 0 or negative.
void Watermelon::Swipe(float delta)
{
    if (delta < 0.0f && _currentTime == 0.0f)
        AudioManager::PlaySound(SoundName::SliceWaterMelon);
    if (_shakingEnabled)
        CameraObject::Instance->Shake(0.02f, 0.2f);

    _currentTime = Clamp01(_currentTime - delta);
    if (_currentTime >= 1.0f)
    {
        // Both flags drop before the routine starts, so it runs once a cut, and a finger still
        // held must press anew.
        isPress = false;
        _cutEnable = false;
        StartRoutine(ToNextCut());
    }
    if (delta < 0.0f)
        ContinuousHaptics::ContinuousHaptic(*this, HapticType::LightImpact, 0.25f, 2);
    const WatermelonCutAnimation& cut = _cutAnimations[_cut];
    // _time is the part of the clip that the drag covers: with 0.6, half a drag shows 0.3.
    // ToNextCut lets the rest play.
    _animator->Play(cut._name, 0, _currentTime * cut._time);
}

Routine Watermelon::ToNextCut()
{
    AddProgress(1.0f);
    _animator->speed = 1.0f;
    if (_cut + 1 < std::ssize(_cutAnimations))
    {
        ContinuousHaptics::StopContinuousHaptic();
        Vibro::Pulse(HapticType::MediumImpact);
        co_await WaitUntil([this] { return _animator->NormalizedTime() > kPlayedOut; });
        // Nothing waits between these lines, so no drag meets the new cut with the old time.
        _cutEnable = true;
        ++_cut;
        _currentTime = 0.0f;
        _animator->speed = 0.0f;
        co_return;
    }

    _animator->SetEnabled(false);
    tween::MoveY(*_center, _center->Position().y - 10.0f, 1.0f).With(Ease::InSine);
    co_await WaitSeconds(0.3f);
    Messenger::Send(
        StageProgressMessage{_currentStage, _fullCountStage, "Remove seeds", kClearHands[_pieces.size() - 1]});
    StartRemoveGrains();
    SpreadPieces();
}

void Watermelon::StartRemoveGrains()
{
    CameraObject::Instance->SetDistance(kSeedsDistance);
    StartRoutine(WaitFinishPieces());
}

void Watermelon::SpreadPieces()
{
    for (std::size_t i = 0; i < _pieces.size(); ++i)
    {
        WatermelonPiece& piece = *_pieces[i];
        SceneObject& place = *_piecesWaypoints[i];
        piece.Object().SetParent(&place);
        tween::Rotate(piece.Object(), place.Rotation(), 1.0f);
        // The capture refers to the piece itself and not to the loop's variable, so the callback
        // may use it after this pass.
        tween::Move(piece.Object(), place.Position(), 1.0f).OnComplete([this, &piece] {
            // With five seeds each call adds 0.1, so a piece's one stage takes ten calls.
            if (_isRemoveBads)
                piece.StartPiece([this] { AddProgress(0.5f / float(_grainsCount)); });
        });
    }
}

Routine Watermelon::WaitFinishPieces()
{
    // Outside a queue the pieces wait for one another, then turn together.
    if (_isRemoveBads && !_isQueue)
    {
        co_await WaitUntil([this] { return std::ranges::all_of(_pieces, &WatermelonPiece::IsSecondSide); });
        console::Info("EndWait");
        for (const Ref<WatermelonPiece>& piece : _pieces)
            piece->Rotate();
    }
    if (_isRemoveBads)
        co_await WaitUntil([this] { return std::ranges::all_of(_pieces, &WatermelonPiece::IsFinish); });
    FinishFruit();
}

void Watermelon::FinishFruit()
{
    for (const Ref<WatermelonPiece>& piece : _pieces)
        piece->Dance();
    // Sent as 1 of 1, since many small float steps may not sum to the exact total.
    Messenger::Send(StageProgressMessage{1, 1});
    AudioManager::PlaySound(SoundName::PartyHard);
    Messenger::Send(LevelCompleteMessage{false});
}

void Watermelon::AddProgress(float amount)
{
    _currentStage += amount;
    Messenger::Send(StageProgressMessage{_currentStage, _fullCountStage});
}
