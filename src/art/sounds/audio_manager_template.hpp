#pragma once

class AudioManager;
class SceneObject;

// The manager with all its sources and clips. It outlives the scene, so it goes at the top of it.
AudioManager& BuildAudioManager(SceneObject& root);
