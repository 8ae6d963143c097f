// The shop's tabs.
#pragma once

#include "meta/shop/category_views.hpp"

enum ShopCategoryType
{
    CATEGORY_TRUCKS,
    CATEGORY_RAILS,
    CATEGORY_CHARACTERS,
};

constexpr MetaObjectType KindOf(ShopCategoryType tab)
{
    return tab == CATEGORY_TRUCKS ? OBJECT_TRUCK : tab == CATEGORY_RAILS ? OBJECT_RAILS : OBJECT_CHARACTER;
}

struct SwitchShopCategoryMessage
{
    ::ShopCategoryType ShopCategoryType;
};

// A tab's button, with a dot while something of its kind can be claimed.
class ShopCategoryHeader : public BaseMonoController
{
public:
    void ControllerInit() override;
    void ControllerDestroy() override;
    void SetActive(bool activeState);
    void CheckNotificationIcon();
    void OnSwitchHeaderButtonClick();

    // Any object that arrives.
    void OnMessage(const auto&) { CheckNotificationIcon(); }

    Ref<Button> switchHeaderButton;
    Ref<SceneObject> activeBackground;
    Ref<SceneObject> inactiveBackground;
    Ref<SceneObject> _notificationIcon;
    ShopCategoryType shopCategoryType = CATEGORY_TRUCKS;
};

// A header and its strip of cards.
class ShopCategory : public BaseController
{
public:
    ShopCategory(ShopCategoryHeader& header, BaseCategoryView& view) : categoryHeader(header), categoryView(view) {}

    void ControllerInit() override;
    void ControllerDestroy() override;
    void SetCategoryActive(bool activeState);

    ::ShopCategoryType ShopCategoryType() const { return categoryHeader->shopCategoryType; }

private:
    Ref<ShopCategoryHeader> categoryHeader;
    Ref<BaseCategoryView> categoryView;
};

class ShopCategories : public BaseMonoController
{
public:
    void ControllerInit() override;
    void ControllerDestroy() override;
    void OnMessage(const SwitchShopCategoryMessage& message);

    // Paired by index. The first pair is selected at the start.
    std::vector<Ref<ShopCategoryHeader>> categoryHeaders;
    std::vector<Ref<BaseCategoryView>> categoryViews;

private:
    std::vector<std::unique_ptr<ShopCategory>> shopCategories;
};
