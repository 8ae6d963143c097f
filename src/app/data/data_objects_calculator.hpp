#pragma once

#include "app/data/meta_types.hpp"

#include <vector>

// Answers the counting questions of the meta game and the shop.
class DataObjectsCalculator
{
public:
    static int GetMetaObjectAmount(MetaObjectType kind);      // owned
    static int GetMetaLosedObjectAmount(MetaObjectType kind); // refused
    static int GetMaxMetaObjectAmount(MetaObjectType kind);   // both
    static bool IsAnyObjectInShop();

    // One element per object.
    static std::vector<CharacterType> GetMetaCharactersOpened();
    static std::vector<CharacterType> GetMetaCharactersLosed();
    static std::vector<TruckType> GetMetaTrucksOpened();
    static std::vector<TruckType> GetMetaTrucksLosed();
    static std::vector<RailType> GetMetaRailsOpened();
    static std::vector<RailType> GetMetaRailsLosed();

    // The number of the level that wins the next prize of that kind; the current level counts.
    static int GetNearestLevelForUnlock(MetaObjectType kind);

    // The number of the last level in that kind's box number `box`, counted from 1.
    static int GetLevelForUnlockBox(int box, MetaObjectType kind);

    // How many levels the player has advanced since winning the first box of any kind; negative before that.
    static int LevelsSinceFirstBox();

    // The types of the road's first pieces, as configured: they need not be RailType values.
    static std::vector<int> GetRailsType(int countRails);
};
