/*
 * Draws the interface and finds what is under the pointer through one walk over the enabled
 * canvases, lowest order first and parents before children. The walk hands down alpha, clipping,
 * press blocking and sink, and gives a visitor each enabled graphic with what it inherits. Hit
 * testing and drawing share that order, so the last graphic hit is also the one gathered last.
 * DispatchPointer fits the canvases to the screen, then leads a single press from its begin
 * through its moves to its end, across frames.
 */
#include "engine/ui/canvas.hpp"

#include "engine/console.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/live_set.hpp"
#include "engine/screen.hpp"

#include <algorithm>

namespace
{
constexpr float kDragThreshold = 24.0f; // canvas units

// What an object inherits from those above it.
struct Inherited
{
    float alpha = 1.0f;
    float sink = 0.0f; // pixels
    bool blocksPresses = true;
    // Left, lower, right and upper limits in pixels; empty means no clipping.
    std::optional<Vec4> clip;

    // Keeps the overlap of both boxes. If they lie apart, as 0 to 100 and 150 to 200, the result
    // runs from 150 to 100 and shows no point.
    void ClipTo(Vec4 box)
    {
        const Vec4 outer = clip.value_or(box);
        clip = {std::max(box.x, outer.x), std::max(box.y, outer.y), std::min(box.z, outer.z), std::min(box.w, outer.w)};
    }

    bool Shows(Vec2 p) const { return !clip || (p.x >= clip->x && p.y >= clip->y && p.x <= clip->z && p.y <= clip->w); }
};

using Visitor = std::function<void(Graphic&, const Inherited&)>;

// The box stays parallel to the screen's axes, so it encloses a turned rect rather than following
// it.
Vec4 ScreenBox(const Rect& rect)
{
    const Bounds box =
        Bounds{{rect.Center() - rect.Size() / 2.0f, 0.0f}, {rect.Center() + rect.Size() / 2.0f, 0.0f}}.Transformed(
            rect.Object().WorldMatrix());
    return {Vec2(box.min), Vec2(box.max)};
}

// Takes the inherited values by copy, so what one object changes reaches its children but not its
// siblings. A group also affects the graphic on its own object, while sink and clipping are added
// after the visit and affect only what is below.
void Walk(const SceneObject& object, Inherited inherited, const Visitor& visitor)
{
    if (!object.IsActive())
        return;
    if (const Ref<CanvasGroup> group = object.Get<CanvasGroup>())
    {
        inherited.alpha *= group->alpha;
        inherited.blocksPresses &= group->blocksPresses;
    }
    if (const Ref<Graphic> graphic = object.Get<Graphic>(); graphic && graphic->IsEnabled())
    {
        visitor(*graphic, inherited);
        if (const Ref<Image> image = graphic.As<Image>())
            inherited.sink += image->Sink() * object.WorldScale().y;
    }
    if (const Ref<Rect> rect = object.Get<Rect>(); rect && rect->clipsChildren)
        inherited.ClipTo(ScreenBox(*rect));
    for (const SceneObject* child : object.Children())
        Walk(*child, inherited, visitor);
}

void WalkAll(const Visitor& visitor)
{
    std::vector<Canvas*> canvases;
    LiveSet<Canvas>::ForEach([&](Canvas& canvas) { canvases.push_back(&canvas); });
    // Stable, so canvases of equal order keep the order of the live set.
    std::ranges::stable_sort(canvases, {}, &Canvas::order);
    for (const Canvas* canvas : canvases)
        Walk(canvas->Object(), {}, visitor);
}

// Climbs from the graphic hit to the nearest object with a handler, so a press on a button's label
// reaches the button. Null if there is none.
Ref<SceneObject> HandlerObjectAt(Vec2 pixel)
{
    const Ref<Graphic> hit = ui::HitTest(pixel);
    SceneObject* object = hit ? &hit->Object() : nullptr;
    while (object && !object->Get<PointerHandler>())
        object = object->Parent();
    return object;
}

// The press in progress.
struct Press
{
    Ref<SceneObject> target;
    Ref<DragHandler> dragger;
    Vec2 start, last;
    bool isDragging = false;

    template <class Call>
    void Tell(Call call) const
    {
        if (target)
            for (const Ref<PointerHandler>& handler : target->GetAll<PointerHandler>())
                Guarded("a pointer handler", [&] { call(*handler); });
    }

    void Begin(Vec2 at)
    {
        const Ref<Graphic> hit = ui::HitTest(at);
        *this = {HandlerObjectAt(at), hit ? hit->Object().GetInParents<DragHandler>() : nullptr, at, at};
        Tell([at](PointerHandler& handler) { handler.OnPointerDown(at); });
    }

