/*
 * Builds the strip that shows the steps towards the next prize, with the box and the prize disc at
 * its right end. Steps are not made here: the indicator is handed BuildStep as a function to make
 * them with. The prize disc holds a view for each kind of prize, and these start hidden until one
 * is chosen. The order in which the views are added matters, since one is later looked up by its
 * kind.
 */
#include "menus/progress/indicator_template.hpp"

#include "art/convoy/convoy.hpp"
#include "art/fruit/fruit.hpp"
#include "art/widgets.hpp"

#include <tuple>

namespace
{
constexpr float kHeight = 170.0f;
constexpr float kStepWidth = 140.0f;
constexpr float kLeftMargin = 22.0f;
constexpr float kStartWidth = 340.0f; // the margin, the box and the prize

Image& AddDisc(SceneObject& parent, std::string name, float diameter, Color color, Vec2 anchor = Vec2{0.5f},
               Vec2 at = {})
{
    // A corner radius of half the side turns the square box into a circle.
    Image& disc = widgets::Box(parent, std::move(name), {.anchor = anchor, .at = at, .size = Vec2{diameter}}, color,
                               diameter / 2.0f);
    disc.outline = 9.0f;
    disc.outlineColor = palette::white;
    return disc;
}

LevelProgressLayoutGroupElement& BuildStep(SceneObject& root)
{
    root.SetName("Step");
    auto& step = root.Add<LevelProgressLayoutGroupElement>();
    step._transform = root.Add<Rect>(place::Center({}, Vec2{kStepWidth}));
    // All three state discs exist from the start, and ChangeIconsState decides which are active.
    step._iconNext = AddDisc(root, "Next", 84.0f, palette::whiteShade);
    step._iconCurrent = AddDisc(root, "Current", 100.0f, palette::progress);
    step._kobbitImage = widgets::Picture(root, "Kobbit", nullptr, place::Center({}, Vec2{128.0f}));
    // Has no picture yet; SetLevelSprite supplies one and enables it.
    step._kobbitImage->SetEnabled(false);
    step._iconComplete = AddDisc(root, "Complete", 88.0f, palette::green);
    widgets::Mark(step._iconComplete->Object(), "Tick", icons::Tick, place::Inset(15.0f));

    // The centre lies 78 from the middle of a step that reaches 70, so the badge hangs over the
    // edge. Its radius of 23 is half its height, which rounds the ends fully.
    Image& badge = widgets::Box(root, "New", place::Center({0.0f, -78.0f}, {112.0f, 46.0f}), palette::red, 23.0f);
    badge.outline = 5.0f;
    badge.outlineColor = palette::white;
    widgets::Label(badge.Object(), "Label", "new", 40.0f, place::Center({0.0f, 3.0f}, {100.0f, 46.0f})).outline = 0.0f;
    step._newKobbitIndicator = badge.Object();
    // More than decoration: the step reads this active state to tell whether its fruit is new, so
    // it has to start off.
    badge.Object().SetActive(false);
    return step;
}

template <class View>
View& AddPrizeView(LevelStageIndicator& indicator, SceneObject& object, MetaObjectType kind)
{
    auto& view = object.Add<View>();
    view.metaObjectType = kind;
    object.SetActive(false);
    // The position in this list serves as an index by MetaObjectType, so views must be added in
    // the order of that enum.
    indicator._levelProgressMetaPrizes.push_back(view);
    return view;
}

void AddPrizeViews(LevelStageIndicator& indicator)
{
    SceneObject& badge = *indicator._metaPrizeBg;
    const Placement inside = place::Inset(4.0f);
    auto& characters =
        AddPrizeView<LevelProgressMetaCharacter>(indicator, AddRect(badge, "Character"), OBJECT_CHARACTER);
    // Characters get one picture object per type, and Init switches on the one to show. The other
    // kinds below have a single image whose picture Init replaces.
    for (int type = 0; type < kCharacterTypeCount; ++type)
        characters._characterType.push_back(
            widgets::Picture(characters.Object(), "Portrait", convoy::Picture(CharacterType(type)), inside).Object());
    for (const auto& [name, kind, count] :
         {std::tuple{"Truck", OBJECT_TRUCK, kTruckTypeCount}, std::tuple{"Rails", OBJECT_RAILS, kRailTypeCount}})
    {
        // Type 0 is a placeholder picture until Init sets the generated one.
        Image& image = widgets::Picture(badge, name, convoy::Picture(kind, 0), inside);
        // The view sits on the image's own object, which is what lets KobbitPrizeImage find an
        // Image beside it.
        auto& view = AddPrizeView<LevelProgressMetaObject>(indicator, image.Object(), kind);
        view._image = image;
        for (int type = 0; type < count; ++type)
            view._typePictures.push_back(convoy::Picture(kind, type));
    }
    indicator._boxCompleted = widgets::Picture(badge, "BoxCompleted", icons::GiftBoxOpen(), inside);
    indicator._boxCompleted->Object().SetActive(false);
}

// Only the kobbits with a game of their own.
void AddLevelImages(LevelStageIndicator& indicator)
{
    SceneObject& holder = indicator.Object().AddChild("LevelImages");
    // Takes in every enum value from banana to watermelon, both included, so a kind placed between
    // them gets an image too. The components all sit on the one holder object.
    for (int kind = KOBBIT_BANANA; kind <= KOBBIT_WATERMELON; ++kind)
    {
        auto& image = holder.Add<LevelImage>();
        image.kobbitType = KobbitType(kind);
        image.levelSprite = fruit::Picture(image.kobbitType);
        indicator._levelImages.push_back(image);
    }
}
} // namespace

LevelStageIndicator& BuildLevelStageIndicator(SceneObject& parent, float fromTop)
{
    SceneObject& strip =
        widgets::Box(parent, "LevelStageIndicator", place::Top({0.0f, fromTop}, {kStartWidth, kHeight}),
                     palette::ink.WithAlpha(0.38f), kHeight / 2.0f)
            .Object();
    auto& indicator = strip.Add<LevelStageIndicator>();
    indicator._startWidth = kStartWidth;
    // The indicator calls this for each step it needs, so changes to a step's look belong in
    // BuildStep.
    indicator._progressItem = BuildStep;
    indicator._row = AddRect(strip, "Steps", place::Inset(kLeftMargin)).Add<RowLayout>();
    indicator._row->alignment = 0.0f;
    indicator._row->SetEnabled(false);

    // Anchored to the right end, so the box and the prize keep their distance from it as the strip
    // widens.
    const Vec2 rightEnd{1.0f, 0.5f};
    indicator._box = widgets::Picture(strip, "Box", icons::GiftBox(),
                                      {.anchor = rightEnd, .at = {-252.0f, 0.0f}, .size = Vec2{124.0f}})
                         .Object();
    indicator._metaPrizeBg = AddDisc(strip, "Prize", 164.0f, palette::cream, rightEnd, {-88.0f, 0.0f}).Object();
    // Needs _metaPrizeBg from the line above, as the views become its children.
    AddPrizeViews(indicator);
    AddLevelImages(indicator);
    return indicator;
}

Image& KobbitPrizeImage(const LevelStageIndicator& indicator)
{
    // Borrows the rails view's image. The character view would not do, as its object is a bare
    // rect with the pictures in children.
    return *indicator._levelProgressMetaPrizes.at(OBJECT_RAILS)->Object().Get<Image>();
}
