/*
 * Builds the scene of the ride: the camera, the sound layers, the menus, and the convoy with its
 * rails and speech bubbles. The builders mostly fill in public fields of components, which then do
 * the work at run time. The convoy is wired up completely before the gameplay module receives it.
 */
#include "art/backdrops.hpp"
#include "art/sounds/ride_clips.hpp"
#include "art/widgets.hpp"
#include "game/scenes/scenes.hpp"
#include "menus/debug/debug_layout.hpp"
#include "menus/shared_screens.hpp"
#include "meta/content/convoy_templates.hpp"
#include "meta/content/menu_templates.hpp"
#include "meta/convoy/audio_meta.hpp"
#include "meta/convoy/camera_meta.hpp"
#include "meta/convoy/movement_controller.hpp"
#include "meta/menus/meta_menu_module.hpp"
#include "meta/meta_gameplay_module.hpp"

namespace
{
// Behind, above and to the right of where a new player's first car stands.
constexpr Vec3 kFirstCar{138.0f, 0.0f, 0.0f};
// Added to kFirstCar, this puts the camera at (114, 11, -11), from where it looks back at the car.
constexpr Vec3 kCameraOffset{-24.0f, 11.0f, -11.0f};
constexpr SkyColors kSky{Rgb(0x7FCEFF), Rgb(0xFFFFFF)};

void BuildCamera(SceneObject& root)
{
    root.SetName("Main Camera");
    root.SetPosition(kFirstCar + kCameraOffset);
    root.LookAt(kFirstCar);
    auto& camera = root.Add<Camera>();
    camera.sky = backdrops::Sky(kSky);
    camera.nearPlane = 1.0f;
    camera.fogStart = 65.0f;
    // The far plane sits where the fog ends, so geometry is cut off only where the fog already
    // hides it.
    camera.farPlane = camera.fogEnd = 135.0f;
    auto& follow = root.Add<CameraMeta>();
    follow._camera = camera;
    // The pairs run from 1 to 12 with the angle growing from 55 to 80, so the view widens along
    // the curve.
    follow._fovShowCarsCurve = {{1, 55}, {4, 66}, {12, 80}};
}

void BuildRideSound(SceneObject& root)
{
    root.SetName("AudioMeta");
    // Adds one silent source per call, all on the same object. The source keeps a pointer to the
    // clip, so the clip has to outlive it.
    const auto layer = [&](const AudioClip& clip) -> AudioSource& {
        auto& source = root.Add<AudioSource>();
        source.clip = &clip;
        source.loop = clip.IsLoop();
        source.volume = 0.0f;
        return source;
    };
    auto& audio = root.Add<AudioMeta>();
    audio._weeeBegSource = layer(clips::weeeBegin);
    // The middle clip has two sources, so it can sound at two different points of its length at
    // once.
    audio._weeeMidSource = layer(clips::weeeMiddle);
    audio._weeeMidSource1 = layer(clips::weeeMiddle);
    audio._weeeEndSource = layer(clips::weeeEnd);
}

MovementController& BuildConvoy()
{
    auto& convoy = SceneObject::Create("MovementController").Add<MovementController>();
    convoy.characterMoverPrefab = BuildCar;
    convoy._blockPrefab = BuildBlock;
    // The factor starts below zero, at -1.3, passes 1 halfway and ends at 1.9.
    convoy._brakeFactorCurve = {{0, -1.3f}, {0.3f, 0.3f}, {0.5f, 1}, {0.7f, 1.7f}, {1, 1.9f}};
    convoy._railsRoot = SceneObject::Create("Rails");
    // The lambda copies the type, because it is called after the loop variable has moved on. The
    // position in the list equals the rail type's number.
    for (int type = 0; type < kRailTypeCount; ++type)
        convoy._railsPrefabs.push_back(
            [type](SceneObject& root) -> RailPiece& { return BuildRailPiece(root, RailType(type)); });
    convoy._truckBubble = Instantiate(BuildTruckBubble);
    convoy._characterBubble = Instantiate(BuildCharacterBubble);
    // This bubble refers to the truck's one, so both must exist by now.
    convoy._characterBubble->_clearOf = *convoy._truckBubble;
    return convoy;
}

// From the back to the front.
void BuildMenus()
{
    SceneObject& menu = widgets::CreateCanvas(MetaMenuModule::kContainerName);
    BuildMetaPlayLayout(menu);
    BuildTapToPlayLayout(menu);
    BuildShopLayout(menu);
    BuildRoadIsBlockedLayout(menu);
    BuildYouDontHaveACarLayout(menu);
    BuildSettingsLayout(menu);
    BuildDebugLayout(menu);
}
} // namespace

void BuildMetaScene()
{
    Instantiate(BuildCamera);
    Instantiate(BuildRideSound);
    BuildMenus();
    // The right side of an assignment is evaluated first, so the convoy is finished before the
    // module's object is created.
    SceneObject::Create("MetaGameplayModule").Add<MetaGameplayModule>().movementController = BuildConvoy();
}
