/*
 * Assembles the template of a convoy car: an inactive root that holds a hidden model for each
 * truck type and each character type, and two hidden objects that set off effects when enabled.
 * CharacterMover gets refs to all of these, so that a car changes its looks by switching children
 * on and off, with nothing to build during the ride.
 */
#include "art/convoy/convoy.hpp"
#include "art/effects/effects.hpp"
#include "art/materials.hpp"
#include "meta/content/convoy_templates.hpp"

namespace
{
SceneObject& AddHidden(SceneObject& parent, std::string name, Vec3 position = {})
{
    SceneObject& child = parent.AddChild(std::move(name), position);
    child.SetActive(false);
    return child;
}

// It is switched on while its car is still tiny, so its bursts are set off in the world, at a size of their own.
class ArrivalShow : public Component
{
    void OnEnable() override
    {
        const Vec3 car = Object().Position();
        Instantiate(effects::Once(effects::Stars, palette::yellow, 2.5f), car + kUp * 2.5f, {});
        Instantiate(effects::Once(effects::ConfettiBurst, {}, 2.2f), car + kUp * 1.5f, {});
    }
};
} // namespace

CharacterMover& BuildCar(SceneObject& root)
{
    root.SetName("Car");
    root.SetActive(false);
    auto& car = root.Add<CharacterMover>();

    car._trucksRoot = root.AddChild("Trucks");
    for (int type = 0; type < kTruckTypeCount; ++type)
    {
        SceneObject& model = AddHidden(*car._trucksRoot, "Truck");
        model.Add<MeshRenderer>(convoy::TruckModel(TruckType(type)), materials::Glossy());
        // Trucks are added in the order of their type numbers, so an index into _trucks matches
        // the truck's type. The characters below follow the same rule.
        car._trucks.emplace_back(model.Add<Truck>())->_truckType = TruckType(type);
    }

    // Unlike the trucks' root, this one is hidden as well, so a rider appears only when both the
    // root and its own model are active.
    car._charactersRoot = AddHidden(root, "Characters", convoy::kSeat);
    for (int type = 0; type < kCharacterTypeCount; ++type)
    {
        SceneObject& model = AddHidden(*car._charactersRoot, "Character");
        model.SetLocalScale(convoy::kRiderScale);
        const convoy::RiderRig rig = convoy::AddRider(model, CharacterType(type));
        auto& character = model.Add<Character>();
        character._characterType = CharacterType(type);
        character._animator = rig.animator;
        character._springBone = rig.spring;
        car._characters.push_back(character);
    }

    car._showTruckObject = AddHidden(root, "ShowTruck").Add<ArrivalShow>().Object();
    car._showCharacterObject = AddHidden(root, "ShowCharacter").Add<ArrivalShow>().Object();
    return car;
}
