/*
 * Runs a level in which beads of several kinds are gathered into the sectors of a round plate,
 * each sector belonging to one kind. InitFruit filters the level's entries and then builds the
 * plate, the buttons and the beads from them. An entry's place in _entries is also the place of
 * its segment, button and floor material, so these lists must keep the same order. Filled sectors
 * report back through SegmentFill, which selects the next open kind or starts the winning scene. A
 * hint timer runs alongside, stopped by a press and started again by a release.
 */
#include "level/bead_sort/bead_sort_controller.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/corvanel/corvanel.hpp"
#include "core/messenger.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/screen.hpp"
#include "level/camera_object.hpp"
#include "level/prize/kobbit_fly_to_box_animator.hpp"
#include "level/unplayable.hpp"

#include <set>

namespace
{
constexpr Vec3 kCameraPosition{0.0f, 10.5f, -15.99f};
constexpr Vec3 kCameraRotation{50.594f, 0.0f, 0.0f};
constexpr float kFieldOfView = 23.0f;
constexpr float kFramedAspect = 0.7f; // the screen's shape that the lens above frames best
constexpr float kKeptWidth = 0.68f;   // of the view's width, on a screen of another shape
constexpr float kDefaultSensitivity = 2.7f;
constexpr Vec3 kGravity{0.0f, -30.0f, 0.0f};
constexpr float kHintDelay = 3.0f;
constexpr int kPlateCapacity = 204; // beads, shared evenly by the sectors; more would spill for ever

// Labels keep behind and before the plate, since there is no room beside it.
Vec3 LabelOffset(float sectorCenter)
{
    // In front, centres from 90 to 270 degrees are squeezed into bearings from 145 to 215. With
    // four sectors, the one centred on 135 gets t = 0.25 and a bearing of 162.5.
    const float t = ((sectorCenter - 180.0f) / 90.0f + 1.0f) * 0.5f;
    const bool isBehind = sectorCenter < 90.0f || sectorCenter > 270.0f;
    const float angle = isBehind ? Lerp(25.0f, -25.0f, t) : Lerp(145.0f, 215.0f, t);
    return (Bearing(angle) + kUp * 0.3f) * 1.4f + Vec3{-0.15f, 0.0f, -0.2f};
}

// A narrow screen sees wider and a broad one narrower, so that the plate keeps most of its share of the width and
// there is still room above it for the top bar.
float FieldOfView(float aspect)
{
    // At an aspect of 0.7 the factor is 1 and the lens stays at 23 degrees. At 0.35 it is 2^0.68,
    // about 1.6, which opens the lens to about 36 degrees and keeps about 80% of the framed width.
    const float halfHeight = std::tan(kFieldOfView * 0.5f * kDegToRad) * std::pow(kFramedAspect / aspect, kKeptWidth);
    return 2.0f * std::atan(halfHeight) * kRadToDeg;
}
} // namespace

void BeadSortController::OnEnable()
{
    _tube->OnTypeChange.Add(*this, [this] { OnTypeChange(); });
}

// Gravity goes back here and not at the destruction, which comes after the next level has set its own.
void BeadSortController::OnDisable()
{
    if (_tube)
        _tube->OnTypeChange.Remove(*this);
    // The exchange empties the saved value, so a second disable changes nothing, nor does one on a
    // level that was passed over before gravity was set.
    if (const std::optional<Vec3> gravity = std::exchange(defaulGravity, {}))
        physics::SetGravity(*gravity);
}

void BeadSortController::InitFruit(LevelInfo& level)
{
    BaseFruit::InitFruit(level);
    _entries = PlayableEntries();
    // Has to return before the plate is built: the plate variant is the number of entries less
    // kFewestSectors, which would wrap around below zero.
    if (_entries.size() < kFewestSectors)
    {
        Object().SetActive(false);
        return unplayable::PassLevel(*this);
    }

    const float sensitivity = Corvanel::remoteConfig.beadSortSens;
    _tube->Sensitivity = sensitivity > 0.0f ? sensitivity : kDefaultSensitivity;
    // Saved before the next line overwrites it, for OnDisable to put back.
    defaulGravity = physics::Gravity();
    physics::SetGravity(kGravity);
    Messenger::Send(GameLayoutsModuleMessage::For<StageProrgessLayout>(true));
    FitCamera();
    Messenger::Send(StageProgressMessage{0, 1, "Press to start", TutorialLayoutObjectID::eightMoving});
    _selectButtonLayout->SetActive(false);

    // The list is static, so kinds left in it by an earlier level have to go first.
    KobbitFlyToBoxAnimator::CustomKobbits.clear();
    for (const BeadSortKobbitInfo& entry : _entries)
        KobbitFlyToBoxAnimator::CustomKobbits.push_back(entry.Kobbit);
    // The order matters: SpawnBeads needs the segments made by BuildPlate, and the hint is
    // scheduled last because a change of the tube's type cancels a waiting one.
    BuildPlate();
    BuildButtons();
    SpawnBeads();
    ScheduleTutorial();
}

