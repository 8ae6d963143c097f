#include "meta/convoy/bubbles.hpp"

#include "app/data/data_module.hpp"
#include "app/data/data_objects_calculator.hpp"
#include "app/meta_messages.hpp"
#include "engine/math/rng.hpp"
#include "engine/render/camera.hpp"
#include "meta/meta_offers.hpp"
#include "meta/wobble.hpp"

namespace
{
constexpr WobbleShape kJump{0.1f, 0.1f, 0.2f, 1.0f, Ease::OutExpo};
constexpr float kSeconds = 0.3f;
constexpr float kDeactivateSeconds = 0.1f;

void Grant(MetaObjectType kind, int type)
{
    if (!Modules::DataModule->CatalogOf(kind)->BuyLosed(type))
        return;
    MetaVariables::SetShowMetaObject(kind);
    meta_offers::Deliver(kind, type, false);
}
} // namespace

void BaseBubble::OnStart()
{
    _buttonSequence.Kill();
    _buttonSequence = Wobble(*_transformJump, kJump);
}

void BaseBubble::OnUpdate()
{
    Object().LookAt(Camera::Main()->Object().Position());
    if (_target && _isTranslated)
        Object().SetPosition(_target->Position());
    if (_isOn && _isShow && meta_offers::WasTapped(_collider->Object()))
        ShowRewarded(PlacementID(), [this] { OnShowRewaded(); });
}

void BaseBubble::ShowRewarded(const std::string& rewardedAdId, std::function<void()> onComplete)
{
    meta_offers::ShowRewarded(*this, rewardedAdId, std::move(onComplete));
}

void BaseBubble::Activate(SceneObject& target)
{
    _targetOld = std::exchange(_target, target);
    _isOn = true;
    _translateTarget.Kill();
    _isTranslated = !_targetOld;
    Object().SetPosition(_targetOld ? _targetOld->Position() : target.Position());
    if (_targetOld)
        _translateTarget =
            tween::Move(Object(), target.Position(), kSeconds).OnComplete([this] { _isTranslated = true; });
    Object().SetActive(true);
    _activateTween.Kill();
    _activateTween = tween::Scale(*_transformActivate, 1.0f, kSeconds);
}

void BaseBubble::Deactivate()
{
    _isOn = false;
    _activateTween.Kill();
    _activateTween =
        tween::Scale(*_transformActivate, 0.0f, kDeactivateSeconds).OnComplete([this] { Object().SetActive(false); });
}

void BaseBubble::Show()
{
    _isShow = true;
    tween::Scale(*_transformShow, 1.0f, kSeconds);
}

void BaseBubble::Hide()
{
    _isShow = false;
    tween::Scale(*_transformShow, 0.0f, kSeconds);
}

void CharacterBubble::Activate(SceneObject& target)
{
    BaseBubble::Activate(target);
    const std::vector<CharacterType> refused = DataObjectsCalculator::GetMetaCharactersLosed();
    _characterType = rng::Pick(refused);
    if (!_typeSprites.empty())
        _typeSpriteRenderer->material->mainTex = _typeSprites[Clamp(_characterType, 0, int(_typeSprites.size()) - 1)];
}

void CharacterBubble::OnShowRewaded()
{
    Grant(OBJECT_CHARACTER, _characterType);
}

void TruckBubble::Activate(SceneObject& target)
{
    BaseBubble::Activate(target);
    const std::vector<TruckType> refused = DataObjectsCalculator::GetMetaTrucksLosed();
    _truckType = rng::Pick(refused);
}

void TruckBubble::OnShowRewaded()
{
    Grant(OBJECT_TRUCK, _truckType);
}
