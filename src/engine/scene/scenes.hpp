// A scene is a named function that creates its objects with SceneObject::Create. They wake together once it returns,
// in the order of the tree.
#pragma once

#include "engine/scene/ref.hpp"

#include <functional>
#include <string>

namespace scenes
{
void Register(std::string name, std::function<void()> build);

// In a later frame the scene replaces all that is not persistent; until then the old one runs on. Of several requests
// the latest wins. An unknown name is logged and ignored.
void Load(const std::string& name);
bool IsLoading();
const std::string& ActiveName();

// The handler hears of every load, after the new scene has woken and before it starts, until it is removed by its id.
int AddLoadedHandler(std::function<void(const std::string& name)> handler);
void RemoveLoadedHandler(int id);

// For the frame loop.
void SwapIfDue();
} // namespace scenes
