/*
 * Builds the shop screen: a panel with a row of tabs above a shelf, and on the shelf one scrolling
 * strip for each tab. A table describes the tabs, and one loop turns each entry into a header and
 * a view, so both lists have the same order. The strips hold no product cards yet. Each view gets
 * the function that builds a card, the row to put cards in, and a holder with one picture and its
 * data per type.
 */
#include "art/convoy/convoy.hpp"
#include "core/layouts/layouts.hpp"
#include "menus/common/common_templates.hpp"
#include "meta/content/menu_templates.hpp"
#include "meta/shop/shop_categories.hpp"
#include "meta/shop/shop_layout.hpp"

namespace
{
constexpr Vec2 kPanel{1120.0f, 1040.0f};
constexpr Vec2 kShelf{1040.0f, 560.0f};
// Must stay lower than the strip's window, which is the shelf less 12 at each edge: 560 - 24 =
// 536.
constexpr Vec2 kCard{288.0f, 480.0f};
constexpr Vec2 kTab{328.0f, 140.0f};
constexpr Color kShelfColor = Rgb(0xCDEEFF);
constexpr Vec2 kLeftMiddle{0.0f, 0.5f};

// Gives Add the same signature for each view class, so that a plain function pointer in kTabs can
// choose the class.
template <class View>
BaseCategoryView& AddView(SceneObject& object)
{
    return object.Add<View>();
}

// One row of kTabs holds what differs between the categories. A new category needs a row there and
// room for its tab in BuildShopLayout.
struct Tab
{
    ShopCategoryType type;
    const char* buttonName;
    const char* caption;
    int typeCount;
    BaseCategoryView& (*addView)(SceneObject&);
};

constexpr Tab kTabs[] = {
    {CATEGORY_TRUCKS, "trucksTab", "Cars", kTruckTypeCount, AddView<TrucksCategoryView>},
    {CATEGORY_RAILS, "railsTab", "Rails", kRailTypeCount, AddView<RailsCategoryView>},
    {CATEGORY_CHARACTERS, "charactersTab", "Riders", kCharacterTypeCount, AddView<CharactersCategoryView>},
};

SceneObject& AddPlate(SceneObject& parent, std::string name, Color face, Color lip)
{
    Image& plate = widgets::Box(parent, std::move(name), kFillParent, face, 44.0f);
    plate.lip = 12.0f;
    plate.lipColor = lip;
    return plate.Object();
}

// Builds one card with the parts for each of its states, locked, on offer and bought, laid over
// each other. ShopProduct gets references to them, and the lock text is left empty here.
ShopProduct& BuildCard(SceneObject& root)
{
    root.SetName("Card");
    root.Add<Rect>(place::Center({}, kCard));
    auto& card = root.Add<ShopProduct>();
    // The same centre as the padlock, so the product appears where the lock was.
    const Placement picture = place::Top({0.0f, 175.0f}, Vec2{240.0f});
    card.lockedBackground = widgets::Box(root, "Locked", kFillParent, Rgb(0xB4AEDD), 44.0f).Object();
    widgets::Mark(*card.lockedBackground, "Padlock", icons::Padlock, place::Top({0.0f, 175.0f}, Vec2{150.0f}),
                  palette::sickShade);
    card._lockText = widgets::Label(root, "LockText", "", 50.0f, place::Bottom({0.0f, 110.0f}, {256.0f, 140.0f}));

    card.unlockedBackground = widgets::Box(root, "Unlocked", kFillParent, palette::white, 44.0f).Object();
    widgets::Box(*card.unlockedBackground, "Stage", place::Top({0.0f, 170.0f}, {260.0f, 312.0f}), palette::trackDark,
                 34.0f);
    card.productImage = widgets::Picture(root, "Picture", nullptr, picture);
    // The button and the bought mark below share almost the same place, so they are not meant to
    // be visible together.
    card.getButton = BuildRewardedButton(root, "getButton", "Get", place::Bottom({0.0f, 82.0f}, {256.0f, 120.0f}));
    card.boughtIndicator =
        widgets::Box(root, "Bought", place::Bottom({0.0f, 80.0f}, Vec2{104.0f}), palette::green, 52.0f).Object();
    widgets::Mark(*card.boughtIndicator, "Tick", icons::Tick, place::Inset(20.0f));
    // These start hidden, so a fresh card shows no empty picture and offers nothing before it has
    // a product.
    for (SceneObject* part : {&card.productImage->Object(), &card.getButton->Object(), &*card.boughtIndicator})
        part->SetActive(false);
    return card;
}

ShopCategoryHeader& AddHeader(SceneObject& panel, const Tab& tab, float x)
{
    // The box itself is transparent and gives the button its area. What the player sees are the
    // two plates, which both fill it, and the caption.
    SceneObject& object =
        widgets::Box(panel, tab.buttonName, place::Top({x, 330.0f}, kTab), Color{}.WithAlpha(0.0f), 0.0f).Object();
    auto& header = object.Add<ShopCategoryHeader>();
    header.shopCategoryType = tab.type;
    header.switchHeaderButton = WithSqueeze(object.Add<Button>());
    // Neither plate is switched off here; the header holds both so that one can be shown at a
    // time.
    header.activeBackground = AddPlate(object, "Active", palette::blue, palette::blueShade);
    header.inactiveBackground = AddPlate(object, "Inactive", palette::whiteShade, Rgb(0xB4AEDD));
    widgets::Label(object, "Caption", tab.caption, 68.0f, place::Inset(16.0f));
    header._notificationIcon = widgets::Dot(object, "Dot").Object();
    return header;
}

BaseCategoryView& AddStrip(SceneObject& shelf, const Tab& tab)
{
    Image& window = widgets::Box(shelf, tab.caption, place::Inset(12.0f), Color{}.WithAlpha(0.0f), 0.0f);
    // The window is transparent but must still take touches, so that a drag that begins between
    // two cards scrolls the strip.
    window.isHitTestable = true;
    SceneObject& object = window.Object();
    // Anchor and pivot are both at the left middle, so the left edge stays in place when the
    // content gets wider.
    SceneObject& content = AddRect(object, "Content", {.anchor = kLeftMiddle, .size = kCard, .pivot = kLeftMiddle});
    object.Add<ScrollView>().content = content.Get<Rect>();

    BaseCategoryView& view = tab.addView(object);
    // The function itself serves as the prefab: it fills an empty object for each card that is
    // wanted.
    view.productPrefab = BuildCard;
    view.contentViewRectTransform = content.Get<Rect>();
    view.productsHolder =
        AddRect(content, "Cards", {.anchor = kLeftMiddle, .at = {37.0f, 0.0f}, .size = kCard, .pivot = kLeftMiddle});
    auto& row = view.productsHolder->Add<RowLayout>();
    // The pitch runs from one card's edge to the same edge of the next, while the layout wants the
    // gap between them, hence the subtraction.
    row.spacing = BaseCategoryView::kCardPitch - kCard.x;
    row.alignment = 0.0f;

    view.productsDataHolder = AddScreen(object, "Pictures");
    // One picture per type, in the order of the types, made from the same model kind that the tab
    // sells.
    for (int type = 0; type < tab.typeCount; ++type)
    {
        Image& image =
            widgets::Picture(*view.productsDataHolder, "Picture", convoy::Picture(KindOf(tab.type), type), {});
        auto& data = image.Object().Add<BaseProductData>();
        data.productImage = image;
        // The number goes into all three fields, but just the one of the tab's own category has a
        // meaning. On the rails tab, 2 is RailType 2, and the other two are to be ignored.
        data.truckType = TruckType(type);
        data.railType = RailType(type);
        data.characterType = CharacterType(type);
    }
    return view;
}
} // namespace

