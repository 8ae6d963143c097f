/*
 * Flips the loaded flag and plays the view's animation if there is a view.
 */
#include "core/scenes/scene_loaders.hpp"

void BaseSceneLoader::SceneTransitionIn()
{
    IsLoaded = true;
    if (sceneTransitionView)
        sceneTransitionView->PlayTransitionInAnimation();
}

void BaseSceneLoader::SceneTransitionOut(const std::function<void()>& onComplete)
{
    // Cleared first, so the callback already sees the scene as not loaded.
    IsLoaded = false;
    if (sceneTransitionView)
        sceneTransitionView->PlayTransitionOutAnimation(onComplete);
    else
        onComplete();
}
