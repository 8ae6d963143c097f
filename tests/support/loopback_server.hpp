#pragma once

#include <memory>
#include <string>
#include <vector>

// A real HTTP server on this machine that gives every GET the same reply.
class LoopbackServer
{
public:
    struct Reply
    {
        int status = 200;
        std::string body;
        float delaySeconds = 0.0f;
        std::string location;
    };

    struct Request
    {
        std::string target; // path and query, as sent
        std::string authorization;
    };

    explicit LoopbackServer(Reply reply);
    ~LoopbackServer();

    std::string Url() const; // with no slash at its end
    std::vector<Request> Requests() const;

private:
    struct State;

    std::unique_ptr<State> _state;
};
