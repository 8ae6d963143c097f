/*
 * Builds the track and its slots, and answers the messages that change what the player owns.
 * MoveCharacters replaces the slots, lays the pieces end to end while collecting their way points
 * and blocks, places the cars, starts the ride and then deals trucks and riders. The slots come
 * first because the start place depends on their number. Later, an unlock message takes away the
 * first standing block, moves StopBlock on and releases a waiting ride.
 */
#include "meta/convoy/movement_controller.hpp"

#include "app/corvanel/corvanel.hpp"
#include "app/data/data_module.hpp"
#include "app/data/data_objects_calculator.hpp"
#include "core/layouts/layout_events.hpp"
#include "core/messenger.hpp"
#include "meta/convoy/camera_meta.hpp"
#include "meta/meta_offers.hpp"

#include <algorithm>
#include <limits>

namespace
{
using Objects = DataObjectsCalculator;

constexpr int kSparePieces = 4;    // laid beyond one for each piece of rails won
constexpr int kFirstWithBlock = 2; // the pieces before this one end without a block
constexpr int kStartMargin = 9;    // way points
// No way value plus its margin exceeds this, so the convoy then rides on to the end of the track.
constexpr int kNoBlock = std::numeric_limits<int>::max();
constexpr float kLiftHeight = 60.0f;
constexpr float kLiftSeconds = 0.6f;
constexpr float kSuggestionDelay = 1.0f;
constexpr float kNoCarDelay = 1.5f;
constexpr MetaObjectType kKinds[] = {OBJECT_CHARACTER, OBJECT_RAILS, OBJECT_TRUCK};
} // namespace

void MovementController::ControllerInit()
{
    BaseMonoController::ControllerInit();
    waypointsMoveSpeed = Corvanel::remoteConfig.trackThroughWaypointsMoveSpeed;
    Messenger::Subscribe<UnlockOneBlockMessage, AddTruckMessage, RemoveTruckMessage, AddMonsterMessage,
                         RemoveMonsterMessage, RestartMetaMessage>(*this);
}

void MovementController::ControllerDestroy()
{
    BaseMonoController::ControllerDestroy();
    Messenger::Unsubscribe<UnlockOneBlockMessage, AddTruckMessage, RemoveTruckMessage, AddMonsterMessage,
                           RemoveMonsterMessage, RestartMetaMessage>(*this);
}

void MovementController::MoveCharacters(int count)
{
    // The routines index the slots every frame, so they stop before the slots are destroyed.
    StopAllRoutines();
    IsStopOnBlock = false;
    for (const Ref<CharacterMover>& mover : std::exchange(_characterMovers, {}))
        if (mover)
            Destroy(mover->Object());
    for (int i = 0; i < count; ++i)
        _characterMovers.push_back(Instantiate(characterMoverPrefab));

    const int start = InitRailsAndBlocks();
    const bool hasPassedFirstBox = Objects::LevelsSinceFirstBox() > 0;
    InitStartMovement(hasPassedFirstBox ? float(start) : 0.0f);
    CameraMeta::Instance()->SetCameraPos(mainMover->Object().Position(), true);
    CameraMeta::Instance()->SetTarget(mainMover->Object(), true);
    StartRoutine(Co_Update());

    const std::vector<RailType> ownedRails = Objects::GetMetaRailsOpened();
    // The first owned type sends nothing; with three owned, two messages take the first two blocks
    // away.
    for (std::size_t i = 1; i < ownedRails.size(); ++i)
        Messenger::Send(UnlockOneBlockMessage{ownedRails[i]});

    UpdateTrucks(MetaVariables::ShowMetaObject() == OBJECT_TRUCK);
    UpdateCharacters(MetaVariables::ShowMetaObject() == OBJECT_CHARACTER);
    // Cleared only after both deals have read it, so that a later deal does not repeat the show.
    MetaVariables::SetShowMetaObject(std::nullopt);
    if (hasPassedFirstBox)
        tween::After(*this, kSuggestionDelay, [this] { SuggestClaim(); });
}

void MovementController::SuggestClaim()
{
    int won = 0;
    for (const MetaObjectType kind : kKinds)
        won += Objects::GetMaxMetaObjectAmount(kind);
    // A rider without a car goes before the shop, which opens only when the amounts add up to more
    // than two.
    if (MetaVariables::IsCharacterWithoutCar())
        LayoutEvents::SendSetLayoutActiveEvent(Layouts::YOU_DONT_HAVE_A_CAR_LAYOUT, true);
    else if (Objects::IsAnyObjectInShop() && won > 2)
        LayoutEvents::SendSetLayoutActiveEvent(Layouts::SHOP_LAYOUT, true);
}

