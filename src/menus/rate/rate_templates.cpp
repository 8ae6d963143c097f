/*
 * Builds the rating popup and the feedback popup, and fills in the references that their layout
 * components work with. The rating card has a row of stars, each with a gold copy on top that the
 * layout switches on and off. The feedback screen holds two cards, the form and the thanks, of
 * which the layout shows one at a time. Both screens share the heading helper and get a blocker of
 * their own.
 */
#include "art/fruit/fruit.hpp"
#include "core/layouts/layouts.hpp"
#include "menus/common/common_templates.hpp"
#include "menus/shared_screens.hpp"

namespace
{
constexpr float kCardWidth = 1020.0f;
constexpr float kStarSpacing = 180.0f;

// A kobbit that looks over the card's top edge, and the card's title under it.
void AddHeading(SceneObject& card, KobbitType mascot, std::string title)
{
    widgets::Picture(card, "Mascot", fruit::Picture(mascot), place::Top({0.0f, -55.0f}, Vec2{340.0f}));
    // The mascot is 340 high and its middle lies 55 above the card's edge, so it reaches 55 + 170
    // = 225 beyond it. Moving or resizing the picture means changing this number too. The card
    // must already carry the fitting component, since the result is used unchecked.
    card.Get<FitsBetweenBars>()->overhang = 225.0f;
    widgets::Label(card, "Title", std::move(title), 96.0f, place::Top({0.0f, 205.0f}, {880.0f, 120.0f}));
}

void AddStars(RateAppLayout& layout, SceneObject& card)
{
    for (int i = 0; i < RateAppLayout::kStarCount; ++i)
    {
        // The third star, index 2, sits in the middle, so the offsets run from -360 to 360. The 2
        // fits a row of five and has to change along with kStarCount.
        const Placement spot = place::Top({kStarSpacing * float(i - 2), 465.0f}, Vec2{170.0f});
        Image& star = widgets::Mark(card, fmt::format("Star{}", i + 1), icons::Star, spot, palette::whiteShade, 0.08f);
        star.outlineColor = palette::sick;
        // The tap handler looks for RateStarUIObject on the hit graphic's own object, so the hit
        // test flag and the component belong on the same star.
        star.isHitTestable = true;
        star.Object().Add<RateStarUIObject>().starRate = i;
        // The gold star is a child that fills the plain one, so it follows its place and size. It
        // starts inactive, and the layout activates it when the star is first lit.
        layout.goldStars[i] = widgets::Mark(star.Object(), "Gold", icons::Star, kFillParent, palette::progress, 0.1f);
        layout.goldStars[i]->Object().SetActive(false);
    }
}

void AddNote(SendFeedbackLayout& layout, SceneObject& form)
{
    Text& note = widgets::Paragraph(form, "Note", "", 52.0f, place::Bottom({0.0f, 410.0f}, {900.0f, 70.0f}));
    // Transparent from the start, because the note stays active and nothing may show before a
    // failed submit.
    note.color = palette::redShade.WithAlpha(0.0f);
    auto& animator = note.Object().Add<Animator>();
    animator.AddState({.name = "Idle"});
    animator.AddState({.name = NotEnoughInfoController::kState,
                       .clip =
                           [&note](float time) {
                               // The scale overshoots to 1.12 and settles at 1, while the opacity
                               // ends at 0. The finished clip thus leaves the note invisible,
                               // which ResetAnimation counts on when it jumps to the end. The clip
                               // refers to the text directly; its animator sits on the text's own
                               // object.
                               static const Curve fade{{0.0f, 0.0f}, {0.06f, 1.0f}, {0.8f, 1.0f}, {1.0f, 0.0f}};
                               static const Curve pop{{0.0f, 0.6f}, {0.06f, 1.12f}, {0.12f, 1.0f}};
                               note.color.a = fade(time);
                               note.Object().SetLocalScale(pop(time));
                           },
                       .length = 2.5f});
    // Ties the trigger that ShowNotEnoughInfo sets to the clip above; both names come from the
    // controller, so the two sides can't drift apart.
    animator.OnTrigger(NotEnoughInfoController::kTrigger, NotEnoughInfoController::kState);
    layout.notCorrectInfoText = note;
    layout.notEnoughInfoController = note.Object().Add<NotEnoughInfoController>();
    layout.notEnoughInfoController->notEnoughInfoAnimator = animator;
}

void AddForm(SendFeedbackLayout& layout)
{
    SceneObject& form =
        widgets::Card(layout.Object(), "Form", place::Center({0.0f, 30.0f}, {kCardWidth, 1150.0f})).Object();
    // The whole card is the container, so hiding it after a submit takes the fields, the note and
    // the buttons with it.
    layout.messageContainer = form;
    widgets::Label(form, "Title", "What went wrong?", 88.0f, place::Top({0.0f, 130.0f}, {840.0f, 120.0f}));
    layout.emailField = widgets::Field(form, "emailField", "Your e-mail", place::Top({0.0f, 295.0f}, {880.0f, 126.0f}));
    layout.messageField =
        widgets::Field(form, "messageField", "Your message", place::Top({0.0f, 545.0f}, {880.0f, 300.0f}));
    // Keeps the address on one line in its low field.
    layout.emailField->label->wraps = false;
    AddNote(layout, form);
    layout.submitButton = WithSqueeze(widgets::TextButton(form, "submitButton", "Submit", ButtonLook::Go,
                                                          place::Bottom({0.0f, 270.0f}, {600.0f, 150.0f})));
    layout.openStoreButton = WithSqueeze(widgets::TextButton(
        form, "openStoreButton", "Open the store", ButtonLook::Tool, place::Bottom({0.0f, 110.0f}, {600.0f, 120.0f})));
    layout.closeButton = WithSqueeze(widgets::CloseButton(form));
}

void AddThanks(SendFeedbackLayout& layout)
{
    SceneObject& card = widgets::Card(layout.Object(), "Thanks", place::Center({}, {820.0f, 570.0f})).Object();
    layout.successContainer = card;
    AddHeading(card, KOBBIT_STRAWBERRY, "Thank you!");
    layout.okButton = WithSqueeze(
        widgets::TextButton(card, "okButton", "OK", ButtonLook::Go, place::Bottom({0.0f, 160.0f}, {460.0f, 160.0f})));
    // Stays hidden until a submit is accepted, when the layout shows it in place of the form.
    card.SetActive(false);
}
} // namespace

