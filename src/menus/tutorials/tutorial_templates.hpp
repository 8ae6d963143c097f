#pragma once

#include "menus/tutorials/slice_tutor_hand.hpp"
#include "menus/tutorials/tutorial_layout_object.hpp"

// One inactive child of the parent, which should fill the screen, for each hint that a stage can ask for.
std::vector<Ref<TutorialLayoutObject>> BuildTutorials(SceneObject& parent);

// A hand in the interface whose position is its fingertip.
Image& BuildHand(SceneObject& parent, std::string name, Vec2 anchor = Vec2{0.5f}, Vec2 at = {});

// A template. The hand is 1 unit tall, is readable from -z and draws over the scene; turn and scale the root to suit.
SliceTutorHand& BuildSliceTutorHand(SceneObject& root);
