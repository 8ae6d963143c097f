// The bead-sort level's own interface.
#pragma once

#include "engine/ui/controls.hpp"
#include "level/bead_sort/bead_sort_tube.hpp"

// Covers the screen, under the buttons.
class BeadSortInput : public Component, public PointerHandler
{
public:
    Ref<BeadSortTube> _tube;

private:
    void OnPointerDown(Vec2) override { _tube->OnPointerDown(); }

    void OnPointerUp(Vec2) override { _tube->OnPointerUp(); }
};

class BeadSortSelectButton : public Component, public PointerHandler
{
public:
    void Init(KobbitType type, BeadSortTube& tube, TexturePtr icon);
    void OnPointerDown(Vec2 = {}) override;
    void SetComplete(bool isComplete);

    Ref<Image> _icon;
    Ref<SceneObject> _select, _default, _completeIcon;
    Ref<BeadSortTube> Tube;
    KobbitType Type = KOBBIT_UNDEFINED;

private:
    void OnDisable() override;
    void SelectedTypeChange();

    bool _isComplete = false;
};

// Grows with its buttons, and shrinks as a whole when it would be too wide.
class BeadSortButtonPanel : public Component
{
public:
    static constexpr float kButtonWidth = 210.0f;
    static constexpr float kGap = 28.0f;

    void AddElement(Rect& element);
    void SizePanel();

    Ref<Rect> _rect;
    float _startWidth = 0.0f;
    float _maxWidth = 0.0f;

private:
    std::vector<Ref<Rect>> _elements;
};

// A sector's percentage, which follows a point of the world.
class BeadSorterSegmentProgress : public Component
{
public:
    void InitProgress(Canvas& canvas, Vec3 pos, Color colorBg);

    Text& Label() const { return *_label; }

    Ref<Rect> _rect;
    Ref<Text> _label;
    Ref<Image> _bg;

private:
    void OnUpdate() override;

    Vec3 _pos;
    Ref<Canvas> _canvas;
};
