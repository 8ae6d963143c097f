/*
 * Keeps a drupelet's state apart from what its renderer shows. SetMaterial sets both, but during
 * healing the renderer has a tinted copy while _look still names the old material. IsHealthy
 * therefore turns true at the end of the healing tween, not at the tap.
 */
#include "kobbits/plain_raspberry/raspberry_grain.hpp"

#include "app/haptics/vibro.hpp"
#include "core/layers.hpp"
#include "core/util/extensions.hpp"

void RaspberryGrain::Initialize(MaterialPtr paintedMaterial, MaterialPtr healthyMaterial, MaterialPtr sickMaterial,
                                bool sick)
{
    _paintedMaterial = std::move(paintedMaterial);
    _healthyMaterial = std::move(healthyMaterial);
    _sickMaterial = std::move(sickMaterial);
    Rigidbody().isKinematic = true;
    Object().SetLayer(layers::Struck);
    SetMaterial(sick ? _sickMaterial : _healthyMaterial);
}

void RaspberryGrain::SetMaterial(const MaterialPtr& material)
{
    Renderer().material = _look = material;
}

void RaspberryGrain::SetHealthy()
{
    Vibro::Pulse(HapticType::LightImpact);
    StartHealthyTween();
}

void RaspberryGrain::StartHealthyTween()
{
    Object().SetLocalScale(0.0f);
    // OwnMaterial keeps the tint off the shared sick material, which other drupelets use.
    const Tween recolour = tween::Value(*this, Renderer().material->diffuse, _healthyMaterial->diffuse, 0.5f,
                                        [this](Color color) { Renderer().OwnMaterial().diffuse = color; });
    // The recolouring takes the first 0.5 s, within the 1 s spent at zero scale, so the drupelet
    // grows back already in its healthy colour.
    _sequence = Sequence(*this)
                    .AppendInterval(1.0f)
                    .Append(tween::Scale(Object(), 1.0f, 0.5f))
                    .Insert(0.0f, recolour)
                    .Append(tween::ShakeScale(Object(), Vec3{0.1f}, 0.5f).With(Ease::InBounce));
    // Also on a kill, so that an interrupted drupelet doesn't stay half healed.
    Extensions::OnCompleteOrKill(_sequence, [this] { SetMaterial(_healthyMaterial); });
}

void RaspberryGrain::ActivatePaintedFeedback()
{
    if (_sequence.IsActive())
        return;
    SetMaterial(_paintedMaterial);
    _sequence = tween::Scale(Object(), 1.2f, 0.35f).With(Ease::Flash).Loops(kEndless, Loop::Yoyo);
}
