#pragma once

#include "app/level_messages.hpp"
#include "kobbits/common/pickable_grain.hpp"
#include "level/base_fruit.hpp"

// A level whose bad grains are picked out by tapping them, one at a time or in pairs.
class PickingFruit : public BaseFruit
{
public:
    // The two of a pair grow on different kobbits, so pairs need at least two in view.
    bool IsPairMode() const { return IsMatch2() && !IsQueue() && CountKobbits() > 1; }

    int currentStage = 0;
    int countStagesAll = 0;

protected:
    // Ends when the finger has let go of a bad grain, or of the second of a pair. They are then in `picked`.
    Routine PickGrains();

    // The bad grain under the finger, if it may be taken.
    virtual Ref<PickableGrain> BadGrainUnderFinger() const = 0;
    virtual Ref<PickableGrain> PartnerOf(const PickableGrain& grain) const = 0;
    virtual void Punch(PickableGrain& grain) = 0;

    // How many kobbits are played one after another; those that stand together count as one.
    int CountInQueue() const { return IsQueue() ? CountKobbits() : 1; }

    void Report(std::string caption = {}, TutorialLayoutObjectID hint = {}) const;

    void ReportBadStage() const { Report(IsPairMode() ? "Match two bad" : "Remove bad"); }

    std::vector<Ref<PickableGrain>> picked;

private:
    bool CanPick(const Ref<PickableGrain>& grain) const;
};
