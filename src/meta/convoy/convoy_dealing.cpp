/*
 * Hands the player's trucks and riders to the slots of the convoy and moves the two offer bubbles.
 * An update builds a deck from the owned types, takes out what the slots already show and draws
 * from the rest for open slots, front first. Models already shown are thus kept while new ones
 * join. The bubbles are placed last, because they look for a slot that is still lacking something.
 */
#include "meta/convoy/movement_controller.hpp"

#include "app/data/data_objects_calculator.hpp"
#include "engine/math/rng.hpp"
#include "meta/meta_offers.hpp"

#include <algorithm>

namespace
{
using Objects = DataObjectsCalculator;

// The owned objects of one kind that wait for a slot. They are drawn at random, but the one just won comes last.
template <class Type>
class Deck
{
public:
    explicit Deck(std::vector<Type> owned) : _types(std::move(owned))
    {
        const std::optional<int> won = MetaVariables::ShowMetaObjectSubType;
        // Remove doubles as the test of ownership: a type that is not in the list is not added, so
        // Count stays the number owned.
        if (won && Remove(Type(*won)))
            _types.push_back(Type(*won));
    }

    int Count() const { return static_cast<int>(_types.size()); }

    bool Remove(Type type)
    {
        const auto found = std::ranges::find(_types, type);
        if (found == _types.end())
            return false;
        _types.erase(found);
        return true;
    }

    Type Draw()
    {
        const Type type = _types.empty() ? Type{} : _types[rng::Int(0, Count() - 1)];
        Remove(type);
        return type;
    }

private:
    std::vector<Type> _types;
};

// Over the first slot that lacks what the bubble offers.
void Place(BaseBubble& bubble, bool hasOffer, const std::vector<Ref<CharacterMover>>& slots, bool CharacterMover::*has)
{
    const auto lacking = std::ranges::find_if(slots, [&](const Ref<CharacterMover>& slot) { return !(*slot.*has); });
    if (hasOffer && lacking != slots.end())
        bubble.Activate((*lacking)->Object());
    else
        bubble.Deactivate();
}
} // namespace

void MovementController::UpdateTrucks(bool isShowLastAdd)
{
    Deck deck(Objects::GetMetaTrucksOpened());
    const int owned = deck.Count();
    for (const Ref<CharacterMover>& slot : _characterMovers)
        if (slot->IsActiveTruck)
            deck.Remove(slot->TruckType);

    for (int i = 0; i < SlotCount(); ++i)
    {
        CharacterMover& slot = *_characterMovers[i];
        if (i >= owned)
            slot.SetActiveTruck(false, TRUCK_0, false);
        else if (!slot.IsActiveTruck)
        {
            const TruckType type = deck.Draw();
            // With three trucks owned and two shown, the deck holds one. Drawing it for slot 2
            // empties the deck, so that truck is the one to get the show.
            slot.SetActiveTruck(true, type, isShowLastAdd && deck.Count() == 0);
        }
    }
    UpdateBubbles();
}

void MovementController::UpdateCharacters(bool isShowLastAdd)
{
    Deck deck(Objects::GetMetaCharactersOpened());
    int seated = 0;
    for (const Ref<CharacterMover>& slot : _characterMovers)
        if (slot->IsActiveCharacter)
        {
            deck.Remove(slot->CharacterType);
            ++seated;
        }

    // Riders fill the slots from the front, so the first `seated` slots are passed over.
    for (int i = seated; i < SlotCount(); ++i)
    {
        // Read before the draw, which shrinks the deck. An empty deck yields a default type, and
        // the slot is then cleared.
        const bool isAnyLeft = deck.Count() > 0;
        const CharacterType type = deck.Draw();
        _characterMovers[i]->SetActiveCharacter(isAnyLeft, type, isShowLastAdd && deck.Count() == 0);
    }
    UpdateBubbles();
}

void MovementController::UpdateBubbles()
{
    // With two riders and two trucks this is false, so the rider bubble stays off until trucks
    // outnumber riders.
    const bool hasFreeTruck =
        Objects::GetMetaObjectAmount(OBJECT_CHARACTER) < Objects::GetMetaObjectAmount(OBJECT_TRUCK);
    if (_truckBubble)
        Place(*_truckBubble, meta_offers::IsClaimable(OBJECT_TRUCK), _characterMovers, &CharacterMover::IsActiveTruck);
    if (_characterBubble)
        Place(*_characterBubble, hasFreeTruck && meta_offers::IsClaimable(OBJECT_CHARACTER), _characterMovers,
              &CharacterMover::IsActiveCharacter);
}
