#pragma once

#include "engine/tween/tween.hpp"
#include "level/color_scheme.hpp"

// Gives the shared kobbit materials the level's scheme, and the backgrounds the level's colour and pattern.
// Every index is clamped into its list.
class ColorSchemeSwitcher : public Component
{
public:
    static inline Ref<ColorSchemeSwitcher> Instance; // only in the gameplay scene

    // Raised by the debug panel's background buttons: levels then leave the background alone.
    static inline bool IsOverrided = false;

    void SetColorScheme(int schemeInd);

    void SetColorSchemeNext() { SetColorScheme((CurrentSchemeInd + 1) % SchemeCount()); }

    void SetColorSchemePrev() { SetColorScheme((CurrentSchemeInd + SchemeCount() - 1) % SchemeCount()); }

    const ColorScheme& CurrentScheme() const { return colorSchemes.at(CurrentSchemeInd); }

    void UpdateColorScheme();
    static void UpdateMaterial(Material& material, const Material& materialTarget);

    void SetDefaultBack();
    void SwitchBackColor(int index);
    void SwitchBackTexture(int index);
    void SwitchBackColor(const Material& targetMaterial);
    void SwitchBackTexture(const TexturePtr& targetTexture);

    void SwitchBackColor(bool isPrev) { SwitchBackColor(_backIndexColor + (isPrev ? -1 : 1)); }

    void SwitchBackTexture(bool isPrev) { SwitchBackTexture(_backIndexTexture + (isPrev ? -1 : 1)); }

    MaterialPtr backGround, _backgroundSort, _backgroundPress, _backgroundSlice; // skies; the camera has the first
    std::vector<Material> _materialVariants;
    std::vector<TexturePtr> _textures;
    std::vector<ColorScheme> colorSchemes;
    int overrideSchemeInd = -1; // from 0 on, it wins over every request
    int CurrentSchemeInd = 0;

private:
    void OnWake() override { Instance = this; }

    void OnStart() override { UpdateColorScheme(); }

    void UpdateBack(); // waits for the data module
    void UpdateBack1();

    int SchemeCount() const { return static_cast<int>(colorSchemes.size()); }

    auto Backgrounds() const { return std::array{backGround, _backgroundSort, _backgroundPress, _backgroundSlice}; }

    int _backIndexColor = 0;
    int _backIndexTexture = 0;
    Tween _updateBackSeq;
};
