/*
 * Declares the layout that turns a MetaTutorMessage into a delayed hint.
 */
#pragma once

#include "app/meta_messages.hpp"
#include "core/layouts/base_layout.hpp"

// Shows the hint that the ride asks for.
class TapToPlayLayout : public BaseLayout
{
public:
    struct MetaTutor
    {
        MetaTutorType _metaTutorType;
        Ref<Rect> _rectTransform;
        Ref<Text> _text;
        Ref<Image> _image; // optional
    };

    void ControllerDestroy() override;
    void LayoutInit() override;
    void OnMessage(const MetaTutorMessage& message);

    // Searched by type, and the first match wins; a type that is not listed hides the layout.
    std::vector<MetaTutor> _metaTutors;

private:
    void Show(const MetaTutor& tutor, int direction);

    // The hint still waiting for its delay.
    Tween _delayTween;
    Sequence _tutorTextSequence;
};
