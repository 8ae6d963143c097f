/*
 * Runs the plates level as one routine, Co_Update, from the camera set-up to the celebration. It
 * lays out one plate for each playable kind, then deals a piece, waits for a press on a plate that
 * accepts it, and repeats until all sides are covered. The plates hold the state: Deal reads their
 * kinds and free sides to choose a piece, and SetSlice changes them.
 */
#include "kobbits/plates/collect_slices.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/level_messages.hpp"
#include "core/messenger.hpp"
#include "engine/console.hpp"
#include "kobbits/common/pointer.hpp"
#include "level/camera_object.hpp"
#include "level/prize/kobbit_fly_to_box_animator.hpp"
#include "menus/tutorials/slice_tutor_hand.hpp"

#include <algorithm>

namespace
{
constexpr float kRingRadius = 2.0f;
} // namespace

void CollectSlices::InitFruit(LevelInfo& level)
{
    BaseFruit::InitFruit(level);
    StartRoutine(Co_Update());
}

Routine CollectSlices::Co_Update()
{
    CameraObject::Instance->SetNewOriginalPosition({0.0f, -0.5f, -10.5f}, {-10.0f, 0.0f, 0.0f}, 60.0f, true);
    const std::vector<KobbitType> kinds = PlayableKinds();
    KobbitFlyToBoxAnimator::CustomKobbits = kinds;
    const int total = kPlateSides * static_cast<int>(kinds.size());
    Messenger::Send(GameLayoutsModuleMessage::For<StageProrgessLayout>(true));
    Messenger::Send(StageProgressMessage(0, total, "Tap on correct plate"));
    LayPlates(kinds.size());

    for (int placed = 0; placed < total;)
    {
        KobbitSlice& piece = Deal(kinds);
        const std::vector<Ref<SliceTutorHand>> hands = PointAtPlatesFor(piece);
        // Counted before the piece is placed. If just one plate is open, filling it ends the
        // level, so its own animation is skipped in favour of Celebrate.
        const bool areOthersOpen =
            std::ranges::count_if(_kobbitCircles, [](auto& plate) { return plate->HaveFreeSides(); }) > 1;
        Ref<KobbitCircle> plate;
        // No press gives a null plate and waits silently; a refused piece returns 0 and also shows
        // the message. The piece stays in play in both cases.
        while (!(plate = pointer::Pressed<KobbitCircle>()) || plate->SetSlice(piece, areOthersOpen) == 0)
        {
            if (plate)
                Messenger::Send(StageProgressMessage(placed, total, "Wrong plate"));
            co_await NextFrame();
        }
        // SetSlice accepts only pieces whose sides are all free, so no side is counted twice.
        placed += piece.CountSides();
        Messenger::Send(StageProgressMessage(placed, total));
        for (const Ref<SliceTutorHand>& hand : hands)
            if (hand)
                hand->Hide();
        const float pause = plate->HaveFreeSides() ? 0.05f : 0.1f;
        co_await WaitSeconds(pause);
    }
    co_await WaitSeconds(0.5f);
    Celebrate();
}

std::vector<KobbitType> CollectSlices::PlayableKinds() const
{
    std::vector<KobbitType> kinds;
    for (const KobbitType kind : CollectKobbitInfos())
    {
        // A kind without a prefab is reported and skipped, while kinds beyond the number of plates
        // are dropped silently.
        if (!_kobbitSlicePrefabs.contains(kind))
            console::Error("The plates have no slice of " + ToString(kind));
        else if (kinds.size() < _kobbitCircles.size())
            kinds.push_back(kind);
    }
    return kinds;
}

void CollectSlices::LayPlates(std::size_t count)
{
    // Spare plates must be switched off before resize, which drops the references to them.
    for (std::size_t i = 0; i < _kobbitCircles.size(); ++i)
        _kobbitCircles[i]->Object().SetActive(i < count);
    _kobbitCircles.resize(count);
    _angle = kTau / float(std::max<std::size_t>(count, 1));
    for (std::size_t i = 0; i < count; ++i)
    {
        // Angles run from the top: three plates lie at 0, 120 and 240 degrees, four at 45, 135,
        // 225 and 315.
        const float angle = _angle * float(i) + (count == 4 ? kPi / 4.0f : 0.0f); // a square, not a diamond
        _kobbitCircles[i]->Object().SetLocalPosition(Vec3{std::sin(angle), std::cos(angle), 0.0f} * kRingRadius);
    }
}

// Every plate gets its kind before any gets a second piece.
KobbitSlice& CollectSlices::Deal(std::vector<KobbitType> candidates)
{
    // While a plate is empty, the kinds of all begun plates are ruled out; later, just those of
    // full plates. With A begun and two plates empty, the choice is between B and C. There are as
    // many plates as kinds, so something is left to pick as long as a plate is open.
    const bool isOneEmpty = std::ranges::any_of(_kobbitCircles, [](auto& plate) { return plate->IsEmpty(); });
    for (const Ref<KobbitCircle>& plate : _kobbitCircles)
        if (!plate->IsEmpty() && (isOneEmpty || !plate->HaveFreeSides()))
            if (const auto found = std::ranges::find(candidates, plate->Kobbit); found != candidates.end())
                candidates.erase(found);
    const KobbitType kind = rng::Pick(candidates);

    // The free sides of each plate that could take this kind, from which the piece is set up.
    std::vector<std::vector<int>> freeCircles;
    for (const Ref<KobbitCircle>& plate : _kobbitCircles)
        if (plate->IsEmpty() || plate->Kobbit == kind)
            freeCircles.push_back(plate->FreeSides);
    KobbitSlice& piece = Instantiate(_kobbitSlicePrefabs.at(kind), Object());
    piece.Init(std::move(freeCircles));
    return piece;
}

std::vector<Ref<SliceTutorHand>> CollectSlices::PointAtPlatesFor(const KobbitSlice& piece)
{
    std::vector<Ref<SliceTutorHand>> hands;
    for (const Ref<KobbitCircle>& plate : _kobbitCircles)
    {
        if (!plate->Fits(piece))
            continue;
        // An empty plate fits any piece, so several hands may show: the first after 2 s, the next
        // after 2.07 s.
        const float delay = 2.0f + 0.07f * float(hands.size());
        hands.emplace_back(Instantiate(_tutorHand, Object()))
            ->Show(plate->Object().Position() - kForward * 0.2f, delay);
    }
    return hands;
}

void CollectSlices::Celebrate()
{
    // Spreads the start over one second: four plates begin at 0, 0.25, 0.5 and 0.75 s.
    for (std::size_t i = 0; i < _kobbitCircles.size(); ++i)
        _kobbitCircles[i]->OnCompleteLevel(float(i) / float(_kobbitCircles.size()));
    Sequence(*this)
        .Append(tween::Scale(*_plateCenter, 0.0f, 0.5f).With(Ease::InBack))
        .Append(tween::MoveY(*_plates, _plates->Position().y + 0.4f, 0.5f));
    AudioManager::PlaySound(SoundName::PartyHard);
    Messenger::Send(LevelCompleteMessage{true});
}
