/*
 * Drives the UI layer with a simulated finger and keyboard and checks what is hit, drawn, scrolled
 * or typed. A test builds its graphics on the one canvas that the fixture makes, turns canvas
 * points into finger positions with Spot, and lets game run the frames. HitAt and Drawn ask the ui
 * functions directly, so they show the state of the moment without running a frame. The click
 * counter belongs to the fixture and adds up over all the buttons of a test.
 */
#include "engine/input/input.hpp"
#include "engine/screen.hpp"
#include "engine/ui/tweens.hpp"
#include "support/game_test.hpp"

namespace
{
// Writes its callbacks into one string, so a single comparison checks both which of them came and
// in what order.
class PointerLog final : public Component, public PointerHandler
{
public:
    std::string heard;

private:
    void OnPointerDown(Vec2) override { heard += "down "; }

    void OnPointerUp(Vec2) override { heard += "up "; }

    void OnPointerClick() override { heard += "click "; }
};

// Points are canvas units from the middle of the screen.
class Interface : public GameTest
{
protected:
    Interface()
    {
        StartBare([this] { canvas = SceneObject::Create("Canvas").Add<Canvas>().Object(); });
    }

    static Image& AddTarget(SceneObject& parent, std::string name, Vec2 at = {}, Vec2 size = Vec2{200.0f})
    {
        auto& image = AddRect(parent, std::move(name), {.at = at, .size = size}).Add<Image>();
        image.isHitTestable = true;
        return image;
    }

    Button& AddCounter(SceneObject& parent, Vec2 at = {})
    {
        auto& button = AddTarget(parent, "button", at).Object().Add<Button>();
        button.onClick.Add(button, [this] { ++clicks; });
        return button;
    }

    // 600 wide, over content of 1000 whose middle starts at x = 200.
    ScrollView& AddScrollView()
    {
        auto& view = AddTarget(*canvas, "View", {}, {600.0f, 300.0f}).Object().Add<ScrollView>();
        // Anchor and pivot both sit on the left edge, so the content spans -300 to 700 in a view
        // that ends at 300. It can therefore move left by 1000 - 600 = 400 units before its right
        // edge meets that of the view.
        const Placement left{.anchor = {0.0f, 0.5f}, .size = {1000.0f, 300.0f}, .pivot = {0.0f, 0.5f}};
        view.content = AddRect(view.Object(), "Content", left).Get<Rect>();
        return view;
    }

    static Vec2 Pixel(Vec2 point) { return screen::Size() / 2.0f + point * Canvas::ScaleFactor(); }

    // The finger calls of game take fractions of the screen, while HitTest takes pixels; the
    // middle of the canvas is {0.5, 0.5} here.
    static Vec2 Spot(Vec2 point) { return Pixel(point) / screen::Size(); }

    static std::string HitAt(Vec2 point)
    {
        const Ref<Graphic> hit = ui::HitTest(Pixel(point));
        return hit ? hit->Object().Name() : "";
    }

    // Around the middles of all that is drawn.
    static Bounds Drawn()
    {
        DrawList list;
        ui::Gather(list);
        // The box starts inside out, so the first item sets both corners. If nothing is drawn the
        // width stays hugely negative, which a lower limit on the width catches.
        Bounds bounds{Vec3{1e9f}, Vec3{-1e9f}};
        for (const DrawItem& item : list.items)
        {
            // The last column of the matrix is the item's translation in pixels; this undoes what
            // Pixel does.
            const Vec3 at{(Vec2(item.matrix[3]) - screen::Size() / 2.0f) / Canvas::ScaleFactor(), 0.0f};
            bounds = {glm::min(bounds.min, at), glm::max(bounds.max, at)};
        }
        return bounds;
    }

    Ref<SceneObject> canvas;
    int clicks = 0;
};
} // namespace

TEST_F(Interface, TheTopmostHitTestableGraphicIsHitEvenWhenClear)
{
    AddTarget(*canvas, "Back");
    Image& front = AddTarget(*canvas, "Front");
    // It is added last, but isHitTestable is not set on it, so it must not take the hit from
    // Front.
    AddRect(*canvas, "Decoration").Add<Image>();
    front.color.a = 0.0f;
    auto& group = front.Object().Add<CanvasGroup>();
    group.alpha = 0.0f;
    EXPECT_EQ(HitAt({}), "Front");
    // The targets are 200 wide and end at x = 100, so 110 is just beside them.
    EXPECT_EQ(HitAt({110, 0}), "");

    group.blocksPresses = false;
    EXPECT_EQ(HitAt({}), "Back");

    // Order between canvases outweighs the order of creation: the newer canvas loses at -1 and
    // wins at 1 against the untouched order of the first.
    auto& other = SceneObject::Create("Other").Add<Canvas>();
    AddTarget(other.Object(), "Elsewhere");
    other.order = -1;
    EXPECT_EQ(HitAt({}), "Back");
    other.order = 1;
    EXPECT_EQ(HitAt({}), "Elsewhere");
}

