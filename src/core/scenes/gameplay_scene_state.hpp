#pragma once

#include "core/fsm/fsm.hpp"
#include "core/scenes/scenes_module.hpp"

// A game state: one scene, with one module component in it that lives while the state is current.
class GameplaySceneState : public FSMStateBase
{
public:
    GameplaySceneState(const std::type_info& _moduleType, bool _needLoadScene, std::string _sceneName,
                       bool _moduleIsUpdateable)
        : moduleType(_moduleType), needLoadSpecificScene(_needLoadScene), moduleIsUpdateable(_moduleIsUpdateable),
          sceneName(std::move(_sceneName))
    {}

    void StateInit() override;
    void StateTransitionIn() override;
    void StateTransitionOut() override;

private:
    void ProduceAction();

    Ref<ScenesModule> scenesModule;
    Ref<IModule> gameModule;
    const std::type_info& moduleType;
    bool needLoadSpecificScene;
    bool moduleIsUpdateable;
    std::string sceneName;
};
