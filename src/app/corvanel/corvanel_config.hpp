#pragma once

#include <string>

// The settings of the configuration and analytics service, from the environment.
class CorvanelConfig
{
public:
    // Call once, before the first scene is loaded.
    static void init();

    static std::string GameId();     // decimal digits
    static std::string AppToken();   // never log or store it
    static std::string ServiceUrl(); // with no slash at its end; empty when there is no service
};
