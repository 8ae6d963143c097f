/*
 * Loads the saved records, then tops the three meta collections up to the start counts in
 * Corvanel::remoteConfig. The top-up has to follow the loads, because it counts what each catalog
 * already holds.
 */
#include "app/data/data_module.hpp"

#include "app/corvanel/corvanel.hpp"

namespace
{
void TopUp(MetaCatalog& catalog, int startOwned, int startRefused)
{
    const int owned = catalog.opened.Total();
    const int refused = catalog.losed.Total();
    // The sum decides, not each count. With start counts of 3 and 2, a catalog holding 1 and 1
    // gains two opened and one losed, while one holding 5 and 0 gains nothing.
    if (owned + refused >= startOwned + startRefused)
        return;
    for (int count = owned; count < startOwned; ++count)
        catalog.opened.Add(catalog.Generate());
    for (int count = refused; count < startRefused; ++count)
        catalog.losed.Add(catalog.Generate());
}
} // namespace

void DataModule::ModuleInit()
{
    BaseModule::ModuleInit();
    levelsData.LoadData(); // first: the characters' migration reads the level count
    charactersData.LoadData();
    trucksData.LoadData();
    railsData.LoadData();
    metaPrizeData.SaveInitialData();
    sliceKobbitsData.LoadData();
    reviewData.SaveInitialData();
    InitStartSetups();
}

void DataModule::InitStartSetups()
{
    // Read at the time of the call, so start counts from a configuration applied later take effect
    // only if this runs again.
    const RemoteGameConfig& config = Corvanel::remoteConfig;
    TopUp(railsData, config.metaRoadOpen, config.metaRoadLosed);
    TopUp(trucksData, config.metaCarOpen, config.metaCarLosed);
    TopUp(charactersData, config.metaRiderOpen, config.metaRiderLosed);
}

MetaCatalog* DataModule::CatalogOf(MetaObjectType kind)
{
    switch (kind)
    {
    case OBJECT_CHARACTER: return &charactersData;
    case OBJECT_TRUCK: return &trucksData;
    case OBJECT_RAILS: return &railsData;
    }
    return nullptr;
}
