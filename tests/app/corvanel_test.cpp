/*
 * Checks the configuration and analytics layer from outside: what it asks of a loopback server,
 * which configuration it settles on, and what it logs and stores. A test first lays out files and
 * the built-in configuration, then calls StartLayer, which starts the game and waits for the
 * layer. After that it moves game time on and reads the results back from events.jsonl, the cache
 * and the settings file.
 */
#include "app/corvanel/corvanel.hpp"

#include "app/corvanel/corvanel_config.hpp"
#include "app/corvanel/corvanel_localization.hpp"
#include "app/corvanel/corvanel_localization_text.hpp"
#include "engine/built_in.hpp"
#include "engine/platform/platform.hpp"
#include "engine/ui/graphics.hpp"
#include "support/game_test.hpp"
#include "support/loopback_server.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
constexpr const char* kToken = "made.up.token";
// The 7 differs from the default 5 and from the 2 that tests pass to Configure, so the value read
// back tells which source won.
constexpr const char* kCached = R"({"game_config":{"boxQueue":"7"}})";

class CorvanelTest : public GameTest
{
protected:
    void Put(const std::string& name, const std::string& text) { std::ofstream(options.dataFolder / name) << text; }

    void StartLayer(const std::string& url = "")
    {
        setenv("KOBBITS_CONFIG_URL", url.c_str(), true);
        setenv("KOBBITS_APP_TOKEN", kToken, true);
        StartBare([] {});
        CorvanelConfig::init();
        ASSERT_TRUE(game->WaitUntil([] { return Corvanel::initialized; }));
    }

    // Each line of the file is one JSON array with the event's name in element 0; callers pick the
    // other fields by position.
    std::vector<json> Sent(std::string_view name) const
    {
        std::vector<json> events;
        std::istringstream lines(File("events.jsonl"));
        for (std::string line; std::getline(lines, line);)
            if (json event = json::parse(line); event[0] == name)
                events.push_back(event);
        return events;
    }

    const std::string version{built_in::Version()};
    const std::string cache = "GameConfig_1_" + version;
};

struct Trouble
{
    const char* name;
    std::optional<LoopbackServer::Reply> reply; // none: the server is down
    const char* report;

    friend void PrintTo(const Trouble& trouble, std::ostream* out) { *out << trouble.name; }
};

LoopbackServer::Reply Answer(int status, std::string body, float delaySeconds = 0.0f)
{
    return {status, std::move(body), delaySeconds, ""};
}

class CorvanelTroubleTest : public CorvanelTest, public testing::WithParamInterface<Trouble>
{};
} // namespace

TEST_F(CorvanelTest, AsksTheServiceThenAppliesAndCachesItsReply)
{
    // The leading blank, the CRLF and the é show that the cache gets the reply byte for byte. The
    // reply names no boxQueue, so the cached 7 must give way to the default 5.
    const std::string reply = " {\"version\": \"9.9\",\r\n \"game_config\": {\"showBanner\": 0}, \"é\": 1}\n";
    const LoopbackServer server(Answer(200, reply));
    Put(cache, kCached);
    Put("CorvanelSettings.json", R"({"deviceId":"a&b c","source":"friend","level":4,"stage":2})");
    StartLayer(server.Url());

    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_THAT(server.Requests()[0].target,
                testing::MatchesRegex("/mobile/configs/1/" + version +
                                      "\\?request_id=[1-8][0-9]{8}&device_idfa=[-0]{36}&device_id=a%26b%20c"));
    EXPECT_EQ(server.Requests()[0].authorization, std::string("Bearer ") + kToken);
    EXPECT_FALSE(Corvanel::remoteConfig.IsShowBanner());
    EXPECT_EQ(Corvanel::remoteConfig.boxQueue, "5") << "a reply replaces the record whole";
    EXPECT_EQ(File(cache), reply);
    EXPECT_THAT(Sent("app_start"),
                ElementsAre(json{"app_start", 4, 2, "", "9.9", platform::DeviceModel(), "a&b c",
                                 "00000000-0000-0000-0000-000000000000", platform::OperatingSystem(), "", "friend"}));

    EXPECT_EQ(Logged(kToken), 0);
    for (const auto& file : std::filesystem::directory_iterator(options.dataFolder))
        EXPECT_THAT(File(file.path().filename()), testing::Not(HasSubstr(kToken)));
}

TEST_P(CorvanelTroubleTest, KeepsToTheCache)
{
    // A server is started even for the case of none, because the URL needs a port; the reset then
    // leaves nobody listening there.
    std::optional<LoopbackServer> server(GetParam().reply.value_or(Answer(200, "{}")));
    const std::string url = server->Url();
    if (!GetParam().reply)
        server.reset();
    Put(cache, kCached);
    Configure(R"("boxQueue":"2")");
    StartLayer(url);

    EXPECT_EQ(Corvanel::remoteConfig.boxQueue, "7");
    EXPECT_EQ(File(cache), kCached);
    EXPECT_EQ(Logged(GetParam().report ? GetParam().report : ""), GetParam().report ? 1 : 0);
    EXPECT_EQ(Logged(kToken), 0);
}

