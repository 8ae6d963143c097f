// What the meta game shares with the screens that lead into it.
#pragma once

#include "app/data/meta_types.hpp"
#include "engine/scene/ref.hpp"

#include <optional>

class SceneObject;

// Carries the object just won from the prize screen into the meta scene.
class MetaVariables
{
public:
    static std::optional<MetaObjectType> ShowMetaObject() { return _showMetaObject; }

    // Emptying it also empties the sub type.
    static void SetShowMetaObject(std::optional<MetaObjectType> kind);

    // Some rider has no truck, and a refused truck could still be claimed.
    static bool IsCharacterWithoutCar();

    static inline std::optional<int> ShowMetaObjectSubType;

private:
    static inline std::optional<MetaObjectType> _showMetaObject;
};

enum MetaTutorType
{
    META_TUTOR_EMPTY,
    META_TUTOR_TAP_TO_START,
    META_TUTOR_TAP_TO_RETURN,
    META_TUTOR_HOLD_TO_SPEED_UP,
};

// A rider's pose: the value of its animator's "State".
enum class CharacterAnimation
{
    Back = -1,
    Empty,
    Forward,
    HandsUp,
};

struct AddTruckMessage
{
    ::TruckType TruckType = TRUCK_0;
    bool IsFromShop = true;
};

struct AddMonsterMessage
{
    ::CharacterType CharacterType = CHARACTER_MAX1;
    bool IsFromShop = true;
};

struct UnlockOneBlockMessage
{
    ::RailType RailType = RAILS_0;
    bool IsFromShop = true;
};

struct MetaTapMessage
{
    bool IsTap;
};

struct MetaTutorMessage
{
    ::MetaTutorType MetaTutorType;
    float Delay;   // seconds until the hint shows
    int Direction; // its sign mirrors the hint's picture
};

struct RemoveTruckMessage
{};

struct RemoveMonsterMessage
{};

struct RestartMetaMessage
{};

struct ClickOnBlockMessage
{
    Ref<SceneObject> BlockObject;
};
