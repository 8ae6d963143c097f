// The interface of the gameplay scene.
#pragma once

class GameLayoutsModule;

// The HUD and the screens at a level's end.
GameLayoutsModule& BuildGameLayouts();

// The "MainMenu" object that MainMenuModule looks for, over the game layouts.
void BuildMainMenu();
