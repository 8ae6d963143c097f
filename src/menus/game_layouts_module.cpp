/*
 * Shows the layouts that a message names and hides the rest. A message that isn't active hides
 * them all, named or not.
 */
#include "menus/game_layouts_module.hpp"

#include "core/messenger.hpp"

void GameLayoutsModule::OnMessage(const GameLayoutsModuleMessage& message)
{
    for (const Ref<BaseLayout>& entry : _layouts)
    {
        // Through a reference to the object, typeid gives the layout's real class and not
        // BaseLayout.
        BaseLayout& layout = *entry;
        layout.Object().SetActive(message.Active && message.Names(typeid(layout)));
    }
}

void GameLayoutsModule::OnWake()
{
    Messenger::Subscribe<GameLayoutsModuleMessage>(*this);

    // Each wakes once, so that it hears its messages while it is hidden.
    for (const Ref<BaseLayout>& layout : _layouts)
    {
        layout->Object().SetActive(true);
        layout->Object().SetActive(false);
    }
}

void GameLayoutsModule::OnDestroy()
{
    Messenger::Unsubscribe<GameLayoutsModuleMessage>(*this);
}
