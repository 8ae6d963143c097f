/*
 * Runs the feedback popup, from the form to the thanks. Each opening adds the listeners and shows
 * the form, and each closing removes them again, so a second opening doesn't make a click count
 * twice. The field listeners keep copies of what is typed, and the submit button checks these
 * copies before it swaps the form for the thanks card.
 */
#include "menus/rate/send_feedback_layout.hpp"

#include "app/corvanel/corvanel.hpp"
#include "core/layouts/layout_events.hpp"
#include "engine/platform/platform.hpp"
#include "engine/ui/glyphs.hpp"

namespace
{
constexpr int kShortestMessage = 4; // UTF-16 units

// Decodes first, because many of these spaces take several bytes in UTF-8 and can't be found byte
// by byte. An empty text counts as blank too.
bool IsBlank(const std::string& text)
{
    // Unicode's white space
    constexpr std::u32string_view kSpaces = U" \t\n\v\f\r\u0085\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006"
                                            U"\u2007\u2008\u2009\u200A\u2028\u2029\u202F\u205F\u3000";
    return glyphs::Decode(text).find_first_not_of(kSpaces) == std::u32string::npos;
}

// Code points above 0xFFFF take a surrogate pair in UTF-16, so two emoji from that range count as
// 4 and reach kShortestMessage.
int Utf16Length(const std::string& text)
{
    int units = 0;
    for (const char32_t code : glyphs::Decode(text))
        units += code > 0xFFFF ? 2 : 1;
    return units;
}
} // namespace

void SendFeedbackLayout::OnTransitionIn()
{
    BaseLayout::OnTransitionIn();
    closeButton->onClick.Add(*this, [this] { OnCloseButtonClick(); });
    SetUpMessageContainer();
    SetUpSuccessContainer();
    IsOpen = true;
}

void SendFeedbackLayout::OnTransitionOut(Response request)
{
    BaseLayout::OnTransitionOut(std::move(request));
    for (const Ref<Button>& button : {closeButton, okButton, openStoreButton, submitButton})
        button->onClick.Remove(*this);
    emailField->onValueChanged.Remove(*this);
    messageField->onValueChanged.Remove(*this);
    // Otherwise a note still on show could reappear with the next opening.
    notEnoughInfoController->ResetAnimation();
    IsOpen = false;
}

void SendFeedbackLayout::ControllerDestroy()
{
    BaseLayout::ControllerDestroy();
    // The flag is static and outlives this object, so it is cleared here as well, for a layout
    // destroyed while open.
    IsOpen = false;
}

void SendFeedbackLayout::SetUpMessageContainer()
{
    // An accepted submit hides the form, so each opening has to bring it back.
    messageContainer->SetActive(true);
    emailField->onValueChanged.Add(*this, [this](const std::string& text) { OnEmailChanged(text); });
    messageField->onValueChanged.Add(*this, [this](const std::string& text) { OnMessageChanged(text); });
    openStoreButton->onClick.Add(*this, [this] { OnOpenStoreButtonClick(); });
    submitButton->onClick.Add(*this, [this] { OnSubmitButtonClick(); });
}

void SendFeedbackLayout::SetUpSuccessContainer()
{
    successContainer->SetActive(false);
    okButton->onClick.Add(*this, [this] { OnCloseButtonClick(); });
}

void SendFeedbackLayout::OnEmailChanged(const std::string& text)
{
    userEmail = text;
    ResetSubmitButton();
}

void SendFeedbackLayout::OnMessageChanged(const std::string& text)
{
    userMessage = text;
    ResetSubmitButton();
}

void SendFeedbackLayout::ResetSubmitButton()
{
    // Any edit, in either field, takes away the grey look of a refused submit; the texts are
    // checked again only at the next click.
    submitButton->SetInteractable(true); // which also brings its colour back
}

void SendFeedbackLayout::OnCloseButtonClick()
{
    LayoutEvents::SendSetLayoutActiveEvent(Layouts::SEND_FEEDBACK_LAYOUT, false);
}

void SendFeedbackLayout::OnOpenStoreButtonClick()
{
    platform::OpenUrl(Corvanel::remoteConfig.androidAppURL);
    OnCloseButtonClick();
}

void SendFeedbackLayout::OnSubmitButtonClick()
{
    // The e-mail only has to be more than white space; its form isn't checked. Spaces count
    // towards the message's length, so "a  b" passes with 4 units while "abc" is refused.
    if (IsBlank(userEmail) || IsBlank(userMessage) || Utf16Length(userMessage) < kShortestMessage)
    {
        submitButton->GetImage().isGreyed = true; // only its look: it can still be clicked
        notCorrectInfoText->text = "NOT ENOUGH INFORMATION";
        notEnoughInfoController->ShowNotEnoughInfo();
        return;
    }
    // The popup stays open with the thanks card, until its OK button closes it the same way as the
    // close button.
    messageContainer->SetActive(false);
    successContainer->SetActive(true);
}
