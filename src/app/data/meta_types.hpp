// What the meta game collects. The numbers are stored.
#pragma once

// Keep existing values when adding kinds.
enum MetaObjectType : int
{
    OBJECT_CHARACTER = 0,
    OBJECT_TRUCK = 1,
    OBJECT_RAILS = 2,
};

enum CharacterType : int
{
    CHARACTER_MAX1 = 0,
    CHARACTER_02 = 1,
};

enum TruckType : int
{
    TRUCK_0 = 0,
    TRUCK_1,
    TRUCK_2,
    TRUCK_3,
    TRUCK_4,
};

enum RailType : int
{
    RAILS_0 = 0,
    RAILS_1,
    RAILS_2,
    RAILS_3,
    RAILS_4,
};

// Each count is the last value plus one, so TRUCK_4 gives 5. A type added at the end must replace
// the last name here.
inline constexpr int kCharacterTypeCount = CHARACTER_02 + 1;
inline constexpr int kTruckTypeCount = TRUCK_4 + 1;
inline constexpr int kRailTypeCount = RAILS_4 + 1;

// MetaCollection::Entries casts to Type and fills the fields by position, so the type must stay
// before the count.
struct UserCharacterData
{
    using Type = CharacterType;
    CharacterType characterType;
    int count;
};

struct UserTruckData
{
    using Type = TruckType;
    TruckType truckType;
    int count;
};

struct UserRailData
{
    using Type = RailType;
    RailType railType;
    int count;
};
