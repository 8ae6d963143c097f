/*
 * Answers what a player could see in the running scene: texts, workable controls, their positions
 * and the counts of live things. Control lookups start from the visible graphics and climb to the
 * control that owns them, so a control with no visible graphic is not found. Points leave here as
 * shares of the screen, and Reach multiplies them back to screen size for its hit test.
 */
#include "harness/look.hpp"

#include "core/input/input_module.hpp"
#include "core/messenger.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/routine/scheduler.hpp"
#include "engine/scene/life_cycle.hpp"
#include "engine/screen.hpp"
#include "engine/tween/tween.hpp"

namespace look
{
namespace
{
bool IsWorkable(const SceneObject& object)
{
    // A Button decides alone when there is one: an object with a disabled Button is not workable
    // even if it also holds a Toggle or TextField.
    const Ref<Button> button = object.Get<Button>();
    return button ? button->IsLive() && button->IsInteractable() : object.Get<Toggle>() || object.Get<TextField>();
}

// A control is visible when any graphic in it is.
template <class Find>
auto VisibleControls(Find find)
{
    // Controls keep the order in which their first graphic was seen. The duplicate check matters
    // because a button with a background and a label is found once for each of them.
    std::vector<decltype(find(std::declval<SceneObject&>()))> controls;
    for (const Ref<Graphic>& graphic : ui::VisibleGraphics())
        if (const auto control = find(graphic->Object()); control && std::ranges::count(controls, control) == 0)
            controls.push_back(control);
    return controls;
}

std::vector<Ref<SceneObject>> ButtonObjects()
{
    return VisibleControls([](SceneObject& shown) {
        // The climb passes over a disabled button and may end at a workable ancestor. Past the
        // root the pointer is null, and VisibleControls drops that result.
        SceneObject* object = &shown;
        while (object && !IsWorkable(*object))
            object = object->Parent();
        return Ref(object);
    });
}
} // namespace

std::vector<std::string> Texts()
{
    std::vector<std::string> texts;
    for (const Ref<Graphic>& graphic : ui::VisibleGraphics())
        if (const Ref<Text> label = graphic.As<Text>(); label && !label->text.empty())
            texts.push_back(label->text);
    // World labels are gathered separately. One that has faded to an alpha of 0.05 or shrunk to a
    // height scale of 0.01 counts as gone.
    for (const Ref<WorldText>& label : FindComponents<WorldText>())
        if (label->IsLive() && label->color.a > 0.05f && label->Object().WorldScale().y > 0.01f)
            texts.push_back(label->text);
    return texts;
}

bool ShowsText(std::string_view text)
{
    return std::ranges::count(Texts(), text) > 0;
}

std::vector<Control> Buttons()
{
    std::vector<Control> buttons;
    for (const Ref<SceneObject>& object : ButtonObjects())
        buttons.push_back({object->Name(), OnScreen(*object)});
    return buttons;
}

std::optional<Vec2> Reach(std::string_view name)
{
    // Names may repeat, so a covered button does not end the search; a later one of the same name
    // can still be reached.
    for (const Ref<SceneObject>& object : ButtonObjects())
        if (object->Name() == name)
            if (const Ref<Graphic> hit = ui::HitTest(OnScreen(*object) * screen::Size());
                hit && hit->Object().IsInside(*object))
                return OnScreen(*object);
    return std::nullopt;
}

std::vector<Ref<Slider>> Sliders()
{
    return VisibleControls([](SceneObject& shown) { return shown.GetInParents<Slider>(); });
}

Counts CountEverything()
{
    const int listeners =
        Messenger::Count() + (Modules::InputModule ? Modules::InputModule->PointerListenerCount() : 0);
    return {life_cycle::ObjectCount(), tween::Count(), routines::Count(), physics::BodyCount(), listeners};
}

std::vector<Ref<SceneObject>> FindByClass(std::string_view className)
{
    std::vector<Ref<SceneObject>> found;
    // typeid on the dereferenced component gives its dynamic class, so a class derived from the
    // named one does not match. An object with two such components is listed twice.
    for (const Ref<Component>& component : FindComponents<Component>())
        if (const Component& part = *component; TypeName(typeid(part)) == className)
            found.emplace_back(part.Object());
    return found;
}

Vec2 OnScreen(Vec3 world)
{
    // Needs a main camera; the overload for objects checks for one before it calls this.
    return Vec2(Camera::Main()->WorldToScreen(world)) / screen::Size();
}

Vec2 OnScreen(const SceneObject& object)
{
    // An interface object is measured at the centre of its rectangle, not at its pivot. Without a
    // main camera, a world object yields the zero point.
    if (const Ref<Rect> rect = object.Get<Rect>())
        return Vec2(object.ToWorld({rect->Center(), 0.0f})) / screen::Size();
    return Camera::Main() ? OnScreen(object.Position()) : Vec2{};
}
} // namespace look
