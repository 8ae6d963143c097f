#pragma once

#include "core/module.hpp"

class MetaPrizesController;

// Chooses the screens for a won run: the prize box, or with the meta game off the runner's own.
class FinishLayoutController : public BaseController
{
public:
    void ControllerInit() override;
    void ControllerDestroy() override;

    void ShowFinishLayouts();

private:
    void ShowPrizeBeforeCamera();

    Ref<MetaPrizesController> metaPrizesController;
};
