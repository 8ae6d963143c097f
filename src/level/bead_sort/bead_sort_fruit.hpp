#pragma once

#include "app/kobbit_type.hpp"
#include "engine/physics/listeners.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/template.hpp"
#include "engine/tween/tween.hpp"

class BeadSortController;
class BeadSortTube;

// A bead. It has exactly one collider, since sectors count colliders.
class BeadSortFruit : public Component, public ContactListener
{
public:
    KobbitType Type() const { return _type; }

    // After the delay it can be sucked up again, unless it has landed in its own sector.
    void Activate(float delay) { StartRoutine(ActivateAfter(delay)); }

    void ScaleTo(float shareOfStart);

    void Hightlight();
    void HighlightPulsing();
    void StopHighlightPulsing();

    void SetMagnitFruit(BeadSortTube& tube);
    void StopMagnit();
    void ReleaseMagnitFruit();

    KobbitType _type = KOBBIT_UNDEFINED;
    Ref<Rigidbody> _rigidbody;
    MaterialPtr _hightlight;
    std::vector<Ref<MeshRenderer>> _meshRenderer;

    Ref<BeadSortController> Controller;
    Vec3 StartScale = kOne;
    bool IsActive = true; // not while it rests in its own sector, or is on its way back to the plate
    bool InRightSector = false;

private:
    void OnContactBegin(Collider& other) override;
    void OnContactStay(Collider& other) override;
    void FallOff();
    void ReturntToPlate();
    Routine ActivateAfter(float delay);
    Routine FollowMagnit();
    void Glow(float seconds, int loops);

    bool _isMagnit = false;
    RoutineHandle _pull;
    Ref<BeadSortTube> _tube;
    Tween _scaling;
    bool _isTweening = false;
    Tween _highlightPulsing;
    MaterialPtr _defaultMaterial;
};

// One kind of bead, with the colour and the icon that stand for it.
struct BeadSortFruitTemplate
{
    KobbitType Type;
    ::Color Color;
    TexturePtr Icon;
    Template<BeadSortFruit> build;
};
