#include "level/color_scheme_switcher.hpp"

#include "app/corvanel/corvanel.hpp"
#include "app/data/data_module.hpp"

namespace
{
constexpr int kDefaultBackColor = 11;
constexpr int kDefaultBackTexture = 0;
constexpr float kRetrySeconds = 0.1f;

int ClampInto(const auto& list, int index)
{
    return Clamp(index, 0, static_cast<int>(list.size()) - 1);
}
} // namespace

Ref<ColorSchemeSwitcher> ColorSchemeSwitcher::Instance()
{
    if (!_instance)
        _instance = FindComponent<ColorSchemeSwitcher>();
    return _instance;
}

void ColorSchemeSwitcher::SetColorScheme(int schemeInd)
{
    if (colorSchemes.empty())
        return;
    _currentSchemeInd = ClampInto(colorSchemes, schemeInd);
    UpdateColorScheme();
}

void ColorSchemeSwitcher::SetColorSchemeNext()
{
    SetColorScheme(_currentSchemeInd + 1 < std::ssize(colorSchemes) ? _currentSchemeInd + 1 : 0);
}

void ColorSchemeSwitcher::SetColorSchemePrev()
{
    SetColorScheme((_currentSchemeInd > 0 ? _currentSchemeInd : static_cast<int>(colorSchemes.size())) - 1);
}

void ColorSchemeSwitcher::UpdateColorScheme()
{
    if (overrideSchemeInd >= 0)
        _currentSchemeInd = ClampInto(colorSchemes, overrideSchemeInd);
    if (!IsOverrided)
        UpdateBack();
    for (std::size_t i = 0; i < ColorScheme::kCount; ++i)
        UpdateMaterial(sharedMaterials.materials[i], CurrentScheme().materials[i]);
}

void ColorSchemeSwitcher::SetDefaultBack()
{
    SwitchBackColor(kDefaultBackColor);
    SwitchBackTexture(kDefaultBackTexture);
}

void ColorSchemeSwitcher::SwitchBackColor(int index)
{
    _backIndexColor = ClampInto(_materialVariants, index);
    SwitchBackColor(*_materialVariants.at(_backIndexColor));
}

void ColorSchemeSwitcher::SwitchBackColor(const Material& targetMaterial)
{
    for (const MaterialPtr& background : Backgrounds())
        background->BlendToward(targetMaterial, 1.0f);
}

void ColorSchemeSwitcher::SwitchBackTexture(int index)
{
    _backIndexTexture = ClampInto(_textures, index);
    SwitchBackTexture(_textures.at(_backIndexTexture));
}

void ColorSchemeSwitcher::SwitchBackTexture(const TexturePtr& targetTexture)
{
    for (const MaterialPtr& background : Backgrounds())
        background->mainTex = targetTexture;
}

std::array<MaterialPtr, 4> ColorSchemeSwitcher::Backgrounds() const
{
    return {backGround, _backgroundSort, _backgroundPress, _backgroundSlice};
}

void ColorSchemeSwitcher::UpdateMaterial(const MaterialPtr& material, const MaterialPtr& materialTarget)
{
    if (!material || !materialTarget)
        return;
    material->BlendToward(*materialTarget, 1.0f);
    material->mainTex = materialTarget->mainTex;
}

void ColorSchemeSwitcher::UpdateBack()
{
    _updateBackSeq.Kill();
    if (Modules::DataModule)
        UpdateBack1();
    else
        _updateBackSeq = tween::After(*this, kRetrySeconds, [this] { UpdateBack(); });
}

void ColorSchemeSwitcher::UpdateBack1()
{
    const int level = Modules::DataModule->levelsData.UserLevel();
    SwitchBackColor(Corvanel::remoteConfig.CurrentIndexBackColor(level));
    SwitchBackTexture(Corvanel::remoteConfig.CurrentIndexBackTexture(level));
}
