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

// For templates: puts a seed with the same faces and trail in the place of a plain grain, which is destroyed.
GarnetGrain& ToGarnetGrain(Grain& grain);
