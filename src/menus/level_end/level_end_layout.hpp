#pragma once

#include "app/level_messages.hpp"
#include "core/layouts/base_layout.hpp"
#include "engine/ui/controls.hpp"

// What the claim, bonus and win screens share: a copy of the stage bar, and three texts that pop in and out. Each
// enabling starts the show anew.
class LevelEndLayout : public BaseLayout
{
public:
    void OnMessage(const StageProgressMessage& message);
    void OnMessage(const UserLevelMessage& message);

    Ref<Text> _upperLeftText, _upperRightText, _centerText;
    Ref<Slider> _slider;
    Ref<Text> _sliderText;
    Vec2 _covered; // canvas units from the top and the bottom edge, which the level's camera keeps clear

protected:
    static constexpr float kPopSeconds = 0.25f;
    static constexpr float kOfferTime = 0.75f; // when the buttons come in

    // Hides the texts; an override also hides its buttons.
    virtual void Reset();

    // Puts the screen's buttons into `_sequence`.
    virtual void AddOffer() = 0;
    virtual void StartAnimation();
    virtual std::string CenterLine(int level) const;

    // Puts the graphic's pop-in into `_sequence`, and returns it.
    Tween PopIn(Graphic& graphic, float at, bool autoHide = false);

    // Starts a plain button's idle motion.
    static void Animate(const Button& button);
    static void SetAnimatorEnabled(const Button& button, bool enabled);

    void OnEnable() override;
    void OnDisable() override;

    Sequence _sequence;

private:
    void OnWake() override;
    void OnDestroy() override;
};
