/*
 * Drives the shop's tabs, each a header paired with a strip of cards. A tap on a header switches
 * nothing directly: it sends SwitchShopCategoryMessage, which ShopLayout also sends to pick a tab,
 * and ShopCategories applies it to its pairs. ShopCategories owns the ShopCategory objects and
 * forwards init and destroy to them, while headers and strips stay objects of the scene. A header
 * also listens for new objects, to refresh its dot.
 */
#include "meta/shop/shop_categories.hpp"

#include "app/audio/audio_manager.hpp"
#include "core/messenger.hpp"
#include "meta/meta_offers.hpp"

void ShopCategoryHeader::ControllerInit()
{
    BaseMonoController::ControllerInit();
    switchHeaderButton->onClick.Add(*this, [this] { OnSwitchHeaderButtonClick(); });
    Messenger::Subscribe<AddTruckMessage, AddMonsterMessage, UnlockOneBlockMessage>(*this);
    CheckNotificationIcon();
}

void ShopCategoryHeader::ControllerDestroy()
{
    BaseMonoController::ControllerDestroy();
    switchHeaderButton->onClick.Clear();
    Messenger::Unsubscribe<AddTruckMessage, AddMonsterMessage, UnlockOneBlockMessage>(*this);
}

void ShopCategoryHeader::SetActive(bool activeState)
{
    activeBackground->SetActive(activeState);
    inactiveBackground->SetActive(!activeState);
}

void ShopCategoryHeader::CheckNotificationIcon()
{
    _notificationIcon->SetActive(meta_offers::IsClaimable(KindOf(shopCategoryType)));
}

void ShopCategoryHeader::OnSwitchHeaderButtonClick()
{
    Messenger::Send(SwitchShopCategoryMessage{shopCategoryType});
    AudioManager::PlaySound(SoundName::MetaClick);
}

void ShopCategory::ControllerInit()
{
    BaseController::ControllerInit();
    categoryHeader->ControllerInit();
    categoryView->ControllerInit();
    // Has to run once for a view, as it appends cards without removing earlier ones.
    categoryView->ConstructProducts();
}

void ShopCategory::ControllerDestroy()
{
    BaseController::ControllerDestroy();
    categoryHeader->ControllerDestroy();
    categoryView->ControllerDestroy();
}

void ShopCategory::SetCategoryActive(bool activeState)
{
    categoryView->Object().SetActive(activeState);
    categoryHeader->SetActive(activeState);
}

void ShopCategories::ControllerInit()
{
    BaseMonoController::ControllerInit();
    Messenger::Subscribe<SwitchShopCategoryMessage>(*this);
    // Counts the headers but indexes both lists, so categoryViews must be at least as long.
    for (std::size_t i = 0; i < categoryHeaders.size(); ++i)
    {
        shopCategories.push_back(std::make_unique<ShopCategory>(*categoryHeaders[i], *categoryViews[i]));
        shopCategories.back()->SetCategoryActive(i == 0);
        shopCategories.back()->ControllerInit();
    }
}

void ShopCategories::ControllerDestroy()
{
    BaseMonoController::ControllerDestroy();
    for (const auto& category : shopCategories)
        category->ControllerDestroy();
    Messenger::Unsubscribe<SwitchShopCategoryMessage>(*this);
}

void ShopCategories::OnMessage(const SwitchShopCategoryMessage& message)
{
    // Sets the chosen pair and the others in one pass, which is what hides the previous tab: for
    // CATEGORY_RAILS the rails pair gets true and the rest get false.
    for (const auto& category : shopCategories)
        category->SetCategoryActive(category->ShopCategoryType() == message.ShopCategoryType);
}
