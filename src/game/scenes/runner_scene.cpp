#include "game/scenes/scenes.hpp"
#include "slicer/saw_slicer_module.hpp"

void BuildRunnerScene()
{
    SceneObject::Create("SawSlicerModule").Add<SawSlicerModule>();
}
