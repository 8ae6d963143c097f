/*
 * Draws a shop card in its state and carries out a claim. The button of a claimable card leads to
 * a rewarded ad, and the ad to OnRewardedWatched, which records the purchase, turns the card to
 * bought and delivers the object, either at once or after hiding the shop for a moment. The kind
 * on show is kept in MetaVariables until the delivery, so each path that sets it must also clear
 * it.
 */
#include "meta/shop/shop_product.hpp"

#include "app/data/data_module.hpp"
#include "app/services/tamble_app.hpp"
#include "core/layouts/layout_events.hpp"
#include "meta/convoy/movement_controller.hpp"
#include "meta/meta_offers.hpp"
#include "meta/shop/shop_layout.hpp"

#include <fmt/core.h>

namespace
{
constexpr float kWidestPicture = 240.0f;
constexpr float kDeliveryDelay = 0.5f;
constexpr float kReopenDelay = 1.2f;

// By MetaObjectType.
constexpr const char* kPlacements[] = {TambleApp::AD_REWARDED_CLAIM_CHARACTER_SHOP,
                                       TambleApp::AD_REWARDED_CLAIM_CAR_SHOP, TambleApp::AD_REWARDED_CLAIM_RAILS_SHOP};
} // namespace

void ShopProduct::SetState(::ProductState state)
{
    ProductState = state;
    const bool isLocked = state == ProductState::Lock;
    lockedBackground->SetActive(isLocked);
    unlockedBackground->SetActive(!isLocked);
    _lockText->Object().SetActive(isLocked);
}

void ShopProduct::ShowPicture(const TexturePtr& sprite)
{
    productImage->SetPicture(sprite);
    productImage->Object().SetActive(sprite != nullptr);
    AdjustSpriteSize(sprite);
}

// From the height, which never changes, so that a second fit changes nothing.
void ShopProduct::AdjustSpriteSize(const TexturePtr& sprite)
{
    if (!sprite)
        return;
    const float height = productImage->Frame().SizeDelta().y;
    // At height 100 a picture of 512 by 256 gets width 200; at height 150 it would get 300 and is
    // cut to 240. The casts prevent a whole-number division.
    const float width = float(sprite->width) / float(sprite->height) * height;
    productImage->Frame().SetSizeDelta({Clamp(width, 0.0f, kWidestPicture), height});
}

void ShopProduct::ConstructLockedProduct(int unlockAtLevel)
{
    SetState(ProductState::Lock);
    _lockText->text = fmt::format("Unlock at\n{0} Level", unlockAtLevel);
}

void ShopProduct::ConstruckBoughtProduct(const TexturePtr& sprite)
{
    SetState(ProductState::Bought);
    ShowPicture(sprite);
    getButton->Object().SetActive(false);
    boughtIndicator->SetActive(true);
}

void ShopProduct::ConstructAdsProduct(const TexturePtr& sprite, MetaObjectType metaObjectType, int subType)
{
    SetState(ProductState::Open);
    SubType = subType;
    ShowPicture(sprite);
    // Copies the sprite pointer and not the reference, since the claim runs long after this call
    // has returned.
    const auto claim = [=, this] { OnRewardedWatched(sprite, metaObjectType, subType); };
    getButton->SetRewardedListener(kPlacements[metaObjectType], [this, claim] { getButton->ShowRewarded(claim); });
    getButton->Object().SetActive(true);
}

void ShopProduct::OnRewardedWatched(const TexturePtr& sprite, MetaObjectType metaObjectType, int subType)
{
    // A purchase that fails leaves the card as it is and delivers nothing.
    if (!Modules::DataModule->CatalogOf(metaObjectType)->BuyLosed(subType))
        return;
    ConstruckBoughtProduct(sprite);
    MetaVariables::SetShowMetaObject(metaObjectType);
    MetaVariables::ShowMetaObjectSubType = subType;
    // Nothing has to be uncovered if the shop is already closed, nor for rails while IsStopOnBlock
    // is false, so these are delivered at once. The true tells the strip that this card has
    // already been turned to bought.
    if (!ShopLayout::IsOpen || (metaObjectType == OBJECT_RAILS && !MovementController::IsStopOnBlock))
        return meta_offers::Deliver(metaObjectType, subType, true);

    // The shop steps aside to let the player watch. The timer outlives the scene, as the variables do.
    LayoutEvents::SendSetLayoutActiveEvent(Layouts::SHOP_LAYOUT, false);
    // If the card is gone when the timer fires, no message is sent, but the kind on show is still
    // cleared, or it would stay set.
    tween::After(*Modules::DataModule, kDeliveryDelay, [card = Ref(this), metaObjectType, subType] {
        if (card)
            meta_offers::Deliver(metaObjectType, subType, true);
        else
            MetaVariables::SetShowMetaObject(std::nullopt);
    });
    // Asked after the purchase, so it concerns what is left to claim. Both delays count from now,
    // so the shop returns 0.7 seconds after the delivery.
    if (meta_offers::IsClaimable(metaObjectType))
        tween::After(*this, kReopenDelay, [] { LayoutEvents::SendSetLayoutActiveEvent(Layouts::SHOP_LAYOUT, true); });
}
