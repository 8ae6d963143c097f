#include "menus/progress/percent_counter.hpp"

#include "engine/tween/tween.hpp"

namespace percent_counter
{
namespace
{
// Cut, not rounded; the slack keeps a share such as 0.29 from reading one too low.
int Percent(float share)
{
    return FloorToInt(share * 100.0f + 1e-4f);
}
} // namespace

int Show(Text& counter, float share)
{
    counter.text = std::to_string(Percent(share)) + "%";
    return Percent(share);
}

bool Count(Text& counter, float share, int& last)
{
    Show(counter, share);
    if (std::exchange(last, Percent(share)) == Percent(share))
        return false;
    SceneObject& object = counter.Object();
    tween::Kill(object);
    tween::Scale(object, 1.0f + 0.3f * share, 0.05f).With(Ease::OutBack).OnComplete([&object] {
        tween::Scale(object, 1.0f, 0.2f);
    });
    return true;
}

void SwapFor(Text& counter, Text& other)
{
    tween::Kill(counter.Object()); // the last number's rebound would hide the shrinking
    tween::Scale(counter.Object(), 0.0f, 0.5f).With(Ease::InBack);
    other.Object().SetActive(true);
    other.Object().SetLocalScale(0.0f);
    tween::Scale(other.Object(), 1.0f, 0.5f).With(Ease::OutBack).Delay(0.5f);
}
} // namespace percent_counter
