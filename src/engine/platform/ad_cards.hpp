// What the ad stand-in looks like.
#pragma once

#include "engine/ui/controls.hpp"

struct AdCard
{
    Ref<SceneObject> root;
    Ref<Text> countdown; // these two on a rewarded card only
    Ref<Button> adCloseButton;
};

AdCard BuildAdCard(bool isRewarded);
SceneObject& BuildAdBanner();
