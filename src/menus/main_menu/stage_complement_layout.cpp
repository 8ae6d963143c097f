/*
 * Pops up a word of praise when a stage is completed, lets it rise and then hides the layout
 * again. A message sets the colour first, then either activates the layout, whose transition
 * starts the word, or restarts the word directly if the layout is already up. The words shown last
 * are held in a static list, so they are remembered beyond a single layout object.
 */
#include "menus/main_menu/stage_complement_layout.hpp"

#include "core/layouts/layout_events.hpp"
#include "core/messenger.hpp"
#include "engine/math/rng.hpp"

namespace
{
constexpr std::size_t kRemembered = 3;
constexpr float kRisePixels = 270.0f;
} // namespace

void StageComplementLayout::LayoutInit()
{
    BaseLayout::LayoutInit();
    Messenger::Subscribe<StageComplementMessage>(*this);
    // Read once, before any praise has moved the word, because each run starts again from here.
    _startPos = _complementText->Frame().AnchoredPosition();
}

void StageComplementLayout::ControllerDestroy()
{
    BaseLayout::ControllerDestroy();
    Messenger::Unsubscribe<StageComplementMessage>(*this);
}

void StageComplementLayout::OnMessage(const StageComplementMessage& message)
{
    _complementText->color = Lerp(message.Color, Color{}, 0.25f);
    if (GetActiveState()) // a request to show it would be ignored
        Praise();
    else
        LayoutEvents::SendSetLayoutActiveEvent(Layouts::STAGE_COMPLEMENT_LAYOUT, true);
}

void StageComplementLayout::OnTransitionIn()
{
    BaseLayout::OnTransitionIn();
    Praise();
}

std::string StageComplementLayout::PickComplement() const
{
    std::vector<std::string> candidates = _complements;
    // Erasing by value removes repeated entries as well, so the list needs four different words.
    // With exactly four, three are barred and one is left; with fewer, at() would end up throwing
    // on an empty list.
    for (const std::string& shown : _lastComplements)
        std::erase(candidates, shown);
    const std::string pick = candidates.at(rng::Int(0, static_cast<int>(candidates.size())));
    // Dropping the oldest first keeps at most three words after the new one is added.
    if (_lastComplements.size() == kRemembered)
        _lastComplements.pop_front();
    return _lastComplements.emplace_back(pick);
}

void StageComplementLayout::Praise()
{
    _complementText->text = PickComplement();
    SceneObject& word = _complementText->Object();
    _sequence.Kill();
    // The rise is a tween of its own outside the sequence, so both have to be stopped before a
    // restart.
    tween::Kill(word);
    word.SetLocalScale(0.0f);
    // Must come before the move below, which reckons its target from the current position.
    _complementText->Frame().SetAnchoredPosition(_startPos);
    tween::Move(word, word.Position() + kUp * kRisePixels, 2.0f).With(Ease::InOutExpo);
    // 0.7 s in, 0.6 s held and 0.7 s out make 2 s, as long as the rise.
    _sequence = Sequence(*this)
                    .Append(tween::Scale(word, 1.0f, 0.7f).With(Ease::OutBack))
                    .AppendInterval(0.6f)
                    .Append(tween::Scale(word, 0.0f, 0.7f).With(Ease::InBack));
    _sequence.OnComplete([] { LayoutEvents::SendSetLayoutActiveEvent(Layouts::STAGE_COMPLEMENT_LAYOUT, false); });
}
