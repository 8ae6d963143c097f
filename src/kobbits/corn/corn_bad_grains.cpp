// The five ways to place bad grains, and the five rules for removing them.
#include "app/audio/audio_manager.hpp"
#include "app/level_messages.hpp"
#include "core/layers.hpp"
#include "core/messenger.hpp"
#include "core/util/extensions.hpp"
#include "engine/math/rng.hpp"
#include "kobbits/common/pointer.hpp"
#include "kobbits/corn/corn_object.hpp"

#include <algorithm>

namespace
{
using GrainRef = Ref<CornGraneObject>;

// InitBadGrainsNotMatch2 forces a level's amount into this range: 2 becomes 3, and 12 becomes 9.
constexpr int kFewestSingles = 3;
constexpr int kMostSingles = 9;
constexpr int kSingleTypes = 3;
constexpr float kHintDelay = 0.5f;
constexpr float kPunchSeconds = 0.35f;

// The side's bad grain that is being pressed in this frame, if there is one.
GrainRef TappedGrain(int side)
{
    // A bad grain of another side counts as no tap. PickPair still notices such a press through
    // pointer::WasPressed, and lets its selection go.
    const GrainRef grain = pointer::Pressed<CornGraneObject>(layers::Sick | layers::Kobbits);
    return grain && grain->Side == side ? grain : nullptr;
}

CornGrains OfType(CornGrains grains, int badType)
{
    // Works on a copy, so the caller's list stays whole. The null test must come first, because
    // the other two dereference the grain.
    std::erase_if(grains,
                  [&](const GrainRef& grain) { return !grain || grain->IsDeleted() || grain->BadType != badType; });
    return grains;
}

void Pulse(const GrainRef& grain, float delay)
{
    SceneObject& object = grain->Object();
    tween::Scale(object, 1.2f, 0.2f).Delay(delay).OnComplete([&object] { tween::Scale(object, 1.0f, 0.1f); });
}

void PulseOneByOne(const CornGrains& grains)
{
    for (std::size_t i = 0; i < grains.size(); ++i)
        Pulse(grains[i], kHintDelay + 0.1f * static_cast<float>(i));
}

// Types count up from 0 without a gap.
void PulseTypeByType(const CornGrains& grains, float interval)
{
    // Grains of one type beckon together. With an interval of 0.1, type 0 starts after 0.5 seconds
    // and type 3 after 0.8.
    for (const GrainRef& grain : grains)
        Pulse(grain, kHintDelay + interval * static_cast<float>(grain->BadType));
}

void Cancel(CornGrains& selection)
{
    for (const GrainRef& grain : std::exchange(selection, {}))
        grain->CancleDelete();
}
} // namespace

// --- Placing. The rules count what was placed, so a record may ask for more than a side holds.

void CornObject::InitBadGrains()
{
    // The first flag that holds wins. Co_Update_DeleteSicks tests the same flags in the same
    // order; if only one of them changed, grains could be placed for one rule and removed by
    // another.
    if (IsMatchGroup())
        InitBadGrainsMatchGroup();
    else if (IsMatch2())
        InitBadGrainsMatch2();
    else if (IsTurn())
        InitBadGrainTurn();
    else if (IsBlast())
        InitBadGrainBlast();
    else
        InitBadGrainsNotMatch2();
}

void CornObject::InitBadGrainsMatchGroup()
{
    for (int side = 0; side < kSideCount; ++side)
        PlaceBadGrains(side, corn::GrowGroups(countHeight, GroupCount(), CountBads()));
}

void CornObject::InitBadGrainsMatch2()
{
    // CountBads counts pairs here, capped so that both halves fit. If a side had 15 cells, 15 / 2
    // would allow 7 pairs in 14 cells. Picks 0 and 1 get type 0, picks 2 and 3 type 1, and
    // PickPair relies on types coming in twos.
    const int pairs = std::min(CountBads(), corn::kSideColumns * countHeight / 2);
    for (int side = 0; side < kSideCount; ++side)
        PlaceBadGrains(side, corn::ScatterCells(countHeight, 2 * pairs, [](int pick) { return pick / 2; }));
}

