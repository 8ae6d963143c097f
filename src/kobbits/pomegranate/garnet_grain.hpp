#pragma once

#include "kobbits/common/grain.hpp"

// A pomegranate seed.
class GarnetGrain : public Grain
{
public:
    void PrepareToFly() override;
    void Fly() override;
    void Dance() override;

    float distance = 2.5f; // outward
    float fallingDistance = 10.0f;
};
