#include "support/loopback_server.hpp"

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <thread>

struct LoopbackServer::State
{
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::atomic<bool> isClosing = false;
    std::mutex mutex;
    std::vector<ServerRequest> requests;

    void Note(const httplib::Request& request)
    {
        const std::lock_guard lock(mutex);
        requests.push_back({request.target, request.get_header_value("Authorization")});
    }
};

LoopbackServer::LoopbackServer(ServerReply reply) : _state(std::make_unique<State>())
{
    State& state = *_state;
    state.server.Get(".*", [&state, reply](const httplib::Request& request, httplib::Response& response) {
        state.Note(request);
        if (reply.neverComes)
            state.isClosing.wait(false);
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
        if (!reply.location.empty())
            response.set_header("Location", reply.location);
    });
    state.port = state.server.bind_to_any_port("127.0.0.1");
    if (state.port < 0)
        throw std::runtime_error("Cannot listen on loopback");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running()) // A server that is not yet running would miss its stop.
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    _state->isClosing = true;
    _state->isClosing.notify_all();
    _state->server.stop();
    _state->thread.join();
}

std::string LoopbackServer::Url() const
{
    return "http://127.0.0.1:" + std::to_string(_state->port);
}

std::vector<ServerRequest> LoopbackServer::Requests() const
{
    const std::lock_guard lock(_state->mutex);
    return _state->requests;
}
