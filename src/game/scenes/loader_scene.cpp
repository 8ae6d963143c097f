/*
 * Builds the first scene: the loading bar and its controller, the splash module, and the sound and
 * ads objects. The audio manager is made only if none is found, so entering the scene again does
 * not add a second one.
 */
#include "app/audio/audio_manager.hpp"
#include "app/haptics/vibration.hpp"
#include "app/services/ads_mediation.hpp"
#include "art/sounds/audio_manager_template.hpp"
#include "art/widgets.hpp"
#include "core/frame_rate.hpp"
#include "engine/scene/template.hpp"
#include "game/scenes/scenes.hpp"
#include "game/start_up.hpp"
#include "menus/loader_simulation.hpp"

void BuildLoaderScene()
{
    SceneObject& loader = SceneObject::Create("Loader");
    loader.Add<FPSController>();
    loader.Add<SplashModule>();
    loader.Add<Vibration>();
    // LoaderController's OnStart uses loaderBar at once, so it must be bound here.
    loader.Add<LoaderController>().loaderBar = BuildLoadingScreen(widgets::CreateCanvas("LoadingScreen"));

    // Both outlive the scene.
    if (!FindComponent<AudioManager>())
        Instantiate(BuildAudioManager);
    SceneObject::Create("AdsMediation").Add<AdsMediation>();
}
