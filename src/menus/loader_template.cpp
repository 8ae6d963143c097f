/*
 * Builds the loading screen's picture and, around it, the canvas that carries the loader
 * component. BuildLoadingScreen works in any parent and hands back its bar, which
 * BuildLoaderSimulation connects to the loader. The pieces are added from back to front, starting
 * with the backdrop.
 */
#include "art/backdrops.hpp"
#include "art/fruit/fruit.hpp"
#include "art/widgets.hpp"
#include "engine/animation/animator.hpp"
#include "menus/loader_simulation.hpp"

namespace
{
struct Greeter
{
    KobbitType kind;
    Vec2 at;
    float size;
    float lean;
};

constexpr Greeter kGreeters[] = {
    {KOBBIT_PEAR, {-340.0f, -90.0f}, 380.0f, 12.0f},
    {KOBBIT_STRAWBERRY, {340.0f, -110.0f}, 340.0f, -12.0f},
    {KOBBIT_APPLE, {0.0f, -90.0f}, 460.0f, 0.0f},
};

void AddGreeter(SceneObject& parent, const Greeter& greeter)
{
    // The outer object holds the place and the lean, the inner one only the hop. The hop therefore
    // follows the tilted axis and never overwrites the position.
    SceneObject& spot = AddRect(parent, "Greeter", place::Center(greeter.at, Vec2{greeter.size}));
    spot.SetLocalEuler({0.0f, 0.0f, greeter.lean});
    SceneObject& picture = widgets::Picture(spot, "Picture", fruit::Picture(greeter.kind), kFillParent).Object();
    // The absolute sine keeps the height between 0 and 50 units. The phase comes from the
    // horizontal place, 340 / 1400 being about 0.24, so at t = 0 the outer two are some 35 units
    // up while the middle one is down.
    const auto hop = [&picture, phase = greeter.at.x / 1400.0f](float t) {
        picture.SetLocalPosition(kUp * 50.0f * std::abs(std::sin((t + phase) * kPi)));
    };
    spot.Add<Animator>().AddState({.name = "hop", .clip = hop, .length = 0.6f, .loop = true});
}
} // namespace

Slider& BuildLoadingScreen(SceneObject& parent)
{
    // Being hit-testable, the backdrop takes the taps that would otherwise reach the screens
    // beneath.
    widgets::Box(parent, "Backdrop", kFillParent,
                 Lerp(palette::lilacBackdrop.top, palette::lilacBackdrop.bottom, 0.45f), 0.0f)
        .isHitTestable = true;
    widgets::Picture(parent, "Rays", backdrops::Sunburst(), place::Center({}, Vec2{2000.0f}));
    widgets::Label(parent, "Title", "Kobbits", 250.0f, place::Center({0.0f, 400.0f}, {1100.0f, 280.0f})).color =
        palette::yellow;
    for (const Greeter& greeter : kGreeters)
        AddGreeter(parent, greeter);
    return widgets::ProgressBar(parent, "loaderBar", place::Center({0.0f, -520.0f}, {760.0f, 84.0f}));
}

LoaderSimulation& BuildLoaderSimulation()
{
    SceneObject& canvas = widgets::CreateCanvas("LoaderSimulation", 100);
    // The component sits on the canvas and switches only this child, so hiding the screen leaves
    // the loader itself active.
    SceneObject& content = AddRect(canvas, "LoadingScreen");
    auto& loader = canvas.Add<LoaderSimulation>();
    loader._content = content;
    loader._slider = BuildLoadingScreen(content);
    return loader;
}
