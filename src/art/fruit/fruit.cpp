/*
 * Turns a kind of kobbit into its shared model, colours, flesh material and pictures. A constant
 * table says how a kind looks, and a second, static table keeps what has been made of it. A getter
 * finds its slot through MadeOf, which checks the kind, builds the asset if the slot is empty, and
 * returns a reference to the slot. Pictures are taken of the same cached models that scene objects
 * use.
 */
#include "art/fruit/fruit.hpp"

#include "art/fruit/flesh.hpp"
#include "art/fruit/shapes.hpp"
#include "engine/render/renderer.hpp"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

namespace fruit
{
namespace
{
// A row of the table. A new kind needs its row at the index of its KobbitType value and a larger
// kCount; a row left out at the end would still compile, with a null shape.
struct Look
{
    Mesh (*shape)(const Modeller&);
    std::uint32_t skin;
    std::uint32_t juice;
    Flesh flesh;
};

// In the order of KobbitType.
constexpr Look kLooks[kCount] = {
    {Banana, 0xFFD84A, 0xFFE98A, {Rgb(0xFFD23E), Rgb(0xFFEFB0), Rgb(0xFFF6D2), Pattern::Core, Rgb(0xC9A066)}},
    {Corn, 0xFFD84A, 0xFFDD55, {Rgb(0xF5B52A), Rgb(0xFFD84A), Rgb(0xFFDF5E), Pattern::Rays, Rgb(0xFFF6D6)}},
    {Raspberry, 0xFF5C8A, 0xFF4F86, {Rgb(0xE03A72), Rgb(0xFF6B97), Rgb(0xE8447C), Pattern::Beads, Rgb(0xFF8FB3)}},
    {PeaPod, 0x8FDB4E, 0x9BE354, {Rgb(0x3FAE47), Rgb(0xD4F59A), Rgb(0x6CC94A), Pattern::Beads, Rgb(0xB5EE66)}},
    {Orange, 0xFF9F2E, 0xFFA526, {Rgb(0xFF9122), Rgb(0xFFF3CF), Rgb(0xFFA62B), Pattern::Segments, Rgb(0xFFC866)}},
    {Broccoli, 0x45B84C, 0x6CCB52, {Rgb(0x2F9447), Rgb(0x7FD45A), Rgb(0xB9E870), Pattern::Rays, Rgb(0xE3F8B0)}},
    {Pineapple, 0xFFC533, 0xFFD84A, {Rgb(0xD98A26), Rgb(0xFFD23E), Rgb(0xFFE466), Pattern::Rays, Rgb(0xFFF4B0)}},
    {Pomegranate, 0xDB2F4E, 0xE52E5C, {Rgb(0xD42A55), Rgb(0xFFE9D2), Rgb(0xFFD9C4), Pattern::Beads, Rgb(0xDE2452)}},
    {Avocado, 0x7FC244, 0xBFE562, {Rgb(0x2A7A3E), Rgb(0x9FDB4E), Rgb(0xDDF086), Pattern::Stone, Rgb(0xA8663A)}},
    {Watermelon, 0x5CC94A, 0xFF5566, {Rgb(0x2F9447), Rgb(0xE6F9C4), Rgb(0xFF5566), Pattern::Seeds, Rgb(0x3B2A4D)}},
    {Melon, 0xFFE388, 0xFFB866, {Rgb(0xE6CF6A), Rgb(0xC4E67A), Rgb(0xFFB562), Pattern::Halo, Rgb(0xFFF3CF)}},
    {Blueberry, 0x6C7BFF, 0x7A6BF5, {Rgb(0x4A44C4), Rgb(0x8C7FF5), Rgb(0xBDB0FF), Pattern::Core, Rgb(0x6A55D6)}},
    {Mushroom, 0xE3AC7C, 0xF2D9B8, {Rgb(0xC98A5C), Rgb(0xFFF6E3), Rgb(0xFFF0D9), Pattern::Rays, Rgb(0xE3C29E)}},
    {Pear, 0xC4E04A, 0xE3F08A, {Rgb(0xA5D240), Rgb(0xF0F7B8), Rgb(0xFFFBDC), Pattern::Pips, Rgb(0x7A4A30)}},
    {Pumpkin, 0xFF932B, 0xFF9A2E, {Rgb(0xE8661A), Rgb(0xFFA53A), Rgb(0xFFBC4F), Pattern::Halo, Rgb(0xFFF6DC)}},
    {Carambola, 0xFFE04D, 0xF7E85E, {Rgb(0xB5DB3E), Rgb(0xFFE04D), Rgb(0xFFEE8A), Pattern::Pips, Rgb(0xB87C3A)}},
    {Grapes, 0xA862E8, 0xB068F0, {Rgb(0x8644D1), Rgb(0xC48CF5), Rgb(0xE0C4FF), Pattern::Core, Rgb(0x8A50C2)}},
    {Apple, 0xFF5A52, 0xFF6B5E, {Rgb(0xF7434C), Rgb(0xFFF8E0), Rgb(0xFFF3CF), Pattern::Pips, Rgb(0x6E4028)}},
    {Strawberry, 0xFF4552, 0xFF4560, {Rgb(0xF0304A), Rgb(0xFF5C66), Rgb(0xFF7F85), Pattern::Rays, Rgb(0xFFE0DC)}},
    {Kiwi, 0x8FD844, 0x8FDB44, {Rgb(0x96683E), Rgb(0x6CC93A), Rgb(0x8FDB44), Pattern::Halo, Rgb(0x3B2A4D)}},
    {Dragonfruit, 0xFF4F9E, 0xFF5CAB, {Rgb(0xF53D90), Rgb(0xFF8FC4), Rgb(0xFFFAFA), Pattern::Speckles, Rgb(0x3B2A4D)}},
    {Croissant, 0xFFC563, 0xFFCF7A, {Rgb(0xEB9438), Rgb(0xFFD98F), Rgb(0xFFF0C9), Pattern::Spiral, Rgb(0xEBB56B)}},
    {Cupcake, 0xFF9CC2, 0xFF9CC2, {Rgb(0xFF8AB8), Rgb(0xFFC2DA), Rgb(0xFFE6A8), Pattern::Speckles, Rgb(0x8A5034)}},
    {Cake, 0xFF9CC2, 0xFFB3D1, {Rgb(0xFF9CC2), Rgb(0xFFE6A8), Rgb(0xFFDF96), Pattern::Layers, Rgb(0xFF5C7A)}},
    {Burger, 0xF7AE4F, 0xFFB84A, {Rgb(0xEB9438), Rgb(0xFFD98F), Rgb(0xFFF0C9), Pattern::Speckles, Rgb(0xF2D49B)}},
};

constexpr int kFleshSize = 128;
constexpr int kCrossSectionSize = 256;
constexpr Vec3 kPictureAngles{-10.0f, 0.0f, 0.0f};

// What has been made of a kind so far.
struct Made
{
    // One slot for each Detail, indexed by its value from Low at 0 to Tiny at 3. The index is not
    // checked, so a fifth level of detail needs longer arrays here and in pictures.
    std::array<MeshPtr, 4> models;
    MaterialPtr flesh;
    TexturePtr crossSection;
    std::array<TexturePtr, 4> pictures;
};

int IndexOf(KobbitType kind)
{
    // This check guards both tables. Callers that go on to index kLooks by the bare kind rely on
    // having come through here first.
    if (!Exists(kind))
        throw std::out_of_range(fmt::format("Kobbit {} has no model", int(kind)));
    return kind;
}

Made& MadeOf(KobbitType kind)
{
    // The array has a fixed size and lives until the program ends, so references to its slots stay
    // valid while other kinds are being built.
    static std::array<Made, kCount> made;
    return made[IndexOf(kind)];
}

Mesh FittedToUnitCube(const Mesh& shape)
{
    const Bounds bounds = shape.ComputeBounds();
    const Vec3 size = bounds.Size();
    // The shape is centred before it is scaled, because scaling works from the origin. One factor
    // for the three axes keeps the proportions: sides of 2, 1 and 1 become 1, 0.5 and 0.5. The
    // shape must not be empty, since its longest side is the divisor.
    return shape.Moved(-bounds.Center()).Scaled(1.0f / std::max({size.x, size.y, size.z}));
}
} // namespace

bool Exists(KobbitType kind)
{
    return kind >= 0 && kind < kCount;
}

const MeshPtr& Model(KobbitType kind, Detail detail)
{
    // MadeOf comes first, since it throws for a kind outside the table before kLooks is read. If
    // building throws, the slot stays empty and the next call tries again.
    MeshPtr& model = MadeOf(kind).models[int(detail)];
    if (!model)
        model = Share(FittedToUnitCube(kLooks[kind].shape(Modeller(detail))));
    return model;
}

MeshRenderer& AddModel(SceneObject& object, KobbitType kind, Detail detail, Mood mood)
{
    // Objects of the same kind and detail share one mesh, so a change made to it through one of
    // them would show on the others.
    return object.Add<MeshRenderer>(Model(kind, detail), FaceMaterial(mood));
}

Color SkinColor(KobbitType kind)
{
    return Rgb(kLooks[IndexOf(kind)].skin);
}

Color JuiceColor(KobbitType kind)
{
    return Rgb(kLooks[IndexOf(kind)].juice);
}

const MaterialPtr& FleshMaterial(KobbitType kind)
{
    MaterialPtr& material = MadeOf(kind).flesh;
    if (!material)
    {
        // The kind is captured by value, so the painter does not depend on this call's variables.
        const auto paint = [kind](Brush& brush) { PaintFlesh(brush, kLooks[kind].flesh); };
        material = Share(Material{.mainTex = PaintTexture(kFleshSize, paint), .gloss = 0.0f});
    }
    return material;
}

const TexturePtr& CrossSection(KobbitType kind)
{
    TexturePtr& texture = MadeOf(kind).crossSection;
    if (!texture)
        texture =
            PaintTexture(kCrossSectionSize, [kind](Brush& brush) { PaintCrossSection(brush, kLooks[kind].flesh); });
    return texture;
}

const TexturePtr& Picture(KobbitType kind, Detail detail)
{
    TexturePtr& texture = MadeOf(kind).pictures[int(detail)];
    // Each detail has a picture of its own, so a coarse one made for a small button does not
    // replace the fine one. Asking for a picture can also build the model, which then stays cached
    // for Model.
    if (!texture)
        texture = Portrait([=] { return Model(kind, detail); }, FaceMaterial(Mood::Smile), kPictureAngles);
    return texture;
}
} // namespace fruit
