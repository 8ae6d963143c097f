/*
 * Loads and saves the flag for the rating request, where 0 means that the player has not been
 * asked.
 */
#include "app/data/review_data.hpp"

#include "app/data/stored_values.hpp"
#include "core/save_module.hpp"

void ReviewData::SaveInitialData()
{
    _reviewRequestShown = LoadStoredInt(SaveKeys::REVIEW_REQUEST_SHOWN, 0);
}

void ReviewData::SetReviewRequestShown(int shown)
{
    _reviewRequestShown = shown;
    SaveModule::SaveInt(SaveKeys::REVIEW_REQUEST_SHOWN, shown, true);
}
