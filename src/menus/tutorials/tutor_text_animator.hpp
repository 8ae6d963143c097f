#pragma once

#include "core/module.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/graphics.hpp"

// Has a hint's text squash and stretch. Each call ends what the last one began.
class TutorTextAnimator : public BaseMonoController
{
public:
    void ShowTutorText(); // and then jumps
    void HideTutorText();
    void TutorJump(); // over and over

    Ref<Text> _tutorText;

private:
    Sequence NewSequence();

    Sequence _tutorTextSequence;
};
