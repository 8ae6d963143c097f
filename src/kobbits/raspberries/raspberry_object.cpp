/*
 * Sets out one berry's drupelets, deals the sick ones among its sides, and shakes, empties and
 * refills the body when the level asks. Init must run first, as it records the resting position
 * that each shake returns to. Drupelets hang from grainsRoot and not from the anchors, which serve
 * just as moving marks while the rings are laid.
 */
#include "kobbits/raspberries/raspberry_object.hpp"

#include "core/util/extensions.hpp"
#include "engine/math/rng.hpp"
#include "kobbits/raspberries/raspberries_object.hpp"

namespace
{
constexpr int kColumnsPerSide = RaspberryObject::kColumns / RaspberryObject::kSides;
constexpr int kSideWidths[RaspberryObject::kRows] = {3, 4, 3, 2}; // how many of those columns each row gives the side
} // namespace

void RaspberryObject::Init(int ind, bool isMatch2)
{
    Ind = ind;
    originalPosition = center->LocalPosition();
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
        {
            const SceneObject& anchor = *grainsRow[row];
            auto& grain = Instantiate(raspberryGrainPrefab, anchor.Position(), anchor.Rotation(), grainsRoot.Get());
            grain.Init();
            grain.Row = row;
            grainsAll.emplace_back(grain);
            // Turned after placing, so column 0 stands at the pivot's starting yaw.
            anchor.Parent()->Rotate({0.0f, -360.0f / kColumns, 0.0f});
            if (column % kColumnsPerSide < kSideWidths[row])
            {
                grain.InitRaspberryInd(ind, column / kColumnsPerSide);
                grains[grain.SideInd].emplace_back(grain);
            }
        }
    InitBads(isMatch2);
}

void RaspberryObject::InitBads(bool isMatch2)
{
    // Loops over copies, so erasing prevents a second pick of the same drupelet and leaves the
    // member lists whole.
    for (std::vector<Ref<RaspberryGrainObject>> healthy : grains)
        for (int type = 0; type < RaspberriesObject::Instance->BadsPerSide(); ++type)
        {
            const Ref<RaspberryGrainObject> grain = rng::Pick(healthy);
            grain->InitSick(isMatch2 ? type : -1);
            std::erase(healthy, grain);
        }
}

void RaspberryObject::Punch(const RaspberryGrainObject& grain)
{
    // The kill puts the center back first, so quick punches do not add up to a drift.
    posTween.Kill();
    const Vec3 away = Normalized(center->LocalPosition() - grain.Object().LocalPosition());
    posTween = Extensions::OnCompleteOrKill(tween::PunchPosition(*center, away * 0.1f, 0.35f),
                                            [this] { center->SetLocalPosition(originalPosition); });
}

void RaspberryObject::DeleteGrain(RaspberryGrainObject& grain)
{
    // Punch reads the drupelet's position, so it comes before the launch.
    Punch(grain);
    grain.Delete();
}

void RaspberryObject::ReaspawnGrain(Vec3 position, Quat rotation)
{
    Instantiate(raspberryGrainPrefab, *grainsRoot).InitGrow(position, rotation);
}
