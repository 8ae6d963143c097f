/*
 * Runs a sorting level in either of two modes. InitFruit reads the record, lays out the plates and
 * spawns their fruit; from then on the plates report back through OnItemGetted for each fruit and
 * OnComplete for each full plate. CountFullPlate counts the full ones in both modes and ends the
 * game after the last. _currentPlate is set only for the queue, so an empty one is how the input
 * and tutorial code knows that every plate is open.
 */
#include "level/match3d/sorting/match3d_sorting.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/level_messages.hpp"
#include "core/input/input1.hpp"
#include "core/messenger.hpp"
#include "level/camera_object.hpp"
#include "level/unplayable.hpp"

#include <algorithm>

namespace
{
constexpr float kFieldOfView = 75.0f;
constexpr float kFirstHintDelay = 1.5f;
constexpr float kHintDelay = 3.0f;
// The sorting template builds three chips in a plate's collect indicator; change both together.
constexpr std::size_t kWantsPerPlate = 3;
constexpr int kFillerAmount = 3; // of a kind that only makes up a plate's three
constexpr Vec3 kDancePosition{0.0f, 0.5f, 0.0f};
} // namespace

void Match3dSorting::InitFruit(LevelInfo& level)
{
    Match3dController::InitFruit(level);
    ShowHud();
    OpenTable(kFieldOfView);
    ReadMechanic();
    // GeneratePlates reads the first entry, so an empty list must not get there.
    if (!_sortingMechanic.empty())
        SpawnShuffled(IsQueue() ? GeneratePlates() : InitSorting());
    // Also reached when entries were kept but none of the queue's plates fitted on the table.
    if (_plates.empty())
    {
        CloseTable();
        return unplayable::PassLevel(*this);
    }
    // The fruits exist only after the spawn above.
    for (const Ref<Match3dFruit>& fruit : _fruits)
        fruit->Controller = this;
    Messenger::Send(StageProgressMessage{0, 1, IsQueue() ? "Fill a plate" : "Sort by plates"});
    ScheduleTutorial(kFirstHintDelay);
}

void Match3dSorting::ReadMechanic()
{
    int kept = 0;
    // Gives the reason to drop an entry, or null to keep it. It counts what it keeps, so it must
    // be asked once for each entry and in order.
    const auto fault = [&](const KobbitsSortingInfo& entry) -> const char* {
        if (!fruitTemplates.contains(entry.Kobbit))
            return unplayable::kNoModel;
        if (IsQueue() && kept == 0 && (!entry.PlatesCount || entry.PlatesCount->empty()))
            return "it names no plate"; // the first entry says how many there are
        // Each kept kind brings CountKobbits() fruits. With 9 of a kind and two kinds kept, a
        // third needs room for 27. The queue checks its room plate by plate in GeneratePlates
        // instead.
        if (!IsQueue() && (kept + 1) * CountKobbits() > kCapacity)
            return kNoRoom;
        ++kept;
        return nullptr;
    };
    // A record without a sorting mechanic counts as an empty list, and InitFruit then passes the
    // level.
    _sortingMechanic = unplayable::Drop(*this, levelInfo->sortingMechanic.value_or(SortingMechanic{}).Kobbits, fault);
}

// The order of the calls matters: the queue is worked off in the order of _plates, and the first
// one dances at the end. The caller still has to set OnComplete.
Match3dPlate& Match3dSorting::AddPlate(Vec3 position)
{
    Match3dPlate& plate = Instantiate(_plate, position, {}, &Object());
    plate.OnItemGetted = [this] { ProgressIncrement(); };
    _plates.push_back(plate);
    return plate;
}

