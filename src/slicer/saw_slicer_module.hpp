#pragma once

#include "core/module.hpp"

class SawSlicerModule : public BaseMonoModule
{};
