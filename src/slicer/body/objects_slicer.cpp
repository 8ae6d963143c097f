/*
 * Finds the kobbits the blade overlaps, has them cut, and sizes and colours the roller by what it
 * has met. ControllerUpdate queries a thin box, Touch sorts finishes from kobbits, and SliceObject
 * does the cut, the effects and the tint. Touch only raises _targetScale, while UpdateRollerSize
 * eases the real scale towards it, so growth shows over several frames. Colour goes out as
 * SliceColorMessage, which SawParticles answers with a new trail.
 */
#include "slicer/body/objects_slicer.hpp"

#include "app/haptics/vibro.hpp"
#include "app/slice_game_variables.hpp"
#include "art/effects/effects.hpp"
#include "core/layers.hpp"
#include "core/messenger.hpp"
#include "engine/frame.hpp"
#include "engine/physics/physics.hpp"
#include "level/effects/level_effects.hpp"
#include "slicer/body/mesh_slice_showcase.hpp"
#include "slicer/body/slice_gameplay_controller.hpp"
#include "slicer/slice_audio.hpp"

namespace
{
constexpr float kPausedScaleCap = 3.0f;
constexpr float kHiddenHullSeconds = 0.1f;
} // namespace

void ObjectsSlicer::OnWake()
{
    Messenger::Subscribe<SliceSawModeMessage, EndSliceMessage>(*this);
    Object().SetLocalScale(_scale);
}

void ObjectsSlicer::OnStart()
{
    Messenger::Send(SliceColorMessage{_rollerMaterial->diffuse});
    _sliceGameplayController = FindComponent<SliceGameplayController>();
}

void ObjectsSlicer::OnDestroy()
{
    Messenger::Unsubscribe<SliceSawModeMessage, EndSliceMessage>(*this);
}

void ObjectsSlicer::OnMessage(const SliceSawModeMessage&)
{
    Messenger::Send(SliceColorMessage{_rollerMaterial->diffuse});
}

void ObjectsSlicer::ControllerUpdate()
{
    const bool isSaw = SliceGameVariables::SawModeNum == SliceGameVariables::kSawMode;
    const Vec3 center = Object().Position() - Object().Forward() * 0.2f;
    // The box is thin along y, the axle. The roller's depth uses _targetScale, so its reach grows
    // before its visible size has caught up.
    const Vec3 halfExtents{_scale, isSaw ? 0.01f : _widthScale * 0.02f, _targetScale};
    for (const Ref<Collider>& collider :
         physics::OverlapBox(center, halfExtents, Object().Rotation(), layers::SliceObjects))
    {
        collider->SetEnabled(false); // so that it is never met twice
        Touch(collider->Object());
    }
    if (!isSaw)
        UpdateRollerSize();
}

void ObjectsSlicer::Touch(SceneObject& object)
{
    if (const Ref<SliceFinishObject> finish = object.Get<SliceFinishObject>())
        return finish->SendCompleteEvent();
    const Ref<SliceKobbit> kobbit = object.Get<SliceKobbit>();
    if (!kobbit)
        return;
    if (SliceGameVariables::IsRollerMode() && !pauseSizeManipulation)
    {
        // While the run controller is paused, as in the bomb jump, the roller may grow to 3
        // instead of 1.5.
        const float cap = _sliceGameplayController->paused ? kPausedScaleCap : _maxScale;
        _targetScale = std::min(_targetScale + SliceGameVariables::RollerScaleUpStep, cap);
        // Each kobbit rearms the delay, so shrinking starts only after a gap between kobbits.
        _scaleDownDelay = SliceGameVariables::RollerScaleDownDelay;
    }
    SliceAudio::Instance->PlaySawKobbit(kobbit->kobbitType);
    SliceObject(Object(), object, kobbit->kobbitMaterial, *kobbit, SliceGameVariables::IsRollerMode());
}

void ObjectsSlicer::UpdateRollerSize()
{
    // The short circuit keeps the delay from running down during a pause. The factor applies per
    // call: a RollerScaleDownSpeed of 0.5 gives 0.995, and 1 would stop the shrinking.
    if (!_sliceGameplayController->paused && !pauseSizeManipulation && (_scaleDownDelay -= frame::Delta()) < 0.0f)
        _targetScale = std::max(_targetScale * (SliceGameVariables::RollerScaleDownSpeed / 100.0f + 0.99f), _minScale);
    // At 60 frames a second this closes a third of the gap each frame.
    _scale = Lerp(_scale, _targetScale, frame::Delta() * 20.0f);
    // Width grows far less than diameter: at full progress it is 0.2 + 1.3 * 0.35 = 0.655, against
    // a diameter scale of 1.5.
    _widthScale = Lerp(_minScale, _maxScale, GetScaleProgress() * 0.35f);
    Object().SetLocalScale({_scale, _widthScale, _scale});
}

void ObjectsSlicer::SliceObject(const SceneObject& slicePoint, SceneObject& sliceObject,
                                const MaterialPtr& fillMaterial, const SliceKobbit& sliceKobbit, bool force)
{
    const auto hulls = MeshSliceShowcase::Slice(slicePoint, sliceObject, fillMaterial);
    if (!hulls && !force)
        return;
    // Slice hides the object only when the plane hits, so a forced miss has to be hidden here.
    sliceObject.SetActive(false);
    if (hulls)
        for (const Ref<SceneObject>& hull : *hulls)
        {
            // Nothing shows a hidden hull again, and a level's worth of them is some 20 MB of meshes.
            const float shownSeconds = hull->Add<DeactivateAfterTime>().timeToDeactivate;
            Destroy(hull, shownSeconds + kHiddenHullSeconds);
        }
    Vibro::Pulse(HapticType::LightImpact);

    const SceneObject& seat = sliceObject.Parent() ? *sliceObject.Parent() : sliceObject;
    // Both effects hang under the root, not the blade, so they stay at the cut as the body moves
    // on.
    effects::Tint(Instantiate(sliceFX, sliceObject.Position(), {}, &Object().Root()), sliceKobbit.colorFX);
    effects::Tint(Instantiate(dropsFX, seat.Position(), seat.Rotation(), &Object().Root()), sliceKobbit.colorFX);
    if (SliceGameVariables::IsRollerMode())
        TintRoller(sliceKobbit.colorFX);
}

void ObjectsSlicer::TintRoller(Color color)
{
    Messenger::Send(SliceColorMessage{color});
    // A kobbit met within the 0.2 seconds replaces the running blend, and the new one starts from
    // the shade reached so far.
    _rollColorSeq.Kill();
    _rollColorSeq = tween::Field(*this, _rollerMaterial->diffuse, color, 0.2f); // the shade follows from it
}
