/*
 * Declares the function that builds the corn from a scene root.
 */
#pragma once

#include "level/base_fruit.hpp"

BaseFruit& BuildCorn(SceneObject& root);