void BuildShopLayout(SceneObject& parent)
{
    SceneObject& screen = AddScreen(parent, Layouts::SHOP_LAYOUT);
    auto& layout = screen.Add<ShopLayout>();
    widgets::Blocker(screen, true);
    SceneObject& panel = widgets::Card(screen, "Panel", place::Center({}, kPanel)).Object();
    widgets::Label(panel, "Title", "Shop", 116.0f, place::Top({0.0f, 130.0f}, {700.0f, 150.0f}));
    SceneObject& shelf =
        widgets::Box(panel, "Shelf", place::Bottom({0.0f, 325.0f}, kShelf), kShelfColor, 52.0f).Object();

    auto& categories = panel.Add<ShopCategories>();
    // Starts at (328 - 1040) / 2 = -356 and moves by 356, which gives -356, 0 and 356. The outer
    // tabs then end flush with the shelf, and 28 is left between tabs. The step suits three tabs;
    // a fourth would land outside the panel.
    float x = (kTab.x - kShelf.x) / 2.0f;
    for (const Tab& tab : kTabs)
    {
        // Header and view are added in the same pass, so that an index means the same category in
        // both lists.
        categories.categoryHeaders.push_back(AddHeader(panel, tab, x));
        categories.categoryViews.push_back(AddStrip(shelf, tab));
        x += (kShelf.x - kTab.x) / 2.0f;
    }
    layout.shopCategories = categories;
    layout.closeButton = WithSqueeze(widgets::CloseButton(panel));
}
