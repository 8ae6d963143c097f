/*
 * Builds the tutorial hints and the hands that point at things. A hint is made in layers:
 * AddTutorial gives it a screen, an id and a canvas group, AddGesture adds the hand with the spot
 * under it, and AddStroke or AddPath adds the waypoints that the gesture's Show reads later.
 * BuildSliceTutorHand makes a separate hand for the world out of a sprite.
 */
#include "menus/tutorials/tutorial_templates.hpp"

#include "menus/common/common_templates.hpp"
#include "menus/tutorials/tutorial_hands.hpp"

// A spot is written as canvas units right of the middle, and a share of the screen's height.
namespace
{
using enum TutorialLayoutObjectID;

constexpr float kHandSize = 300.0f;
constexpr float kPodOffset = 190.0f;

// Curls the finger and marks the spot under it while its hand is pressed.
class HandPressLook : public Component
{
public:
    Ref<Image> hand;
    Ref<Image> spot;

private:
    void OnLateUpdate() override
    {
        // Hovering at 1.2 gives 0 and pressing at 1.0 gives 1, so the finger curls once the scale
        // falls below 1.06. The gestures only need to scale the hand, and the look follows.
        const float pressure = InverseLerp(TutorialHand::kHoverScale, 1.0f, hand->Object().LocalScale().x);
        hand->SetPicture(pressure > 0.7f ? icons::HandPressed() : icons::Hand());
        // Hand and spot are children of the same root, so the local position carries over as it
        // is.
        spot->Object().SetLocalPosition(hand->Object().LocalPosition());
        spot->Object().SetLocalScale(pressure);
    }
};

Ref<SceneObject> AddWaypoint(const Component& tutorial, Vec2 spot)
{
    return AddRect(tutorial.Object(), "Waypoint", {.anchor = {0.5f, spot.y}, .at = {spot.x, 0.0f}});
}

template <class Tutorial>
Tutorial& AddTutorial(SceneObject& parent, TutorialLayoutObjectID id)
{
    SceneObject& root = AddScreen(parent, TypeName(typeid(Tutorial)));
    auto& tutorial = root.Add<Tutorial>();
    // Several hints share a class and so an object name; the id is what tells them apart.
    tutorial._id = id;
    tutorial._canvasGroup = root.Add<CanvasGroup>();
    return tutorial;
}

template <class Tutorial>
Tutorial& AddGesture(SceneObject& parent, TutorialLayoutObjectID id)
{
    auto& tutorial = AddTutorial<Tutorial>(parent, id);
    SceneObject& root = tutorial.Object();
    auto& look = root.Add<HandPressLook>();
    look.spot = widgets::Box(root, "Spot", place::Center({}, Vec2{130.0f}), Color{}.WithAlpha(0.45f), 65.0f);
    look.spot->outline = 8.0f;
    look.spot->outlineColor = palette::white;
    look.hand = BuildHand(root, "Hand");
    tutorial._hand = look.hand->Object();
    return tutorial;
}

template <class Tutorial>
Tutorial& AddStroke(SceneObject& parent, TutorialLayoutObjectID id, Vec2 from, Vec2 to)
{
    auto& tutorial = AddGesture<Tutorial>(parent, id);
    tutorial._wpStart = AddWaypoint(tutorial, from);
    tutorial._wpEnd = AddWaypoint(tutorial, to);
    return tutorial;
}

TutorDoubleSwipe& AddDoubleSwipe(SceneObject& parent, TutorialLayoutObjectID id, float fromHeight, float toHeight)
{
    auto& tutorial = AddTutorial<TutorDoubleSwipe>(parent, id);
    // Two complete swipes, 190 units to either side of the middle. They carry the id none, as only
    // the outer hint goes into the list that BuildTutorials returns.
    for (const float x : {-kPodOffset, kPodOffset})
        tutorial._tutorials.push_back(
            AddStroke<TutorialSwipe>(tutorial.Object(), none, {x, fromHeight}, {x, toHeight}));
    return tutorial;
}

TutorialPathSwipe& AddPath(SceneObject& parent, TutorialLayoutObjectID id, const std::vector<Vec2>& spots,
                           float seconds)
{
    auto& tutorial = AddGesture<TutorialPathSwipe>(parent, id);
    for (const Vec2 spot : spots)
        tutorial._path.push_back(AddWaypoint(tutorial, spot));
    tutorial._lenght = seconds;
    return tutorial;
}

std::vector<Vec2> FigureOfEight()
{
    constexpr int kSegments = 32;
    std::vector<Vec2> spots;
    for (int i = 0; i <= kSegments; ++i)
    {
        // Over one turn x swings once between -300 and 300 while the height swings twice between
        // 0.34 and 0.46, so the curve crosses itself in the middle. The loop includes i = 32,
        // which brings the last spot back to the first and closes the figure.
        const float angle = kTau * float(i) / float(kSegments);
        spots.emplace_back(300.0f * std::sin(angle), 0.4f + 0.06f * std::sin(2.0f * angle));
    }
    return spots;
}

// Across each of the pieces in turn, from the top one down.
std::vector<Vec2> SweepOverPieces(int pieces)
{
    constexpr float kSpacing = 0.205f;
    std::vector<Vec2> spots;
    for (int i = 0; i < pieces; ++i)
    {
        // Centres the rows on 0.49: three pieces give 0.695, 0.49 and 0.285, and a single piece
        // gives 0.49.
        const float height = 0.49f + kSpacing * (float(pieces - 1) / 2.0f - float(i));
        // The sides alternate, so a sweep begins on the side where the one above it ended. Its
        // middle spot lies 0.03 lower than its ends, which bows the stroke.
        const float side = i % 2 == 0 ? -250.0f : 250.0f;
        spots.insert(spots.end(), {{side, height + 0.015f}, {0.0f, height - 0.015f}, {-side, height + 0.015f}});
    }
    return spots;
}

TutorGetSeed& AddSeedPull(SceneObject& parent)
{
    auto& tutorial = AddStroke<TutorGetSeed>(parent, avocadoGetTheSeed, {0.0f, 0.47f}, {0.0f, 0.27f});
    // This gesture fades its hand in by itself, apart from the canvas group, so it needs the image
    // as well as the object.
    tutorial._handImage = tutorial._hand->Get<Image>();
    return tutorial;
}
} // namespace

