#pragma once

// Sets the game up and asks for its first scene. The platform must have been started.
void StartGame();

// Tears everything down, in order, and saves.
void StopGame();
