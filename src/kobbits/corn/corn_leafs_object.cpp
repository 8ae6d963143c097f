/*
 * Poses the husk's leaves by setting an animation's time directly: every movement, dragged or
 * wobbling, ends in OnChangeSwipeLeaf(), until OnComplete() lets the husk fall.
 */
#include "kobbits/corn/corn_leafs_object.hpp"

#include "app/audio/audio_manager.hpp"
#include "engine/frame.hpp"
#include "kobbits/common/pointer.hpp"

void CornLeafsObject::OnChangeSwipeLeaf(int currentLeaf, float time)
{
    if (const Ref<Animator>& animator = leafsAnimator[currentLeaf])
        animator->Play("open leaf", 0, time);
}

Routine CornLeafsObject::Co_PlayLeafIdle(float lastSwipeLeaf, int currentLeaf)
{
    for (float t = 0.0f; t < 1.0f; t += frame::Delta() * 0.8f)
    {
        // The curve is in percent: at 14, a leaf let go at 0.5 is shown at 0.43.
        OnChangeSwipeLeaf(currentLeaf, Clamp01(lastSwipeLeaf * (1.0f - 0.01f * leafsIdleAnimation(t))));
        co_await NextFrame();
        if (pointer::WasPressed())
            co_return;
    }
    OnChangeSwipeLeaf(currentLeaf, Clamp01(lastSwipeLeaf));
}

void CornLeafsObject::OnComplete()
{
    AudioManager::PlaySound(SoundName::ObjFlyOut);
    rigidbody->isKinematic = false;
    Destroy(Object(), 3.0f);
}
