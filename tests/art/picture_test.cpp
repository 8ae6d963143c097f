/*
 * Draws a small stage to a PNG and looks for each expected thing by counting pixels near its
 * colour around a point on the screen. BuildStage sets up the camera, the fruit and the button;
 * pressing the button runs CutMelon, which puts two halves and a splash in the melon's place. The
 * test then takes the shot, reads it back through Png and counts. The builders and the checks
 * share the same position constants, so an object and the place where it is looked for move
 * together.
 */
#include "art/effects/effects.hpp"
#include "art/fruit/fruit.hpp"
#include "art/widgets.hpp"
#include "engine/mesh/cut.hpp"
#include "engine/render/camera.hpp"
#include "harness/look.hpp"
#include "support/game_test.hpp"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace
{
constexpr Vec3 kAppleAt{0.0f, 1.1f, 0.0f};
constexpr Vec3 kCutAt{0.0f, -0.3f, 0.0f};
constexpr Vec3 kHalfOffset{0.6f, 0.0f, 0.0f};

class Png
{
public:
    // The 3 asks stb for three bytes per pixel whatever the file holds, and Count's indexing
    // relies on it. The sizes must stay declared ahead of _bytes: members are initialised in that
    // order, so otherwise their zeroes would overwrite what stbi_load wrote.
    explicit Png(const std::filesystem::path& path)
        : _bytes(stbi_load(path.c_str(), &_width, &_height, nullptr, 3), stbi_image_free)
    {
        if (!_bytes)
            throw std::runtime_error("Cannot read the picture");
    }

    // The pixels close to a colour in a square about a point, which is given in shares of the screen.
    int Count(Color color, Vec2 point, int reach) const
    {
        // Shares of the screen grow upwards but rows of the picture grow downwards, so y is
        // flipped: a share of 0.25 in a picture 960 high is row 720.
        const int middleX = int(point.x * float(_width)), middleY = int((1.0f - point.y) * float(_height));
        int count = 0;
        for (int y = std::max(middleY - reach, 0); y < std::min(middleY + reach, _height); ++y)
            for (int x = std::max(middleX - reach, 0); x < std::min(middleX + reach, _width); ++x)
            {
                const stbi_uc* rgb = _bytes.get() + 3 * (y * _width + x);
                // The colours are compared on a scale of 0 to 1, so 0.16 lets one channel be off
                // by about 40 of 255 if the other two match, which leaves room for shading.
                count += Distance(Vec3(rgb[0], rgb[1], rgb[2]) / 255.0f, {color.r, color.g, color.b}) < 0.16f;
            }
        return count;
    }

private:
    int _width = 0;
    int _height = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> _bytes;
};

void CutMelon(SceneObject& melon)
{
    const Hulls hulls = Cut(*fruit::Model(KOBBIT_WATERMELON), {kZero, kRight}).value();
    for (const float side : {-1.0f, 1.0f})
    {
        SceneObject& half = SceneObject::Create("Half");
        half.SetPosition(kCutAt + kHalfOffset * side);
        // The opposite turns bring both cut faces round to the camera; without them the flesh
        // would hardly show.
        half.SetLocalEuler({0.0f, -65.0f * side, 0.0f});
        half.Add<MeshRenderer>(Share(side > 0.0f ? hulls.upper : hulls.lower), FaceMaterial(Mood::Surprised))
            .secondMaterial = fruit::FleshMaterial(KOBBIT_WATERMELON);
    }
    Instantiate(effects::Once(effects::JuiceSplash, palette::purple), kCutAt, {});
    Destroy(melon);
}

void BuildStage()
{
    SceneObject& eye = SceneObject::Create("Camera");
    eye.SetPosition({0.0f, 0.0f, -8.0f});
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = 35.0f;
    camera.sky = Share(
        Material{.shading = Shading::Sky, .diffuse = palette::daySky.top, .selfShadowColor = palette::daySky.bottom});

    SceneObject& stage = SceneObject::Create("Stage");
    fruit::AddModel(stage.AddChild("Apple", kAppleAt), KOBBIT_APPLE, fruit::Detail::High);
    const Ref<SceneObject> melon = fruit::AddModel(stage.AddChild("Melon", kCutAt), KOBBIT_WATERMELON).Object();

    SceneObject& canvas = widgets::CreateCanvas("Canvas");
    widgets::Label(canvas, "Title", "LEVEL 1", 110.0f, place::Top({0.0f, 150.0f}, {800.0f, 150.0f}));
    Button& button = widgets::TextButton(canvas, "cutButton", "Cut", ButtonLook::Go, place::MainButton());
    // The Ref is captured by copy because the local is gone by the time the button is pressed.
    button.onClick.Add(*melon, [melon] { CutMelon(*melon); });
}
} // namespace

using Picture = GameTest;

TEST_F(Picture, ShowsFruitACutParticlesAButtonAndText)
{
    StartBare(BuildStage);
    ASSERT_TRUE(Press("cutButton"));
    game->Wait(0.15f);
    const std::filesystem::path file = options.dataFolder / "stage.png";
    game->Shot(file);

    const Png png(file);
    // A reach of 60 covers at most 120 by 120, or 14400 pixels, so 2000 asks for about a seventh
    // of the square.
    EXPECT_GT(png.Count(palette::red, look::OnScreen(kAppleAt), 60), 2000) << "the apple";
    EXPECT_GT(png.Count(palette::ink, look::OnScreen(kAppleAt), 50), 200) << "its face";
    for (const Vec3 half : {kCutAt - kHalfOffset, kCutAt + kHalfOffset})
        EXPECT_GT(png.Count(fruit::JuiceColor(KOBBIT_WATERMELON), look::OnScreen(half), 50), 2000) << "the flesh";
    EXPECT_GT(png.Count(palette::purple, look::OnScreen(kCutAt), 250), 100) << "the splash";
    EXPECT_GT(png.Count(palette::green, look::Reach("cutButton").value(), 120), 3000) << "the button";
    EXPECT_GT(png.Count(palette::white, look::OnScreen(*FindObject("Title")), 100), 500) << "the title";
}
