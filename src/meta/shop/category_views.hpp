// The shop's strips of cards: one bought card for each object owned, one claimable for each refused, then locked ones.
#pragma once

#include "app/meta_messages.hpp"
#include "core/messenger.hpp"
#include "core/module.hpp"
#include "engine/scene/template.hpp"
#include "meta/shop/shop_product.hpp"

// The picture of one type; only the field of its strip's kind counts.
class BaseProductData : public Component
{
public:
    int TypeOf(MetaObjectType kind) const;

    Ref<Image> productImage;
    TruckType truckType = TRUCK_0;
    RailType railType = RAILS_0;
    CharacterType characterType = CHARACTER_MAX1;
};

class BaseCategoryView : public BaseMonoController
{
public:
    static constexpr float kCardPitch = 312.0f;

    void ConstructProducts();
    TexturePtr GetProductSprite(int type) const; // null for a type without a picture

    Template<ShopProduct> productPrefab;
    Ref<SceneObject> productsHolder;
    Ref<SceneObject> productsDataHolder;
    Ref<Rect> contentViewRectTransform;

protected:
    explicit BaseCategoryView(MetaObjectType kind) : _kind(kind) {}

    // For an object claimed outside the shop.
    void MarkBought(int type);

private:
    void OnEnable() override;
    ShopProduct& AddProduct();
    void ConstructLockedProducts(int productsAmount, MetaObjectType metaObjectType);

    MetaObjectType _kind;
    std::vector<Ref<ShopProduct>> products;
};

// A strip that hears of its kind through that message, and finds the type in that field.
template <MetaObjectType kind, class Message, auto typeField>
class CategoryViewOf : public BaseCategoryView
{
public:
    CategoryViewOf() : BaseCategoryView(kind) {}

    void ControllerInit() override
    {
        BaseCategoryView::ControllerInit();
        Messenger::Subscribe<Message>(*this);
    }

    void ControllerDestroy() override
    {
        BaseCategoryView::ControllerDestroy();
        Messenger::Unsubscribe<Message>(*this);
    }

    void OnMessage(const Message& message)
    {
        if (!message.IsFromShop)
            MarkBought(message.*typeField);
    }
};

class CharactersCategoryView
    : public CategoryViewOf<OBJECT_CHARACTER, AddMonsterMessage, &AddMonsterMessage::CharacterType>
{};

class TrucksCategoryView : public CategoryViewOf<OBJECT_TRUCK, AddTruckMessage, &AddTruckMessage::TruckType>
{};

class RailsCategoryView : public CategoryViewOf<OBJECT_RAILS, UnlockOneBlockMessage, &UnlockOneBlockMessage::RailType>
{};
