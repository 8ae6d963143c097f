#pragma once

#include "level/match3d/match3d_plate.hpp"

// The plate with two slots: two fruits of one kind merge on it and vanish. OnComplete runs once for each pair.
class Match3dPlateMerge : public Match3dPlate
{
public:
    // The fruit that waits for its partner, if there is one.
    Ref<Match3dFruit> CurrentFruit() const { return _leftFruit ? _leftFruit : _rightFruit; }

    bool CheckFruit(const Match3dFruit& fruit) const;

    std::array<Ref<SceneObject>, 2> _fruitPositions; // left, right
    std::vector<Ref<BaseFruit>> _effects;            // a burst for each kind

private:
    void FruitEnter(Match3dFruit& fruit) override;
    SceneObject& AddFruit(Match3dFruit& fruit);
    Routine Merge(Ref<Match3dFruit> fruit1, Ref<Match3dFruit> fruit2);
    void PlayEffect(KobbitType kind);

    Ref<Match3dFruit> _leftFruit, _rightFruit;
};
