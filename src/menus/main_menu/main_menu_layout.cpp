/*
 * Flips a flag at each press of the debug button and sends it as the debug layout's new state; the
 * click handler lives from LayoutInit to ControllerDestroy.
 */
#include "menus/main_menu/main_menu_layout.hpp"

#include "core/layouts/layout_events.hpp"

void MainMenuLayout::LayoutInit()
{
    debugButton->onClick.Add(*this, [this] { OpenDebugPanel(); });
    BaseLayout::LayoutInit();
}

void MainMenuLayout::ControllerDestroy()
{
    debugButton->onClick.Clear();
    BaseLayout::ControllerDestroy();
}

void MainMenuLayout::OpenDebugPanel()
{
    debugEnabled = !debugEnabled;
    LayoutEvents::SendSetLayoutActiveEvent(Layouts::DEBUG_LAYOUT, debugEnabled);
}
