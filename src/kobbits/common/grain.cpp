/*
 * Switches a grain between its faces, clips and effects, and handles copying, replacing and
 * finding it. Faces go through SetFace and clips through Animate, which turns the animator back on
 * because resting grains keep it off. Fly ends by hiding the grain, while Replace leaves it in
 * place on the struck layer and grows a copy over it.
 */
#include "kobbits/common/grain.hpp"

#include "art/materials.hpp"
#include "core/layers.hpp"
#include "engine/particles/trail.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"

void Grain::ControllerInit()
{
    BaseMonoController::ControllerInit();
    // The marks must be set before this runs. A grain that is only marked happy keeps the face and
    // animator it has.
    if (isBadGrain)
    {
        SetFace(Mood::Sick);
        Animate("badgrainidle");
    }
    else if (!isHappyGrain)
    {
        GetAnimator().SetEnabled(false);
        DisableSmilesHolder();
    }
}

void Grain::PrepareToFly()
{
    tween::Kill(Object());
    SetFace(prepareSmileSprite);
    tween::Scale(Object(), 0.8f, 0.2f);
}

void Grain::Fly()
{
    // Stops the shrinking begun by PrepareToFly if it is still running, so that it doesn't work
    // against the growth below.
    tween::Kill(Object());
    SetFace(flySmileSprite);
    particlesBad->SetActive(true);
    Animate("fly");
    trailObject->SetActive(true);
    // Lasts as long as the "fly" clip, 1.1 s, so the grain disappears when its flight ends.
    tween::Scale(Object(), 1.0f, 1.1f).OnComplete([this] { Object().SetActive(false); });
}

void Grain::Dance()
{
    Sequence(*this).Append(tween::Scale(Object(), 1.1f, 0.2f)).Append(tween::Scale(Object(), 1.0f, 0.2f));
    particlesGood->SetActive(true);
    SetFace(danceSprite);
    Animate("dance");
}

void Grain::SetHappySmile()
{
    GetAnimator().SetEnabled(false);
    SetFace(happySprite);
}

void Grain::FindRefs()
{
    // DressGrain has already hidden the trail when it calls this, so the search has to take in
    // inactive children.
    smileSprites = Object().GetInChildren<MeshRenderer>(Search::All);
    if (const Ref<Trail> trail = Object().GetInChildren<Trail>(Search::All))
        trailObject = trail->Object();
}

void Grain::SetCircleDirectionSmile()
{
    SceneObject& model = Object().Child(0);
    // With y set to 0 the model stays upright. It must stand off the axis, or there is no
    // direction to look in.
    model.SetRotation(LookRotation(model.Position() * Vec3{-1.0f, 0.0f, -1.0f}));
}

void Grain::SetFace(std::optional<Mood> mood)
{
    smileSprites->material = mood ? FaceMaterial(*mood) : materials::Glossy();
}

void Grain::Animate(std::string_view trigger)
{
    GetAnimator().SetEnabled(true);
    GetAnimator().SetTrigger(trigger);
}

Grain& Grain::CopyUnder(SceneObject& parent) const
{
    // The bad and happy marks are not copied, so the copy of a bad grain starts out healthy.
    Grain& copy = Instantiate(copyTemplate, Object().Position(), Object().Rotation(), &parent);
    copy.type = type;
    copy.stage = stage;
    return copy;
}

Grain& Grain::Replace(SceneObject& parent, const Material& healthy, Ease growth, float size)
{
    SetColliderEnabled(false);
    Object().SetLayer(layers::Struck);
    // Set before copying, so the copy takes over the -1 and counts as done too.
    stage = -1;

    Grain& copy = CopyUnder(parent);
    copy.ControllerInit();
    // Has to follow ControllerInit, which removes the face of an unmarked grain.
    copy.SetHappySmile();
    copy.SetMaterial(healthy);
    copy.SetColliderEnabled(false);
    copy.Object().SetLocalScale(0.0f);
    tween::Scale(copy.Object(), size, 0.3f).Delay(0.3f).With(growth);
    return copy;
}

Ref<Grain> Grain::At(Vec2 pixel)
{
    const auto hit = physics::Raycast(Camera::Main()->ScreenRay(pixel), 100.0f);
    return hit ? hit->object->Get<Grain>() : nullptr;
}
