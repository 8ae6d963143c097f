/*
 * Declares the feedback popup and the small controller of its warning note. The layout tells the
 * controller to play the note when a submit is refused, and to reset it when the popup closes. The
 * references are filled in by the code that builds the screen, and must be set before the popup
 * opens.
 */
#pragma once

#include "core/layouts/base_layout.hpp"
#include "engine/animation/animator.hpp"
#include "engine/ui/controls.hpp"

// The note of a form that is not complete.
class NotEnoughInfoController : public Component
{
public:
    // The animator must have a trigger and a state with exactly these names.
    static constexpr const char* kTrigger = "Show";
    static constexpr const char* kState = "ShowNotEnoughInfo"; // ends invisible

    void ShowNotEnoughInfo() { notEnoughInfoAnimator->SetTrigger(kTrigger); }

    // Jumps to the end of the clip instead of stopping it, since the end is where the note is
    // invisible.
    void ResetAnimation() { notEnoughInfoAnimator->Play(kState, 0, 1.0f); }

    Ref<Animator> notEnoughInfoAnimator;
};

// The form after a low rating. What is typed is never sent, stored or logged.
class SendFeedbackLayout : public BaseLayout
{
public:
    static inline bool IsOpen = false;

    void OnTransitionIn() override;
    void OnTransitionOut(Response request) override;
    void ControllerDestroy() override;

    Ref<Button> closeButton;
    Ref<SceneObject> messageContainer;
    Ref<Text> notCorrectInfoText;
    Ref<TextField> emailField;
    Ref<TextField> messageField;
    Ref<Button> openStoreButton;
    Ref<Button> submitButton;
    Ref<SceneObject> successContainer;
    Ref<Button> okButton;
    Ref<NotEnoughInfoController> notEnoughInfoController;

private:
    void SetUpMessageContainer();
    void SetUpSuccessContainer();
    void OnEmailChanged(const std::string& text);
    void OnMessageChanged(const std::string& text);
    void ResetSubmitButton();
    void OnCloseButtonClick();
    void OnOpenStoreButtonClick();
    void OnSubmitButtonClick();

    // Copies of the two fields, renewed at each change and read at the submit.
    std::string userEmail;
    std::string userMessage;
};
