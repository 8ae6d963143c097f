/*
 * Tests the pointer against the interface and, by a ray from the main camera, against colliders in
 * the world.
 */
#include "core/input/input1.hpp"

#include "core/layers.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"

bool Input1::IsPointerOverUIElement()
{
    return ui::IsPointerOverInterface();
}

bool Input1::IsPointerOverBubble()
{
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera there is no ray, so the answer is false.
    const auto hit = camera ? physics::Raycast(camera->ScreenRay(input::Position())) : std::nullopt;
    return hit && hit->collider->Object().GetLayer() == layers::UI;
}
