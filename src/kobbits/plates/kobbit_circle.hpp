#pragma once

#include "engine/particles/particle_system.hpp"
#include "kobbits/plates/kobbit_slice.hpp"

class WorldText;

// A plate. It takes the kind of the first piece that is put on it.
class KobbitCircle : public Component
{
public:
    static constexpr int _nonKobbit = -10;

    bool HaveFreeSides() const { return !FreeSides.empty(); }

    bool IsEmpty() const { return Kobbit == _nonKobbit; }

    bool Fits(const KobbitSlice& kobbitSlice) const;

    // Returns the number of sixths placed: 0 if it refuses the piece.
    int SetSlice(KobbitSlice& kobbitSlice, bool isPlayCompleteAnim);
    void OnCompleteLevel(float delay);

    Ref<ParticleSystem> _completeParticle;
    Ref<SceneObject> _checkMark;
    Ref<WorldText> _complementText;
    int Kobbit = _nonKobbit;
    std::vector<int> FreeSides{0, 1, 2, 3, 4, 5};

private:
    void OnWake() override;
    void Refuse();
    void CheckCompletePlate();
    void PayCompliment();
    void InitParticles(bool isLevelEnd);

    static inline std::vector<std::string> _complements; // those not yet used in this level
    Sequence _sequence, _sequenceMarks, _hapticSequence;
    std::vector<Tween> _sequenceCompletePlate;
    Vec3 _scale0{0.95f, 1.05f, 1.0f};
    Vec3 _scale1{1.05f, 0.95f, 1.0f};
    std::vector<Ref<SceneObject>> _kobbitSlices;
    bool _initParticles = false;
};
