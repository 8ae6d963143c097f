#pragma once

#include "engine/tween/tween.hpp"
#include "engine/ui/graphics.hpp"

// Stops the convoy at the end of a rail piece. Its button offers a refused piece of rails, if there is one.
class Block : public Component
{
public:
    // 0 for the offer; otherwise the level that wins the next rails.
    void Init(int unlockLevel);
    void ShowRewarded(const std::string& rewardedAdId, std::function<void()> onComplete);
    void OnShowRewaded();

    Ref<SceneObject> _rewardedButton;
    Ref<SceneObject> _lockObject;
    Ref<SceneObject> _unlockObject;
    Ref<WorldText> _text;

    bool IsUnlock = false; // its reward was granted
    bool IsCanUnlock = false;

private:
    void OnUpdate() override;

    Sequence _buttonSequence;
};

struct BlockInfo
{
    int WayPointInd; // the way points up to and including the one it stands on
    Ref<::Block> Block;
};
