/*
 * Keeps the texts by code and looks them up in the current language. ReadFields fills a row from
 * the configuration, Setup picks the language and stores the rows, and GetLocalizedText finds a
 * text and puts the values in. Until Setup has stored a row, every lookup comes back empty.
 */
#include "app/corvanel/corvanel_localization.hpp"

#include "app/record_reader.hpp"
#include "engine/console.hpp"
#include "engine/platform/platform.hpp"

#include <algorithm>
#include <fmt/core.h>

namespace
{
using enum CorvanelLanguages;

struct Column
{
    CorvanelLanguages language;
    const char* key;
};

// The keys are those of the text table and differ in places from the codes that LanguageOfCode
// knows: "jp" against "ja", "sp" against "es". The three Chinese entries read the same key, so
// they get the same text.
constexpr Column kSupportedLanguages[] = {
    {Arabic, "ar"},
    {German, "de"},
    {English, "en"},
    {French, "fr"},
    {Italian, "it"},
    {Japanese, "jp"},
    {Korean, "ko"},
    {Portuguese, "pt"},
    {Russian, "ru"},
    {Spanish, "sp"},
    {Turkish, "tr"},
    {Chinese, "zh"},
    {ChineseTraditional, "zh"},
    {ChineseSimplified, "zh"},
    {Hindi, "hi"},
};

CorvanelLanguages ChooseLanguage(CorvanelLanguages ofDevice)
{
    if (std::ranges::count(kSupportedLanguages, ofDevice, &Column::language) > 0)
        return ofDevice;
    // A device code that matched no language becomes English without a warning.
    if (ofDevice != Unknown)
        console::Warning(fmt::format("Lanugage: {} is not supported! Changing to English!", LanguageName(ofDevice)));
    return English;
}

void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value)
{
    // The search resumes behind the inserted value, so a value that contains the placeholder
    // itself cannot make the loop endless.
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}
} // namespace

void ReadFields(const RecordReader& read, LocalizationData& row)
{
    read("code", row.code);
    for (const Column& column : kSupportedLanguages)
        read(column.key, row.texts[column.language]);
}

void CorvanelLocalization::Setup(const std::vector<LocalizationData>& rows)
{
    // Chosen again on each call, so a language set earlier by OverrideLanugage does not outlast a
    // Setup.
    currentLanguage = ChooseLanguage(LanguageOfCode(GetNativeSystemLanguage()));
    for (const LocalizationData& row : rows)
        if (row.code)
            _localizationTexts[*row.code] = row.texts;
}

std::string CorvanelLocalization::GetLocalizedText(const std::string& key, const LocalizedValues& values)
{
    const auto row = _localizationTexts.find(key);
    if (row == _localizationTexts.end())
        return "";

    std::string text = row->second[row->second.contains(currentLanguage) ? currentLanguage : English];
    // Placeholders count from 1 and the array from 0: values[0] replaces {1}.
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i])
            ReplaceAll(text, fmt::format("{{{}}}", i + 1), *values[i]);
    return text;
}

std::string CorvanelLocalization::GetNativeSystemLanguage()
{
    return platform::LanguageCode();
}
