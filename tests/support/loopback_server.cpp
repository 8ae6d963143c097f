/*
 * Answers each GET from a thread of its own, after noting its target and authorization header.
 * State is shared by the handler and the owner, and its mutex guards the requests and the stop
 * flag. The constructor returns once the server runs; the destructor ends it and joins the thread.
 */
#include "support/loopback_server.hpp"

#include <httplib.h>

#include <condition_variable>

struct LoopbackServer::State
{
    httplib::Server server;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable stopping;
    std::vector<Request> requests;
    bool isStopping = false;
    int port = 0;
};

LoopbackServer::LoopbackServer(Reply reply) : _state(std::make_unique<State>())
{
    State& state = *_state;
    state.server.Get(".*", [&state, reply](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(state.mutex);
        state.requests.push_back({request.target, request.get_header_value("Authorization")});
        // The wait gives up the lock, so Requests() can be called during the delay. A stop ends
        // the delay early, and the destructor's join need not sit it out.
        state.stopping.wait_for(lock, std::chrono::duration<float>(reply.delaySeconds),
                                [&] { return state.isStopping; });
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
        if (!reply.location.empty())
            response.set_header("Location", reply.location);
    });
    // Bound before the thread starts, so that Url() has the port.
    state.port = state.server.bind_to_any_port("127.0.0.1");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    {
        const std::lock_guard lock(_state->mutex);
        _state->isStopping = true;
    }
    _state->stopping.notify_all();
    _state->server.stop();
    _state->thread.join();
}

std::string LoopbackServer::Url() const
{
    return "http://127.0.0.1:" + std::to_string(_state->port);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const
{
    const std::lock_guard lock(_state->mutex);
    return _state->requests;
}