void CornObject::InitBadGrainTurn()
{
    // The pick number itself is the type, so no two grains of a side share one, and the type
    // doubles as the place in the tapping order.
    for (int side = 0; side < kSideCount; ++side)
        PlaceBadGrains(side, corn::ScatterCells(countHeight, CountBads(), [](int pick) { return pick; }), true);
}

void CornObject::InitBadGrainBlast()
{
    for (int side = 0; side < kSideCount; ++side)
        PlaceBadGrains(side, corn::GrowGroups(countHeight, GroupCountBlast(), CountBads()));
}

void CornObject::InitBadGrainsNotMatch2()
{
    // Through the reference, the clamped amount is written back into the level's data.
    int& amount = levelInfo->removeBadMechanic->amount;
    amount = Clamp(amount, kFewestSingles, kMostSingles);
    const int firstType = rng::Int(0, kSingleTypes);
    for (int side = 0; side < kSideCount; ++side)
        PlaceBadGrains(side,
                       corn::ScatterCells(countHeight, amount, [&](int) { return (firstType + side) % kSingleTypes; }));
}

void CornObject::PlaceBadGrains(int side, const std::vector<corn::BadCell>& cells, bool isGradient)
{
    for (const auto& [local, badType] : cells)
    {
        // Turns a side's own column into one of the whole cob. With 12 columns and 3 sides, column
        // 0 of side 1 becomes (12 + 0 - 4 - 1) % 12 = 7. Without the added countWidth, column 0 of
        // side 0 would give -1 instead of 11.
        const int column = (countWidth + local.column - countWidth * side / kSideCount - 1) % countWidth;
        CornGrainPos& cell = At({column, local.row});
        cell.cornGraneObject->InitSick(side, badType, isGradient);
        cell.column = side;
        grainsSick[side].push_back(cell.cornGraneObject);
    }
}

// --- Removing

Routine CornObject::Co_Update_DeleteSicks()
{
    struct Rule
    {
        bool applies;
        Routine (CornObject::*clearSide)(int side);
        const char* caption;
    };

    const Rule rules[] = {
        {IsMatchGroup(), &CornObject::UpdateDeleteSticksMatchGroup, "Remove spoiled"},
        {IsMatch2(), &CornObject::Co_Update_DeleteSicks_Match2, "Match two bad"},
        {IsTurn(), &CornObject::Co_Update_DeleteSicks_Turn, "Tap in turn"},
        {IsBlast(), &CornObject::Co_Update_DeleteSicks_Blast, "Remove spoiled"},
        {true, &CornObject::Co_Update_DeleteSicks_NotMatch2, "Remove spoiled"},
    };
    const Rule rule = *std::ranges::find(rules, true, &Rule::applies);

    Messenger::Send(StageProgressMessage{currentStage, countStagesAll, rule.caption});
    // Must be read before the first Punch, whose position tween puts the center back here when it
    // is killed.
    centerLocalPos = center->LocalPosition();
    for (int side = 0; side < kSideCount; ++side)
    {
        co_await (this->*rule.clearSide)(side);
        ++currentStage;
        SendProgress();
        if (side + 1 == kSideCount)
            break;
        AudioManager::PlaySound(SoundName::Rotate);
        // The turn is not awaited, so the next side's rule starts while the cob still moves. The
        // angle is absolute: with 3 sides it is 120 degrees after side 0 and 240 after side 1.
        tween::Rotate(Object(), kUp * (360.0f / kSideCount * (side + 1)), 0.5f).With(Ease::InOutSine);
    }
}

