/*
 * Plays the prize box from its appearance to the character that comes out. PlayBoxShakeAnimation
 * drops the cap on and starts the shaking with its sounds; Open, called from outside or by the
 * sound loop, swells the box, and Burst swaps it for shards and reveals the character. isActive is
 * the shared state: it is set at the start, cleared by Burst or Clear, and read by the steps
 * between to see whether they still apply.
 */
#include "level/prize/box_shake_animator.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/data/data_module.hpp"
#include "core/layouts/layout_events.hpp"
#include "core/messenger.hpp"
#include "core/modules.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/physics.hpp"
#include "level/prize/prize_views.hpp"

void BoxShakeAnimator::PlayBoxShakeAnimation()
{
    // A call while the box is already in play changes nothing.
    if (std::exchange(isActive, true))
        return;
    Object().Get<Collider>()->SetEnabled(true);
    boxCap->SetActive(true);
    // From() turns the tweens round: the cap starts 0.7 higher and at no size, and ends where it
    // stands now.
    Sequence(*this)
        .Append(tween::Move(*boxCap, boxCap->Position() + kUp * 0.7f, 0.4f).From())
        .Join(tween::Scale(*boxCap, 0.0f, 0.4f).From())
        .OnComplete([this] { SetShackeAnimationActive(true); });
}

void BoxShakeAnimator::SetShackeAnimationActive(bool active)
{
    kobbitBox->Get<Animator>()->SetEnabled(active);
    StartRoutine(Co_ShakeSound());
}

Routine BoxShakeAnimator::Co_ShakeSound()
{
    while (isActive)
    {
        // Each phrase is two hops and a rest, 1.5 seconds in all, so a box that nobody opens opens
        // itself after 3 seconds.
        for (int phrase = 0; phrase < 2; ++phrase)
        {
            for (int hop = 0; hop < 2; ++hop)
            {
                co_await WaitSeconds(0.25f);
                AudioManager::PlaySound(SoundName::BoxJump);
            }
            co_await WaitSeconds(1.0f);
        }
        Open();
    }
}

void BoxShakeAnimator::Open()
{
    if (!isActive)
        return;
    SetShackeAnimationActive(false);
    SceneObject& box = *kobbitBox;
    const Vec3 scale = box.LocalScale();
    Sequence(box).Append(tween::Scale(box, scale - 0.1f, 0.1f)).Append(tween::Scale(box, scale, 0.1f));
    Sequence(*this)
        .Append(tween::ShakePosition(box, Vec3{0.08f}, 0.6f, 35, 90.0f, false))
        .Join(tween::Scale(box, scale.x + 0.7f, 0.6f).With(Ease::Linear))
        .OnComplete([this] { Burst(); });
}

void BoxShakeAnimator::Burst()
{
    // The sound loop looks at isActive only once a round, so it has to be stopped here to fall
    // silent at once.
    StopAllRoutines();
    kobbitBox->SetActive(false);
    if (!std::exchange(isActive, false)) // a second tap's opening ends here
        return;
    Instantiate(confettiParticles, kobbitBox->Position() + kUp * 3.5f, {});
    AudioManager::PlaySound(SoundName::ClickOnReadyBox);
    SceneObject& shards = Instantiate(slicedBox, kobbitBox->Position(), kobbitBox->Rotation(), &Object());
    // Open has swollen the box by now, and the shards must match its present size.
    shards.SetLocalScale(kobbitBox->LocalScale());
    for (const Ref<Rigidbody>& shard : shards.GetAllInChildren<Rigidbody>())
        shard->AddExplosionForce(900.0f, shards.Position(), 20.0f);
    Destroy(shards, 3.0f);
    RevealCharacter();
}

void BoxShakeAnimator::RevealCharacter()
{
    AudioManager::PlaySound(SoundName::KobbitDance);
    character = Instantiate(characters.at(Modules::DataModule->charactersData.GenerateCharacter()), Object());
    // World position at the box's depth; the runner replaces it below with a place relative to
    // this object.
    character->SetPosition({0.0f, 0.1f, kobbitBox->Position().z});
    if (prize::IsInRunner())
    {
        character->SetLocalPosition({-0.2f, -0.5f, -2.0f});
        character->SetLocalScale(0.8f);
    }
    tween::MoveY(*kobbitBox, -5.0f, 0.3f);
    tween::Scale(*kobbitBox, 0.0f, 0.3f);

    Messenger::Send(GameLayoutsModuleMessage::For<LevelProgressLayout>(false));
    LayoutEvents::SendSetLayoutActiveEvent(Layouts::LEVEL_PROGRESS_LAYOUT, false);
    LayoutEvents::SendSetLayoutActiveEvent(Layouts::META_PRIZE_LAYOUT, true);
}

void BoxShakeAnimator::Clear()
{
    // The field is emptied in the same step, so it does not keep hold of a destroyed character.
    Destroy(std::exchange(character, nullptr));
    // Ends the sound loop at its next check, and an opening still under way then hides the box
    // without revealing anyone.
    isActive = false;
    Object().Get<Collider>()->SetEnabled(false);
    boxCap->SetActive(false);
}