TEST_F(Interface, ARectangleIsHitWhereItIsSeen)
{
    // The bar reaches 200 units sideways and 50 up and down. Turned by 90 degrees about z it swaps
    // the two, so x = 190 misses and y = 190 hits. Turned by 60 degrees about y its half width
    // shrinks to 200 * cos 60 = 100, which lies between 90 and 110. A mirrored bar or one seen
    // from behind is still hit, one scaled to zero is not.
    const struct
    {
        Vec3 euler, scale;
        Vec2 point;
        bool isHit;
    } cases[] = {
        {{}, kZero, {}, false},
        {{}, {-1, 1, 1}, {190, 0}, true},
        {{0, 0, 90}, kOne, {190, 0}, false},
        {{0, 0, 90}, kOne, {0, 190}, true},
        {{0, 60, 0}, kOne, {90, 0}, true},
        {{0, 60, 0}, kOne, {110, 0}, false},
        {{0, 180, 0}, kOne, {190, 0}, true},
    };

    SceneObject& bar = AddTarget(*canvas, "Bar", {}, {400, 100}).Object();
    for (const auto& c : cases)
    {
        bar.SetLocalEuler(c.euler);
        bar.SetLocalScale(c.scale);
        // The index comes from the address of c, so the loop has to take the cases by reference.
        EXPECT_EQ(HitAt(c.point) == "Bar", c.isHit) << "case " << &c - cases;
    }
}

// Child covers the panel but handles no pointer, so the press climbs to the log on the panel. The
// drag ends over the button at x = 400, yet the panel hears the release, without a click, and the
// button counts nothing.
TEST_F(Interface, APressBubblesAndItsReleaseGoesToTheSameObject)
{
    SceneObject& panel = AddTarget(*canvas, "Panel").Object();
    AddTarget(panel, "Child");
    const auto& log = panel.Add<PointerLog>();
    AddCounter(*canvas, {400, 0});

    game->Tap(Spot({}));
    game->Drag(Spot({}), Spot({400, 0}), 0.1f);
    EXPECT_EQ(log.heard, "down up click down up ");
    EXPECT_EQ(clicks, 0);
}

