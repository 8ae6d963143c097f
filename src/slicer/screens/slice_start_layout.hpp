#pragma once

#include "core/layouts/base_layout.hpp"
#include "engine/ui/canvas.hpp"

class TutorTextAnimator;

// Shows a swiping hand until the first press, which starts the run.
class SliceStartLayout : public BaseLayout, public PointerHandler
{
public:
    void LayoutInit() override;

    Ref<Rect> handObject;
    Ref<TutorTextAnimator> tutorTextAnimator;

private:
    void OnPointerDown(Vec2) override;
};
