#pragma once

#include "core/module.hpp"

class MetaGameplayModule : public BaseMonoModule
{};
