/*
 * Blends one material's colours and numbers into another's, in place.
 */
#include "engine/render/material.hpp"

void Material::BlendToward(const Material& target, float share)
{
    // Goes before `diffuse` changes, since a missing shade colour falls back to the old one.
    if (selfShadowColor || target.selfShadowColor)
        selfShadowColor =
            Lerp(selfShadowColor.value_or(diffuse), target.selfShadowColor.value_or(target.diffuse), share);
    diffuse = Lerp(diffuse, target.diffuse, share);
    gloss = Lerp(gloss, target.gloss, share);
    fillAmount = Lerp(fillAmount, target.fillAmount, share);
}
