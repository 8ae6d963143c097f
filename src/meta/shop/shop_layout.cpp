/*
 * Opens and closes the shop and keeps IsOpen up to date, which ShopProduct reads to decide whether
 * the shop must be hidden before a delivery.
 */
#include "meta/shop/shop_layout.hpp"

#include "app/audio/audio_manager.hpp"
#include "core/layouts/layout_events.hpp"
#include "core/messenger.hpp"
#include "meta/meta_offers.hpp"
#include "meta/shop/shop_categories.hpp"

void ShopLayout::LayoutInit()
{
    BaseLayout::LayoutInit();
    closeButton->onClick.Add(*this, [this] { OnCloseButtonClick(); });
    shopCategories->ControllerInit();
}

void ShopLayout::ControllerDestroy()
{
    BaseLayout::ControllerDestroy();
    closeButton->onClick.Clear();
    shopCategories->ControllerDestroy();
    // The flag is static and outlives the layout, so a shop destroyed while open has to reset it.
    IsOpen = false;
}

void ShopLayout::OnTransitionIn()
{
    BaseLayout::OnTransitionIn();
    IsOpen = true;
    // Selects the first tab with something to claim, rails before trucks before characters. With
    // nothing to claim no message is sent, and the tab selected last stays.
    for (const ShopCategoryType tab : {CATEGORY_RAILS, CATEGORY_TRUCKS, CATEGORY_CHARACTERS})
        if (meta_offers::IsClaimable(KindOf(tab)))
            return Messenger::Send(SwitchShopCategoryMessage{tab});
}

void ShopLayout::OnTransitionOut(Response request)
{
    BaseLayout::OnTransitionOut(std::move(request));
    IsOpen = false;
}

void ShopLayout::OnCloseButtonClick()
{
    LayoutEvents::SendSetLayoutActiveEvent(Layouts::SHOP_LAYOUT, false);
    AudioManager::PlaySound(SoundName::SadGrainFlyAfterTap);
}