// Kinds beyond the last plate still lie on the table, in the way.
std::vector<KobbitType> Match3dSorting::InitSorting()
{
    std::vector<KobbitType> kinds;
    for (const KobbitsSortingInfo& entry : _sortingMechanic)
    {
        // Added before the test for a free position, so that a kind without a plate still gets its
        // fruit.
        kinds.insert(kinds.end(), CountKobbits(), entry.Kobbit);
        if (_plates.size() == _platesPos.size())
            continue;
        Match3dPlate& plate = AddPlate(_platesPos[_plates.size()]->Position());
        plate.InitSorting(entry.Kobbit, CountKobbits());
        plate.isEnable = true;
        plate.OnComplete = [this] { PLateCompleteSorting(); };
        plate.EnableIndicator();
    }
    return kinds;
}

// Builds the queue from left to right and gathers the fruit that all its plates need together.
std::vector<KobbitType> Match3dSorting::GeneratePlates()
{
    std::vector<KobbitType> kinds;
    for (std::size_t index = 0; index < _sortingMechanic.front().PlatesCount->size(); ++index)
    {
        const std::vector<CollectingInfo> wants = WantsOfPlate(index);
        // Tried on a copy, so that a plate that does not fit leaves the list as it was and a
        // later, smaller one may still fit.
        std::vector<KobbitType> withPlate = kinds;
        for (const CollectingInfo& want : wants)
            withPlate.insert(withPlate.end(), want.amount, want.type);
        if (std::ssize(withPlate) > kCapacity)
        {
            // There is a first want here: the fruit gathered so far fits, so only this plate's
            // wants can have gone over.
            unplayable::Report(*this, wants.front().type, fmt::format("the table has no room for plate {}", index + 1));
            continue;
        }
        kinds = std::move(withPlate);
        // Placed by the number of plates made, not by index, so a skipped plate leaves no gap: if
        // plate 2 is dropped, plate 3 stands at 1.5.
        Match3dPlate& plate = AddPlate(_strtPlateWp->Position() + kRight * (_plateOffset * float(_plates.size())));
        plate.listFruit = wants;
        plate.OnComplete = [this] { PlateCompleteCollecting(); };
    }
    if (!_plates.empty())
    {
        _currentPlate = _plates.front();
        _currentPlate->isEnable = true;
        _currentPlate->EnableIndicator();
    }
    return kinds;
}

// Takes the kinds with a count for this plate first, then fills up with other kinds. Say A has the
// counts {2, 0}, B has {1} and C has none: plate 0 wants 2 A, 1 B and 3 C, and plate 1 wants 3 of
// each. With fewer than three kinds in the record, the list stays shorter.
std::vector<CollectingInfo> Match3dSorting::WantsOfPlate(std::size_t index) const
{
    std::vector<CollectingInfo> wants;
    // A kind's list may be missing or shorter than the first entry's; both count as zero.
    for (const auto& [kind, counts] : _sortingMechanic)
        if (wants.size() < kWantsPerPlate && counts && index < counts->size() && (*counts)[index] > 0)
            wants.push_back({kind, (*counts)[index]});
    for (const auto& [kind, counts] : _sortingMechanic)
        if (wants.size() < kWantsPerPlate && std::ranges::count(wants, kind, &CollectingInfo::type) == 0)
            wants.push_back({kind, kFillerAmount});
    return wants;
}

// Callers must test the result: it is empty when no open plate takes the fruit.
Ref<Match3dPlate> Match3dSorting::GetRightPlate(const Match3dFruit& fruit) const
{
    for (const Ref<Match3dPlate>& plate : _plates)
        if (plate->isEnable && plate->CheckFruit(fruit))
            return plate;
    return {};
}

void Match3dSorting::Press()
{
    if (Input1::IsPointerOverGameplayUI())
        return;
    const auto hits = FruitsUnderPointer(kPressRadius, Order::FarthestFirst);
    // The finger may cover several fruits, and the queue's open plate picks the first one it
    // wants. When every plate is open there is no current one, so the search finds nothing and the
    // first hit is taken.
    const auto wanted = std::ranges::find_if(hits, [this](const Ref<Match3dFruit>& fruit) {
        return fruit && _currentPlate && _currentPlate->CheckFruit(*fruit);
    });
    if (!hits.empty() && Grab(wanted != hits.end() ? *wanted : hits.front()))
        HideTutorial();
}

