/*
 * Declares the builder that turns a root object into the raspberries level.
 */
#pragma once

#include "level/base_fruit.hpp"

BaseFruit& BuildRaspberries(SceneObject& root);
