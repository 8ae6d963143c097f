#include "game/game_process_module.hpp"
#include "game/scenes/scenes.hpp"

void BuildGameplayScene()
{
    SceneObject::Create("GameProcessModule").Add<GameProcessModule>();
}
