#pragma once

#include "core/module.hpp"
#include "engine/ui/graphics.hpp"

// The scene's prize box, as the prompt sees it.
class ITappableBox
{
public:
    // The box gets its lid, shakes, and waits for a tap.
    virtual void PlayBoxShakeAnimation() = 0;

protected:
    ~ITappableBox() = default;
};

// Asks the player to tap the full box.
class TapBoxController : public BaseMonoController
{
public:
    void PlayTapBoxAnimation();

    Ref<Text> tapTapText;
    Ref<Text> tapBoxText;
};
