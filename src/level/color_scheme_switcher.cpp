/*
 * Recolours the live shared materials and the backgrounds in place, so whatever uses them changes
 * without being reassigned. A scheme request is clamped and stored, then UpdateColorScheme applies
 * it, after the override has had its say. The background follows the user's level instead of the
 * scheme, and waits until the data module exists.
 */
#include "level/color_scheme_switcher.hpp"

#include "app/corvanel/corvanel.hpp"
#include "app/data/data_module.hpp"
#include "core/modules.hpp"

namespace
{
// The last of the twelve skies that BuildBackgroundVariants returns.
constexpr int kDefaultBackColor = 11;
constexpr int kDefaultBackTexture = 0;
} // namespace

void ColorSchemeSwitcher::SetColorScheme(int schemeInd)
{
    if (colorSchemes.empty())
        return;
    CurrentSchemeInd = Clamp(schemeInd, 0, SchemeCount() - 1);
    UpdateColorScheme();
}

void ColorSchemeSwitcher::UpdateColorScheme()
{
    // The override replaces the stored index too, so the requested one is not kept. With three
    // schemes, an override of 9 gives 2.
    if (overrideSchemeInd >= 0)
        CurrentSchemeInd = std::min(overrideSchemeInd, SchemeCount() - 1);
    if (!IsOverrided)
        UpdateBack();
    for (std::size_t i = 0; i < kKobbitMaterialCount; ++i)
        UpdateMaterial(*SharedMaterial(static_cast<KobbitMaterial>(i)), CurrentScheme()[i]);
}

void ColorSchemeSwitcher::UpdateMaterial(Material& material, const Material& materialTarget)
{
    material.BlendToward(materialTarget, 1.0f);
    // A texture is replaced only where both sides have one, so an untextured target does not strip
    // the material.
    if (material.mainTex && materialTarget.mainTex)
        material.mainTex = materialTarget.mainTex;
}

void ColorSchemeSwitcher::UpdateBack()
{
    // Drops a pending retry, so repeated calls leave at most one waiting; it tries again every 0.1
    // s.
    _updateBackSeq.Kill();
    if (Modules::DataModule)
        UpdateBack1();
    else
        _updateBackSeq = tween::After(*this, 0.1f, [this] { UpdateBack(); });
}

void ColorSchemeSwitcher::UpdateBack1()
{
    const int level = Modules::DataModule->levelsData.UserLevel();
    SwitchBackColor(Corvanel::remoteConfig.CurrentIndexBackColor(level));
    SwitchBackTexture(Corvanel::remoteConfig.CurrentIndexBackTexture(level));
}

void ColorSchemeSwitcher::SetDefaultBack()
{
    SwitchBackColor(kDefaultBackColor);
    SwitchBackTexture(kDefaultBackTexture);
}

void ColorSchemeSwitcher::SwitchBackColor(int index)
{
    // The clamped index is remembered, so stepping back from 0 stays at 0 instead of wrapping
    // round as the scheme buttons do.
    _backIndexColor = Clamp(index, 0, static_cast<int>(_materialVariants.size()) - 1);
    SwitchBackColor(_materialVariants.at(_backIndexColor));
}

void ColorSchemeSwitcher::SwitchBackColor(const Material& targetMaterial)
{
    for (const MaterialPtr& background : Backgrounds())
        background->BlendToward(targetMaterial, 1.0f);
}

void ColorSchemeSwitcher::SwitchBackTexture(int index)
{
    _backIndexTexture = Clamp(index, 0, static_cast<int>(_textures.size()) - 1);
    SwitchBackTexture(_textures.at(_backIndexTexture));
}

void ColorSchemeSwitcher::SwitchBackTexture(const TexturePtr& targetTexture)
{
    for (const MaterialPtr& background : Backgrounds())
        background->mainTex = targetTexture;
}
