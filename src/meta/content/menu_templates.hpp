// The meta scene's own screens. Each function adds a child to the parent, named as its layout is registered.
#pragma once

class SceneObject;

void BuildMetaPlayLayout(SceneObject& parent);
void BuildTapToPlayLayout(SceneObject& parent);
void BuildShopLayout(SceneObject& parent);
void BuildRoadIsBlockedLayout(SceneObject& parent);
void BuildYouDontHaveACarLayout(SceneObject& parent);
