/*
 * Holds the colour tables of the shared materials and the backgrounds, and turns them into
 * materials. Repainted lays a table over a scheme by material index, so the order of a table's
 * rows does not matter and materials it leaves out keep their colour. SharedMaterial hands out the
 * live materials that meshes use, while the two Build functions return separate values that serve
 * as targets to blend toward.
 */
#include "level/color_scheme.hpp"

#include "art/backdrops.hpp"

#include <span>

namespace
{
using enum KobbitMaterial;

// One row of a scheme: the material to repaint and its colour as 0xRRGGBB.
struct Paint
{
    KobbitMaterial material;
    std::uint32_t rgb;
};

// The base of every scheme, so it needs a row for each KobbitMaterial; one left out would keep the
// diffuse colour of a default Material in all of them.
constexpr Paint kNatural[] = {
    {cornBase, 0xF2B544},
    {cornGrain, 0xFFD84A},
    {cornGrainBad1, 0x9B86B8},
    {cornGrainBad2, 0x7C9A62},
    {cornGrainBad3, 0xA8705A},
    {cornGrainHappy, 0xFF9F2E},
    {cornSkin, 0x5CC94A},
    {cornMatch2Bad1, 0x6C7BFF},
    {cornMatch2Bad2, 0xE0508A},
    {cornMatch2Bad3, 0x2FAFA6},
    {peaGrain, 0xA5E05A},
    {peaGrainBad1, 0x9B86B8},
    {peaGrainBad2, 0xA8705A},
    {peaGrainBad3, 0x5E7FB8},
    {peaGrainHappy, 0xFFD84A},
    {peaSkin, 0x4DB947},
    {raspberryGrain, 0xF0507E},
    {raspberryBad1, 0x9B86B8},
    {raspberryBad2, 0x7C9A62},
    {raspberryBad3, 0xA8805A},
    {raspberryHappy, 0xFFB23E},
    {raspberryLeaf, 0x5CC94A},
    {raspberryParticles, 0xFF7FA5},
    {raspberryMatch2Bad1, 0x6C7BFF},
    {raspberryMatch2Bad2, 0x2FAFA6},
    {raspberryMatch2Bad3, 0x75608F},
    {pineapplePlace1, 0xFF5A52},
    {pineapplePlace2, 0x3FA9F5},
    {pineapplePlace3, 0x5CC94A},
    {bananaSkin, 0xFFD84A},
    {banana, 0xFFF3CF},
    {pomegranateSkin, 0xE8434F},
    {pomegranateSeed, 0xFF4F6D},
    {pomegranateInactive, 0xA98592},
    {pomegranateHappy, 0xFFC533},
    {pomegranateBad01, 0x9B86B8},
    {pomegranateBad02, 0x7C9A62},
    {pomegranateBad03, 0x5E7FD8},
    {pomegranateBad04, 0xB5824F},
    {pomegranateBad05, 0x2FAFA6},
    {pomegranateBad06, 0x6B5578},
    {avocado, 0xDDF08C},
    {avocadoSkin, 0x3C8A45},
    {broccoliRoot, 0xC5E88A},
    {broccoliGood, 0x4DB947},
    {broccoliBad, 0x9B86B8},
    {broccoliHappy, 0xFFD84A},
};

// The other schemes say only what they change.
constexpr Paint kCandy[] = {{cornGrain, 0xFFF0B8},     {cornGrainHappy, 0xFF8FB5},  {cornSkin, 0x7EDB8C},
                            {peaGrainHappy, 0xFF8FB5}, {raspberryGrain, 0xFF8A5C},  {raspberryHappy, 0xFFE066},
                            {bananaSkin, 0xFFB04A},    {pomegranateSkin, 0xFF7A6B}, {pomegranateHappy, 0xFFA8D0},
                            {broccoliHappy, 0xFF8FB5}};
// Laid over kNatural and not over kCandy: peaSkin changes here, while raspberryLeaf stays 0x5CC94A
// as in the base.
constexpr Paint kTropical[] = {{cornGrain, 0xFFB53E},        {cornGrainHappy, 0xFF5A52}, {cornSkin, 0x35C08A},
                               {peaSkin, 0x2FAF7A},          {peaGrainHappy, 0x5CD6FF},  {raspberryGrain, 0xDB2F4E},
                               {raspberryHappy, 0x5CD6FF},   {bananaSkin, 0xCFE34F},     {pomegranateSkin, 0xC9357A},
                               {pomegranateHappy, 0xFF9F2E}, {avocadoSkin, 0x4F6B45},    {broccoliHappy, 0xFF9F2E}};

// The last is the default everywhere.
constexpr SkyColors kBackgrounds[] = {
    {Rgb(0xFFD9E4), Rgb(0xF79AB9)}, {Rgb(0xFFE4C4), Rgb(0xFFAE85)}, {Rgb(0xFFF4C2), Rgb(0xF7CF7A)},
    {Rgb(0xE4F7C0), Rgb(0xA3D98A)}, {Rgb(0xCFF5F7), Rgb(0x74CCDD)}, {Rgb(0xC9E8FF), Rgb(0x74B4F2)},
    {Rgb(0xD3D8FF), Rgb(0x8C97F0)}, palette::lilacBackdrop,         {Rgb(0xF2D4FF), Rgb(0xC58CE8)},
    {Rgb(0xFFD2CC), Rgb(0xF58E8E)}, {Rgb(0xE6ECF7), Rgb(0xA5B4D6)}, palette::mintBackdrop,
};

// Takes the scheme by value and changes that copy, so one base can be repainted several times. If
// a material had two rows, the later would win.
ColorScheme Repainted(ColorScheme scheme, std::span<const Paint> paints)
{
    for (const Paint& paint : paints)
        scheme[static_cast<std::size_t>(paint.material)].diffuse = Rgb(paint.rgb);
    return scheme;
}
} // namespace

// Creates each material on first request, in its natural colour, and returns the same one from
// then on. Recolouring it therefore reaches everything that holds the pointer, with no need to
// assign materials again.
const MaterialPtr& SharedMaterial(KobbitMaterial which)
{
    static std::array<MaterialPtr, kKobbitMaterialCount> shared;
    const auto index = static_cast<std::size_t>(which);
    if (!shared[index])
        shared[index] = Share(Repainted({}, kNatural)[index]);
    return shared[index];
}

std::vector<ColorScheme> BuildColorSchemes()
{
    const ColorScheme natural = Repainted({}, kNatural);
    // The position is the scheme's index: 0 natural, 1 candy, 2 tropical. Candy's cornGrain
    // becomes 0xFFF0B8, while its cornBase stays at the natural 0xF2B544.
    return {natural, Repainted(natural, kCandy), Repainted(natural, kTropical)};
}

std::vector<Material> BuildBackgroundVariants()
{
    std::vector<Material> variants;
    // Each sky is copied out of its pointer, so blending a live background toward a variant leaves
    // the variant as it was. The order of kBackgrounds fixes the indexes, 0 to 11.
    for (const SkyColors& colors : kBackgrounds)
        variants.push_back(*backdrops::Sky(colors));
    return variants;
}
