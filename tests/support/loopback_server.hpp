#pragma once

#include <memory>
#include <string>
#include <vector>

struct ServerReply
{
    int status = 200;
    std::string body;
    std::string location;    // for a redirect
    bool neverComes = false; // the request is taken and left hanging
};

struct ServerRequest
{
    std::string target; // the path and the query
    std::string authorization;
};

// A real web server on a free port of this machine, which gives every GET the same reply.
class LoopbackServer
{
public:
    explicit LoopbackServer(ServerReply reply);
    ~LoopbackServer();

    // Such as "http://127.0.0.1:40123".
    std::string Url() const;
    std::vector<ServerRequest> Requests() const;

private:
    struct State;

    std::unique_ptr<State> _state;
};
