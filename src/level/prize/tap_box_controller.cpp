/*
 * Shows both texts, pops the second one up from nothing and starts the shake. A
 * KobbitBoxController must already exist by then.
 */
#include "level/prize/tap_box_controller.hpp"

#include "level/prize/kobbit_box_controller.hpp"

void TapBoxController::PlayTapBoxAnimation()
{
    tapTapText->Object().SetActive(true);
    tapBoxText->Object().SetActive(true);
    tapBoxText->Object().SetLocalScale(0.0f);
    tween::Scale(tapBoxText->Object(), 1.0f, 0.5f).With(Ease::OutBack);
    FindComponent<KobbitBoxController>()->PlayBoxShakeAnimation();
}
