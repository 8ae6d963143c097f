/*
 * Turns a language into its name and a two-letter code into a language, both from one table. Rows
 * are indexed by the numeric value of CorvanelLanguages: LanguageName reads a row directly, while
 * LanguageOfCode searches the rows and casts the position back. A row out of place would therefore
 * spoil both directions.
 */
#include "app/corvanel/corvanel_languages.hpp"

#include <algorithm>

namespace
{
struct Language
{
    std::string_view name, code;
};

// In the order of the enumeration.
constexpr Language kLanguages[] = {
    {"Afrikaans", "af"},
    {"Arabic", "ar"},
    {"Basque", "eu"},
    {"Belarusian", "be"},
    {"Bulgarian", "bg"},
    {"Catalan", "ca"},
    {"Chinese", "zh"},
    {"Czech", "cs"},
    {"Danish", "da"},
    {"Dutch", "nl"},
    {"English", "en"},
    {"Estonian", "et"},
    {"Faroese", "fo"},
    {"Finnish", "fi"},
    {"French", "fr"},
    {"German", "de"},
    {"Greek", "el"},
    {"Hebrew", "he"},
    {"Hugarian", "hu"},
    {"Icelandic", "is"},
    {"Indonesian", "id"},
    {"Italian", "it"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
    {"Latvian", "lv"},
    {"Lithuanian", "lt"},
    {"Norwegian", "nb"},
    {"Polish", "pl"},
    {"Portuguese", "pt"},
    {"Romanian", "ro"},
    {"Russian", "ru"},
    {"SerboCroatian", "sr"},
    {"Slovak", "sk"},
    {"Slovenian", "sl"},
    {"Spanish", "es"},
    {"Swedish", "sv"},
    {"Thai", "th"},
    {"Turkish", "tr"},
    {"Ukrainian", "uk"},
    {"Vietnamese", "vi"},
    {"ChineseSimplified", "zh"},
    {"ChineseTraditional", "zh"},
    {"Unknown", ""},
    {"Hindi", "hi"},
};
// Compares the counts only; two swapped rows would still compile.
static_assert(std::size(kLanguages) == static_cast<int>(CorvanelLanguages::Hindi) + 1);
} // namespace

std::string_view LanguageName(CorvanelLanguages language)
{
    return kLanguages[static_cast<int>(language)].name;
}

// The match is exact and the first row wins: "zh" gives Chinese, never ChineseSimplified or
// ChineseTraditional, and "en-US" gives Unknown.
CorvanelLanguages LanguageOfCode(std::string_view twoLetters)
{
    const Language* found = std::ranges::find(kLanguages, twoLetters, &Language::code);
    return found == std::end(kLanguages) ? CorvanelLanguages::Unknown
                                         : static_cast<CorvanelLanguages>(found - kLanguages);
}
