// The three collections of the meta game, each under its own names.
#pragma once

#include "app/data/meta_catalog.hpp"
#include "app/data/meta_types.hpp"

// Puts character types and names over the plain numbers of MetaCatalog. The work happens in the
// base class; the methods here cast or forward.
class CharactersData : public MetaCatalog
{
public:
    CharactersData();

    // Hides the base method, which is not virtual: a call through a MetaCatalog reference would
    // load without migrating.
    void LoadData(); // also migrates an old save

    int LastGeneratedCharacter() const { return LastGenerated(); }

    const std::string& OpenedCharacters() const { return opened.Text(); }

    const std::string& LosedCharacters() const { return losed.Text(); }

    // One record per type, including types whose count has dropped to 0.
    std::vector<UserCharacterData> GetUserCharactersOpened() const { return opened.Entries<UserCharacterData>(); }

    std::vector<UserCharacterData> GetUserCharactersLosed() const { return losed.Entries<UserCharacterData>(); }

    // Saves the choice but adds nothing, so repeated calls give the same type until SaveCharacter
    // or SaveCharacterAsLosed is called.
    CharacterType GenerateCharacter() { return static_cast<CharacterType>(Generate()); }

    // Adds the type it is given, without comparing it with the last generated one.
    void SaveCharacter(CharacterType type) { opened.Add(type); }

    // A refused character also counts towards the total, so the next type moves on just as after a
    // claim.
    void SaveCharacterAsLosed(CharacterType type) { losed.Add(type); }

    bool BuyLosedCharacter(CharacterType type) { return BuyLosed(type); }
};

// Trucks need no migration, so the inherited LoadData is enough.
class TrucksData : public MetaCatalog
{
public:
    TrucksData();

    int LastGeneratedTruck() const { return LastGenerated(); }

    const std::string& OpenedTrucks() const { return opened.Text(); }

    const std::string& LosedTrucks() const { return losed.Text(); }

    std::vector<UserTruckData> GetUserTrucksOpened() const { return opened.Entries<UserTruckData>(); }

    std::vector<UserTruckData> GetUserTrucksLosed() const { return losed.Entries<UserTruckData>(); }

    // With five types the sequence runs from TRUCK_0 to TRUCK_4 and starts again.
    TruckType GenerateTruck() { return static_cast<TruckType>(Generate()); }

    void SaveTruck(TruckType type) { opened.Add(type); }

    void SaveTruckAsLosed(TruckType type) { losed.Add(type); }

    bool BuyLosedTruck(TruckType type) { return BuyLosed(type); }
};

// Works like TrucksData, with its own keys; the two share no counts, so each sequence advances
// separately.
class RailsData : public MetaCatalog
{
public:
    RailsData();

    int LastGeneratedRail() const { return LastGenerated(); }

    const std::string& OpenedRails() const { return opened.Text(); }

    const std::string& LosedRails() const { return losed.Text(); }

    std::vector<UserRailData> GetUserRailsOpened() const { return opened.Entries<UserRailData>(); }

    std::vector<UserRailData> GetUserRailsLosed() const { return losed.Entries<UserRailData>(); }

    RailType GenerateRail() { return static_cast<RailType>(Generate()); }

    void SaveRail(RailType type) { opened.Add(type); }

    void SaveRailAsLosed(RailType type) { losed.Add(type); }

    // False means that no refused rail of this type was left, and nothing was changed.
    bool BuyLosedRail(RailType type) { return BuyLosed(type); }
};

// Saves from before version 1 earned their characters by level.
class CharactersDataUpdater
{
public:
    // MigrateTo1 stores a literal 1. Raising this number without adding a step would repeat that
    // migration at each load and replace the owned characters.
    static constexpr int CURRENT_DATABASE_VERSION = 1;

    // Call it after the collections are loaded, because the migration replaces their contents.
    static void UpdateData(CharactersData& charactersData);

private:
    static void MigrateTo1(CharactersData& charactersData);
};
