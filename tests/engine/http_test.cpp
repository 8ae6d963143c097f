/*
 * Runs requests against a server on the loopback address and checks the reply, the error text and
 * what the server was sent. Get does the waiting, and each test compares the Outcome it returns.
 */
#include "engine/platform/http_request.hpp"
#include "support/loopback_server.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{
struct Outcome
{
    int status;
    std::string body, error;
};

Outcome Get(const std::string& url, float timeoutSeconds = 20.0f)
{
    HttpRequest request(url, {"Authorization: Bearer secret"}, timeoutSeconds);
    while (!request.IsDone())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The count has to be back at 0 while the finished request object still exists.
    EXPECT_EQ(HttpRequest::OpenCount(), 0);
    return {request.Status(), request.Body(), request.Error()};
}
} // namespace

TEST(Http, AReplyOfAnyStatusIsNoError)
{
    for (const int status : {200, 500})
    {
        const LoopbackServer server({.status = status, .body = "{}"});
        const Outcome outcome = Get(server.Url() + "/configs?id=" + HttpRequest::PercentEncode("a&b"));
        EXPECT_EQ(outcome.error, "");
        EXPECT_EQ(outcome.status, status);
        EXPECT_EQ(outcome.body, "{}");
        ASSERT_EQ(server.Requests().size(), 1u);
        EXPECT_EQ(server.Requests()[0].target, "/configs?id=a%26b");
        EXPECT_EQ(server.Requests()[0].authorization, "Bearer secret");
    }
}

TEST(Http, ARefusedConnectionAndATimeOutAreErrors)
{
    // The temporary server is gone at the end of this statement, so its address then refuses
    // connections.
    const std::string closed = LoopbackServer({}).Url();
    EXPECT_NE(Get(closed).error, "");

    const LoopbackServer silent({.delaySeconds = 60.0f});
    EXPECT_NE(Get(silent.Url(), 0.2f).error.find("Timeout"), std::string::npos);
}

TEST(Http, TheTokenNeverFollowsARedirect)
{
    // The 302 itself is the result, and the server it points to must not see a single request.
    const LoopbackServer elsewhere({});
    const LoopbackServer server({.status = 302, .location = elsewhere.Url()});
    EXPECT_EQ(Get(server.Url()).status, 302);
    EXPECT_TRUE(elsewhere.Requests().empty());
}

TEST(Http, OnlyHttpsLeavesTheMachine)
{
    // The second merely begins like the loopback address, and in the third localhost is the user
    // name before the @, not the host.
    for (const char* url : {"http://example.invalid/", "http://127.0.0.1.example.invalid/",
                            "http://localhost@example.invalid/", "file:///etc/passwd"})
        EXPECT_EQ(Get(url).error, "Unsupported protocol") << url;
}
