#include "game/scenes/scenes.hpp"
#include "meta/meta_gameplay_module.hpp"

void BuildMetaScene()
{
    SceneObject::Create("MetaGameplayModule").Add<MetaGameplayModule>();
}