RateAppLayout& BuildRateAppLayout(SceneObject& parent)
{
    SceneObject& screen = AddScreen(parent, Layouts::RATE_APP_LAYOUT);
    auto& layout = screen.Add<RateAppLayout>();
    widgets::Blocker(screen, true);
    SceneObject& card = widgets::Card(screen, "Card", place::Center({}, {kCardWidth, 860.0f})).Object();
    AddHeading(card, KOBBIT_APPLE, "Enjoying Kobbits?");
    widgets::Paragraph(card, "Hint", "Tap a star to rate the game", 54.0f, place::Top({0.0f, 315.0f}, {880.0f, 70.0f}));
    AddStars(layout, card);
    layout.submitButton = WithSqueeze(widgets::TextButton(card, "submitButton", "Submit", ButtonLook::Go,
                                                          place::Bottom({0.0f, 160.0f}, {580.0f, 160.0f})));
    // Nothing can be submitted before a star is chosen; the first tap on a star enables the
    // button.
    layout.submitButton->SetInteractable(false);
    layout.closeButton = WithSqueeze(widgets::CloseButton(card));
    return layout;
}

SendFeedbackLayout& BuildSendFeedbackLayout(SceneObject& parent)
{
    SceneObject& screen = AddScreen(parent, Layouts::SEND_FEEDBACK_LAYOUT);
    auto& layout = screen.Add<SendFeedbackLayout>();
    widgets::Blocker(screen, true);
    AddForm(layout);
    AddThanks(layout);
    return layout;
}
