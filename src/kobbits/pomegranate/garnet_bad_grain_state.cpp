/*
 * Lets the player tap bad seeds out of the fruit, one side at a time. The state hands each segment
 * its counts, turns the fruit to it and starts it; the segment chooses its bad seeds up front,
 * colours them on start, polls the pointer, and calls back after the last has gone. A seed moves
 * from grains to badGrains when chosen, waits in _currentGrains between press and release, and is
 * then replaced by a normal one that joins grains.
 */
#include "kobbits/pomegranate/garnet_bad_grain_state.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/haptics/vibro.hpp"
#include "core/messenger.hpp"
#include "engine/console.hpp"
#include "engine/math/rng.hpp"
#include "kobbits/common/pointer.hpp"
#include "kobbits/pomegranate/record_text.hpp"

#include <algorithm>

namespace
{
// They step on with every grouped segment of the run, so that the clusters are not always laid out alike.
int randomNumberSorting = -1;
// Goes 1, -2, -1, 0 and round again; rows are used at 1, so on the first call and then on every
// fourth.
int randomNumberHorizontal = 1;

int Count(const std::vector<Ref<Grain>>& grains)
{
    return static_cast<int>(grains.size());
}
} // namespace

void GarnetBadGrainSegment::FindAllGrains()
{
    grainPossibleBad = grains = Object().GetAllInChildren<Grain>();
    // Drops the seeds near the top and bottom of the fruit by world height; they stay in grains
    // but cannot turn bad.
    std::erase_if(grainPossibleBad, [](auto& grain) {
        return grain->Object().Position().y <= 0.0f || grain->Object().Position().y >= 2.1f;
    });
}

void GarnetBadGrainSegment::ControllerInit()
{
    // An amount of 1 becomes 3, and 20 becomes 12. Groups are capped by the number of materials,
    // as the group number indexes them.
    countBads = Clamp(countBads, 3, 12);
    countGroups = Clamp(countGroups, 0, static_cast<int>(_badGrainsMaterial.size()));
    if (countGroups > 1)
        ChooseGroups();
    else
        for (int i = 0; i < countBads; ++i)
            MakeBad(rng::Pick(grainPossibleBad));

    for (const auto* list : {&grains, &badGrains})
        for (const Ref<Grain>& grain : *list)
        {
            grain->SetColliderEnabled(grain->isBadGrain);
            grain->SetMaterial(grain->isBadGrain ? *badGrainInactiveMaterial : *normalGrainMaterial);
            grain->ControllerInit();
        }
}

// Taken by value, since the argument may be an element of the very list it is erased from. Leaving
// grainPossibleBad keeps a seed from being chosen twice.
void GarnetBadGrainSegment::MakeBad(Ref<Grain> grain)
{
    std::erase(grains, grain);
    std::erase(grainPossibleBad, grain);
    badGrains.push_back(grain);
    grain->isBadGrain = true;
}

// Into rows or columns, ascending or descending.
void GarnetBadGrainSegment::SortCandidates()
{
    const bool inRows =
        std::exchange(randomNumberHorizontal, randomNumberHorizontal >= 1 ? -2 : randomNumberHorizontal + 1) >= 1;
    const float direction = float(std::exchange(randomNumberSorting, -randomNumberSorting));
    std::ranges::stable_sort(grainPossibleBad, {}, [=](const Ref<Grain>& grain) {
        const Vec3 at = grain->Object().LocalPosition() * direction;
        return inRows ? std::pair{at.y, at.z} : std::pair{at.z, at.y};
    });
}

void GarnetBadGrainSegment::ChooseGroups()
{
    const int stride = Count(grainPossibleBad) / countGroups;
    // Four groups of 12 need 48 candidates; with 40, each group falls back to 2.
    const int size = countGroups * countBads <= Count(grainPossibleBad) ? countBads : 2;
    SortCandidates();
    for (int group = 0; group < countGroups; ++group)
    {
        // The anchor sits on a multiple of the stride, such as 0, 13 or 26 for 40 candidates and
        // three groups; later groups count in a list that has grown shorter.
        const Vec3 anchor =
            grainPossibleBad.at(stride * rng::Int(0, Count(grainPossibleBad) / stride))->Object().LocalPosition();
        // A copy, because MakeBad shortens grainPossibleBad during the loop. The anchor is in it
        // at distance zero, so it belongs to its own group.
        std::vector<Ref<Grain>> nearest = grainPossibleBad;
        std::ranges::stable_sort(
            nearest, {}, [=](const Ref<Grain>& grain) { return Distance(grain->Object().LocalPosition(), anchor); });
        for (int i = size - 1; i >= 0; --i)
        {
            nearest.at(i)->type = group;
            MakeBad(nearest[i]);
        }
    }
}

