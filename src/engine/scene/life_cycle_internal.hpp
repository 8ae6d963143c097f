#pragma once

#include "engine/scene/scene_object.hpp"

// The one place that calls components' callbacks and frees objects. Private to the scene tree.
class LifeCycle
{
public:
    static SceneObject& Create(std::string name, SceneObject* parent, bool held);
    static void Release(std::span<SceneObject* const> objects);

    // Brings a subtree's or a component's state in line with its flags, running the callbacks that this takes.
    static void Refresh(SceneObject& object);
    static void Refresh(Component& component);

    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();

    static void DestroyNow(const std::vector<Ref<SceneObject>>& objects);
    static void DestroyNow(Component& component);

private:
    struct Changes
    {
        std::vector<Component*> deactivated;
        std::vector<Component*> activated;
    };

    static void UpdateFlags(SceneObject& object, Changes& changes);
    static void Apply(const Changes& changes);
    static void Wake(Component& component);
    static void Retire(Component& component);
    static void Free(SceneObject& object);
    static void Call(Component& component, void (Component::*callback)());
    static void RunPass(std::vector<Ref<Component>>& list, bool Component::*wanted, void (Component::*callback)());
};
