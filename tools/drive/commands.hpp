#pragma once

#include "harness/harness.hpp"

// Carries out one line of a script and gives its answer, one line of JSON.
std::string RunCommand(Harness& game, const std::string& line);
