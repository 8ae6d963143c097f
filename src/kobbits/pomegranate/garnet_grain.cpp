/*
 * Animates a single seed as it is pressed, flies off or is painted, swapping its face each time.
 * PrepareToFly comes on the press and Fly on the release, while ToGarnetGrain puts such a seed in
 * the place of a plain grain.
 */
#include "kobbits/pomegranate/garnet_grain.hpp"

#include "engine/tween/tween.hpp"

void GarnetGrain::PrepareToFly()
{
    SetFace(prepareSmileSprite);
    tween::Scale(Object(), {1.1f, 1.1f, 0.7f}, 0.2f);
}

void GarnetGrain::Fly()
{
    SetFace(flySmileSprite);
    trailObject->SetActive(true);
    tween::Scale(Object(), 1.2f, 0.3f);
    const Vec3 from = Object().Position();
    // The height is dropped, so this points away from the world's y axis. From (1, 1.5, 0) the
    // path goes by (2.25, 1.5, 0) and ends at (3.5, -8.5, 0).
    const Vec3 outward = Normalized(from * Vec3{1.0f, 0.0f, 1.0f}) * distance;
    tween::Path(Object(), {from + outward * 0.5f, from + outward - kUp * fallingDistance}, 0.7f,
                tween::PathKind::CatmullRom)
        .With(Ease::InSine)
        .OnComplete([this] { Object().SetActive(false); });
}

void GarnetGrain::Dance()
{
    Sequence(*this)
        .Append(tween::Scale(Object(), 1.5f, 0.3f).With(Ease::OutSine))
        .Append(tween::Scale(Object(), 1.0f, 0.2f).With(Ease::OutSine))
        .OnComplete([this] { tween::Scale(Object(), 1.2f, 0.2f).Loops(kEndless, Loop::Yoyo); });
    SetFace(danceSprite);
    Animate("dance");
}

GarnetGrain& ToGarnetGrain(Grain& grain)
{
    auto& seed = grain.Object().Add<GarnetGrain>();
    seed.smileSprites = grain.smileSprites;
    seed.prepareSmileSprite = grain.prepareSmileSprite;
    seed.flySmileSprite = grain.flySmileSprite;
    seed.danceSprite = grain.danceSprite;
    seed.happySprite = grain.happySprite;
    seed.trailObject = grain.trailObject;
    // Comes last, as the fields above are read from it; callers must go on with the returned seed.
    Destroy(grain);
    return seed;
}
