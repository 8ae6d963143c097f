/*
 * Runs the pair game from set-up to finish. It filters the level's entries, spawns two fruits for
 * each pair and lets the plate report progress and merges through callbacks. A hint is shown at
 * the start and again some seconds after a release, and grabbing a fruit hides it. When no fruit
 * is left to merge, the finish animation follows after a short delay.
 */
#include "level/match3d/pairs/match3d_merge.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/level_messages.hpp"
#include "core/input/input1.hpp"
#include "core/messenger.hpp"
#include "level/camera_object.hpp"
#include "level/prize/kobbit_fly_to_box_animator.hpp"
#include "level/unplayable.hpp"

#include <algorithm>

namespace
{
constexpr float kFieldOfView = 65.0f;
constexpr float kPressRadius = 0.1f;
constexpr float kHintDelay = 3.0f;
} // namespace

void Match3dMerge::InitFruit(LevelInfo& level)
{
    BaseFruit::InitFruit(level);
    ShowHud();
    Messenger::Send(StageProgressMessage{0, 1, "Make a pair"});
    OpenTable(kFieldOfView);
    ReadMechanic();

    KobbitFlyToBoxAnimator::CustomKobbits.clear();
    // Filled from the level's own list, so entries that ReadMechanic drops are included.
    for (const Match3dFruitConfig& entry :
         levelInfo->match3dMechanic.value_or(Match3dMechanic{}).Kobbits.value_or(std::vector<Match3dFruitConfig>{}))
        KobbitFlyToBoxAnimator::CustomKobbits.push_back(entry.Kobbit);
    std::vector<KobbitType> kinds;
    for (const Match3dFruitConfig& entry : match3dMechanic)
        kinds.insert(kinds.end(), 2 * entry.Amount, entry.Kobbit);
    // The table is already open by now, so it has to be closed before the level is passed.
    if (kinds.empty())
    {
        CloseTable();
        return unplayable::PassLevel(*this);
    }
    SpawnShuffled(std::move(kinds));
    // Counts fruits, not pairs: 3 pairs give 6.
    _needMerge = _countStages;

    // Both callbacks are in place before the plate is enabled and can start to use them.
    _plateMerge->OnComplete = [this] { Merged(); };
    _plateMerge->OnItemGetted = [this] { ProgressIncrement(); };
    _plateMerge->isEnable = true;
    ShowTutorial();
}

void Match3dMerge::ReadMechanic()
{
    int room = kCapacity;
    const auto fault = [&](const Match3dFruitConfig& entry) -> const char* {
        if (!fruitTemplates.contains(entry.Kobbit))
            return unplayable::kNoModel;
        if (entry.Amount <= 0)
            return "it has no pairs";
        if (2 * entry.Amount > room)
            return kNoRoom;
        // Only accepted entries use up room. After one of 50 pairs, 12 of the 112 places remain,
        // so one of 7 pairs is refused but one of 6 still fits.
        room -= 2 * entry.Amount;
        return nullptr;
    };
    match3dMechanic = unplayable::Drop(*this, levelInfo->match3dMechanic.value_or(Match3dMechanic{}).Kobbits, fault);
}

void Match3dMerge::Press()
{
    if (Input1::IsPointerOverGameplayUI())
        return;
    const auto hits = FruitsUnderPointer(kPressRadius, Order::NearestFirst);
    if (hits.empty() || !Grab(hits.front()))
        return;
    HideTutorial();
    // Remembered after the release too, so that the next hint can point at the fruit tried last.
    _lastPressedFruit = _currentFruit;
}

void Match3dMerge::Up()
{
    Match3dField::Up();
    // A release that held nothing also schedules the hint; the next grab cancels it through
    // HideTutorial.
    CallLater("ShowTutorial", kHintDelay, [this] { ShowTutorial(); });
}

void Match3dMerge::ShowTutorial()
{
    if (_needMerge <= 0)
        return;
    const Ref<Match3dFruit> waiting = _plateMerge->CurrentFruit();
    const auto fits = [&](const Ref<Match3dFruit>& fruit) {
        // The fruit already waiting on the plate is passed over, as the hint should lead to its
        // partner.
        return fruit && fruit != waiting && _plateMerge->CheckFruit(*fruit);
    };
    if (fits(_lastPressedFruit))
        _tutorial->StartTutorial(_lastPressedFruit->Object(), _plateMerge->Object());
    else if (const auto first = std::ranges::find_if(_fruits, fits); first != _fruits.end())
        _tutorial->StartTutorial((*first)->Object(), _plateMerge->Object());
}

void Match3dMerge::HideTutorial()
{
    CancelCalls();
    _tutorial->DisableTutorial();
}

void Match3dMerge::Merged()
{
    // Each merge uses up two fruits, so 6 go to 4, 2 and then 0, where the level ends.
    _needMerge -= 2;
    if (_needMerge > 0)
        return OnStageComplete();
    AudioManager::PlaySound(SoundName::PartyHard);
    Messenger::Send(LevelCompleteMessage{false});
    CallLater("CompleteGame", 1.0f, [this] { CompleteGame(); });
}

void Match3dMerge::CompleteGame()
{
    CameraObject::Instance->RevertOriginalPositions();
    _background->SetActive(false);
    // Switched on as the table's background goes off, so the finish takes its place.
    _finishAnimation->SetActive(true);
    CameraObject::Instance->SetDistance(3.0f);
}
