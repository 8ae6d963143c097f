/*
 * Creates a label on its own canvas at start, writes a smoothed frame time into it on each update,
 * and takes the canvas away on destruction.
 */
#include "core/frame_rate.hpp"

#include "engine/frame.hpp"
#include "engine/screen.hpp"
#include "engine/ui/canvas.hpp"

#include <fmt/core.h>

namespace
{
constexpr float kSmoothing = 0.1f;
constexpr int kCanvasOrder = 300;

// Shares of the screen's height.
constexpr float kFontSize = 0.025f;
constexpr float kMargin = 0.05f;
} // namespace

void FPSPanel::OnStart()
{
    SceneObject& canvas = SceneObject::Create("FPSPanel");
    canvas.Add<Canvas>().order = kCanvasOrder;
    // Rounds down to whole pixels before converting to canvas units: a height of 1334 gives 33.35,
    // so 33 pixels.
    const float fontSize = std::trunc(kFontSize * screen::Height()) / Canvas::ScaleFactor();
    const Placement foot{.anchor = {0.5f, kMargin}, .size = {Canvas::kWidth, fontSize}, .pivot = {0.5f, 0.0f}};
    _label = AddRect(canvas, "Label", foot).Add<Text>("", fontSize);
}

void FPSPanel::OnUpdate()
{
    // Closes a tenth of the gap each time, so the reading climbs from 0 over the first updates.
    deltaTime += (frame::kRealDelta - deltaTime) * kSmoothing;
    _label->text = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.0f, 1.0f / deltaTime);
}

void FPSPanel::OnDestroy()
{
    // The label is empty if OnStart never ran.
    if (_label)
        Destroy(_label->Object().Root());
}
