/*
 * Changes the look of the track by rewriting the main scheme's materials in place, so whatever
 * uses them changes with them. The switcher picks a scheme by number, from a message or a direct
 * call, and the main scheme copies it.
 */
#include "slicer/slice_color_scheme.hpp"

#include "app/slice_game_variables.hpp"
#include "core/messenger.hpp"
#include "engine/render/camera.hpp"

void SliceColorScheme::SetColors(const SliceColorScheme& curColorScheme)
{
    SetMaterial(*_surfaceMaterial, *curColorScheme._surfaceMaterial);
    SetMaterial(*_edgeMaterial, *curColorScheme._edgeMaterial);
    // The sky is not copied: the camera gets the chosen scheme's own material, so the fog colour
    // has to be written into that one.
    curColorScheme._skyBoxMaterial->selfShadowColor = curColorScheme._fogColor;
    Camera::Main()->sky = curColorScheme._skyBoxMaterial;
}

void SliceColorScheme::SetMaterial(Material& material, const Material& endMaterial)
{
    material.BlendToward(endMaterial, 1.0f);
    // Textures are swapped only when both materials have one, so an untextured material stays so.
    if (material.mainTex && endMaterial.mainTex)
        material.mainTex = endMaterial.mainTex;
}

void SliceColorSchemeSwitcherController::ControllerInit()
{
    BaseMonoController::ControllerInit();
    Messenger::Subscribe<SliceChangeColorSchemeMessage>(*this);
}

void SliceColorSchemeSwitcherController::ControllerDestroy()
{
    BaseMonoController::ControllerDestroy();
    Messenger::Unsubscribe<SliceChangeColorSchemeMessage>(*this);
}

void SliceColorSchemeSwitcherController::SetColorScheme(int num)
{
    SliceGameVariables::ColorSchemeNum = num;
    // With 3 schemes, 7 gives 1, while -1 leaves a remainder of -1 and is raised to 0. The list
    // must not be empty.
    _sliceColorSchemeMain.SetColors(_sliceColorSchemes.at(std::max(0, num % int(_sliceColorSchemes.size()))));
}
