/*
 * Logs first, so the line precedes whatever raising the event sets off.
 */
#include "core/game_state_events.hpp"

#include "core/logger.hpp"

void GameStateEvents::Fire(std::string_view line, const Event<>& event)
{
    ChannelLogger::Log(LoggerChannels::CHANNEL_EVENTS, line);
    event.Raise();
}