    void Continue(Vec2 at)
    {
        // The threshold is scaled to pixels. Crossing it releases the target and lets go of it, so
        // a drag does not end in a click.
        if (dragger && !isDragging && Distance(at, start) > kDragThreshold * Canvas::ScaleFactor())
        {
            isDragging = true;
            Tell([at](PointerHandler& handler) { handler.OnPointerUp(at); });
            target = nullptr;
        }
        if (dragger && isDragging)
            dragger->OnDrag(at - last);
        Tell([at](PointerHandler& handler) { handler.OnPointerMove(at); });
        last = at;
    }

    void End(Vec2 at)
    {
        // Decided before the handlers hear of the release, since they may change what lies under
        // the pointer.
        const bool isClick = target && HandlerObjectAt(at) == target;
        Tell([at](PointerHandler& handler) { handler.OnPointerUp(at); });
        if (isClick)
            Tell([](PointerHandler& handler) { handler.OnPointerClick(); });
        if (dragger && isDragging)
            dragger->OnDragEnd();
        *this = {};
    }
};
} // namespace

float Canvas::ScaleFactor()
{
    // Pixels per canvas unit. The width in units is fixed and the height follows the screen's
    // shape.
    return screen::Width() / kWidth;
}

void Canvas::Fit()
{
    // Does nothing while the screen keeps its size, so it can be called every frame.
    if (std::exchange(_fittedTo, screen::Size()) == screen::Size())
        return;
    Object().SetLocalScale(ScaleFactor());
    Object().Get<Rect>()->SetSizeDelta(screen::Size() / ScaleFactor());
    Object().SetLocalPosition({screen::Size() / 2.0f, 0.0f});
}

void Canvas::OnAttach()
{
    // Fit uses the rect, so it must be added first.
    Object().Add<Rect>();
    Fit();
}

void Canvas::OnEnable()
{
    LiveSet<Canvas>::Add(this);
    // A disabled canvas is not in the live set and misses any change of screen size until now.
    Fit();
}

void Canvas::OnDisable()
{
    LiveSet<Canvas>::Remove(this);
}

namespace ui
{
Ref<Graphic> HitTest(Vec2 pixel)
{
    Ref<Graphic> topmost;
    WalkAll([&](Graphic& graphic, const Inherited& inherited) {
        // Later graphics replace earlier ones, which leaves the topmost. Alpha plays no part, so
        // an invisible graphic can still take a press.
        if (graphic.isHitTestable && inherited.blocksPresses && inherited.Shows(pixel) &&
            graphic.Frame().Contains(pixel))
            topmost = graphic;
    });
    return topmost;
}

bool IsPointerOverInterface()
{
    return static_cast<bool>(HitTest(input::Position()));
}

std::vector<Ref<Graphic>> VisibleGraphics()
{
    std::vector<Ref<Graphic>> visible;
    WalkAll([&](Graphic& graphic, const Inherited& inherited) {
        const Vec4 box = ScreenBox(graphic.Frame());
        const bool isOnScreen =
            box.z - box.x > 2.0f && box.z > 0.0f && box.w > 0.0f && box.x < screen::Width() && box.y < screen::Height();
        // Clipping is judged by the middle of the box alone. Alpha 0.1 with a color alpha of 0.4
        // gives 0.04 and counts as hidden; being covered by another graphic does not.
        if (isOnScreen && inherited.alpha * graphic.color.a > 0.05f &&
            inherited.Shows(Vec2(box.x + box.z, box.y + box.w) / 2.0f))
            visible.emplace_back(graphic);
    });
    return visible;
}

void DispatchPointer()
{
    static Press press;
    // Comes first, so that hit tests use the present screen size.
    LiveSet<Canvas>::ForEach([](Canvas& canvas) { canvas.Fit(); });
    if (input::WasPressed())
        press.Begin(input::Position());
    else if (input::IsHeld())
        press.Continue(input::Position());
    else if (input::WasReleased())
        press.End(input::Position());
}

void Gather(DrawList& list)
{
    WalkAll([&](const Graphic& graphic, const Inherited& inherited) {
        Mat4 matrix = graphic.Object().WorldMatrix();
        matrix[3].y -= inherited.sink;
        // Skips what is fully transparent or has its first axis scaled to nothing.
        if (inherited.alpha > 0.0f && matrix[0] != Vec4{})
            graphic.Draw({list, matrix, inherited.alpha, inherited.clip});
    });
}
} // namespace ui
