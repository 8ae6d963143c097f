/*
 * Assembles the gameplay scene in code: the game process, the background colour schemes, the
 * camera, the level's map, and then the screens. The sky material made for the colour schemes is
 * handed to the camera, which ties the two together. The map receives the list of mini games and
 * the prize controller, and the fruit gets an empty root object to hang from.
 */
#include "art/backdrops.hpp"
#include "art/effects/effects.hpp"
#include "game/game_process_module.hpp"
#include "game/mini_games.hpp"
#include "game/scenes/scenes.hpp"
#include "level/camera_object.hpp"
#include "level/color_scheme_switcher.hpp"
#include "level/effects/level_effects.hpp"
#include "level/map_object.hpp"
#include "level/prize/prize_template.hpp"
#include "menus/gameplay_screens.hpp"
#include "menus/loader_simulation.hpp"

namespace
{
ColorSchemeSwitcher& CreateColorSchemes()
{
    auto& switcher = SceneObject::Create("ColorSchemes").Add<ColorSchemeSwitcher>();
    // Each of the four slots gets a material from its own call, all starting with the same mint
    // colour and dots.
    for (MaterialPtr* background :
         {&switcher.backGround, &switcher._backgroundSort, &switcher._backgroundPress, &switcher._backgroundSlice})
        *background = backdrops::Sky(palette::mintBackdrop, backdrops::Dots());
    switcher._materialVariants = BuildBackgroundVariants();
    switcher._textures = {backdrops::Dots(), backdrops::Stripes(), backdrops::Sparkles()};
    switcher.colorSchemes = BuildColorSchemes();
    return switcher;
}

void CreateCamera(MaterialPtr sky)
{
    SceneObject& object = SceneObject::Create("Camera");
    object.SetLocalPosition({0.0f, 1.34f, -20.92f});
    auto& camera = object.Add<Camera>();
    camera.fieldOfView = 17.0f;
    camera.sky = std::move(sky);
    object.Add<CameraObject>().camera = camera;
    // The confetti hangs from a child of the camera's object, so it keeps its place in the view
    // when the camera moves.
    object.AddChild("FinishParticles").Add<FinishParticles>().particlesPrefab = effects::Once(effects::ConfettiShower);
}

void CreateLevel()
{
    auto& map = SceneObject::Create("Map").Add<MapObject>();
    map.kobbitRoot = map.Object().AddChild("KobbitRoot");
    map.kobbits = MiniGames();
    map.metaPrizesController = Instantiate(BuildGameplayPrizes);
}
} // namespace

void BuildGameplayScene()
{
    SceneObject::Create("GameProcess").Add<GameProcessModule>();
    // The argument is evaluated first, so the switcher and its material exist before the camera
    // that takes the material as its sky.
    CreateCamera(CreateColorSchemes().backGround);
    CreateLevel();
    BuildGameLayouts();
    BuildMainMenu();
    BuildLoaderSimulation();
}
