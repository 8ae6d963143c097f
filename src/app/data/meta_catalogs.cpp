/*
 * Gives each of the three catalogs its save keys, entry field and number of types. Characters also
 * get a migration after loading, which grants them by level when the stored version is not the
 * current one.
 */
#include "app/data/meta_catalogs.hpp"

#include "app/data/stored_values.hpp"
#include "core/save_module.hpp"
#include "engine/platform/prefs.hpp"

namespace
{
// Used by the migration alone, as numbers of levels advanced.
constexpr int kLevelsForFirstCharacter = 5;
constexpr int kLevelsForSecondCharacter = 10;
} // namespace

CharactersData::CharactersData()
    : MetaCatalog(
          {SaveKeys::LAST_GENERATED_CHAR, SaveKeys::OPENED_CHARACTERS, SaveKeys::LOSED_CHARACTERS, "characterType"},
          kCharacterTypeCount)
{}

TrucksData::TrucksData()
    : MetaCatalog({SaveKeys::LAST_GENERATED_TRUCK, SaveKeys::OPENED_TRUCKS, SaveKeys::LOSED_TRUCKS, "truckType"},
                  kTruckTypeCount)
{}

RailsData::RailsData()
    : MetaCatalog({SaveKeys::LAST_GENERATED_RAIL, SaveKeys::OPENED_RAILS, SaveKeys::LOSED_RAILS, "railType"},
                  kRailTypeCount)
{}

void CharactersData::LoadData()
{
    MetaCatalog::LoadData();
    CharactersDataUpdater::UpdateData(*this);
}

void CharactersDataUpdater::UpdateData(CharactersData& charactersData)
{
    // A new player also has version 0 and takes this path, but with no levels advanced earns
    // nothing.
    if (LoadStoredInt(SaveKeys::CHARS_DATABASE_VERSION, 0) != CURRENT_DATABASE_VERSION)
        MigrateTo1(charactersData);
}

void CharactersDataUpdater::MigrateTo1(CharactersData& charactersData)
{
    // Records the version, so the next load skips the migration.
    SaveModule::SaveInt(SaveKeys::CHARS_DATABASE_VERSION, 1, true);

    // Reads the stored number directly, so LevelsData need not be loaded yet.
    const int levelsAdvanced = prefs::GetInt(SaveKeys::USER_LEVEL);
    std::vector<MetaCollection::Entry> earned;
    // After 7 levels the player gets the first character, after 12 both, and after 3 none.
    if (levelsAdvanced >= kLevelsForFirstCharacter)
        earned.push_back({CHARACTER_MAX1, 1});
    if (levelsAdvanced >= kLevelsForSecondCharacter)
        earned.push_back({CHARACTER_02, 1});
    // Overwrites the owned characters that were just loaded; the refused ones stay as they are.
    charactersData.opened.Replace(std::move(earned));
}
