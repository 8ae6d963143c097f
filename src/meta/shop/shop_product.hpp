/*
 * Declares the card that the shop's strips create and then fill with the method for its state:
 * locked, bought or claimable.
 */
#pragma once

#include "app/data/meta_types.hpp"
#include "menus/common/rewarded_video_button.hpp"

enum class ProductState
{
    Lock,
    Open, // claimable
    Bought,
};

// A card of the shop. It only ever changes from open to bought.
class ShopProduct : public Component
{
public:
    void ConstructLockedProduct(int unlockAtLevel);
    void ConstruckBoughtProduct(const TexturePtr& sprite);
    // Also wires the button, whose ad ends in OnRewardedWatched with these same arguments.
    void ConstructAdsProduct(const TexturePtr& sprite, MetaObjectType metaObjectType, int subType);
    void AdjustSpriteSize(const TexturePtr& sprite);
    // Runs once the ad has been watched, and changes nothing if the purchase fails.
    void OnRewardedWatched(const TexturePtr& sprite, MetaObjectType metaObjectType, int subType);

    Ref<Image> productImage;
    Ref<SceneObject> lockedBackground;
    Ref<SceneObject> unlockedBackground;
    Ref<SceneObject> boughtIndicator;
    Ref<Text> _lockText;
    Ref<RewardedVideoButton> getButton;

    ::ProductState ProductState = ::ProductState::Lock;
    int SubType = 0; // of a claimable card

private:
    void SetState(::ProductState state);
    void ShowPicture(const TexturePtr& sprite);
};
