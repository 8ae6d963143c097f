/*
 * Holds the scene builders by name and at most one pending request. Load only records the request,
 * so the code that calls it runs on undisturbed. SwapIfDue carries it out in a later frame: it
 * destroys the old scene, builds the new one, sets the active name and then tells the handlers.
 */
#include "engine/scene/scenes.hpp"

#include "engine/console.hpp"
#include "engine/frame.hpp"
#include "engine/platform/memory.hpp"
#include "engine/scene/life_cycle.hpp"

#include <map>
#include <optional>

namespace scenes
{
namespace
{
struct Request
{
    std::string name;
    std::int64_t frame;
};

std::map<std::string, std::function<void()>> builders;
// Never destroyed: when the game quits during a load, the owner of a handler removes it as the statics go.
auto& loadedHandlers = *new std::map<int, std::function<void(const std::string&)>>;
int lastHandlerId = 0;
std::optional<Request> request;
std::string activeName;
} // namespace

void Register(std::string name, std::function<void()> build)
{
    builders[std::move(name)] = std::move(build);
}

void Load(const std::string& name)
{
    if (builders.contains(name))
        request = Request{name, frame::Count()};
    else
        console::Error("There is no scene named " + name);
}

bool IsLoading()
{
    return request.has_value();
}

const std::string& ActiveName()
{
    return activeName;
}

int AddLoadedHandler(std::function<void(const std::string&)> handler)
{
    loadedHandlers[++lastHandlerId] = std::move(handler);
    return lastHandlerId;
}

void RemoveLoadedHandler(int id)
{
    loadedHandlers.erase(id);
}

void SwapIfDue()
{
    if (!request || request->frame == frame::Count())
        return;
    // Cleared first, so that a Load made by the builder or a handler stays pending for a later
    // frame.
    const std::string name = std::exchange(request, std::nullopt)->name;
    life_cycle::DestroyScene();
    life_cycle::BuildTogether(builders.at(name));
    activeName = name;
    // Walks a copy, so handlers may add or remove handlers; one removed during the walk is still
    // called this time.
    for (const auto& entry : std::map(loadedHandlers))
        Guarded("a scene-loaded handler", [&] { entry.second(name); });
    platform::ReturnFreeMemory();
}
} // namespace scenes
