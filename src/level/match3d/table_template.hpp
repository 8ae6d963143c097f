// What the templates of the pair game and the sorting games share.
#pragma once

#include "level/match3d/match3d_field.hpp"
#include "level/match3d/match3d_tutorial.hpp"

namespace match3d
{
// Depths along z.
struct TablePlan
{
    float nearEdge;
    float farEdge;
    float firstRow; // of the spawned fruit; the farthest
    float lastRow;
    Color cloth;
    Color rim;
};

// Fills in all of the field's own fields.
void BuildTable(Match3dField& field, const TablePlan& plan);

Match3dTutorial& BuildHint(SceneObject& root);

// Gives a plate its trigger, and an unseen roof that sheds loose fruit.
void AddPlateColliders(SceneObject& plate, Vec2 radii, float rimHeight);

// A canvas under the HUD. Its parent must stay at the origin.
SceneObject& MakeCanvas(SceneObject& object);

// Slow rays behind what is shown at the end.
void AddRays(SceneObject& parent, Vec3 position);
} // namespace match3d
