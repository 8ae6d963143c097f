/*
 * Logs level data that a game cannot play; PassLevel also sends the completion message, but does
 * not stop its caller, which has to return by itself.
 */
#include "level/unplayable.hpp"

#include "app/level_messages.hpp"
#include "core/messenger.hpp"
#include "engine/console.hpp"

namespace unplayable
{
void Report(const BaseFruit& game, KobbitType kind, std::string_view fault)
{
    console::Error(fmt::format("{} drops the entry for {}: {}", ToString(game.kobbitType), ToString(kind), fault));
}

void PassLevel(const BaseFruit& game)
{
    console::Error(ToString(game.kobbitType) + " has nothing to play, so the level is passed");
    Messenger::Send(LevelCompleteMessage{true});
}
} // namespace unplayable