void GarnetBadGrainSegment::StartSegment(std::function<void()> callback, std::function<void()> disablingTutorial)
{
    onCompleteSegment = std::move(callback);
    _disablingTutorial = std::move(disablingTutorial);
    for (const Ref<Grain>& grain : badGrains)
        grain->SetMaterial(*_badGrainsMaterial.at(grain->type));
    isStarted = true;
    StartRoutine(Hint());
}

Routine GarnetBadGrainSegment::Hint()
{
    const std::vector<Ref<Grain>> shown = badGrains;
    co_await WaitSeconds(0.3f);
    for (const Ref<Grain>& grain : shown)
    {
        SceneObject& seed = grain->Object();
        tween::Scale(seed, 1.2f, 0.2f).OnComplete([&seed] { tween::Scale(seed, 1.0f, 0.1f); });
        co_await WaitSeconds(0.1f);
    }
}

void GarnetBadGrainSegment::OnUpdate()
{
    if (isStarted)
        pointer::Poll(*this);
}

void GarnetBadGrainSegment::PointerDown(Vec2 position)
{
    // A press ends the hint, even one that hits no bad seed.
    StopAllRoutines();
    const Ref<Grain> pressed = Grain::At(position);
    if (std::ranges::count(badGrains, pressed) == 0)
        return;
    Vibro::Pulse(HapticType::LightImpact);
    AudioManager::PlaySound(SoundName::SadGrainTap);
    for (const Ref<Grain>& grain : badGrains)
        if (countGroups > 1 ? grain->type == pressed->type : grain == pressed)
            _currentGrains.emplace_back(grain)->PrepareToFly();
}

void GarnetBadGrainSegment::PointerUp(Vec2)
{
    // The list is emptied first, so the next press starts afresh; Remove edits badGrains, not the
    // list walked here.
    for (const Ref<Grain>& grain : std::exchange(_currentGrains, {}))
        Remove(*grain);
    AudioManager::PlaySound(SoundName::SadGrainFlyAfterTap);
    Vibro::Pulse(HapticType::MediumImpact);
    _disablingTutorial();
    if (!badGrains.empty())
        return;
    // Cleared before the delay, so that no further release can complete the segment twice. The 1.1
    // seconds outlast the 0.7 that a GarnetGrain flies.
    isStarted = false;
    CallLater("CompleteDelayed", 1.1f, onCompleteSegment);
}

void GarnetBadGrainSegment::Remove(Grain& grain)
{
    grains.emplace_back(grain.Replace(Object(), *normalGrainMaterial, Ease::OutBack));
    std::erase(badGrains, Ref(grain));
    SelfDestroyParticleSystem& effect = Instantiate(_jumpEffect, grain.Object());
    effect.StartEffect();
    effect.Object().LookAt(_center->Position());
    // The seeds of a group go in one loop, and this check lets one punch serve them all.
    if (!_centerPunch.IsActive())
        _centerPunch = tween::PunchScale(*_center, Vec3{-0.03f}, 0.2f);
    grain.Fly();
}

void GarnetBadGrainState::ControllerInit()
{
    console::Info("LevelINfo" + ToJson(*LevelInfo));
    const GrainGroups groups = LevelInfo->matchGroupMechanic.value_or(GrainGroups{});
    const bool isGrouped = groups.groupCount >= 1;
    for (const Ref<GarnetBadGrainSegment>& segment : segments)
    {
        // The counts hold for each segment: with three segments, an amount of 5 makes 15 bad seeds
        // in all.
        segment->countGroups = isGrouped ? groups.groupCount : 0;
        segment->countBads =
            isGrouped ? groups.baseAmount : LevelInfo->removeBadMechanic.value_or(RemoveBadMechanic{}).amount;
        segment->ControllerInit();
    }
}

void GarnetBadGrainState::StartSegment()
{
    GarnetBadGrainSegment& segment = *segments.at(currentSegment);
    if (currentSegment > 0 || std::abs(Object().EulerAngles().y - segment.rotation) > 0.01f)
    {
        tween::Rotate(Object(), kUp * segment.rotation, 0.5f).With(Ease::OutBack);
        AudioManager::PlaySound(SoundName::Rotate);
    }
    const float progress = startProgress + float(currentSegment) / float(segments.size());
    Messenger::Send(StageProgressMessage(progress, fullProgress, currentSegment == 0 ? "Remove bad" : ""));
    segment.StartSegment([this] { NextSegment(); },
                         [this, progress] { Messenger::Send(StageProgressMessage(progress, fullProgress)); });
}

void GarnetBadGrainState::NextSegment()
{
    if (++currentSegment < segments.size())
        StartSegment();
    else
        OnComplete();
}
