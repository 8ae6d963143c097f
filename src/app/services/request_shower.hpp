#pragma once

class RequestShower
{
public:
    // Call when a level starts. At the configured level it opens the rate dialog, once per install.
    static void TryShowRequest();
};
