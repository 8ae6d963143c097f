/*
 * A press on a button goes to the tube as a choice of kind, and the buttons switch their selected
 * look when the tube reports the change, so the selection itself is held by the tube. The panel
 * first collects its buttons and is sized after the last one. The percentage labels project their
 * world point anew on each update, so they stay on it when the camera moves.
 */
#include "level/bead_sort/bead_sort_controls.hpp"

#include "engine/render/camera.hpp"

void BeadSortSelectButton::Init(KobbitType type, BeadSortTube& tube, TexturePtr icon)
{
    _icon->SetPicture(std::move(icon));
    Type = type;
    Tube = tube;
    tube.OnTypeChange.Add(*this, [this] { SelectedTypeChange(); });
}

void BeadSortSelectButton::OnDisable()
{
    if (Tube)
        Tube->OnTypeChange.Remove(*this);
}

void BeadSortSelectButton::OnPointerDown(Vec2)
{
    if (!_isComplete)
        Tube->ChangeType(Type);
}

void BeadSortSelectButton::SelectedTypeChange()
{
    _select->SetActive(Type == Tube->CurrentType());
    _default->SetActive(Type != Tube->CurrentType());
}

void BeadSortSelectButton::SetComplete(bool isComplete)
{
    _isComplete = isComplete;
    _completeIcon->SetActive(isComplete);
    _icon->Object().SetActive(!isComplete);
}

void BeadSortButtonPanel::AddElement(Rect& element)
{
    _elements.push_back(element);
    element.Object().SetParent(&_rect->Object(), false);
    element.Fit();
}

void BeadSortButtonPanel::SizePanel()
{
    const float width = _startWidth + (kButtonWidth + kGap) * float(_elements.size());
    _rect->SetSizeDelta({width, _rect->SizeDelta().y});
    // Six buttons with a start width of 32 need 32 + 6 * 238 = 1460, so for a maximum of 1000 the
    // panel shrinks to about 0.68.
    if (width > _maxWidth)
        _rect->Object().SetLocalScale(_maxWidth / width);
}

void BeadSorterSegmentProgress::InitProgress(Canvas& canvas, Vec3 pos, Color colorBg)
{
    _bg->color = colorBg;
    _pos = pos;
    _canvas = canvas;
    _label->text = "0%";
    OnUpdate();
}

void BeadSorterSegmentProgress::OnUpdate()
{
    _rect->SetAnchoredPosition(Vec2(Camera::Main()->WorldToScreen(_pos)) / _canvas->ScaleFactor());
}
