#pragma once

#include "level/base_fruit.hpp"
#include "level/match3d/match3d_fruit.hpp"

#include <map>

// The walled table of loose fruit that the pair game and the sorting games are played on.
class Match3dField : public BaseFruit
{
public:
    // More would be spawned above the lid, and bury the plates.
    static constexpr int kCapacity = 112;

    // The nearest place for a fruit between the walls.
    Vec3 KeepInside(Vec3 point) const;

    void ProgressIncrement();

    std::map<KobbitType, Template<Match3dFruit>> fruitTemplates;
    Ref<SceneObject> _ulFieldWp, _lrFieldWp;
    Ref<SceneObject> _borderLeft, _borderRight, borderNear, borderFar; // each lies on its wall's inner face
    LayerMask _layerMask;
    Ref<SceneObject> _background;

    Ref<Match3dFruit> _currentFruit;
    std::vector<Ref<Match3dFruit>> _fruits;
    int _countStages = 0;

protected:
    static constexpr const char* kNoRoom = "the table has no room for it";

    virtual void Press() = 0;
    virtual void Up();

    void ShowHud();

    // Looks down at the table and fits its walls to the screen.
    void OpenTable(float fieldOfView);

    // For a level that ends before it starts.
    void CloseTable();

    void SpawnShuffled(std::vector<KobbitType> kinds);

    enum class Order
    {
        NearestFirst,
        FarthestFirst,
    };

    // What lies under the pointer, by its distance from it on the screen; empty for a hit that is no fruit.
    std::vector<Ref<Match3dFruit>> FruitsUnderPointer(float radius, Order order) const;

    // Says whether there was a fruit to grab.
    bool Grab(Ref<Match3dFruit> fruit);

private:
    void OnUpdate() override;
    void SpawnFruit(KobbitType kind, int index);
    void SetBorders();
    void ReturnStrays();

    int _currentStages = 0;
    Vec2 _fittedTo;
};
