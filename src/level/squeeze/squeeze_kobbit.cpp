/*
 * Brings the kobbit in, turns each frame of a press into squash, face, juice and spray, and takes
 * it away. Init comes first, as it records the scales and places the rest relies on; Press then
 * runs every frame until Complete and Destroy.
 */
#include "level/squeeze/squeeze_kobbit.hpp"

#include "app/corvanel/corvanel.hpp"
#include "engine/frame.hpp"

namespace
{
// Each spray runs over its own range of the press.
struct SprayRange
{
    float from, to;
    float fromRate, toRate;
};

constexpr SprayRange kSprays[] = {{0.0f, 0.33f, 1.0f, 7.5f}, {0.33f, 0.66f, 7.5f, 12.5f}, {0.66f, 1.0f, 12.5f, 17.5f}};
} // namespace

void SqueezeKobbit::Init()
{
    Object().SetActive(true);
    _scaleStart = Object().LocalScale();
    _scaleEnd = _scaleStart * Vec3{0.85f, 1.1f, 0.85f};
    _showPos = Object().Position();
    _hidePos = _showPos + Object().Up() * 8.0f;
    StartRoutine(Co_Show());
}

Routine SqueezeKobbit::Co_Show()
{
    for (float time = 0.0f; time < 1.0f; time += frame::Delta())
    {
        Object().SetPosition(LerpUnclamped(_hidePos, _showPos, _showAnimation(time)));
        co_await NextFrame();
    }
    Object().SetPosition(_showPos);
    IsInit = true;
}

void SqueezeKobbit::Press(bool isPress, float force, Glass& glass)
{
    const RemoteGameConfig& config = Corvanel::remoteConfig;
    Object().SetLocalScale(Lerp(_scaleStart, _scaleEnd, force));
    showStrain(force);
    // The hold is timed here at rates from the remote config, apart from the caller's force, which
    // only shapes the look. After a release the glass gets 0 at once, while the sprays die down.
    _timePress = Clamp01(_timePress + frame::Delta() * (isPress ? config.squeezePressDown : -config.squeezePressUp));
    glass.Press(isPress ? _timePress : 0.0f);

    for (std::size_t i = 0; i < _particleSystems.size(); ++i)
    {
        const SprayRange& spray = kSprays[i];
        // The ranges touch without overlapping, so no two sprays are on together: a hold of 0.5
        // gives the middle one a rate of about 10.1.
        const bool isOn = _timePress > std::max(spray.from, 0.001f) && _timePress <= spray.to;
        _particleSystems[i]->settings.rate =
            isOn ? Lerp(spray.fromRate, spray.toRate, InverseLerp(spray.from, spray.to, _timePress)) : 0.0f;
    }
}

// The last drops stay behind when the kobbit goes.
void SqueezeKobbit::Complete()
{
    for (const Ref<ParticleSystem>& spray : _particleSystems)
    {
        spray->settings.rate = 0.0f;
        spray->Object().SetParent(Object().Parent());
    }
}

void SqueezeKobbit::Destroy()
{
    tween::Move(Object(), _hidePos, 1.0f).OnComplete([this] { ::Destroy(Object()); });
}
