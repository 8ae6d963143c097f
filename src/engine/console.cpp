/*
 * Sends lines to standard error and to the registered observers, all by way of Write. Exceptions
 * that Guarded catches arrive in ReportException, which counts them and logs them along the same
 * path.
 */
#include "engine/console.hpp"

#include <fmt/core.h>

#include <cstdio>
#include <exception>
#include <map>
#include <utility>

namespace console
{
namespace
{
std::map<int, Observer> observers;
int lastObserverId = 0;
int exceptionCount = 0;
Level printLevel = Level::Info;
bool notifying = false;

void Write(Level level, std::string_view line)
{
    // Indexed by Level, so the order must match the enum.
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "exception: "};
    if (level >= printLevel)
        std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(line.size()),
                     line.data());

    if (std::exchange(notifying, true)) // An observer that logs must not be told of its own line.
        return;
    // Walks a copy, so an observer may add or remove observers meanwhile. Guarded keeps a throwing
    // observer from leaving the flag set; that exception is printed but reaches no observer.
    for (const auto& [id, observer] : std::map(observers))
        Guarded("log observer", [&, &observer = observer] { observer(level, line); });
    notifying = false;
}
} // namespace

void Info(std::string_view line)
{
    Write(Level::Info, line);
}

void Warning(std::string_view line)
{
    Write(Level::Warning, line);
}

void Error(std::string_view line)
{
    Write(Level::Error, line);
}

void ReportException(std::string_view where)
{
    ++exceptionCount;
    try
    {
        // Rethrows the exception being handled, to sort it by type; with none in flight this ends
        // the program.
        throw;
    }
    catch (const std::exception& exception)
    {
        Write(Level::Exception, fmt::format("{} (in {})", exception.what(), where));
    }
    catch (...)
    {
        Write(Level::Exception, fmt::format("unknown exception (in {})", where));
    }
}

int ExceptionCount()
{
    return exceptionCount;
}

int AddObserver(Observer observer)
{
    observers[++lastObserverId] = std::move(observer);
    return lastObserverId;
}

void RemoveObserver(int id)
{
    observers.erase(id);
}

void SetPrintLevel(Level level)
{
    printLevel = level;
}
} // namespace console