std::vector<BeadSortKobbitInfo> BeadSortController::PlayableEntries() const
{
    std::set<KobbitType> kinds;
    // The checks run in order, and a kind enters the set only once it has a model and beads, so
    // dropped entries use up no sector. If kFewestSectors were 2 with three colourings, the fifth
    // distinct kind would be the first refused.
    const auto fault = [&](const BeadSortKobbitInfo& entry) -> const char* {
        if (std::ranges::count(_beadSortFruits, entry.Kobbit, &BeadSortFruitTemplate::Type) == 0)
            return unplayable::kNoModel;
        if (entry.Amount <= 0)
            return "it has no beads";
        if (!kinds.insert(entry.Kobbit).second)
            return "the kind is repeated";
        return kinds.size() >= kFewestSectors + _coloring.size() ? "no plate has so many sectors" : nullptr;
    };
    std::vector entries =
        unplayable::Drop(*this, levelInfo->beadSortMechanic.value_or(BeadSortMechanic{}).Kobbits, fault);
    // Four sectors get 204 / 4 = 51 beads each, so an entry of 60 is cut to 51. With no entries
    // the loop never reaches the division.
    for (BeadSortKobbitInfo& entry : entries)
        if (const int room = kPlateCapacity / int(entries.size()); entry.Amount > room)
        {
            console::Error(fmt::format("The sector of {} holds only {} beads", ToString(entry.Kobbit), room));
            entry.Amount = room;
        }
    return entries;
}

const BeadSortFruitTemplate& BeadSortController::TemplateOf(KobbitType type) const
{
    // Dereferenced without a check, so the type must have a template; PlayableEntries keeps only
    // such kinds.
    return *std::ranges::find(_beadSortFruits, type, &BeadSortFruitTemplate::Type);
}

std::size_t BeadSortController::IndexOf(KobbitType type) const
{
    // A type that is not among the entries gives _entries.size(), which the at() calls of the
    // users then reject.
    return std::size_t(std::ranges::find(_entries, type, &BeadSortKobbitInfo::Kobbit) - _entries.begin());
}

Material& BeadSortController::FloorOf(KobbitType type) const
{
    // The first floor set is for the fewest sectors, and each further set has one sector more.
    return *_coloringFloor.at(_entries.size() - kFewestSectors).materials.at(IndexOf(type));
}

void BeadSortController::BuildPlate()
{
    const std::size_t variant = _entries.size() - kFewestSectors;
    // Four entries make a step of 90 degrees: sector 1 starts at 90, and its label is placed for
    // the centre at 135.
    const float step = 360.0f / float(_entries.size());
    const Vec3 center = _spawnSegmentsPoint->Position();
    for (std::size_t i = 0; i < _entries.size(); ++i)
    {
        const BeadSortKobbitInfo& entry = _entries[i];
        const Color color = TemplateOf(entry.Kobbit).Color;
        BeadSorterSegmentProgress& label = Instantiate(_progressLabel, *_screenPosLayout);
        label.InitProgress(*_canvas, center + LabelOffset(step * 0.5f + step * float(i)), color);

        BeadSortSegmentPlate& segment = Instantiate(_beadSortSegment, center, {}, _levelObject.Get());
        segment.InitSegment(step * float(i), step, kPlateRadius, entry.Kobbit, entry.Amount, label.Label());
        segment.Controller = this;
        segment._isStartedEmpty = entry.IsStartEmpty;
        _segments.push_back(segment);
        _coloring[variant].materials[i]->diffuse = color;
    }
    _coloring[variant].object->SetActive(true);
    _coloringFloor[variant].object->SetActive(true);
}

