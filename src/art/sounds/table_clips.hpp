// The clips behind the sound table, by family. Each function fills in its own fields of the manager, and a clip is
// named as its field. Their loudness allows for the volume that the table plays them at.
#pragma once

class AudioManager;

void AssignInterfaceClips(AudioManager& manager);
void AssignGrainClips(AudioManager& manager);
void AssignFruitClips(AudioManager& manager);
void AssignLoopClips(AudioManager& manager);
void AssignJingles(AudioManager& manager);
