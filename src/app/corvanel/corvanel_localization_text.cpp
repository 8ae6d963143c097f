/*
 * Writes a localised text, in the wanted letter case, into the label on the same object. OnStart
 * does this once; after a change of key, case or language UpdateText has to be called again.
 */
#include "app/corvanel/corvanel_localization_text.hpp"

#include "app/corvanel/corvanel_localization.hpp"
#include "engine/console.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/graphics.hpp"

#include <filesystem>
#include <locale>

namespace
{
// Letter by letter, so that accented, Greek and Cyrillic ones change too.
std::string Transformed(const std::string& text, TextTransformation transformation)
{
    if (transformation == TextTransformation::AsIs)
        return text;

    // Built once, at the first change of case. The constructor throws if the system lacks this
    // locale.
    static const std::locale unicode("C.UTF-8");
    // The path class serves as the converter between narrow text and single code points. Each
    // letter maps to exactly one, so "ß" cannot become "SS".
    std::u32string letters = std::filesystem::path(text).u32string();
    for (char32_t& letter : letters)
    {
        const auto wide = static_cast<wchar_t>(letter);
        letter =
            transformation == TextTransformation::ToUpper ? std::toupper(wide, unicode) : std::tolower(wide, unicode);
    }
    return std::filesystem::path(letters).string();
}
} // namespace

void CorvanelLocalizationText::UpdateText()
{
    const std::string text = Transformed(CorvanelLocalization::GetLocalizedText(key), textTransformation);
    // On an object with both, Text is updated and WorldText left alone.
    if (const Ref<Text> label = Object().Get<Text>())
        label->text = text;
    else if (const Ref<WorldText> worldLabel = Object().Get<WorldText>())
        worldLabel->text = text;
    else
        console::Error("No Text component attached!!");
}
