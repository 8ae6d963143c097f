#include "engine/render/material.hpp"

#include <fmt/core.h>

#include <stdexcept>

namespace
{
bool IsLitColor(std::string_view property)
{
    return property == "_Diffuse" || property == "_Color" || property == "_LightColor";
}

bool IsShadeColor(std::string_view property)
{
    return property == "_SelfShadowColor" || property == "_ShadowColor";
}

[[noreturn]] void ThrowUnknown(const Material& material, std::string_view property)
{
    throw std::invalid_argument(fmt::format("The material \"{}\" has no {}", material.name, property));
}

template <class MaybeConstMaterial>
auto& FloatNamed(MaybeConstMaterial& material, std::string_view property)
{
    if (property == "_Alpha")
        return material.alpha;
    if (property == "_Displacement")
        return material.displacement;
    if (property == "_FillAmount" && material.fill)
        return *material.fill;
    ThrowUnknown(material, property);
}

// Ends exactly on `to`.
template <class T>
T Mix(const T& from, const T& to, float t)
{
    return t >= 1.0f ? to : Lerp(from, to, t);
}
} // namespace

Color Material::Shade() const
{
    return shade.value_or(ShadeOf(color));
}

bool Material::Has(std::string_view property) const
{
    if (property == "_FillAmount")
        return fill.has_value();
    return IsLitColor(property) || IsShadeColor(property) || property == "_MainTex" || property == "_Alpha" ||
           property == "_Displacement";
}

Color Material::GetColor(std::string_view property) const
{
    if (IsLitColor(property))
        return color;
    if (IsShadeColor(property))
        return Shade();
    ThrowUnknown(*this, property);
}

void Material::SetColor(std::string_view property, Color value)
{
    if (IsLitColor(property))
        color = value;
    else if (IsShadeColor(property))
        shade = value;
    else
        ThrowUnknown(*this, property);
}

float Material::GetFloat(std::string_view property) const
{
    return FloatNamed(*this, property);
}

void Material::SetFloat(std::string_view property, float value)
{
    FloatNamed(*this, property) = value;
}

void Material::Blend(const Material& from, const Material& to, float t)
{
    // The shade goes first, since it may follow the colour.
    const bool hasOwnShade = (from.shade && t < 1.0f) || (to.shade && t > 0.0f);
    shade = hasOwnShade ? std::optional(Mix(from.Shade(), to.Shade(), t)) : std::nullopt;
    color = Mix(from.color, to.color, t);
    empty = Mix(from.empty, to.empty, t);
    tiling = Mix(from.tiling, to.tiling, t);
    offset = Mix(from.offset, to.offset, t);
    alpha = Mix(from.alpha, to.alpha, t);
    gloss = Mix(from.gloss, to.gloss, t);
    displacement = Mix(from.displacement, to.displacement, t);
    if (from.inside && to.inside)
        inside = Mix(*from.inside, *to.inside, t);
    if (from.fill && to.fill)
        fill = Mix(*from.fill, *to.fill, t);
}
