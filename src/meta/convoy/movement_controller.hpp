#pragma once

#include "engine/scene/template.hpp"
#include "meta/convoy/block.hpp"
#include "meta/convoy/bubbles.hpp"
#include "meta/convoy/character_mover.hpp"

// The convoy. It lays the track and its blocks (movement_controller.cpp), rides it (convoy_ride.cpp) and deals the
// player's trucks and riders to its slots (convoy_dealing.cpp). A way value is a place on the track, in way points.
class MovementController : public BaseMonoController
{
public:
    static constexpr int kCarSpacing = 3; // way points

    static inline int StopBlock = 0; // the way points up to the first standing block
    static inline bool IsStopOnBlock = false;

    void ControllerInit() override;
    void ControllerDestroy() override;

    // The whole set-up, with so many car slots.
    void MoveCharacters(int count);

    // 0 in front of the block, else 1.
    static float GetStopBlockFactor(float wayValue, int characterMoversCount, int stopBlock);

    void OnMessage(const UnlockOneBlockMessage&);
    void OnMessage(const AddTruckMessage&);
    void OnMessage(const AddMonsterMessage&);

    void OnMessage(const RemoveTruckMessage&) { UpdateTrucks(false); }

    void OnMessage(const RemoveMonsterMessage&) { UpdateCharacters(false); }

    void OnMessage(const RestartMetaMessage&) { RestartMovement(); }

    Template<CharacterMover> characterMoverPrefab;
    Template<Block> _blockPrefab;
    Curve _brakeFactorCurve; // from 0, straight up, to 1, straight down; its cube is added to the boost
    Ref<SceneObject> _railsRoot;
    std::vector<Template<RailPiece>> _railsPrefabs; // by rail type
    Ref<TruckBubble> _truckBubble;                  // either bubble may be absent
    Ref<CharacterBubble> _characterBubble;
    int _railsTest = -1; // from 0 up, the template of every piece after the first

private:
    // What a restart begins afresh.
    struct Ride
    {
        float stopFactor = 0.0f;
        float brake = 1.0f;
        float boost = 1.0f;
        bool isReleased = false;
        bool isFirstTap = true;
        Tween boostTween;
        Tween hintTween;
        Tween popupTween;
    };

    int SlotCount() const { return static_cast<int>(_characterMovers.size()); }

    // --- The track

    int InitRailsAndBlocks(); // gives the way value to start at
    void InitStartMovement(float wayValue);
    void UpdateBlocks();
    void UnlockBlock();
    void SuggestClaim();

    // --- The ride

    Routine Co_Update();
    Routine Co_CarsOfssets();
    void ReadFinger();
    void Boost(float to, float seconds);
    void Advance();
    float MeanSlope() const;
    void Arrive();
    void UpdateOffsetCars();
    void SetAnimation(CharacterAnimation animation);
    void ShowBubbles();
    void HideBubbles();
    void RestartMovement();

    // --- Dealing. With `isShowLastAdd`, the object just won is dealt last and with its show.

    void UpdateTrucks(bool isShowLastAdd);
    void UpdateCharacters(bool isShowLastAdd);
    void UpdateBubbles();

    std::vector<Ref<RailPiece>> _rails;
    std::vector<WayPointInfo> _wayPoints;
    std::vector<BlockInfo> _blocks;                    // those still standing, in track order
    std::vector<Ref<CharacterMover>> _characterMovers; // front first
    Ref<CharacterMover> mainMover;

    float waypointsMoveSpeed = 0.0f; // way points a frame
    float _speedFactor = 1.0f;
    CharacterAnimation _currentCharacterAnimation = CharacterAnimation::Empty;
    bool _isBoughtRails = false;
    float _offsetCars = 0.0f; // how far the cars are spread: 0 or below
    float _wayValue = 0.0f;
    int _maxWayValue = 0;
    float _realSpeedNorm = 0.0f; // the last step, in steps of waypointsMoveSpeed
    Ride _ride;
};
