// A template is a function that builds a subtree under the root it is given, fills in the fields, and returns the
// part that its caller wants. Nothing wakes until it has returned.
//
//     Plum& BuildPlum(SceneObject& root)
//     {
//         auto& plum = root.Add<Plum>();
//         plum._skin = root.AddChild("Skin").Add<PlumSkin>();
//         return plum;
//     }
//
//     Plum& plum = Instantiate(BuildPlum, parent);
#pragma once

#include "engine/scene/life_cycle.hpp"
#include "engine/scene/scene_object.hpp"

#include <functional>
#include <type_traits>

// For a field that holds a template.
template <class T = SceneObject>
using Template = std::function<T&(SceneObject& root)>;

namespace detail
{
template <class Build, class Place>
decltype(auto) Instantiate(const Build& build, SceneObject* parent, const Place& place)
{
    SceneObject& root = life_cycle::CreateHeld(parent);
    if constexpr (std::is_void_v<decltype(build(root))>)
    {
        build(root);
        place(root);
        life_cycle::Release(root);
        return root;
    }
    else
    {
        auto& result = build(root);
        place(root);
        life_cycle::Release(root);
        return result;
    }
}
} // namespace detail

// Builds, places and wakes. Gives what the template returns, or the root if it returns nothing. The pose that the
// template gave its root becomes the local pose.
template <class Build>
decltype(auto) Instantiate(const Build& build, SceneObject* parent = nullptr)
{
    return detail::Instantiate(build, parent, [](SceneObject&) {});
}

template <class Build>
decltype(auto) Instantiate(const Build& build, SceneObject& parent)
{
    return Instantiate(build, &parent);
}

// The same, at a pose in the world.
template <class Build>
decltype(auto) Instantiate(const Build& build, Vec3 position, Quat rotation, SceneObject* parent = nullptr)
{
    return detail::Instantiate(build, parent, [&](SceneObject& root) {
        root.SetPosition(position);
        root.SetRotation(rotation);
    });
}
