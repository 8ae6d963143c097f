/*
 * Builds a strip of shop cards from the catalog of one kind and keeps it up to date.
 * ConstructProducts adds the cards in a fixed order, bought, claimable, locked, on which both the
 * numbering of the locked cards and the scrolling in OnEnable rely. The strip is not rebuilt after
 * a claim: MarkBought changes the one card in place.
 */
#include "meta/shop/category_views.hpp"

#include "app/data/data_module.hpp"
#include "app/data/data_objects_calculator.hpp"

namespace
{
constexpr int kLastLockedCard = 20;
constexpr float kStripPadding = 50.0f;
constexpr float kScrollPadding = 20.0f;
} // namespace

int BaseProductData::TypeOf(MetaObjectType kind) const
{
    return kind == OBJECT_TRUCK ? int(truckType) : kind == OBJECT_RAILS ? int(railType) : int(characterType);
}

ShopProduct& BaseCategoryView::AddProduct()
{
    return *products.emplace_back(Instantiate(productPrefab, *productsHolder));
}

void BaseCategoryView::ConstructProducts()
{
    // Cards are appended to whatever products already holds, so this must run just once for a
    // strip.
    const MetaCatalog& catalog = *Modules::DataModule->CatalogOf(_kind);
    for (const int type : catalog.opened.Objects<int>())
        AddProduct().ConstruckBoughtProduct(GetProductSprite(type));
    for (const int type : catalog.losed.Objects<int>())
        AddProduct().ConstructAdsProduct(GetProductSprite(type), _kind, type);
    ConstructLockedProducts(static_cast<int>(products.size()), _kind);
    Rect& content = *contentViewRectTransform;
    content.SetSizeDelta({float(products.size()) * kCardPitch + kStripPadding, content.SizeDelta().y});
}

void BaseCategoryView::ConstructLockedProducts(int productsAmount, MetaObjectType metaObjectType)
{
    // The bound is included, so the strip is filled up to 21 cards: 3 cards so far bring 18 locked
    // ones, and 21 or more bring none.
    for (int card = productsAmount; card <= kLastLockedCard; ++card)
    {
        // Card 3 asks for box 3 in the rails strip, and for box 4 in the other two.
        const int box = metaObjectType == OBJECT_RAILS ? card : card + 1;
        AddProduct().ConstructLockedProduct(DataObjectsCalculator::GetLevelForUnlockBox(box, metaObjectType));
    }
}

TexturePtr BaseCategoryView::GetProductSprite(int type) const
{
    for (const SceneObject* child : productsDataHolder->Children())
        if (const Ref<BaseProductData> data = child->Get<BaseProductData>(); data && data->TypeOf(_kind) == type)
            return data->productImage->Picture();
    return nullptr;
}

void BaseCategoryView::MarkBought(int type)
{
    // Stops at the first match, so one card changes, or none if the type has no open card.
    for (const Ref<ShopProduct>& product : products)
        if (product->ProductState == ProductState::Open && product->SubType == type)
            return product->ConstruckBoughtProduct(GetProductSprite(type));
}

// Scrolls to the first claimable card, or else to the last bought one.
void BaseCategoryView::OnEnable()
{
    // Bought, bought, open, open stops at index 2 and scrolls to -(2 * 312 + 20) = -644. Without
    // an unlocked card the index stays -1, and the clamp below gives 0.
    int index = -1;
    for (int i = 0; i < std::ssize(products); ++i)
    {
        if (products[i]->ProductState != ProductState::Lock)
            index = i;
        if (products[i]->ProductState == ProductState::Open)
            break;
    }
    Rect& content = *contentViewRectTransform;
    content.SetAnchoredPosition(
        {-std::max(0.0f, float(index) * kCardPitch + kScrollPadding), content.AnchoredPosition().y});
}
