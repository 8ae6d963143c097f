#pragma once

#include "app/corvanel/corvanel_languages.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

class RecordReader;

// One row of the configuration's text table.
struct LocalizationData
{
    std::optional<std::string> code;
    std::map<CorvanelLanguages, std::string> texts;
};

void ReadFields(const RecordReader& read, LocalizationData& row);

// Texts by code, in the device's language or else in English.
class CorvanelLocalization
{
public:
    // Adds the rows, which replace any earlier ones of the same code.
    static void Setup(const std::vector<LocalizationData>& rows);

    // Empty for an unknown key.
    static std::string GetLocalizedText(const std::string& key, const LocalizedValues& values = {});

    static void OverrideLanugage(CorvanelLanguages language) { currentLanguage = language; }

    static std::string GetNativeSystemLanguage();

    static inline CorvanelLanguages currentLanguage = CorvanelLanguages::English;

private:
    static inline std::map<std::string, std::map<CorvanelLanguages, std::string>> _localizationTexts;
};
