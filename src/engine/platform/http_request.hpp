#pragma once

#include "engine/routine/routine.hpp"

#include <memory>
#include <string>
#include <vector>

// A GET that runs while a routine waits for it: `co_await request.Done();`
// It speaks https with checked certificates, or http to this machine only, and follows no redirect.
class HttpRequest
{
public:
    // A header is a whole line, such as "Accept: text/plain".
    HttpRequest(const std::string& url, const std::vector<std::string>& headers, float timeoutSeconds);
    ~HttpRequest();

    bool IsDone();

    Wait Done()
    {
        return WaitUntil([this] { return IsDone(); });
    }

    // Empty unless the exchange itself failed; an HTTP status is no error.
    const std::string& Error() const { return _error; }

    int Status() const { return _status; }

    const std::string& Body() const { return _body; }

    static int OpenCount();

    // For one value of a query.
    static std::string PercentEncode(std::string_view text);

private:
    struct Transfer;

    std::unique_ptr<Transfer> _transfer;
    std::string _error;
    std::string _body;
    int _status = 0;
};
