/*
 * Assembles the runner's scene in code. BuildRunner creates the root with its SawSlicerModule,
 * then calls the helpers for camera, colours, kobbit looks, sound and clouds, and adds the body,
 * track, prizes and screens. The parts meet in the module's Ref fields, through which
 * SawSlicerModule::ModuleInit later initialises the controllers.
 */
#include "art/backdrops.hpp"
#include "art/fruit/fruit.hpp"
#include "art/materials.hpp"
#include "art/sounds/runner_clips.hpp"
#include "engine/math/rng.hpp"
#include "level/prize/prize_template.hpp"
#include "slicer/body/body_template.hpp"
#include "slicer/body/slice_finish_controller.hpp"
#include "slicer/prize/slice_prizes_controller.hpp"
#include "slicer/saw_slicer_module.hpp"
#include "slicer/screens/saw_slice_menu_module.hpp"
#include "slicer/slice_audio.hpp"
#include "slicer/slice_color_scheme.hpp"
#include "slicer/track/chunks.hpp"
#include "slicer/track/slice_objects_builder.hpp"
#include "slicer/visual_data_module.hpp"

namespace
{
// One row of kSchemes: a sky gradient, and the colours from which AddColorSchemes makes the
// surface and edge materials.
struct SchemeColors
{
    SkyColors sky;
    Color surface, edge;
};

// AddColorSchemes pushes the rows in this order. The debug menu's colorScheme slider runs from 0
// to 4 to match these five, so a new row needs that range widened too.
constexpr SchemeColors kSchemes[] = {
    {palette::daySky, palette::trackLight, palette::trackEdge},
    {{Rgb(0x5FD6D0), Rgb(0xF3FFDF)}, Rgb(0xFFFDF0), Rgb(0xFFA94D)},
    {{Rgb(0xFF9A9E), Rgb(0xFFF0C9)}, Rgb(0xFFF8F2), Rgb(0x6FCFC3)},
    {{Rgb(0x9A86F5), Rgb(0xFFD9EE)}, Rgb(0xFBF5FF), Rgb(0x6FB7FF)},
    {{Rgb(0x4F8FEF), Rgb(0xD5FAFF)}, Rgb(0xF5FFFB), Rgb(0xB48CF2)},
};

constexpr float kViewDistance = 46.0f; // also the range of the culling
constexpr float kLongestTrack = 260.0f;

SlicerCamera& CreateCamera()
{
    SceneObject& object = SceneObject::Create("Camera");
    auto& camera = object.Add<Camera>();
    camera.nearPlane = 0.2f;
    camera.farPlane = kViewDistance;
    camera.fogStart = 17.0f;
    // Fog is complete at 42, short of the far plane at 46, so things that take fog fade out before
    // they are clipped.
    camera.fogEnd = 42.0f;
    // The third number is passed as AddCloud's last argument and is not a depth. The depth is 44
    // for both clouds, two units inside the far plane.
    for (const Vec3 cloud : {Vec3{-8.5f, 12.0f, 7.5f}, Vec3{9.0f, 14.5f, 6.0f}}) // far enough to travel along
        backdrops::AddCloud(object, {cloud.x, cloud.y, kViewDistance - 2.0f}, cloud.z);

    // The three settings below answer to the 0 to 2 of the debug menu's cameraMode slider.
    auto& chase = object.Add<SlicerCamera>();
    // From any closer, the swing to the bomb finish's side view would lose the body off the edge of a tall screen.
    chase._cameraSettings = {{{0.0f, 4.0f, -6.0f}, {23.0f, 0.0f, 0.0f}, 54.0f},
                             {{0.0f, 1.5f, -3.0f}, {13.0f, 0.0f, 0.0f}, 70.0f},
                             {{0.0f, 5.0f, -4.5f}, {34.0f, 0.0f, 0.0f}, 55.0f}};
    return chase;
}

// Under the track on both sides, where they rush past and are out of the way of the bomb finish's side view.
void CreateClouds()
{
    SceneObject& clouds = SceneObject::Create("Clouds");
    // A fixed seed, so the clouds do not vary from one run to the next.
    Rng scatter(7);
    MaterialPtr hazy;
    // One cloud every 5 units: 52 of them, the last at z = 255.
    for (int i = 0; float(i) * 5.0f < kLongestTrack; ++i)
    {
        // Even clouds go to the left and odd ones to the right, at least 4.2 from the middle.
        const float x = scatter.Float(4.2f, 8.5f) * (i % 2 ? 1.0f : -1.0f);
        SpriteRenderer& cloud =
            backdrops::AddCloud(clouds, {x, scatter.Float(-7.5f, -3.0f), float(i) * 5.0f}, scatter.Float(3.0f, 5.0f));
        // The first cloud's material is copied once, and every later cloud gets that same copy.
        cloud.material = hazy = hazy ? hazy : Share(*cloud.material);
    }
    // One write reaches all the clouds, as they share the material. The pointer is set because the
    // loop runs at least once while kLongestTrack is above zero.
    hazy->ignoresFog = false;
}

SliceColorSchemeSwitcherController& AddColorSchemes(SceneObject& root)
{
    auto& switcher = root.Add<SliceColorSchemeSwitcherController>();
    // The main scheme holds the materials that chunks hands out, while each scheme pushed below
    // gets materials of its own.
    switcher._sliceColorSchemeMain = {._surfaceMaterial = chunks::Surface(), ._edgeMaterial = chunks::Edge()};
    for (const SchemeColors& colors : kSchemes)
        switcher._sliceColorSchemes.push_back({colors.sky.bottom, backdrops::Sky(colors.sky),
                                               Share(Material{.diffuse = colors.surface, .gloss = 0.0f}),
                                               Share(Material{.diffuse = colors.edge, .gloss = 0.0f})});
    return switcher;
}

void AddAudio(SceneObject& root)
{
    using namespace clips;
    auto& audio = root.Add<SliceAudio>();
    audio._sawKobbitSource = root.Add<AudioSource>();
    audio._effectsSource = root.Add<AudioSource>();
    audio._sawLoopSource = root.Add<AudioSource>();
    audio._sawLoopSource->clip = &sawLoop;
    audio._sawLoopSource->loop = audio._sawLoopSource->playOnEnable = true;
    audio._sawHitMetalObstacleClip = &sawHitMetal;
    audio._changeIntoBombClip = &changeIntoBomb;
    audio._explodeClip = &explode;
    // Kinds named in neither loop below, such as a new one, get no entry in _sawKobbitsClips; this
    // list stands under KOBBIT_UNDEFINED.
    audio._sawKobbitsDefaultClips = {KOBBIT_UNDEFINED, {&sliceJuicy1, &sliceJuicy2, &sliceJuicy3}};
    for (const KobbitType kind :
         {KOBBIT_APPLE, KOBBIT_PEAR, KOBBIT_CORN, KOBBIT_BROCCOLI, KOBBIT_PEA, KOBBIT_CROISSANT})
        audio._sawKobbitsClips.push_back({kind, {&sliceCrisp1, &sliceCrisp2}});
    for (const KobbitType kind :
         {KOBBIT_BANANA, KOBBIT_BLUEBERRY, KOBBIT_AVOKADO, KOBBIT_CUPCAKE, KOBBIT_CAKE, KOBBIT_BURGER})
        audio._sawKobbitsClips.push_back({kind, {&sliceSoft1, &sliceSoft2}});
}

VisualDataModule& AddVisualData(SceneObject& root)
{
    auto& module = root.Add<VisualDataModule>();
    module.sliceKobbitsData = root.Add<VisualData::SliceKobbitsData>();
    SceneObject& table = root.AddChild("KobbitLooks");
    // Switched off before the looks are added, so that they do not show up in the scene
    // themselves.
    table.SetActive(false);
    // Each look lands at the index equal to its kind, so the kinds must run from 0 to
    // fruit::kCount - 1 without gaps.
    for (int kind = 0; kind < fruit::kCount; ++kind)
        module.sliceKobbitsData->kobbits.emplace_back(chunks::AddKobbitLook(table, KobbitType(kind)));
    return module;
}
} // namespace

void BuildRunner()
{
    SceneObject& root = SceneObject::Create("SawSlicer");
    auto& module = root.Add<SawSlicerModule>();
    module.slicerCamera = CreateCamera();
    module.sliceColorSchemeSwitcherController = AddColorSchemes(root);
    module.visualDataModule = AddVisualData(root);
    AddAudio(root);
    CreateClouds();

    module.slicerController = Instantiate(BuildRunnerBody);
    // The finish controller sits on the body's own object, so the body has to be built first.
    module.sliceFinishController = module.slicerController->Object().Get<SliceFinishController>();
    module.sliceObjectsBuilder = root.Add<SliceObjectsBuilder>();
    module.sliceObjectsBuilder->objectsHolder = SceneObject::Create("Track");
    module.sliceObjectsBuilder->kobbitsObjects = chunks::TrackKobbits();

    Instantiate(BuildRunnerPrizes);
    module.slicePrizesController = Instantiate(BuildSlicePrizes);
    module.sawSliceMenuModule = BuildRunnerScreens();
}
