/*
 * Runs the table of loose fruit for the games derived from it. A game opens the table and spawns
 * its fruit while starting; until then updates do nothing. After that each update refits the side
 * walls if the screen has changed, brings back fruit that has left the table, and passes presses
 * and releases on. The held fruit is kept in _currentFruit from Grab until Up.
 */
#include "level/match3d/match3d_field.hpp"

#include "app/haptics/vibro.hpp"
#include "app/level_messages.hpp"
#include "core/messenger.hpp"
#include "engine/input/input.hpp"
#include "engine/math/rng.hpp"
#include "engine/screen.hpp"
#include "level/camera_object.hpp"

#include <algorithm>

namespace
{
constexpr Vec3 kCameraPosition{0.0f, 5.18f, -8.2f};
constexpr Vec3 kCameraRotation{82.665f, 0.0f, 0.0f};
constexpr int kGridSide = 4;
constexpr float kLayerHeight = 0.7f;
constexpr float kJitter = 0.2f;
constexpr float kBorderOverhang = 0.05f; // of the screen's width
constexpr float kFruitRadius = 0.3f;
constexpr float kStrayDistance = 0.5f;
} // namespace

void Match3dField::ShowHud()
{
    Messenger::Send(GameLayoutsModuleMessage::For<StageProrgessLayout>(true));
}

void Match3dField::OpenTable(float fieldOfView)
{
    // The camera is set first, because SetBorders casts its rays through it.
    CameraObject::Instance->SetNewOriginalPosition(kCameraPosition, kCameraRotation, fieldOfView);
    SetBorders();
}

void Match3dField::CloseTable()
{
    CameraObject::Instance->RevertOriginalPositions();
    _background->SetActive(false);
    CameraObject::Instance->SetDistance(3.0f);
}

void Match3dField::SetBorders()
{
    _fittedTo = screen::Size();
    const Ref<Camera> camera = Camera::Main();
    for (const auto& [wall, x] : {std::pair{_borderLeft, -kBorderOverhang}, {_borderRight, 1.0f + kBorderOverhang}})
    {
        // On a screen 1000 wide the rays pass through x -50 and x 1050, each at the height where
        // its wall now shows. A ray that misses the plane leaves its wall where it was.
        const Ray ray = camera->ScreenRay({x * screen::Width(), camera->WorldToScreen(wall->Position()).y});
        if (const auto point = Plane{wall->Position()}.Intersect(ray))
            wall->SetPosition(*point);
    }
}

Vec3 Match3dField::KeepInside(Vec3 point) const
{
    // The walls' positions are their inner faces, so a left wall at x -2 keeps a fruit's centre at
    // -1.7 or more. Height has no upper limit.
    return {Clamp(point.x, _borderLeft->Position().x + kFruitRadius, _borderRight->Position().x - kFruitRadius),
            std::max(point.y, kFruitRadius),
            Clamp(point.z, borderNear->Position().z + kFruitRadius, borderFar->Position().z - kFruitRadius)};
}

// A narrowed window or a sliding plate can leave a fruit in a wall, and the level cannot be won without it.
void Match3dField::ReturnStrays()
{
    for (const Ref<Match3dFruit>& fruit : _fruits)
    {
        // A fruit that a plate has taken is disabled and belongs to the plate, so it must not be
        // pulled back.
        if (!fruit || !fruit->IsEnabled())
            continue;
        const Vec3 position = fruit->Object().Position();
        // With the limit at x -1.7, a fruit at -2.1 is 0.4 off and is left to physics, while one
        // at -2.3 is 0.6 off and is moved.
        if (const Vec3 inside = KeepInside(position); Distance(position, inside) > kStrayDistance)
        {
            fruit->Object().SetPosition(inside);
            fruit->_rigidBody->velocity = kZero;
        }
    }
}

void Match3dField::SpawnShuffled(std::vector<KobbitType> kinds)
{
    // The count is stored before the list shrinks, since it bounds the loop and is later the total
    // for the progress messages.
    _countStages = static_cast<int>(kinds.size());
    for (int index = 0; index < _countStages; ++index)
    {
        // The draw is among the kinds still left, and the drawn one is erased, so each entry is
        // spawned once.
        const auto drawn = kinds.begin() + rng::Int(0, _countStages - index);
        SpawnFruit(*drawn, index);
        kinds.erase(drawn);
    }
}

void Match3dField::SpawnFruit(KobbitType kind, int index)
{
    // Index 37 lands in layer 2, row 1, column 1, which is 1.4 above the corner marker.
    const int layer = index / (kGridSide * kGridSide);
    const int row = index / kGridSide % kGridSide;
    const int column = index % kGridSide;
    const Vec3 angles{rng::Float(-180.0f, 180.0f), rng::Float(-180.0f, 180.0f), rng::Float(-180.0f, 180.0f)};
    const Vec3 jitter{rng::Float(-kJitter, kJitter), 0.0f, rng::Float(-kJitter, kJitter)};
    const Vec3 corner = _ulFieldWp->Position();
    const Vec3 span = (_lrFieldWp->Position() - corner) / float(kGridSide);
    const Vec3 place = corner + Vec3{span.x, kLayerHeight, span.z} * Vec3(column, layer, row) + jitter;
    _fruits.push_back(Instantiate(fruitTemplates.at(kind), place, Euler(angles), &Object()));
}

void Match3dField::OnUpdate()
{
    if (_fruits.empty() || !_background->IsActive())
        return;
    // Refitting comes before ReturnStrays, so that strays are judged by the new walls.
    if (_fittedTo != screen::Size())
        SetBorders();
    ReturnStrays();
    if (input::WasPressed())
        Press();
    if (input::WasReleased())
        Up();
}

std::vector<Ref<Match3dFruit>> Match3dField::FruitsUnderPointer(float radius, Order order) const
{
    const Ref<Camera> camera = Camera::Main();
    const Vec3 pointer{input::Position(), 0.0f};
    auto hits = physics::SphereCastAll(camera->ScreenRay(pointer), radius, 100.0f, _layerMask);
    // The distance is negated for the farthest first, so one ascending sort serves both orders.
    std::ranges::stable_sort(hits, {}, [&](const RayHit& hit) {
        const float distance = Distance(camera->WorldToScreen(hit.object->Position()), pointer);
        return order == Order::NearestFirst ? distance : -distance;
    });

    std::vector<Ref<Match3dFruit>> fruits;
    for (const RayHit& hit : hits)
        fruits.push_back(hit.object->Get<Match3dFruit>());
    return fruits;
}

bool Match3dField::Grab(Ref<Match3dFruit> fruit)
{
    // A null fruit is stored too, which clears whatever was held before.
    _currentFruit = fruit;
    if (!fruit)
        return false;
    fruit->OnPointerDown();
    Vibro::Pulse(HapticType::LightImpact);
    return true;
}

void Match3dField::Up()
{
    // The reference is cleared before the call, so a second release finds nothing to let go.
    if (const Ref<Match3dFruit> fruit = std::exchange(_currentFruit, nullptr))
        fruit->OnPointerUp();
}

void Match3dField::ProgressIncrement()
{
    Messenger::Send(StageProgressMessage{++_currentStages, _countStages});
}
