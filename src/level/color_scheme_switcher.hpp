#pragma once

#include "engine/tween/tween.hpp"
#include "level/color_scheme.hpp"

// Recolours the shared materials of the gameplay scene, and with them everything that uses one. Every index is clamped
// into its list.
class ColorSchemeSwitcher : public Component
{
public:
    // Empty outside the gameplay scene.
    static Ref<ColorSchemeSwitcher> Instance();

    // Raised by the debug panel: a new level then leaves the background alone.
    static inline bool IsOverrided = false;

    void SetColorScheme(int schemeInd);
    void SetColorSchemeNext();
    void SetColorSchemePrev();
    void UpdateColorScheme();

    int CurrentSchemeInd() const { return _currentSchemeInd; }

    const ColorScheme& CurrentScheme() const { return colorSchemes.at(_currentSchemeInd); }

    void SetDefaultBack();
    void SwitchBackColor(int index);
    void SwitchBackColor(const Material& targetMaterial);
    void SwitchBackTexture(int index);
    void SwitchBackTexture(const TexturePtr& targetTexture);

    void SwitchBackColor(bool isPrev) { SwitchBackColor(_backIndexColor + (isPrev ? -1 : 1)); }

    void SwitchBackTexture(bool isPrev) { SwitchBackTexture(_backIndexTexture + (isPrev ? -1 : 1)); }

    MaterialPtr backGround, _backgroundSort, _backgroundPress, _backgroundSlice;
    std::vector<MaterialPtr> _materialVariants; // the background's colours; at least one
    std::vector<TexturePtr> _textures;          // and its patterns; at least one
    ColorScheme sharedMaterials;                // those that the models use
    int overrideSchemeInd = -1;                 // from 0 up, it wins over every request
    std::vector<ColorScheme> colorSchemes;

private:
    void OnWake() override { _instance = this; }

    void OnStart() override { UpdateColorScheme(); }

    std::array<MaterialPtr, 4> Backgrounds() const;
    static void UpdateMaterial(const MaterialPtr& material, const MaterialPtr& materialTarget);
    void UpdateBack();
    void UpdateBack1();

    static inline Ref<ColorSchemeSwitcher> _instance;

    int _currentSchemeInd = 0;
    int _backIndexColor = 0;
    int _backIndexTexture = 0;
    Tween _updateBackSeq;
};
