/*
 * Adds one button to the shared level-end show. Reset hides it along with its label and sets its
 * click, and AddOffer pops both in at the common offer time.
 */
#include "menus/level_end/level_win_layout.hpp"

#include "core/messenger.hpp"
#include "core/util/extensions.hpp"
#include "menus/common/animation_builder.hpp"

void LevelWinLayout::Reset()
{
    LevelEndLayout::Reset();
    level_end::Conceal(_bottomButton->GetImage());
    Extensions::SetAlpha(level_end::LabelOf(*_bottomButton), 0.0f);
    Extensions::SetOnClick(*_bottomButton, *this, [] { Messenger::Send<CollectKobbitMessage>(); });
}

void LevelWinLayout::AddOffer()
{
    PopIn(_bottomButton->GetImage(), kOfferTime);
    PopIn(level_end::LabelOf(*_bottomButton), kOfferTime);
}
