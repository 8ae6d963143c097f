#pragma once

#include "app/corvanel/corvanel.hpp"

class PublisherKitService
{
public:
    static bool IsLoaded() { return Corvanel::initialized; }
};

// The system's own review prompt, which this platform does not have.
class iOSReviewRequest final : public Component
{
public:
    static void Request() {}
};
