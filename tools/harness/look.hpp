// What can be seen of the running game. Looking changes nothing.
#pragma once

#include "engine/ui/controls.hpp"

namespace look
{
struct Control
{
    std::string name;
    Vec2 point; // in shares of the screen
};

struct Counts
{
    int objects, tweens, routines, bodies, listeners;

    bool operator==(const Counts&) const = default;
};

std::vector<std::string> Texts();
bool ShowsText(std::string_view text);

// Visible, enabled and interactable, though something may cover them. Toggles and text fields count too.
std::vector<Control> Buttons();

// Where a tap reaches the button of that name, if one does.
std::optional<Vec2> Reach(std::string_view name);

std::vector<Ref<Slider>> Sliders();
Counts CountEverything();

// The active objects with a component of exactly that class.
std::vector<Ref<SceneObject>> FindByClass(std::string_view className);

// In shares of the screen: a point of the world through the main camera, or an object of the world or the interface.
Vec2 OnScreen(Vec3 world);
Vec2 OnScreen(const SceneObject& object);
} // namespace look
