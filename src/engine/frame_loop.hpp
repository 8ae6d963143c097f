#pragma once

// Runs one frame of the game, all but the drawing.
void RunFrame();
