#pragma once

// Each family comes as in, out and in-out, in that order.
enum class Ease
{
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Linear,
    Flash, // a single flash, which is a straight rise
};

// Exactly 0 at t <= 0 and 1 at t >= 1.
float Eased(Ease ease, float t);