// Every bad grain takes a tap of its own.
Routine CornObject::Co_Update_DeleteSicks_NotMatch2(int side)
{
    PulseOneByOne(grainsSick[side]);
    Cells removed;
    // The side's list keeps its grains here, and the loop compares sizes. No grain is counted
    // twice, because Delete takes it off the Sick layer and turns its collider off.
    while (removed.size() < grainsSick[side].size())
    {
        if (const GrainRef tapped = TappedGrain(side))
        {
            const CornGrains alone{tapped};
            co_await PressAndDelete(alone, tapped, removed);
            SendProgress();
        }
        co_await NextFrame();
    }
    co_await Co_RespGrains(removed);
}

// A tap removes every grain of its type.
Routine CornObject::UpdateDeleteSticksMatchGroup(int side)
{
    PulseTypeByType(grainsSick[side], 0.1f);
    Cells removed;
    while (removed.size() < grainsSick[side].size())
    {
        if (const GrainRef tapped = TappedGrain(side))
        {
            const CornGrains group = OfType(grainsSick[side], tapped->BadType);
            co_await PressAndDelete(group, tapped, removed);
            SendProgress();
        }
        co_await NextFrame();
    }
    co_await Co_RespGrains(removed);
}

// A tap removes the touching grains of its type, and those above them fall.
Routine CornObject::Co_Update_DeleteSicks_Blast(int side)
{
    PulseTypeByType(grainsSick[side], 0.1f);
    for (std::size_t count = 0; count < grainsSick[side].size();)
    {
        if (const GrainRef tapped = TappedGrain(side))
        {
            const CornGrains group = TouchingGroup(tapped);
            // A fresh list for each tap: Co_RespGrainsBlast deals with these cells before the next
            // tap is read, so the loop has to keep its own count of grains.
            Cells removed;
            co_await PressAndDelete(group, tapped, removed);
            co_await Co_RespGrainsBlast(removed);
            count += group.size();
            SendProgress();
        }
        co_await NextFrame();
    }
}

// The grains leave pair by pair.
Routine CornObject::Co_Update_DeleteSicks_Match2(int side)
{
    CornGrains& sick = grainsSick[side];
    Cells removed;
    while (!sick.empty())
    {
        PulseOneByOne(OfType(sick, sick.front()->BadType));
        CornGrains pair;
        co_await PickPair(side, pair);
        for (const GrainRef& grain : pair)
        {
            removed.push_back(grain->IndXY);
            std::erase(sick, grain);
        }
        DeleteGrains(pair);
        co_await NextFrame();
        SendProgress();
    }
    co_await Co_RespGrains(removed);
}

// After the first grain its partner beckons; a tap on anything else lets both go.
Routine CornObject::PickPair(int side, CornGrains& pair)
{
    while (true)
    {
        const GrainRef tapped = TappedGrain(side);
        // While the pair is empty, any bad grain of the side will do. After that only the partner,
        // kept at the back, completes it; a second tap on the first grain falls through and
        // cancels.
        if (tapped && (pair.empty() || tapped == pair.back()))
        {
            tapped->ReadyDelete();
            co_await pointer::Release();
            if (!pair.empty())
                co_return;
            pair = OfType(grainsSick[side], tapped->BadType);
            if (pair.front() != tapped)
                std::ranges::reverse(pair);
            pair.front()->WaitDelete();
            pair.back()->HintDelete();
        }
        else if (pointer::WasPressed())
            Cancel(pair);
        co_await NextFrame();
    }
}

