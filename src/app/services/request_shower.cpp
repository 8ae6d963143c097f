/*
 * Opens the rate dialog on an exact match of levels: with showRateAtLevel at 5, UserLevel() must
 * be 4. The review data is told before the layout opens.
 */
#include "app/services/request_shower.hpp"

#include "app/corvanel/corvanel.hpp"
#include "app/data/data_module.hpp"
#include "core/layouts/layout_events.hpp"
#include "core/layouts/layouts.hpp"

void RequestShower::TryShowRequest()
{
    DataModule& data = *Modules::DataModule;
    if (data.levelsData.UserLevel() + 1 != Corvanel::remoteConfig.showRateAtLevel ||
        !data.reviewData.CanShowRequestReview())
        return;
    data.reviewData.ShowRequestReview();
    LayoutEvents::SendSetLayoutActiveEvent(Layouts::RATE_APP_LAYOUT, true);
}
