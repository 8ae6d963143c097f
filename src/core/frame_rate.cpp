#include "core/frame_rate.hpp"

#include "engine/frame.hpp"

#include <fmt/core.h>

void FPSPanel::OnUpdate()
{
    deltaTime += (frame::kRealDelta - deltaTime) * 0.1f;
    if (const Ref<Text> label = Object().Get<Text>())
        label->text = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.0f, 1.0f / deltaTime);
}
