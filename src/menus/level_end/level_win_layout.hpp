#pragma once

#include "menus/level_end/level_end_layout.hpp"

// A level's end with one button, which collects the kobbit. It is in the scene, but no level asks for it.
class LevelWinLayout : public LevelEndLayout
{
public:
    Ref<Button> _bottomButton;

private:
    void Reset() override;
    void AddOffer() override;
};
