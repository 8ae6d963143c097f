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

// It is switched on while its car is still tiny, so it keeps a size of its own.
class SteadyBurst : public Component
{
    void OnEnable() override { OnUpdate(); }

    void OnUpdate() override { Object().SetLocalScale(1.0f / Object().Parent()->LocalScale().x); }
};

SceneObject& AddShow(SceneObject& car, std::string name)
{
    SceneObject& show = AddHidden(car, std::move(name));
    show.Add<SteadyBurst>();
    effects::Stars(show.AddChild("Stars", kUp * 2.5f), palette::yellow, 3.5f);
    effects::ConfettiBurst(show.AddChild("Confetti", kUp * 1.5f), {}, 2.2f);
    return show;
}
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
        car._trucks.emplace_back(model.Add<Truck>())->_truckType = TruckType(type);
    }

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

    car._showTruckObject = AddShow(root, "ShowTruck");
    car._showCharacterObject = AddShow(root, "ShowCharacter");
    return car;
}
