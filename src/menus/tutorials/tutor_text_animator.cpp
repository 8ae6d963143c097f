/*
 * Grows a hint's text in, keeps it squashing and stretching, and swells it away as it fades. The
 * public calls share one sequence through NewSequence, so the latest call has the text's scale to
 * itself.
 */
#include "menus/tutorials/tutor_text_animator.hpp"

#include "engine/ui/tweens.hpp"

namespace
{
constexpr float kFadeSeconds = 0.5f;
constexpr Vec3 kTall{0.9f, 1.1f, 1.0f};
constexpr Vec3 kWide{1.1f, 0.9f, 1.0f};
} // namespace

void TutorTextAnimator::ShowTutorText()
{
    _tutorText->Object().SetLocalScale(0.0f);
    _tutorText->color.a = 1.0f;
    NewSequence().Append(tween::Scale(_tutorText->Object(), 1.0f, kFadeSeconds)).OnComplete([this] { TutorJump(); });
}

void TutorTextAnimator::HideTutorText()
{
    NewSequence()
        .Append(tween::Scale(_tutorText->Object(), 1.5f, kFadeSeconds))
        .Join(tween::Fade(*_tutorText, 0.0f, kFadeSeconds));
}

void TutorTextAnimator::TutorJump()
{
    // Five steps of 0.2 s and a rest of 0.8 s make a round of 1.8 s.
    const Sequence jump = NewSequence();
    for (const Vec3 scale : {kTall, kWide, kTall, kWide, kOne})
        jump.Append(tween::Scale(_tutorText->Object(), scale, 0.2f));
    jump.AppendInterval(0.8f).OnComplete([this] { TutorJump(); });
}

Sequence TutorTextAnimator::NewSequence()
{
    _tutorTextSequence.Kill();
    return _tutorTextSequence = Sequence(*this);
}
