/*
 * Chains four changes of scale and a rest into one looping sequence.
 */
#include "meta/wobble.hpp"

Sequence Wobble(SceneObject& object, const WobbleShape& shape)
{
    object.SetLocalScale(1.0f);
    const Sequence wobble(object);
    // A first of 0.1 gives 0.9 wide by 1.1 high, then 1.1 by 0.9.
    for (const float stretch : {shape.first, -shape.first, shape.second, -shape.second})
        wobble.Append(tween::Scale(object, Vec3{1.0f - stretch, 1.0f + stretch, 1.0f}, shape.stepSeconds));
    wobble.Append(tween::Scale(object, 1.0f, shape.restSeconds).With(shape.restEase)).Loops(kEndless);
    return wobble;
}
