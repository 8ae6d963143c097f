#pragma once

#include "engine/particles/trail.hpp"
#include "engine/scene/template.hpp"
#include "slicer/slice_messages.hpp"

// Draws the saw's groove or the roller's paint on the ground. A trail is left lying when the blade lifts off, and the
// roller starts a new one with each colour.
class SawParticles : public Component
{
public:
    void OnMessage(const SliceColorMessage& message);
    void OnMessage(const SliceSawModeMessage&);

    Ref<SceneObject> _saw;
    Ref<SceneObject> _trailSpot; // under the blade, just above the ground
    Template<Trail> _sawTrail, _rollTrail;

private:
    void OnWake() override;

    void OnStart() override { StartRoutine(FollowGround()); }

    void OnUpdate() override;
    void OnDestroy() override;

    Routine FollowGround();
    bool IsOnLand() const;
    void ReleaseTrail();
    void StartTrail(float depth);

    Ref<Trail> _trail;
    float _trailWidth = 0.0f; // for a blade of width 1
    Color _color;
};
