// The engine's log, on standard error, and the safety net around game code.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace console
{
enum class Level
{
    Info,
    Warning,
    Error,
    Exception,
};

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

// Logs the exception being handled; call it inside a catch block.
void ReportException(std::string_view where);
int ExceptionCount();

// An observer sees every line until it is removed by its id.
using Observer = std::function<void(Level, std::string_view line)>;
int AddObserver(Observer observer);
void RemoveObserver(int id);

// Lines under this level reach the observers but are not printed.
void SetPrintLevel(Level level);
} // namespace console

// Runs game code. An exception is logged and goes no further.
template <class Action>
void Guarded(std::string_view where, Action&& action)
{
    try
    {
        action();
    }
    catch (...)
    {
        console::ReportException(where);
    }
}
