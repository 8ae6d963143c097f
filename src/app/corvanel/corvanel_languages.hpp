/*
 * Names the languages, the conversions from and to them, and the values that fill the gaps in a
 * text.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The values run from 0 without gaps because they index the table behind LanguageName. A new
// language needs a row at the same position there.
enum class CorvanelLanguages
{
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hugarian,
    // A second name for the same value, so it has no row of its own in the table.
    Hungarian = Hugarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
    // The table's size check relies on this being the last value.
    Hindi,
};

std::string_view LanguageName(CorvanelLanguages language);
CorvanelLanguages LanguageOfCode(std::string_view twoLetters);

// What goes in place of {1} to {5} in a text. A placeholder with no value stays.
using LocalizedValues = std::array<std::optional<std::string>, 5>;
