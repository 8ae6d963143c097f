#pragma once

#include "engine/scene/component.hpp"

#include <string>

enum class TextTransformation
{
    AsIs,
    ToLower,
    ToUpper,
};

// Shows the localised text of one key in its object's Text or WorldText.
class CorvanelLocalizationText final : public Component
{
public:
    void UpdateText();

    std::string key;
    TextTransformation textTransformation = TextTransformation::AsIs;

private:
    void OnStart() override { UpdateText(); }
};
