#pragma once

#include "core/layouts/base_layout.hpp"
#include "engine/ui/controls.hpp"

class CoreLoopModule;

// The developers' panel of the gameplay and meta scenes.
class DebugLayout : public BaseLayout
{
public:
    static inline bool IsOpen = false; // the convoy ignores taps while it is

    void LayoutInit() override;
    void ControllerDestroy() override;

    Ref<Button> _showHideButton;
    Ref<Toggle> helperHandToggle, _trailToggle, _skipBonusLevelToggle;
    Ref<SceneObject> _panel;
    Ref<Button> _nextLevelButton, _previousLevelButton, _clearAllDataButton, _goToMetaButton, _goToGameplayButton;
    Ref<SceneObject> _metaPanel;
    Ref<Button> _changeDirectionButton, _truckAddButton, _truckRemoveButton, _kobbitAddButton, _kobbitRemoveButton,
        _railsAddButton;

private:
    void OnHelperHandToggleValueChanged(bool value);
    void OnTrailToggleValueChanged(bool value);
    void OnSkipRewardBonusLevel(bool value);
    void ChangePanelShowState();
    void LoadNextLevel();
    void LoadPreviousLevel();
    static void LoadMetaGameplay();
    static void LoadGameplay();

    static void ChangeDirection() {}

    Ref<CoreLoopModule> _coreLoopModule;
};

// An inactive child of the parent. The background buttons need a scene with colour schemes.
DebugLayout& BuildDebugLayout(SceneObject& parent, bool hasBackgroundButtons = false);
