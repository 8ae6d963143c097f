#pragma once

#include "level/match3d/match3d_fruit.hpp"
#include "level/match3d/match3d_indicators.hpp"

// Takes the fruit that it wants, whether dragged, thrown or tapped, onto its pile, and pushes the rest away.
class Match3dPlate : public Component, public TriggerListener
{
public:
    // Makes it a plate for one kind, with the percent indicator.
    void InitSorting(KobbitType type, int count);

    // Whether it still wants that kind.
    bool CheckFruit(const Match3dFruit& fruit) const { return OpenWant(fruit) < listFruit.size(); }

    // Flies in a tapped fruit, which it must want.
    void SimulateFly(Match3dFruit& fruit);

    void OnTriggerEnter(Collider& other) override;
    void EnableIndicator();
    void DisableIndicator();
    void StartDance(Vec3 pos);

    KobbitType TypeSort() const { return _typeSort; }

    Ref<SceneObject> fallPoint;
    Ref<Match3dCollectIndicator> _indicatorCollect;
    Ref<Match3dPercentIndicator> _indicatorPercent;
    bool isEnable = false;
    std::vector<CollectingInfo> listFruit;
    std::function<void()> OnComplete;
    std::function<void()> OnItemGetted;

protected:
    virtual void FruitEnter(Match3dFruit& fruit);

    virtual void FruitExit(Match3dFruit&) {}

private:
    void OnTriggerExit(Collider& other) override;
    std::size_t OpenWant(const Match3dFruit& fruit) const; // past the end if there is none
    Vec3 GetFallingPoint(const Match3dFruit& fruit) const;
    void DropOnPile(Match3dFruit& fruit);
    void UpdateIndicator(std::size_t want);
    void CompleteIfFull();
    Match3dIndicator& Indicator() const;

    std::vector<Ref<Match3dFruit>> _fruits;
    int _needToSort = 0;
    KobbitType _typeSort = KOBBIT_UNDEFINED;
};
