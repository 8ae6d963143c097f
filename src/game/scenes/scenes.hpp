// The game's four scenes. Each function creates its scene's objects.
#pragma once

void BuildLoaderScene();
void BuildGameplayScene();
void BuildRunnerScene();
void BuildMetaScene();
