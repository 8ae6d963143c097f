/*
 * Carries the steps that offers share: ask whether something can be claimed, detect a tap on it,
 * run the ad and announce the result. Callers record the purchase themselves before Deliver, which
 * only sends the message and ends the show.
 */
#include "meta/meta_offers.hpp"

#include "app/data/data_objects_calculator.hpp"
#include "app/meta_messages.hpp"
#include "app/services/ads_module.hpp"
#include "core/input/input1.hpp"
#include "core/messenger.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"

namespace meta_offers
{
bool IsClaimable(MetaObjectType kind)
{
    return DataObjectsCalculator::GetMetaLosedObjectAmount(kind) > 0;
}

bool WasTapped(const SceneObject& object)
{
    // A press on the UI must not reach the object behind it.
    if (!input::WasPressed() || Input1::IsPointerOverUIElement())
        return false;
    const auto hit = physics::Raycast(Camera::Main()->ScreenRay(input::Position()));
    // Compares addresses, so the hit has to be this very object and not, say, one of its children.
    return hit && &*hit->object == &object;
}

void ShowRewarded(const Referable& owner, const std::string& placementId, std::function<void()> reward)
{
    if (!AdsModule::IsRewardedAvailable(placementId))
        return;
    // Keeps the owner's id and not the reference, as the ad ends later and the owner may be
    // destroyed by then.
    AdsModule::ShowRewarded(placementId, [owner = owner.Id(), reward = std::move(reward)] {
        if (owner.IsAlive() && reward)
            reward();
    });
}

void Deliver(MetaObjectType kind, int type, bool isFromShop)
{
    if (kind == OBJECT_RAILS)
        Messenger::Send(UnlockOneBlockMessage{RailType(type), isFromShop});
    else if (kind == OBJECT_TRUCK)
        Messenger::Send(AddTruckMessage{TruckType(type), isFromShop});
    else
        Messenger::Send(AddMonsterMessage{CharacterType(type), isFromShop});
    // Cleared after the send, so that a receiver called during it still finds the kind set.
    MetaVariables::SetShowMetaObject(std::nullopt);
}
} // namespace meta_offers
