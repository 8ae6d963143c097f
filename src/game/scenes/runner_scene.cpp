/*
 * Creates the runner's objects, then the loader simulation on top.
 */
#include "game/scenes/scenes.hpp"
#include "menus/loader_simulation.hpp"
#include "slicer/saw_slicer_module.hpp"

void BuildRunnerScene()
{
    BuildRunner();
    BuildLoaderSimulation();
}