void BeadSortController::BuildButtons()
{
    for (const BeadSortKobbitInfo& entry : _entries)
    {
        BeadSortSelectButton& button = Instantiate(_prefabButton, *_selectButtonLayout);
        button.Init(entry.Kobbit, *_tube, TemplateOf(entry.Kobbit).Icon);
        _buttonPanel->AddElement(*button.Object().Get<Rect>());
        _buttons.push_back(button);
    }
    _buttonPanel->SizePanel();
    _buttons.front()->OnPointerDown();
}

// In a queue each kind goes whole to the next sector; otherwise the beads are dealt round.
void BeadSortController::SpawnBeads()
{
    std::vector spawners = _segments;
    std::erase_if(spawners, [](const auto& segment) { return segment->_isStartedEmpty; });
    // If every sector is marked to start empty, the mark is ignored; otherwise the beads would
    // have nowhere to go and the remainder below would divide by zero.
    if (spawners.empty())
        spawners = _segments;

    for (const BeadSortKobbitInfo& entry : _entries)
        _fruitCount += entry.Amount;
    // The more beads there are, the smaller each one is: 40 in all give 0.6 and 100 give 0, as a
    // share between the two sizes in _minMaxSizeFruit.
    const float size = 1.0f - float(_fruitCount) / 100.0f;
    for (const Ref<BeadSortSegmentPlate>& segment : _segments)
        segment->SetFruitSize(size);

    for (std::size_t run = 0; run < _entries.size(); ++run)
        for (int i = 0; i < _entries[run].Amount; ++i)
        {
            BeadSortFruit& fruit = Instantiate(TemplateOf(_entries[run].Kobbit).build, Object());
            fruit.Controller = this;
            fruit.StartScale = Vec3{Lerp(_minMaxSizeFruit.x, _minMaxSizeFruit.y, size)};
            fruit.Object().SetLocalScale(fruit.StartScale);
            // With three spawners, a queue sends kinds 0, 1 and 2 to spawners 1, 2 and 0.
            // Otherwise the number of beads spawned so far picks the spawner, so the bead must
            // join _spawnedFruits only after this line.
            spawners[(IsQueue() ? run + 1 : _spawnedFruits.size()) % spawners.size()]->SpawnFruit(fruit);
            _spawnedFruits.push_back(fruit);
        }
}

void BeadSortController::FitCamera()
{
    _fittedTo = screen::Size();
    CameraObject::Instance->SetNewOriginalPosition(kCameraPosition, kCameraRotation,
                                                   FieldOfView(screen::Width() / screen::Height()));
}

void BeadSortController::OnUpdate()
{
    // Once the level is complete the camera is left alone, or a resized screen would undo the move
    // made in Win.
    if (!_isComplete && _fittedTo != screen::Size())
        FitCamera();
    if (input::WasPressed())
    {
        EndTutorial();
        // Only the first press gets in here. The flag is cleared before UpdateProgress reads it,
        // so the start prompt gives way to the plain count.
        if (std::exchange(_tutorialShowed, false))
        {
            _selectButtonLayout->SetActive(true);
            UpdateProgress();
        }
    }
    // The wait is counted from the release, so no hint starts during a long hold.
    if (input::WasReleased())
        ScheduleTutorial();
}

void BeadSortController::UpdateProgress()
{
    // Summed afresh from the segments, so a bead that has left its sector drops out of the count.
    _fruitCollected = 0;
    for (const Ref<BeadSortSegmentPlate>& segment : _segments)
        _fruitCollected += segment->FruitCollected();
    if (_tutorialShowed)
        Messenger::Send(
            StageProgressMessage{_fruitCollected, _fruitCount, "Press to start", TutorialLayoutObjectID::eightMoving});
    else
        Messenger::Send(StageProgressMessage{_fruitCollected, _fruitCount});
}

void BeadSortController::OnTypeChange()
{
    // Win paints all the floors, and a late change of type must not wipe them.
    if (_isComplete)
        return;
    // Copies the whole default material over each floor, which clears the colour of the kind
    // selected before. EndTutorial then colours the new one, so it has to come after.
    for (const BeadSortKobbitInfo& entry : _entries)
        FloorOf(entry.Kobbit) = _defaultPlateMaterial;
    EndTutorial();
}

