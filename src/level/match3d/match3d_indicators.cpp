/*
 * Shows what a plate still wants in a bubble that follows it on the screen, either as rows of
 * numbers or as one percentage. The plate first fills the bubble in, then shows it, and afterwards
 * sends new values as fruit arrives.
 */
#include "level/match3d/match3d_indicators.hpp"

#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"

namespace
{
void Rewrite(Text& label, std::string text)
{
    label.text = std::move(text);
    // The text changes at once, but a label that is still moving gets no second punch on top of
    // the first.
    if (!tween::IsTweening(label.Object()))
        tween::PunchScale(label.Object(), Vec3{0.2f}, 0.3f);
}

Tween Grow(SceneObject& object, float seconds)
{
    object.SetActive(true);
    object.SetLocalScale(0.0f);
    return tween::Scale(object, 1.0f, seconds);
}
} // namespace

void Match3dIndicator::OnLateUpdate()
{
    // The canvas cannot hang below a plate that moves, so it does not go off with it by itself.
    if (!_plate->IsActive())
        _canvas->Object().SetActive(false);
    else if (!_isHidded)
        _rectTransform->SetAnchoredPosition(Camera::Main()->WorldToScreen(_plate->Position()) / Canvas::ScaleFactor());
}

void Match3dIndicator::ShowIndicator()
{
    _isHidded = false;
    _canvas->Object().SetActive(true);
    Grow(Object(), 0.5f);
}

void Match3dIndicator::HideIndicator()
{
    tween::Scale(Object(), 0.0f, 0.5f).OnComplete([this] {
        _canvas->Object().SetActive(false);
        // Set only when the shrinking ends, so the bubble keeps following its plate until it is
        // gone.
        _isHidded = true;
    });
}

void Match3dCollectingIndicatorItem::Init(KobbitType kobbitType)
{
    _type = kobbitType;
    for (const Ref<BaseFruit>& picture : _baseFruits)
        picture->Object().SetActive(picture->kobbitType == kobbitType);
}

void Match3dCollectIndicator::InitNumbers(const std::vector<CollectingInfo>& info)
{
    // Rows past the end of the wants are switched off. The labels and ticks share the row index,
    // so those lists must be as long as this one.
    for (std::size_t row = 0; row < _collectingIndicators.size(); ++row)
    {
        _collectingIndicators[row]->Object().SetActive(row < info.size());
        if (row >= info.size())
            continue;
        _collectingIndicators[row]->Init(info[row].type);
        _labels[row]->text = std::to_string(info[row].amount);
        _labels[row]->Object().SetActive(info[row].amount != 0);
        _iconDone[row]->SetActive(info[row].amount == 0);
    }
    _isInited = true;
}

void Match3dCollectIndicator::UpdateNumber(std::size_t row, int left)
{
    // Nothing is lost by returning here, as InitNumbers reads the amounts current when it is
    // called.
    if (!_isInited)
        return;
    if (left != 0)
        return Rewrite(*_labels[row], std::to_string(left));
    tween::Scale(_labels[row]->Object(), 0.0f, 0.3f);
    Grow(*_iconDone[row], 0.4f).With(Ease::OutBack);
}

void Match3dPercentIndicator::InitNumber(KobbitType type)
{
    // Pictures of other kinds are left as they are, not switched off.
    for (const Ref<BaseFruit>& picture : _bg)
        if (picture->kobbitType == type)
            picture->Object().SetActive(true);
    _label->text = "0%";
}

void Match3dPercentIndicator::UpdateNumber(int percent)
{
    Rewrite(*_label, fmt::format("{0}%", percent));
}
