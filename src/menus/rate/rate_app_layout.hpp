#pragma once

#include "core/layouts/base_layout.hpp"
#include "engine/ui/controls.hpp"

#include <array>

class RateStarUIObject : public Component
{
public:
    int starRate = 0; // from 0
};

// Asks for a rating: a high one leads to the store, a low one to the feedback form. The game's pointer listeners are
// paused while it is open.
class RateAppLayout : public BaseLayout, public PointerHandler
{
public:
    static constexpr int kStarCount = 5;
    static inline bool IsOpen = false;

    void LayoutInit() override;
    void OnTransitionIn() override;
    void OnTransitionOut(Response request) override;
    void ControllerDestroy() override;

    Ref<Button> closeButton;
    Ref<Button> submitButton;
    std::array<Ref<Image>, kStarCount> goldStars;

private:
    void OnPointerClick() override;
    void AnimateStars(int newRate);
    void OnCloseButtonClick();
    void OnSubmitButtonClick();

    // The chosen star's index, or -1; after the submit, the mark.
    static inline int currentRate = -1;
};
