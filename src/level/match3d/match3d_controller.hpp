#pragma once

#include "level/match3d/match3d_field.hpp"

// The base of the sorting games.
class Match3dController : public Match3dField
{
public:
    void InitFruit(LevelInfo& level) override;

protected:
    static constexpr float kPressRadius = 0.2f;

    void Press() override;
};