void Match3dSorting::Up()
{
    Match3dController::Up();
    ScheduleTutorial(kHintDelay);
}

void Match3dSorting::ScheduleTutorial(float seconds)
{
    CallLater("ShowTutorial", seconds, [this] { ShowTutorial(); });
}

void Match3dSorting::ShowTutorial()
{
    for (const Ref<Match3dFruit>& fruit : _fruits)
    {
        if (!fruit || !fruit->IsEnabled() || (_currentPlate && !_currentPlate->CheckFruit(*fruit)))
            continue;
        // The queue points at its front plate; otherwise the fruit's own plate is looked up.
        if (const Ref<Match3dPlate> plate = _currentPlate ? _currentPlate : GetRightPlate(*fruit))
            _tutorial->StartTutorial(fruit->Object(), plate->Object());
        return;
    }
    // The queue may have no wanted fruit free at this moment, so it looks again later.
    if (_currentPlate)
        ScheduleTutorial(kHintDelay);
}

// Drops the waiting call too, or the hint would pop up while a fruit is being dragged.
void Match3dSorting::HideTutorial()
{
    _tutorial->DisableTutorial();
    CancelCalls("ShowTutorial");
}

// Says whether it was the last, and then ends the game.
bool Match3dSorting::CountFullPlate()
{
    // With three plates, the first two make the count 1 and 2 and complete a stage; the third
    // makes it 3 and ends the game. In the queue the new count is also the index of the next
    // plate.
    if (++_currentPlateIndex < _plates.size())
    {
        OnStageComplete();
        return false;
    }
    AudioManager::PlaySound(SoundName::PartyHard);
    CallLater("CompleteGame", 1.0f, [this] { CompleteGame(); });
    return true;
}

void Match3dSorting::PlateCompleteCollecting()
{
    // Kept apart because _currentPlate moves on before the slide's callbacks run.
    const Ref<Match3dPlate> finished = _currentPlate;
    // Closed at once, while its indicator stays until the slide starts.
    finished->isEnable = false;
    if (CountFullPlate())
        return;
    // Picks and hints aim at the next plate from now on, although it opens only with the slide.
    _currentPlate = _plates[_currentPlateIndex];
    AudioManager::PlaySound(SoundName::Rotate);

    // Only one slide opens the next plate, so that its sound is not played once for every plate at the same moment.
    Tween slide;
    for (const Ref<Match3dPlate>& plate : _plates)
        slide = tween::MoveX(plate->Object(), -_plateOffset, 0.5f).Relative().Delay(1.4f);
    slide
        .OnStart([finished, next = _currentPlate] {
            AudioManager::PlaySound(SoundName::FruitTransporterMove);
            finished->DisableIndicator();
            next->isEnable = true;
        })
        .OnComplete([next = _currentPlate] { next->EnableIndicator(); });
}

// Plates may fill up in any order here, so only their number counts. The indicators stay on until
// the last one is full.
void Match3dSorting::PLateCompleteSorting()
{
    if (CountFullPlate())
        for (const Ref<Match3dPlate>& plate : _plates)
            plate->DisableIndicator();
}

void Match3dSorting::CompleteGame()
{
    CameraObject::Instance->RevertOriginalPositions();
    _plates.front()->StartDance(kDancePosition);
    // The plates hang under the game and not under the table, so the dancing one stays in view
    // when _background is hidden below.
    for (const Ref<Match3dPlate>& plate : _plates)
        plate->Object().SetActive(plate == _plates.front());
    Messenger::Send(LevelCompleteMessage{false});
    _background->SetActive(false);
    CameraObject::Instance->SetDistance(3.0f);
}
