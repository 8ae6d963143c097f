/*
 * Projects three points through the matrices of Camera::Gather, and checks that WorldToScreen
 * gives the same pixel and that ScreenRay through that pixel passes through the point again. Each
 * look gets a camera of its own, destroyed before the next one.
 */
#include "engine/render/camera.hpp"
#include "engine/scene/life_cycle.hpp"
#include "engine/screen.hpp"

#include <gtest/gtest.h>

namespace
{
// What is drawn where the projection puts it is what a tap there picks, with the picture moved or not.
TEST(Camera, DrawsAndPicksAtTheSamePixels)
{
    screen::SetSize(432, 960);

    struct Case
    {
        std::optional<float> orthographicSize;
        Vec2 lensShift;
        Vec3 euler;
    };

    const Case cases[] = {
        {{}, {}, {}},
        {{}, {0.0f, -0.3f}, {}},
        {{}, {0.2f, 0.4f}, {-10.0f, 5.0f, 0.0f}},
        {3.0f, {0.0f, 0.25f}, {20.0f, 0.0f, 0.0f}},
    };
    const Vec3 points[] = {{0.0f, 0.0f, 0.0f}, {1.5f, -2.0f, 1.0f}, {-0.7f, 2.5f, -3.0f}};
    for (const Case& look : cases)
    {
        SceneObject& object = SceneObject::Create("Camera");
        object.SetPosition({0.5f, 1.0f, -12.0f});
        object.SetLocalEuler(look.euler);
        auto& camera = object.Add<Camera>();
        camera.fieldOfView = 30.0f;
        camera.orthographicSize = look.orthographicSize;
        camera.lensShift = look.lensShift;

        DrawList list;
        const View view = camera.Gather(list);
        for (const Vec3& point : points)
        {
            const Vec4 clip = view.projection * view.worldToView * Vec4(point, 1.0f);
            // Clip space runs from -1 to 1, so half of it plus a half is the share of the screen:
            // x 0 is drawn at pixel 216 of 432.
            const Vec2 drawn = (Vec2(clip) / clip.w * 0.5f + 0.5f) * screen::Size();
            const Vec3 seen = camera.WorldToScreen(point);
            EXPECT_LT(Distance(Vec2(seen), drawn), 0.01f) << look.lensShift.y;

            const Ray ray = camera.ScreenRay(drawn);
            // The foot of the perpendicular from the point to the ray, which holds only for a
            // direction of length 1.
            const Vec3 nearest = ray.origin + ray.direction * Dot(point - ray.origin, ray.direction);
            EXPECT_LT(Distance(nearest, point), 0.001f) << look.lensShift.y;
        }
        life_cycle::DestroyEverything();
    }
    screen::SetSize(540, 960);
}
} // namespace
