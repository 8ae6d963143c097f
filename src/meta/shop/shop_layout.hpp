#pragma once

#include "core/layouts/base_layout.hpp"
#include "engine/ui/controls.hpp"

class ShopCategories;

// Where the prizes that the player refused can be claimed after all, for ads.
class ShopLayout : public BaseLayout
{
public:
    static inline bool IsOpen = false;

    void ControllerDestroy() override;
    void LayoutInit() override;
    void OnTransitionIn() override;
    void OnTransitionOut(Response request) override;
    void OnCloseButtonClick();

    Ref<Button> closeButton;
    Ref<ShopCategories> shopCategories;
};
