/*
 * Takes the player along a row of bananas and ends the level. InitFruit fills the row before it
 * starts Co_Update, which walks through it: it waits for each banana's own peeling routine, adds
 * its leaves to the progress and slides the next banana into the middle. After the last one,
 * Celebrate sets them all dancing and reports the level complete.
 */
#include "kobbits/banana/bananas_object.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/level_messages.hpp"
#include "core/messenger.hpp"
#include "level/camera_object.hpp"

namespace
{
constexpr float kSpacing = 10.0f;
constexpr float kRestDistance = 5.0f;
constexpr float kPeelingDistance = 6.0f;
constexpr Vec3 kBackingDancers[] = {{-1.4f, 0.0f, 15.0f}, {1.4f, 0.0f, 15.0f}};
} // namespace

void BananasObject::InitFruit(LevelInfo& level)
{
    BaseFruit::InitFruit(level);
    Init();
    StartRoutine(Co_Update());
}

void BananasObject::Init()
{
    for (int i = 0; i < CountKobbits(); ++i)
        bananaObjects.push_back(Instantiate(bananaObjectPrefab, kRight * kSpacing * float(i), {}, &Object()));
}

Routine BananasObject::Co_Update()
{
    countStagesAll = CountKobbits() * BananaObject::kLeafCount;
    Messenger::Send(GameLayoutsModuleMessage::For<StageProrgessLayout>(true));
    CameraObject::Instance->SetDistanceForce(kRestDistance);

    for (const Ref<BananaObject>& banana : bananaObjects)
    {
        if (banana != bananaObjects.front())
            OnStageComplete();
        Messenger::Send(
            StageProgressMessage{currentStage, countStagesAll, "Peel a banana", TutorialLayoutObjectID::swipe});
        CameraObject::Instance->SetDistance(kPeelingDistance);
        co_await banana->Co_Update_Leafs(currentStage, countStagesAll);

        // The banana has counted in its own copy of currentStage, so its five leaves are added
        // here. Three bananas make 15 stages and start at 0, 5 and 10.
        currentStage += BananaObject::kLeafCount;
        co_await WaitSeconds(0.5f);
        CameraObject::Instance->SetDistance(kRestDistance);
        // The last banana stays in the middle for the dance. Nothing waits for the slide, so the
        // next one can be pulled while it is still coming in.
        if (banana != bananaObjects.back())
            SlideRow();
    }
    Celebrate();
}

void BananasObject::SlideRow()
{
    for (const Ref<BananaObject>& banana : bananaObjects)
        tween::MoveX(banana->Object(), banana->Object().Position().x - kSpacing, 1.0f).With(Ease::InOutCubic);
}

void BananasObject::Celebrate()
{
    for (const Ref<BananaObject>& banana : bananaObjects)
        banana->StartRoutine(banana->Co_CompleteDance());
    // There are places for two backing dancers, so only a row of three uses them: the first two
    // bananas, which have slid away, come back behind the last.
    if (bananaObjects.size() == std::size(kBackingDancers) + 1)
        for (std::size_t i = 0; i < std::size(kBackingDancers); ++i)
            tween::Move(bananaObjects[i]->Object(), kBackingDancers[i], 2.7f).With(Ease::OutCubic);

    AudioManager::PlaySound(SoundName::PartyHard);
    Messenger::Send(LevelCompleteMessage{false});
    Messenger::Send(StageProgressMessage{countStagesAll, countStagesAll});
}
