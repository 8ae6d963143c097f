/*
 * Turns a bare scene object into a working AudioManager. It first gives each source field an
 * AudioSource component of its own, all on the same object, then lets the five clip families fill
 * in the clip pointers.
 */
#include "art/sounds/audio_manager_template.hpp"

#include "app/audio/audio_manager.hpp"
#include "art/sounds/table_clips.hpp"
#include "engine/scene/scene_object.hpp"

namespace
{
AudioSource& AddSource(SceneObject& root, float volume = 1.0f)
{
    auto& source = root.Add<AudioSource>();
    source.volume = volume;
    return source;
}
} // namespace

AudioManager& BuildAudioManager(SceneObject& root)
{
    root.SetName("AudioManager");
    auto& manager = root.Add<AudioManager>();

    for (Ref<AudioSource>* source :
         {&manager.defaultAudioSource, &manager.defaultAudioSource1, &manager.defaultAudioSourceNoPitch,
          &manager.UISource, &manager.musicAudioSource, &manager.leafsAudioSource, &manager.watermelonAudioSource,
          &manager.juiceAudiosource, &manager.grainClickSource, &manager.grainFrowSource, &manager.grainPaintSource,
          &manager.flyOutSource, &manager.popcornSource, &manager.peaOpenSource, &manager.fruitSuckerSource})
        *source = AddSource(root);

    // The table plays these so softly that no clip could be loud enough.
    manager.fruitGrabReleaseSource = AddSource(root, 6.0f);
    // These two are raised above 1 as well, but by much less than the 6 above.
    manager.fruitCollisionsAudiosource = AddSource(root, 2.0f);
    manager.avocadoSource = AddSource(root, 1.8f);

    // The five calls write to different fields of the manager, so their order does not matter.
    AssignInterfaceClips(manager);
    AssignGrainClips(manager);
    AssignFruitClips(manager);
    AssignLoopClips(manager);
    AssignJingles(manager);
    return manager;
}