// The grains are tapped in their marked order, and leave together. A slip starts the side again.
Routine CornObject::Co_Update_DeleteSicks_Turn(int side)
{
    PulseTypeByType(grainsSick[side], 0.2f);
    CornGrains selection;
    while (true)
    {
        const GrainRef tapped = TappedGrain(side);
        // The size of the selection is the type that is due: with two grains chosen, only type 2
        // fits. Tapping a chosen grain again is therefore a slip too, while a tap beside the bad
        // grains changes nothing.
        if (tapped && tapped->BadType == std::ssize(selection))
        {
            selection.push_back(tapped);
            tapped->ReadyDelete();
            Punch({tapped});
            if (selection.size() == grainsSick[side].size())
                break;
            SendProgress();
        }
        else if (tapped)
            Cancel(selection);
        co_await NextFrame();
    }
    Cells removed;
    for (const GrainRef& grain : selection)
    {
        removed.push_back(grain->IndXY);
        grain->Delete();
    }
    co_await Co_RespGrains(removed);
}

// The group cowers under the finger, and flies when it lifts.
Routine CornObject::PressAndDelete(CornGrains group, GrainRef tapped, Cells& removed)
{
    for (const GrainRef& grain : group)
        grain->ReadyDelete();
    co_await pointer::Release();
    for (const GrainRef& grain : group)
    {
        removed.push_back(grain->IndXY);
        grain->Delete();
    }
    // Still reads the grain after its Delete, which works because the object is destroyed only 3
    // seconds later.
    Punch({tapped});
}

CornGrains CornObject::TouchingGroup(GrainRef first) const
{
    CornGrains candidates = OfType(grainsSick[first->Side], first->BadType);
    std::erase(candidates, first);
    CornGrains group{first};
    // Spreads outward from the first grain. Each one found moves from candidates to group, so none
    // is taken twice, and the loop goes by index because the group grows under it.
    for (std::size_t i = 0; i < group.size(); ++i)
    {
        const auto [column, row] = group[i]->IndXY;
        // Columns wrap around the cob: with 12 of them, 11 borders on 0. Rows do not, and a row
        // beyond either end matches no candidate.
        const CornCell neighbours[] = {{(column + 1) % countWidth, row},
                                       {column, row + 1},
                                       {(column + countWidth - 1) % countWidth, row},
                                       {column, row - 1}};
        for (const CornCell cell : neighbours)
            if (const GrainRef found =
                    Extensions::Find(candidates, [&](const GrainRef& each) { return each->IndXY == cell; }))
            {
                group.push_back(found);
                std::erase(candidates, found);
            }
    }
    return group;
}

void CornObject::DeleteGrains(const CornGrains& cornGrainsDelete)
{
    for (const GrainRef& grain : cornGrainsDelete)
        grain->Delete();
    Punch(cornGrainsDelete);
}

// The cob recoils: mostly backward from its middle, mostly by tipping from its ends.
void CornObject::Punch(const CornGrains& at)
{
    // Killing the old tweens first puts the center back to rest, so that quick taps don't add up.
    tweenRot.Kill();
    tweenPos.Kill();

    const float share = 1.0f / static_cast<float>(at.size());
    float height = 0.0f;
    Vec3 right, forward;
    for (const GrainRef& grain : at)
    {
        height += grain->Object().LocalPosition().y * share;
        right += Object().ToLocal(grain->Object().Right()) * share;
        forward += Object().ToLocal(grain->Object().Forward()) * share;
    }
    // Runs from -1 at the low end to 1 at the high end. Height 0.75 gives 0.5, which tips by (0.4
    // + 0.2) * 4 = 2.4 and pushes by (1.5 - 0.25) * 0.1 = 0.125. At the very end these are 4 and
    // 0.1.
    const float lever = (InverseLerp(-1.5f, 1.5f, height) - 0.5f) * 2.0f;
    const Vec3 tip = right * ((lever * 0.8f + Sign(lever) * 0.2f) * 4.0f);
    const Vec3 push = forward * ((1.5f - std::abs(lever) * 0.5f) * 0.1f);
    tweenRot = tween::PunchRotation(*center, tip, kPunchSeconds, 3).OnKill([this] { center->SetLocalRotation({}); });
    tweenPos = tween::PunchPosition(*center, push, kPunchSeconds, 1).OnKill([this] {
        center->SetLocalPosition(centerLocalPos);
    });
}
