#pragma once

#include "core/module.hpp"
#include "engine/render/material.hpp"
#include "slicer/slice_messages.hpp"

struct SliceColorScheme
{
    // For the main scheme, whose materials the track uses: takes on another's look, and gives the camera its sky.
    void SetColors(const SliceColorScheme& curColorScheme);
    static void SetMaterial(Material& material, const Material& endMaterial);

    Color _fogColor; // the sky's, low down; things fade into the sky
    MaterialPtr _skyBoxMaterial;
    MaterialPtr _surfaceMaterial;
    MaterialPtr _edgeMaterial;
};

class SliceColorSchemeSwitcherController : public BaseMonoController
{
public:
    void ControllerInit() override;
    void ControllerDestroy() override;

    // The schemes repeat; a negative number is the first.
    void SetColorScheme(int num);

    void OnMessage(const SliceChangeColorSchemeMessage& message) { SetColorScheme(message.Num); }

    SliceColorScheme _sliceColorSchemeMain;
    std::vector<SliceColorScheme> _sliceColorSchemes;
};
