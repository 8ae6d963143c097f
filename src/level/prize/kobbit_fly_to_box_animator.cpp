/*
 * Plays the flight into the gift box as a timed routine: the box drops and stretches, the progress
 * layout comes in, then models spawn one by one. OnUpdate catches each that falls below the catch
 * line, destroys it and squashes the box. The base class keeps the timing, and the subclasses
 * place the box, the spawn point and the catch line. The colour fill runs apart from the routine,
 * started by LevelProgressMessage.
 */
#include "level/prize/kobbit_fly_to_box_animator.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/haptics/vibro.hpp"
#include "core/messenger.hpp"
#include "engine/math/rng.hpp"
#include "engine/physics/rigidbody.hpp"
#include "level/camera_object.hpp"
#include "level/prize/prize_views.hpp"

#include <algorithm>

namespace
{
constexpr std::size_t kKobbitCount = 15;
// Added to the share that the fill ends at: step 2 of 4 stops at 0.5 + 0.11 = 0.61.
constexpr float kFillAboveProgress = 0.11f;

Vec3 WholeNumbersWithin(int limit)
{
    return Vec3{rng::Int(-limit, limit), rng::Int(-limit, limit), rng::Int(-limit, limit)};
}
} // namespace

void BaseKobbitsBoxFlyAnimator::OnWake()
{
    Messenger::Subscribe<LevelProgressMessage>(*this);
}

void BaseKobbitsBoxFlyAnimator::OnDestroy()
{
    Messenger::Unsubscribe<LevelProgressMessage>(*this);
}

void BaseKobbitsBoxFlyAnimator::OnMessage(const LevelProgressMessage& message)
{
    prize::Fill(*this, _kobbitBoxFillRenderer->material, message, kFillAboveProgress);
}

void BaseKobbitsBoxFlyAnimator::AnimateKobbitFlyToBox(KobbitType kobbitType)
{
    // With a negative kind and an empty list nothing can fly, so the box does not drop either.
    if (kobbitType < 0 && CustomKobbits.empty())
        return;
    std::vector<Template<BaseFruit>> models;
    // Kinds without an entry in boxKobbits are passed over, so a mixed list still flies with those
    // that were found.
    for (const KobbitType kind : kobbitType < 0 ? CustomKobbits : std::vector{kobbitType})
        if (const auto model = std::ranges::find(boxKobbits, kind, &MiniGameTemplate::kobbitType);
            model != boxKobbits.end())
            models.push_back(model->build);
    if (models.empty()) // the last prize's models fly again
        console::Error("Kobbit object for type " + ToString(kobbitType) + " not found");
    else
        kobbitObjects = std::move(models);
    StartRoutine(AnimateFly());
}

Routine BaseKobbitsBoxFlyAnimator::AnimateFly()
{
    prize::HideLevelLayouts();
    kobbitBox->SetActive(true);
    DropBox();
    tween::Scale(*kobbitBox, _staging.stretched, 0.4f).With(Ease::InSine).OwnedBy(*this).OnComplete([this] {
        tween::Scale(*kobbitBox, _staging.scale, 0.5f).With(Ease::OutBounce);
    });
    // The 0.4 s stretch and the 0.5 s bounce end together with this wait, so the squashes in
    // OnUpdate do not meet a box that is still bouncing.
    co_await WaitSeconds(0.9f);

    Messenger::Send(GameLayoutsModuleMessage::For<LevelProgressLayout>(true));
    kobbits.clear();
    // The empty check also guards the modulo: an unknown kind on the first prize leaves no models
    // at all. With three models the fifteen spawns go round the list five times.
    for (std::size_t i = 0; i < kKobbitCount && !kobbitObjects.empty(); ++i)
    {
        Spawn(kobbitObjects[i % kobbitObjects.size()]);
        co_await WaitSeconds(0.1f);
    }
}

void BaseKobbitsBoxFlyAnimator::Spawn(const Template<BaseFruit>& model)
{
    const Vec3 position = SpawnPoint();
    SceneObject& kobbit = *kobbits.emplace_back(Instantiate(model, position, Euler(WholeNumbersWithin(365))).Object());
    // The target is taken from the scale the model was built with, so this has to come before the
    // scale is set to zero.
    tween::Scale(kobbit, kobbit.LocalScale() * _staging.kobbitScale, 0.4f).With(Ease::OutBack);
    kobbit.SetLocalScale(0.0f);

    Rigidbody& body = *kobbit.Get<Rigidbody>();
    // The sideways push points at the middle: a model to the right of it is pushed left. A body
    // whose mass is not exactly 1 is pushed down three times as hard.
    body.AddForce({position.x > MiddleX() ? -_staging.sidewaysForce : _staging.sidewaysForce,
                   body.mass == 1.0f ? -10.0f : -30.0f, 0.0f});
    body.AddTorque(WholeNumbersWithin(125));
    AudioManager::PlaySound(SoundName::PopcornPop);
}

void BaseKobbitsBoxFlyAnimator::OnUpdate()
{
    for (const Ref<SceneObject>& kobbit : kobbits)
    {
        if (!kobbit || !kobbit->IsActive() || kobbit->Position().y >= CatchLine())
            continue;
        // Switched off as well as destroyed, because the check above skips inactive objects and so
        // one model squashes the box only once.
        kobbit->SetActive(false);
        Destroy(kobbit);
        Sequence(*kobbitBox)
            .Append(tween::Scale(*kobbitBox, _staging.scale + Vec3{0.05f, -0.05f, 0.05f}, 0.05f))
            .Append(tween::Scale(*kobbitBox, _staging.scale, 0.05f));
        Vibro::Pulse(HapticType::MediumImpact);
    }
}

void KobbitFlyToBoxAnimator::DropBox()
{
    kobbitBox->SetPosition({0.2f, 0.97f, 0.0f});
    if (const Ref<CameraObject> camera = CameraObject::Instance)
    {
        camera->RevertOriginalPositions();
        camera->UpdateKobbit(KOBBIT_BANANA);
        camera->SetDistanceForce(5.0f);
    }
    // From makes the given point the start and the current position the end, so the box has to be
    // placed first.
    tween::Move(*kobbitBox, kobbitBox->Up() * 5.0f, 0.5f).From().With(Ease::InSine);
}

Vec3 KobbitFlyToBoxAnimator::SpawnPoint() const
{
    return {rng::Float(-0.4f, 0.4f), 2.7f, -0.35f};
}

void SliceKobbitFlyToBoxAnimator::DropBox()
{
    kobbitBox->SetLocalPosition({-0.06f, 0.24f, -2.0f});
    tween::LocalMoveY(*kobbitBox, 5.0f, 0.5f).From().With(Ease::InSine);
}

Vec3 SliceKobbitFlyToBoxAnimator::SpawnPoint() const
{
    // Measured from the box, as this class's catch line is, so both follow the rig when it moves.
    // A model starts 0.4 above the box and is caught at 0.1, a fall of 0.3.
    return kobbitBox->Position() + Vec3{rng::Float(-0.17f, 0.1f), 0.4f, 0.0f};
}
