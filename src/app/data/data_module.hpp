#pragma once

#include "app/data/levels_data.hpp"
#include "app/data/meta_catalogs.hpp"
#include "app/data/meta_prize_data.hpp"
#include "app/data/review_data.hpp"
#include "app/data/slice_kobbits_data.hpp"
#include "core/module.hpp"
#include "core/modules.hpp"

// Owns every saved record for the whole run. Reach it as Modules::DataModule.
class DataModule : public BaseModule
{
public:
    void ModuleInit() override;

    // Tops the meta collections up to the configuration's start counts.
    void InitStartSetups();

    // Null for a value that is no kind.
    MetaCatalog* CatalogOf(MetaObjectType kind);

    LevelsData& GetLevelsData() { return levelsData; }

    CharactersData& GetCharactersData() { return charactersData; }

    TrucksData& GetTrucksData() { return trucksData; }

    RailsData& GetRailsData() { return railsData; }

    MetaPrizeData& GetMetaPrizeData() { return metaPrizeData; }

    SliceKobbitsData& GetSliceKobbitsData() { return sliceKobbitsData; }

    ReviewData& GetReviewData() { return reviewData; }

    LevelsData levelsData;
    CharactersData charactersData;
    TrucksData trucksData;
    RailsData railsData;
    MetaPrizeData metaPrizeData;
    SliceKobbitsData sliceKobbitsData;
    ReviewData reviewData;
};
