/*
 * Declares the function that builds the peas level's scene tree.
 */
#pragma once

#include "level/base_fruit.hpp"

BaseFruit& BuildPeas(SceneObject& root);
