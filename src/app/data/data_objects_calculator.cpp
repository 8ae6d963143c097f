/*
 * Answers questions about the player's meta objects and prize levels by reading
 * Modules::DataModule and the remote configuration. It keeps no state, so each answer reflects the
 * data at the time of the call. Amounts are summed over a kind's catalog, while the lists read the
 * opened or losed collection directly. Level questions build a PrizeBoxes from the configuration
 * and search its boxes by index.
 */
#include "app/data/data_objects_calculator.hpp"

#include "app/config/prize_boxes.hpp"
#include "app/config/tamble_tools.hpp"
#include "app/corvanel/corvanel.hpp"
#include "app/data/data_module.hpp"

int DataObjectsCalculator::GetMetaObjectAmount(MetaObjectType kind)
{
    // A kind for which CatalogOf returns null counts as 0 objects.
    const MetaCatalog* catalog = Modules::DataModule->CatalogOf(kind);
    return catalog ? catalog->opened.Total() : 0;
}

int DataObjectsCalculator::GetMetaLosedObjectAmount(MetaObjectType kind)
{
    const MetaCatalog* catalog = Modules::DataModule->CatalogOf(kind);
    return catalog ? catalog->losed.Total() : 0;
}

int DataObjectsCalculator::GetMaxMetaObjectAmount(MetaObjectType kind)
{
    return GetMetaObjectAmount(kind) + GetMetaLosedObjectAmount(kind);
}

bool DataObjectsCalculator::IsAnyObjectInShop()
{
    // Refused objects are what the shop can offer, so owned ones play no part here.
    return GetMetaLosedObjectAmount(OBJECT_CHARACTER) > 0 || GetMetaLosedObjectAmount(OBJECT_RAILS) > 0 ||
           GetMetaLosedObjectAmount(OBJECT_TRUCK) > 0;
}

std::vector<CharacterType> DataObjectsCalculator::GetMetaCharactersOpened()
{
    // Objects repeats a type by its count: a count of 3 gives three equal elements, and a count of
    // 0 gives none.
    return Modules::DataModule->charactersData.opened.Objects<CharacterType>();
}

std::vector<CharacterType> DataObjectsCalculator::GetMetaCharactersLosed()
{
    return Modules::DataModule->charactersData.losed.Objects<CharacterType>();
}

std::vector<TruckType> DataObjectsCalculator::GetMetaTrucksOpened()
{
    return Modules::DataModule->trucksData.opened.Objects<TruckType>();
}

std::vector<TruckType> DataObjectsCalculator::GetMetaTrucksLosed()
{
    return Modules::DataModule->trucksData.losed.Objects<TruckType>();
}

std::vector<RailType> DataObjectsCalculator::GetMetaRailsOpened()
{
    return Modules::DataModule->railsData.opened.Objects<RailType>();
}

std::vector<RailType> DataObjectsCalculator::GetMetaRailsLosed()
{
    return Modules::DataModule->railsData.losed.Objects<RailType>();
}

int DataObjectsCalculator::GetNearestLevelForUnlock(MetaObjectType kind)
{
    const PrizeBoxes boxes(Corvanel::remoteConfig);
    // UserLevel counts levels advanced, so the level being played is one higher: after 4 advances
    // it is level 5.
    const PrizeBoxes::Index current = boxes.Holding(Modules::DataModule->levelsData.UserLevel() + 1);
    // The search starts at the current box itself, so a box of the right kind that is still in
    // progress is the answer.
    return boxes.LastLevel(boxes.NextOfKind(kind, current));
}

int DataObjectsCalculator::GetLevelForUnlockBox(int box, MetaObjectType kind)
{
    const PrizeBoxes boxes(Corvanel::remoteConfig);
    PrizeBoxes::Index found = boxes.NextOfKind(kind, 0);
    // Searching from found + 1 steps past the box just found. For box 3 the loop runs twice after
    // the first search; for box 1 it does not run.
    for (int count = 1; count < box; ++count)
        found = boxes.NextOfKind(kind, found + 1);
    return boxes.LastLevel(found);
}

int DataObjectsCalculator::LevelsSinceFirstBox()
{
    // If the first box ends at level 5, the result is 0 after 5 advances and -2 after 3.
    return Modules::DataModule->levelsData.UserLevel() - PrizeBoxes(Corvanel::remoteConfig).LastLevel(0);
}

std::vector<int> DataObjectsCalculator::GetRailsType(int countRails)
{
    const std::vector<int> first = TambleTools::ConvertToIntArray(Corvanel::remoteConfig.railsFirst);
    const std::vector<int> queue = TambleTools::ConvertToIntArray(Corvanel::remoteConfig.railsQueue);
    std::vector<int> types;
    // The position i decides whether a piece comes from the first list or the queue. A countRails
    // of 0 or less gives an empty list.
    for (int i = 0; i < countRails; ++i)
        types.push_back(TambleTools::FirstThenQueue(first, queue, i));
    return types;
}