// The slow reply comes after 5.5 seconds and has to count as a failure, though its body is valid.
// 200,000 open brackets could exhaust the stack of a recursive parser. Each name becomes part of a
// test name, so it must be unique and plain letters or digits.
INSTANTIATE_TEST_SUITE_P(
    Server, CorvanelTroubleTest,
    testing::Values(Trouble{"Down", {}, "Error: "}, Trouble{"Slow", Answer(200, "{}", 5.5f), "Error: "},
                    Trouble{"Failing", Answer(500, "{}"), nullptr},
                    Trouble{"Rubbish", Answer(200, "<html>"), "reply is ignored"},
                    Trouble{"EndlesslyNested", Answer(200, std::string(200'000, '[')), "reply is ignored"}),
    [](const auto& info) { return info.param.name; });

TEST_F(CorvanelTest, StartsInSpiteOfBadFiles)
{
    const LoopbackServer server(Answer(200, kCached));
    Put("CorvanelSettings.json", R"({"deviceId":"cut sh)");
    // A directory under the cache's name makes both the read and the later write fail, hence the
    // second and third reports; the server's reply still supplies the 7.
    std::filesystem::create_directory(options.dataFolder / cache);
    Configure(R"("boxQueue":"2")");
    StartLayer(server.Url());

    EXPECT_EQ(Corvanel::remoteConfig.boxQueue, "7");
    for (const char* report :
         {"Corvanel save file was invalid!", "LoadLocalGameConfig exception: ", "could not be cached"})
        EXPECT_EQ(Logged(report), 1) << report;
    EXPECT_FALSE(Corvanel::deviceId.empty());
    EXPECT_EQ(File("CorvanelSettings.json"),
              R"({"deviceId":")" + Corvanel::deviceId + R"(","source":"","level":0,"stage":0})");
}

// The directory blocks the settings file, yet the level in memory goes on to 2, and repeated
// failures add no second line to the log.
TEST_F(CorvanelTest, TellsOnceThatItsSettingsCannotBeSaved)
{
    std::filesystem::create_directory(options.dataFolder / "CorvanelSettings.json");
    StartLayer();
    Corvanel::LevelStart(1);
    Corvanel::LevelStart(2);
    EXPECT_EQ(Logged("Setting save exception: "), 1);
    EXPECT_EQ(Corvanel::corvanelSavedSettings.level, 2);
}

TEST_F(CorvanelTest, PingsEveryTwentySecondsAndWhenALevelStartsOrEnds)
{
    StartLayer();
    game->Wait(19.5f);
    EXPECT_TRUE(Sent("ping").empty());
    game->Wait(2.0f);
    Corvanel::LevelStart(6);
    game->Wait(4.0f);
    Corvanel::LevelComplete(6, "");
    game->Wait(1.0f);

    // Element 1 is the level and element 9 a string that itself holds a JSON list. That list
    // starts afresh after each ping: 19 entries, then 2, then 3. The ping at the level's start
    // still carries level 0, as it closes the time before it.
    const std::vector<json> pings = Sent("ping");
    ASSERT_EQ(pings.size(), 3u);
    EXPECT_EQ(pings[0][9], json(std::vector(19, 60)).dump());
    EXPECT_EQ(pings[1][1], 0);
    EXPECT_EQ(pings[1][9], "[60,60]");
    EXPECT_EQ(pings[2][1], 6);
    EXPECT_EQ(pings[2][9], "[60,60,60]");
    EXPECT_EQ(json::parse(File("CorvanelSettings.json"))["level"], 6);
}

TEST_F(CorvanelTest, StartsAgainAfterTwoMinutesAway)
{
    StartLayer();
    for (const auto& [seconds, starts] : {std::pair(119.0f, 1u), std::pair(120.0f, 2u)})
    {
        platform::ReportFocus(false);
        game->Wait(seconds);
        platform::ReportFocus(true);
        game->Step();
        EXPECT_EQ(Sent("app_start").size(), starts);
    }
}

TEST_F(CorvanelTest, ReportsOneExceptionInFiveSeconds)
{
    StartLayer();
    console::Error("not an exception");
    // They are thrown about 0, 3 and 6 seconds in: the second falls within five seconds of the
    // first and is left out, the third does not. The first holds quotes and a byte that is not
    // valid UTF-8, which must not spoil the event's line.
    for (const char* message : {"first \"\xff\"", "second", "third"})
    {
        Guarded("a test", [&] { throw std::runtime_error(message); });
        game->Wait(3.0f);
    }
    expectedExceptions = 3;
    EXPECT_THAT(Events(), ElementsAre("app_start 0", HasSubstr(R"(exception 0 {"scene":"","exception":"first)"),
                                      HasSubstr("third")));
}

TEST_F(CorvanelTest, LocalizesInTheDevicesLanguage)
{
    setenv("LANG", "ru_RU.UTF-8", true);
    // The later entry for a code replaces the earlier, and an entry without a code is passed over.
    options.configDocument = R"({"localization":[{"code":"hi","ru":"old"}, {"ru":"no code"},
        {"code":"hi","en":"{1}{1} {2}{3} {6}","ru":"привет"}]})";
    StartLayer();

    SceneObject& label = SceneObject::Create("label");
    const Text& text = label.Add<Text>("", 10.0f);
    auto& localized = label.Add<CorvanelLocalizationText>();
    localized.key = "hi";
    localized.textTransformation = TextTransformation::ToUpper;
    game->Step();
    EXPECT_EQ(text.text, "ПРИВЕТ");
    EXPECT_EQ(Corvanel::GetLocalizedText(""), "");

    setenv("LANG", "sv_SE.UTF-8", true);
    // Setup with an empty argument chooses the language again but keeps the texts already known.
    CorvanelLocalization::Setup({});
    EXPECT_EQ(Logged("Lanugage: Swedish is not supported! Changing to English!"), 1);
    // {1} is replaced twice, and the {1} inside the inserted text is not expanded again. {2} has
    // no value and {6} no argument, so both stay as written, while {3} gives way to empty text.
    EXPECT_EQ(Corvanel::GetLocalizedText("hi", {"{1}!", std::nullopt, ""}), "{1}!{1}! {2} {6}");
}
