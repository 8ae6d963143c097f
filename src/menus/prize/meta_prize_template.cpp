/*
 * Builds the prize screen: two lines of title near the top and the buttons to claim or refuse. It
 * only creates and places the parts, while the layout component fills in the prize's name and
 * chooses the buttons at each showing.
 */
#include "core/layouts/layouts.hpp"
#include "menus/common/common_templates.hpp"
#include "menus/shared_screens.hpp"

// The middle stays clear for the prize itself, which stands in the scene.
MetaPrizeLayout& BuildMetaPrizeLayout(SceneObject& parent)
{
    const auto title = [](float height) {
        return Placement{.anchor = {0.5f, 0.87f}, .at = {0.0f, height}, .size = {1000.0f, 180.0f}};
    };
    SceneObject& screen = AddScreen(parent, Layouts::META_PRIZE_LAYOUT);
    auto& layout = screen.Add<MetaPrizeLayout>();
    widgets::Blocker(screen, false);
    layout.newText = widgets::Label(screen, "New", "NEW", 115.0f, title(70.0f));
    layout.newText->color = palette::progress;
    layout.prizeIdText = widgets::Label(screen, "PrizeName", "", 155.0f, title(-75.0f));
    // Both claim buttons share one place, which works because OnTransitionIn activates just one of
    // them.
    layout.claimButton = BuildRewardedButton(screen, "claimButton", "Claim", place::MainButton());
    layout.claimButtonNR =
        WithSqueeze(widgets::TextButton(screen, "claimButtonNR", "Claim", ButtonLook::Go, place::MainButton()));
    layout.loseButton =
        widgets::TextButton(screen, "loseButton", "No, thanks", ButtonLook::Plain, place::SecondButton());
    return layout;
}
