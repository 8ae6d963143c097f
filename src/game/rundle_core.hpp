#pragma once

// Creates, ticks and tears down the core modules. The "AppController" object must exist first.
namespace RundleCore
{
void CoreInit();
void RunCurrentGameSate();
void CoreUpdate();
void CoreDestroy();
} // namespace RundleCore
