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
    const auto hit = physics::Raycast(Camera::Main()->ScreenRay(input::Position()));
    return hit && hit->collider->Object().GetLayer() == layers::UI;
}
