/*
 * Runs the barrier at the end of the track. Init chooses between an offer and a level lock,
 * OnUpdate turns the button to the camera and reads taps, and a watched ad ends in OnShowRewaded,
 * which wins back a random refused rail and announces it.
 */
#include "meta/convoy/block.hpp"

#include "app/data/data_module.hpp"
#include "app/data/data_objects_calculator.hpp"
#include "app/meta_messages.hpp"
#include "app/services/tamble_app.hpp"
#include "core/layouts/layout_events.hpp"
#include "core/messenger.hpp"
#include "engine/math/rng.hpp"
#include "engine/render/camera.hpp"
#include "meta/meta_offers.hpp"
#include "meta/wobble.hpp"

#include <fmt/core.h>

namespace
{
constexpr WobbleShape kButtonWobble{0.1f, 0.2f, 0.2f, 1.0f, Ease::OutExpo};
}

void Block::Init(int unlockLevel)
{
    IsCanUnlock = unlockLevel <= 0;
    _unlockObject->SetActive(IsCanUnlock);
    _lockObject->SetActive(!IsCanUnlock);
    // Init can run again on the same block, and two wobbles would pull at one button.
    _buttonSequence.Kill();
    _buttonSequence = Wobble(*_rewardedButton, kButtonWobble);
    _text->text = IsCanUnlock ? "" : fmt::format("Get on\n{0} Level", unlockLevel);
}

void Block::OnUpdate()
{
    _rewardedButton->LookAt(Camera::Main()->Object().Position());
    if (IsUnlock || !meta_offers::WasTapped(*_rewardedButton))
        return;
    if (IsCanUnlock)
        ShowRewarded(TambleApp::AD_REWARDED_CLAIM_RAILS_META, [this] { OnShowRewaded(); });
    else
        LayoutEvents::SendSetLayoutActiveEvent(Layouts::ROAD_IS_BLOCKED_LAYOUT, true);
}

void Block::ShowRewarded(const std::string& rewardedAdId, std::function<void()> onComplete)
{
    meta_offers::ShowRewarded(*this, rewardedAdId, std::move(onComplete));
}

void Block::OnShowRewaded()
{
    // Read when the ad is over, not at the tap, because Pick needs a list that isn't empty. With
    // nothing left, the block stays as it was.
    const std::vector<RailType> refused = DataObjectsCalculator::GetMetaRailsLosed();
    if (refused.empty())
        return;
    IsUnlock = true;
    _unlockObject->SetActive(false);
    const RailType type = rng::Pick(refused);
    Modules::DataModule->railsData.BuyLosedRail(type);
    Messenger::Send(UnlockOneBlockMessage{type, false});
}