std::vector<Ref<TutorialLayoutObject>> BuildTutorials(SceneObject& parent)
{
    return {
        AddStroke<TutorialSwipe>(parent, swipe, {0.0f, 0.62f}, {0.0f, 0.36f}),
        AddStroke<TutorialPainting>(parent, swipePaintCorn, {0.0f, 0.62f}, {0.0f, 0.38f}),
        AddPath(parent, eightMoving, FigureOfEight(), 2.5f),
        AddDoubleSwipe(parent, peaDoubleSwipe, 0.62f, 0.36f),
        AddDoubleSwipe(parent, peaDoublePainting, 0.6f, 0.38f),
        AddStroke<TutorialSwipe>(parent, watermelonCutTutorial, {0.0f, 0.66f}, {0.0f, 0.32f}),
        AddPath(parent, watermelonClearTutorial, SweepOverPieces(1), 1.2f),
        AddPath(parent, watermelonClearDoubleTutorial, SweepOverPieces(2), 2.0f),
        AddPath(parent, watermelonClearTriple, SweepOverPieces(3), 2.8f),
        AddGesture<TutorialHold>(parent, orangeHold),
        AddSeedPull(parent),
        AddStroke<TutorialSwipe>(parent, avocadoCutUpPart, {0.0f, 0.68f}, {0.0f, 0.5f}),
    };
}

Image& BuildHand(SceneObject& parent, std::string name, Vec2 anchor, Vec2 at)
{
    return widgets::Picture(parent, std::move(name), icons::Hand(),
                            {.anchor = anchor, .at = at, .size = Vec2{kHandSize}, .pivot = icons::kFingertip});
}

SliceTutorHand& BuildSliceTutorHand(SceneObject& root)
{
    root.SetName("SliceTutorHand");
    auto& hand = root.Add<SliceTutorHand>();
    hand._tutorHandPivot = root.AddChild("Pivot");
    hand._tutorHandPivot->SetLocalScale(0.0f);
    // The picture is 1 unit wide. Shifting it by a half less the fingertip's share puts the
    // fingertip on the pivot, so the hand turns and grows about the spot it points at.
    auto& sprite = hand._tutorHandPivot->AddChild("Sprite", {0.5f - icons::kFingertip, 0.0f})
                       .Add<SpriteRenderer>(icons::Hand(), Vec2{1.0f});
    // A copy, so that ignoring depth changes the material of this hand alone.
    sprite.material = std::make_shared<Material>(*sprite.material);
    sprite.material->ignoresDepth = true;
    sprite.order = 100;
    hand._tutorHandSprite = sprite;
    return hand;
}
