/*
 * Finds the kind of prize for the player's current level and records its next object as owned or
 * refused. The saver picks the catalog by that kind, generates a type from it and adds the object
 * to one of its two collections.
 */
#include "app/data/meta_prize_data.hpp"

#include "app/config/prize_boxes.hpp"
#include "app/corvanel/corvanel.hpp"
#include "app/data/data_module.hpp"
#include "app/data/stored_values.hpp"
#include "core/save_module.hpp"

namespace
{
// Depends on the user level, so save a prize before advancing past its box. CatalogOf must have a
// catalog for the kind.
MetaCatalog& PrizeCatalog()
{
    return *Modules::DataModule->CatalogOf(Modules::DataModule->metaPrizeData.GenerateMetaPrize());
}
} // namespace

void MetaPrizeData::SaveInitialData()
{
    lastMetaPrizeIndex = LoadStoredInt(SaveKeys::LAST_META_PRIZE_INDEX, -1);
}

MetaObjectType MetaPrizeData::GenerateMetaPrize() const
{
    const PrizeBoxes boxes(Corvanel::remoteConfig);
    // Adding 1 turns the count of levels advanced into the number of the level being played.
    return boxes.Kind(boxes.Holding(Modules::DataModule->levelsData.UserLevel() + 1));
}

void LastGeneratedPrizeSaver::SaveLastGeneratedPrize()
{
    MetaCatalog& catalog = PrizeCatalog();
    // Generate runs before Add, so the type comes from the total without this object.
    catalog.opened.Add(catalog.Generate());
}

void LastGeneratedPrizeSaver::SaveLastGeneratedPrizeAsLosed()
{
    MetaCatalog& catalog = PrizeCatalog();
    catalog.losed.Add(catalog.Generate());
}