void BeadSortController::SegmentFill(KobbitType type)
{
    _filled.push_back(type);
    _buttons.at(IndexOf(type))->SetComplete(true);
    // A sector that fills while another kind is selected is only marked, and the player's
    // selection stays.
    if (type != _tube->CurrentType())
        return;
    // Takes the first open kind in button order: with kinds A, B and C, of which A and C are
    // filled, B is next. The type was added to _filled above, so it cannot be picked again.
    const auto next = std::ranges::find_if(
        _buttons, [this](const auto& button) { return std::ranges::count(_filled, button->Type) == 0; });
    if (next != _buttons.end())
        (*next)->OnPointerDown();
    else if (!std::exchange(_isComplete, true))
        StartRoutine(Win());
}

void BeadSortController::SegmentUnfill(KobbitType type)
{
    std::erase(_filled, type);
    _buttons.at(IndexOf(type))->SetComplete(false);
}

void BeadSortController::ReturnToPlate(BeadSortFruit& fruit)
{
    // Any sector may be drawn, even the bead's own or one that started empty.
    rng::Pick(_segments)->ReturnFruit(fruit);
}

void BeadSortController::ScheduleTutorial()
{
    // The call is named so that EndTutorial can cancel it.
    CallLater("StartTutorial", kHintDelay, [this] { StartTutorial(); });
}

// The selected sector's floor blinks three times.
void BeadSortController::StartTutorial()
{
    if (_isComplete || _tutorialColoring.IsActive())
        return;
    const auto fade = [this, type = _tube->CurrentType()](float share) {
        FloorOf(type).diffuse = Lerp(TemplateOf(type).Color, _defaultPlateMaterial.diffuse, share);
    };
    // Six yoyo loops of 0.7 seconds are three fades halfway to the default look and back, 4.2
    // seconds in all, and end on the full colour. The next hint follows after another kHintDelay.
    _tutorialColoring = tween::Value(*this, 0.0f, 0.5f, 0.7f, fade).With(Ease::Linear).Loops(6, Loop::Yoyo);
    _tutorialColoring.OnComplete([this] { ScheduleTutorial(); });
}

void BeadSortController::EndTutorial()
{
    _tutorialColoring.Kill();
    // A killed blink can stop at any shade, so the full colour is put back by hand.
    FloorOf(_tube->CurrentType()).diffuse = TemplateOf(_tube->CurrentType()).Color;
    CancelCalls("StartTutorial");
}

Routine BeadSortController::Win()
{
    AudioManager::PlaySound(SoundName::PartyHard);
    _canvas->Object().SetActive(false);
    _winEffect->Play();
    // Beads destroyed during play leave empty references, which the hop below would dereference.
    std::erase_if(_spawnedFruits, [](const Ref<BeadSortFruit>& fruit) { return !fruit; });
    // A hop lasts 1 second after a delay of at most 0.5, so all of them have landed before the 2
    // second wait is over.
    for (const Ref<BeadSortFruit>& fruit : _spawnedFruits)
        tween::Move(fruit->Object(), fruit->Object().Position() + kUp * 0.3f, 0.5f)
            .Delay(rng::Float(0.0f, 0.5f))
            .Loops(2, Loop::Yoyo)
            .OnUpdate([fruit] { fruit->_rigidbody->velocity = kZero; }); // or gravity would build up under the hop
    // Until now only the selected kind's floor was coloured.
    for (const BeadSortKobbitInfo& entry : _entries)
        FloorOf(entry.Kobbit).diffuse = TemplateOf(entry.Kobbit).Color;
    co_await WaitSeconds(2.0f);

    Messenger::Send(LevelCompleteMessage{false});
    _winAnimations->SetActive(true);
    _levelObject->SetActive(false);
    // Checked again, since a bead may have gone during the wait.
    for (const Ref<BeadSortFruit>& fruit : _spawnedFruits)
        if (fruit)
            fruit->Object().SetActive(false);
    const Tween spin =
        tween::Turn(*_winAnimations, kForward * 360.0f, 0.7f).With(Ease::Linear).Loops(kEndless, Loop::Incremental);
    // After 1 second the spin slows over 2 seconds to a fifth of its speed, from 0.7 to 3.5
    // seconds a turn, and goes on at that pace.
    tween::Value(*this, 1.0f, 0.2f, 2.0f, [spin](float scale) { spin.SetTimeScale(scale); }).Delay(1.0f);
    CameraObject::Instance->RevertOriginalPositions();
    CameraObject::Instance->SetDistanceForce(4.5f);
}
