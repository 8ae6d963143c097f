#pragma once

#include "level/match3d/match3d_controller.hpp"
#include "level/match3d/match3d_plate.hpp"
#include "level/match3d/match3d_tutorial.hpp"

// "Sort by plates": a row of plates, one for each kind. Or, for a record with IsQueue, "Fill a plate": a queue of
// plates that each want up to three kinds, and of which only the front one is open.
class Match3dSorting : public Match3dController
{
public:
    void InitFruit(LevelInfo& level) override;

    // The first open plate that wants the fruit.
    Ref<Match3dPlate> GetRightPlate(const Match3dFruit& fruit) const;

    Template<Match3dPlate> _plate;
    std::vector<Ref<SceneObject>> _platesPos;
    Ref<SceneObject> _strtPlateWp;
    float _plateOffset = 1.5f;
    Ref<Match3dTutorial> _tutorial;

private:
    void Press() override;
    void Up() override;
    void ReadMechanic();

    // Both give the fruit to spawn.
    std::vector<KobbitType> InitSorting();
    std::vector<KobbitType> GeneratePlates();

    std::vector<CollectingInfo> WantsOfPlate(std::size_t index) const;
    Match3dPlate& AddPlate(Vec3 position);
    void ScheduleTutorial(float seconds);
    void ShowTutorial();
    void HideTutorial();
    void PlateCompleteCollecting();
    void PLateCompleteSorting();
    bool CountFullPlate();
    void CompleteGame();

    Ref<Match3dPlate> _currentPlate; // the front of the queue
    std::size_t _currentPlateIndex = 0;
    std::vector<Ref<Match3dPlate>> _plates;
    std::vector<KobbitsSortingInfo> _sortingMechanic; // the record's playable entries
};

Match3dSorting& BuildMatch3dSorting(SceneObject& root);
