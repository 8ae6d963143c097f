/*
 * Turns one line of text into calls on the game and one JSON object in reply. RunCommand reads the
 * command's name, offers it to Ask, which handles the commands that return data, and passes the
 * others to Do. Both take their words in order from the same Arguments, which throws when one is
 * missing or unfit. RunCommand turns such an exception into an error answer, so a bad line does
 * not end the run.
 */
#include "drive/commands.hpp"

#include "engine/console.hpp"
#include "engine/platform/ad_network.hpp"
#include "engine/platform/platform.hpp"
#include "engine/scene/scenes.hpp"
#include "players/players.hpp"

#include <nlohmann/json.hpp>

#include <sstream>

namespace
{
using Json = nlohmann::ordered_json;

// The words after a command's name.
class Arguments
{
public:
    explicit Arguments(const std::string& line) : _words(line) {}

    std::string Word() { return Next<std::string>("a word"); }

    // The braces matter: they fix the order of the two reads, x and then y, which the arguments of
    // a plain function call would not.
    Vec2 Point() { return Vec2{Next<float>("a number"), Next<float>("a number")}; }

    float Seconds()
    {
        const auto seconds = Next<float>("a number");
        return seconds >= 0.0f ? seconds : throw std::runtime_error("a number may not be negative");
    }

    // The index of the word among the choices.
    int Choice(std::initializer_list<std::string_view> choices)
    {
        // The index follows the order in which the caller lists the choices, so for "off" and "on"
        // it is 0 and 1 and can serve as a bool.
        const std::string word = Word();
        const auto found = std::ranges::find(choices, word);
        return found != choices.end() ? int(found - choices.begin())
                                      : throw std::runtime_error("unknown choice " + word);
    }

    std::string Rest()
    {
        std::string rest;
        // Removes the one character that parts the command from its text. Further blanks belong to
        // the text, so "type", two spaces and "a" types a space and an "a". With nothing after the
        // command, the text is empty.
        _words.get();
        std::getline(_words, rest);
        return rest;
    }

private:
    template <class T>
    T Next(const std::string& what)
    {
        T value{};
        // Fails both at the end of the line and on a word of the wrong kind: "wait" and "wait
        // soon" each answer "expected a number".
        return _words >> value ? value : throw std::runtime_error("expected " + what);
    }

    std::istringstream _words;
};

Json State()
{
    Json buttons = Json::array(), sliders = Json::array();
    // A button's point is in the same fractions of the screen that tap and down take, so a script
    // can pass it straight back.
    for (const look::Control& button : look::Buttons())
        buttons.push_back({{"name", button.name}, {"x", button.point.x}, {"y", button.point.y}});
    for (const Ref<Slider>& slider : look::Sliders())
        sliders.push_back({{"name", slider->Object().Name()}, {"value", slider->Value()}, {"max", slider->MaxValue()}});
    const look::Counts n = look::CountEverything();
    return {{"scene", scenes::ActiveName()},
            {"texts", look::Texts()},
            {"buttons", buttons},
            {"sliders", sliders},
            {"counts",
             {{"objects", n.objects},
              {"tweens", n.tweens},
              {"routines", n.routines},
              {"bodies", n.bodies},
              {"listeners", n.listeners}}},
            {"exceptions", console::ExceptionCount()},
            {"haptics", platform::PulseCount()}};
}

Json Find(const std::string& className)
{
    // Starts as an array, so that no match gives an empty list and not null.
    Json found = Json::array();
    for (const Ref<SceneObject>& object : look::FindByClass(className))
    {
        const Vec3 world = object->Position();
        const Vec2 point = look::OnScreen(*object);
        found.push_back(
            {{"name", object->Name()}, {"world", {world.x, world.y, world.z}}, {"screen", {point.x, point.y}}});
    }
    return {{"found", found}};
}

Json Describe(const FrameStats& stats)
{
    const auto timing = [](Timing t) { return Json{{"mean", t.mean}, {"p99", t.p99}, {"max", t.max}}; };
    return {{"frames", stats.frames},
            {"update_ms", timing(stats.update)},
            {"draw_ms", timing(stats.draw)},
            {"triangles", stats.triangles},
            {"draw_calls", stats.drawCalls}};
}

// The commands that answer with more than "ok".
std::optional<Json> Ask(Harness& game, const std::string& command, Arguments& arguments)
{
    if (command == "state")
        return State();
    if (command == "find")
        return Find(arguments.Word());
    // Taking the statistics also clears them, so a second "stats" straight after the first reports
    // 0 frames.
    if (command == "stats")
        return Describe(game.TakeStats());
    // The names are picked by the number of the outcome, so they must stay in the order of the
    // Outcome values.
    if (command == "play")
        return Json{{"result", std::array{"won", "lost", "timeout"}[int(PlayLevel(game, arguments.Seconds()))]}};
    // An empty result sends the command on to Do. No argument has been read by then, so Do finds
    // them all.
    if (command != "levels")
        return std::nullopt;
    // Here the number is a count of levels, rounded down: "levels 3.7" asks for 3.
    const Tally tally = PlayLevels(game, FloorToInt(arguments.Seconds()));
    return Json{{"played", tally.played}, {"lost", tally.lost}};
}

void Do(Harness& game, const std::string& command, Arguments& arguments)
{
    if (command == "wait")
        game.Wait(arguments.Seconds());
    else if (command == "down")
        game.Down(arguments.Point());
    else if (command == "move")
    {
        // Read in a statement of its own, since the order in which a call's arguments are
        // evaluated is not fixed and the seconds might be taken first.
        const Vec2 point = arguments.Point();
        game.MoveTo(point, arguments.Seconds());
    }
    else if (command == "up")
        game.Up();
    else if (command == "tap")
        game.Tap(arguments.Point());
    else if (command == "type")
        game.Type(arguments.Rest());
    else if (command == "click")
    {
        if (const std::string name = arguments.Word(); !game.Click(name))
            throw std::runtime_error("no button named " + name + " can be reached");
    }
    else if (command == "monkey")
        game.Monkey(arguments.Seconds());
    else if (command == "ads")
        ad_network::SetSupply(static_cast<AdSupply>(arguments.Choice({"ready", "none", "broken"})));
    else if (command == "focus")
    {
        platform::ReportFocus(arguments.Choice({"off", "on"}));
        // Runs a frame with the new focus before the command is answered.
        game.Step();
    }
    else if (command == "shot")
        game.Shot(arguments.Word());
    else if (command == "record")
    {
        // Read before the seconds, for the same reason as the point of "move".
        const std::string file = arguments.Word();
        game.Record(file, arguments.Seconds());
    }
    else if (command == "render")
        game.SetRendering(arguments.Choice({"off", "on"}));
    else
        throw std::runtime_error("unknown command " + command);
}
} // namespace

std::string RunCommand(Harness& game, const std::string& line)
{
    Json answer{{"ok", true}};
    try
    {
        Arguments arguments(line);
        const std::string command = arguments.Word();
        if (const std::optional<Json> fields = Ask(game, command, arguments))
            answer.update(*fields);
        else
            Do(game, command, arguments);
    }
    catch (const std::exception& failure)
    {
        // Replaces the whole answer, so a failure carries no fields but these two.
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    // The indent of -1 keeps the answer on one line. Text that is not valid UTF-8 gets replacement
    // characters; by default dump would throw, and here that would be outside the try.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}