TEST_F(Interface, AButtonMayGoAwayUnderTheFingerOrInItsOwnClick)
{
    Button& hidden = AddCounter(*canvas);
    game->Down(Spot({}));
    hidden.Object().SetActive(false);
    game->Up();
    EXPECT_FALSE(hidden.GetImage().isPressed);

    Button& destroyed = AddCounter(*canvas);
    game->Down(Spot({}));
    Destroy(destroyed.Object());
    // A frame passes between the destruction and the release, while the finger is still down.
    game->Step();
    game->Up();
    EXPECT_EQ(clicks, 0);

    Button& once = AddCounter(*canvas);
    // This second listener runs after the counter, empties the list that is just being called and
    // destroys the button. The second tap then finds no button, so the count stays at 1.
    once.onClick.Add(once, [&once] {
        once.onClick.Clear();
        Destroy(once.Object());
    });
    game->Tap(Spot({}));
    game->Tap(Spot({}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Interface, DisabledControlsIgnoreTheFinger)
{
    AddCounter(*canvas, {0, 300}).SetInteractable(false);
    auto& toggle = AddTarget(*canvas, "Toggle").Object().Add<Toggle>();
    auto& slider = AddTarget(*canvas, "Slider", {0, -300}).Object().Add<Slider>();
    // The taps go to the button, the toggle and the slider in turn. The slider spans -100 to 100,
    // so x = 50 stands for (50 + 100) / 200 = 0.75 of its range.
    const auto tapAll = [this] {
        for (const float y : {300.0f, 0.0f, -300.0f})
            game->Tap(Spot({50, y}));
    };
    toggle.SetEnabled(false);
    slider.SetEnabled(false);
    tapAll();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(slider.Value(), 0.0f);

    toggle.SetEnabled(true);
    slider.SetEnabled(true);
    tapAll();
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_NEAR(slider.Value(), 0.75f, 0.02f);
}

TEST_F(Interface, ASliderWithoutARangeIsEmpty)
{
    auto& slider = AddTarget(*canvas, "Slider").Object().Add<Slider>();
    slider.fill = AddRect(slider.Object(), "Fill").Get<Rect>();
    // With a maximum of zero the share value / maximum has no meaning, and the fill must come out
    // as zero wide. Later 3 of 4 fills 0.75 * 200 = 150 units.
    slider.SetMaxValue(0.0f);
    slider.SetValue(3.0f);
    EXPECT_EQ(slider.fill->Size().x, 0.0f);

    slider.SetMaxValue(4.0f);
    tween::Slide(slider, 3.0f, 0.1f);
    game->Wait(0.2f);
    EXPECT_FLOAT_EQ(slider.fill->Size().x, 150.0f);
}

TEST_F(Interface, ADragScrollsToTheEndAndCancelsTheClick)
{
    const ScrollView& view = AddScrollView();
    AddCounter(view.content->Object());
    game->Drag(Spot({200, 0}), Spot({190, 0}), 0.1f);
    EXPECT_EQ(clicks, 1) << "a trembling finger still clicks";

    // The finger travels 480 units but the content has only 400 to go, so it has to rest at
    // exactly -400 after the wait.
    game->Drag(Spot({200, 0}), Spot({-280, 0}), 0.3f);
    game->Wait(1.0f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(view.content->AnchoredPosition().x, -400.0f);
}

TEST_F(Interface, AHiddenScrollViewForgetsItsGlide)
{
    const ScrollView& view = AddScrollView();
    // A quick drag leaves the content gliding. Hiding the view must drop that speed, or the
    // content would drift away from the -50 set below.
    game->Drag(Spot({200, 0}), Spot({100, 0}), 0.1f);
    view.Object().SetActive(false);
    view.Object().SetActive(true);
    view.content->SetAnchoredPosition({-50, 0});
    game->Wait(0.5f);
    EXPECT_EQ(view.content->AnchoredPosition().x, -50.0f);
}

TEST_F(Interface, MasksInsideMasksHideWhatEitherHides)
{
    // Inner lies around the content's middle at x = 200 and so shows -100 to 500 across and 50 up
    // and down, while the view ends at 300. The point {0, 100} is outside Inner and falls through
    // to View; {400, 0} is inside Inner but outside the view, so nothing is hit.
    SceneObject& inner = AddRect(AddScrollView().content->Object(), "Inner", {.size = {600, 100}});
    inner.Get<Rect>()->clipsChildren = true;
    AddTarget(inner, "Wide", {}, {2000, 300});
    EXPECT_EQ(HitAt({}), "Wide");
    EXPECT_EQ(HitAt({0, 100}), "View");
    EXPECT_EQ(HitAt({400, 0}), "");
}

TEST_F(Interface, ATextFieldEditsWholeCharactersWhileItHasTheFocus)
{
    auto& field = AddTarget(*canvas, "Field").Object().Add<TextField>();
    field.label = AddRect(field.Object(), "Text").Add<Text>("", 50.0f);
    // The limit counts bytes, not characters: "año " takes 5 because ñ needs two, and é would make
    // 7. A character that does not fit is left out whole instead of being cut.
    field.longest = 6;
    game->Tap(Spot({}));
    game->Type("año éé");
    EXPECT_EQ(field.Value(), "año ") << "as much as fits";

    // A key counts when it goes down, so it is released for a frame between presses. The three
    // presses take the space, the o and both bytes of ñ, leaving "a".
    for (int i = 0; i < 3; ++i)
        for (const bool held : {true, false})
        {
            input::feed::SetKey(Key::Backspace, held);
            game->Step();
        }
    game->Tap(Spot({400, 0}));
    game->Type("x");
    EXPECT_EQ(field.Value(), "a");
}

TEST_F(Interface, AnchorsFollowAResizeEvenOneThatHappenedWhileHidden)
{
    SceneObject& corner = AddRect(*canvas, "Corner", {.anchor = {1, 1}, .at = {-90, -90}, .size = {50, 50}});
    tween::AnchoredMove(*corner.Get<Rect>(), {-135, -135}, 0.2f);
    game->Wait(0.1f);
    // The resize comes halfway through the move. The margin of 135 units is 48 pixels at width 432
    // and 80 at width 720, so 432 - 48 = 384 and 720 - 80 = 640.
    screen::SetSize(432, 960);
    game->Wait(0.2f);
    EXPECT_LT(Distance(Vec2(corner.Position()), {384, 912}), 0.01f);

    canvas->SetActive(false);
    screen::SetSize(720, 960);
    game->Step();
    canvas->SetActive(true);
    // No frame runs after the canvas returns, so the position must already be right when it is
    // asked for.
    EXPECT_LT(Distance(Vec2(corner.Position()), {640, 880}), 0.01f);
}

TEST_F(Interface, OnlyAGroupsAlphaReachesTheChildren)
{
    canvas->Add<CanvasGroup>().alpha = 0.5f;
    Image& parent = AddTarget(*canvas, "Parent");
    parent.color.a = 0.0f;
    AddTarget(parent.Object(), "Child").Object().Add<CanvasGroup>().alpha = 0.5f;

    DrawList list;
    ui::Gather(list);
    // The parent's own alpha of zero keeps it out of the list but does not dim the child, whose
    // tint is the product of the two groups, 0.5 * 0.5 = 0.25.
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0].tint.a, 0.25f);
}

TEST_F(Interface, ALongTextStaysInItsRectangle)
{
    auto& text = AddRect(*canvas, "Text", {.size = {400, 200}}).Add<Text>("", 60.0f);
    for (int i = 0; i < 12; ++i)
        text.text += "Wonderful plums ";
    // The 192 characters are far too long for one line of 400 units at size 60. The upper limits
    // are half the rectangle's sides; the lower limit of 250 makes sure the text was not simply
    // shrunk away or left undrawn.
    for (const bool wraps : {false, true})
    {
        text.wraps = wraps;
        const Bounds drawn = Drawn();
        EXPECT_GT(drawn.max.x - drawn.min.x, 250.0f);
        EXPECT_LE(std::max(drawn.max.x, -drawn.min.x), 200.0f);
        EXPECT_LE(std::max(drawn.max.y, -drawn.min.y), 100.0f);
    }
}
