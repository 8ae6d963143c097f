#pragma once

#include "app/data/meta_types.hpp"

class MetaPrizeData
{
public:
    void LoadData() { SaveInitialData(); }

    void SaveInitialData();

    // The kind of prize in the box that holds the player's current level.
    MetaObjectType GenerateMetaPrize() const;

    int lastMetaPrizeIndex = -1;
};

// Adds the next object of the current box's kind to the player's collections.
class LastGeneratedPrizeSaver
{
public:
    static void SaveLastGeneratedPrize();        // claimed
    static void SaveLastGeneratedPrizeAsLosed(); // declined
};