int MovementController::InitRailsAndBlocks()
{
    const int owned = Objects::GetMetaObjectAmount(OBJECT_RAILS);
    const int templates = static_cast<int>(_railsPrefabs.size());
    std::vector<int> types = Objects::GetRailsType(Objects::GetMaxMetaObjectAmount(OBJECT_RAILS) + kSparePieces);
    if (_railsTest >= 0)
    {
        _railsTest = std::min(_railsTest, templates - 1);
        std::fill(types.begin() + 1, types.end(), _railsTest);
    }

    _rails.clear();
    _blocks.clear();
    _wayPoints.clear();
    float offset = 0.0f;
    int start = 0;
    for (int i = 0; i < std::ssize(types); ++i)
    {
        // The second modulo brings a negative type into range: with 5 templates, -1 becomes 4 and
        // 8 becomes 3.
        RailPiece& piece = Instantiate(_railsPrefabs[(types[i] % templates + templates) % templates], *_railsRoot);
        _rails.push_back(piece);
        // The piece is moved before its way points are copied, since the copies hold world poses.
        piece.Object().SetLocalPosition({offset, 0.0f, 0.0f});
        offset += piece.nodes.back().x;
        // Keeping the shared first point would put two way points in one place, and a car would
        // stand still between them.
        for (const SceneObject* wayPoint : piece.WayPoints().subspan(1))
            _wayPoints.push_back(WayPointInfo::Of(*wayPoint));
        for (const Ref<MeshTiling>& tiling : piece.Object().GetAllInChildren<MeshTiling>())
            tiling->CreateMeshes();

        const int laid = static_cast<int>(_wayPoints.size());
        const WayPointInfo& end = _wayPoints.back();
        if (i >= kFirstWithBlock)
            _blocks.push_back({laid, Instantiate(_blockPrefab, end.Position, end.Rotation, &Object())});
        // With 200 way points laid and 5 slots this gives 176, which puts the front car at 188,
        // short of the end of that piece.
        if (i == owned)
            start = laid - kCarSpacing * SlotCount() - kStartMargin;
    }
    StopBlock = _blocks.empty() ? kNoBlock : _blocks.front().WayPointInd;
    UpdateBlocks();
    return start;
}

void MovementController::InitStartMovement(float wayValue)
{
    _wayValue = wayValue;
    mainMover = _characterMovers.front();
    for (int i = 0; i < SlotCount(); ++i)
    {
        CharacterMover& mover = *_characterMovers[i];
        mover.ControllerInit();
        // With 5 slots the front one gets 12 and 0 and the last 0 and 12, so a way value of 0 sets
        // the last car on the first way point. MoveForward reads these offsets, so they are set
        // before it.
        mover.SetWayPointOffset(kCarSpacing * (SlotCount() - 1 - i), kCarSpacing * i);
        mover.MoveForward(_wayPoints, _wayValue);
    }
}

void MovementController::UpdateBlocks()
{
    const int level = meta_offers::IsClaimable(OBJECT_RAILS) ? 0 : Objects::GetNearestLevelForUnlock(OBJECT_RAILS);
    for (const BlockInfo& info : _blocks)
        info.Block->Init(level);
}

void MovementController::UnlockBlock()
{
    // Blocks that are gone or hidden are dropped first, so that the front entry is one that still
    // stands.
    std::erase_if(_blocks, [](const BlockInfo& info) { return !info.Block || !info.Block->Object().IsActiveSelf(); });
    if (!_blocks.empty())
    {
        SceneObject& lifted = _blocks.front().Block->Object();
        tween::LocalMoveY(lifted, kLiftHeight, kLiftSeconds).Relative().With(Ease::InOutSine).OnComplete([&lifted] {
            lifted.SetActive(false);
        });
        // The entry goes at once, though the block is still rising, so StopBlock already names the
        // next one. `lifted` refers to the scene object and not to this entry.
        _blocks.erase(_blocks.begin());
        StopBlock = _blocks.empty() ? kNoBlock : _blocks.front().WayPointInd;
    }
    UpdateBlocks();
}

void MovementController::OnMessage(const UnlockOneBlockMessage&)
{
    _isBoughtRails = true;
    UnlockBlock();
}

void MovementController::OnMessage(const AddTruckMessage&)
{
    UpdateTrucks(MetaVariables::ShowMetaObject() == OBJECT_TRUCK);
}

void MovementController::OnMessage(const AddMonsterMessage&)
{
    UpdateCharacters(MetaVariables::ShowMetaObject() == OBJECT_CHARACTER);
    // The check runs after the delay, so it goes by the state at that moment and not by the one
    // when the rider joined.
    tween::After(*this, kNoCarDelay, [] {
        if (MetaVariables::IsCharacterWithoutCar())
            LayoutEvents::SendSetLayoutActiveEvent(Layouts::YOU_DONT_HAVE_A_CAR_LAYOUT, true);
    });
}
