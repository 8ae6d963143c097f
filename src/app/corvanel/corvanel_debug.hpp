#pragma once

#include "engine/console.hpp"

#include <optional>

// Reports logged exceptions as analytics events, at most one in five seconds.
class CorvanelDebug
{
public:
    static void LogCallback(console::Level type, std::string_view condition);

private:
    static inline std::optional<float> _lastEventTimestamp;
};
