#pragma once

#include "core/module.hpp"
#include "engine/ui/graphics.hpp"

// Asks the player to tap the full box, and arms it.
class TapBoxController : public BaseMonoController
{
public:
    void PlayTapBoxAnimation();

    Ref<Text> tapTapText;
    Ref<Text> tapBoxText;
};
