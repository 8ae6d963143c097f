#pragma once

#include "engine/particles/particle_system.hpp"
#include "level/bead_sort/bead_sort_controls.hpp"
#include "level/bead_sort/bead_sort_segment_plate.hpp"

// The bead-sort level: a plate with a sector for each kind of bead, won when every bead lies in its own.
class BeadSortController : public BaseFruit
{
public:
    static constexpr float kPlateRadius = 1.0f;
    static constexpr std::size_t kFewestSectors = 2;

    // A part of the plate, cut for one number of sectors. Its materials run clockwise from +z.
    struct Variant
    {
        Ref<SceneObject> object;
        std::vector<MaterialPtr> materials;
    };

    void InitFruit(LevelInfo& level) override;

    // For the sectors and the beads.
    void UpdateProgress();
    void SegmentFill(KobbitType type);
    void SegmentUnfill(KobbitType type);
    void ReturnToPlate(BeadSortFruit& fruit);

    const SceneObject& SpawnSegmentsPoint() const { return *_spawnSegmentsPoint; }

    const std::vector<BeadSortFruitTemplate>& BeadSortFruits() const { return _beadSortFruits; }

    // The kind must have one.
    const BeadSortFruitTemplate& TemplateOf(KobbitType type) const;

    Ref<SceneObject> _levelObject;
    Ref<SceneObject> _winAnimations;
    Ref<BeadSortTube> _tube;
    Ref<SceneObject> _spawnSegmentsPoint;
    Template<BeadSortSegmentPlate> _beadSortSegment;
    std::vector<BeadSortFruitTemplate> _beadSortFruits;
    Ref<SceneObject> _selectButtonLayout;
    Template<BeadSortSelectButton> _prefabButton;
    Template<BeadSorterSegmentProgress> _progressLabel;
    Ref<Canvas> _canvas;
    Ref<SceneObject> _screenPosLayout;
    std::vector<Variant> _coloring, _coloringFloor; // from two sectors up
    Vec2 _minMaxSizeFruit;                          // for 100 beads or more, and for none
    Ref<ParticleSystem> _winEffect;
    Material _defaultPlateMaterial;
    Ref<BeadSortButtonPanel> _buttonPanel;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    std::vector<BeadSortKobbitInfo> PlayableEntries() const;
    void BuildPlate();
    void BuildButtons();
    void SpawnBeads();
    void FitCamera();

    void OnTypeChange();
    void ScheduleTutorial();
    void StartTutorial();
    void EndTutorial();
    Routine Win();

    std::size_t IndexOf(KobbitType type) const;
    Material& FloorOf(KobbitType type) const;

    std::vector<BeadSortKobbitInfo> _entries; // what can be played of the record; sectors and buttons keep its order
    std::vector<Ref<BeadSortSegmentPlate>> _segments;
    std::vector<Ref<BeadSortSelectButton>> _buttons;
    std::vector<KobbitType> _filled;
    bool _tutorialShowed = true; // until the first touch
    int _fruitCount = 0;
    int _fruitCollected = 0;
    std::vector<Ref<BeadSortFruit>> _spawnedFruits;
    bool _isComplete = false;
    std::optional<Vec3> defaulGravity;
    Tween _tutorialColoring;
    Vec2 _fittedTo;
};

BeadSortController& BuildBeadSort(SceneObject& root);
