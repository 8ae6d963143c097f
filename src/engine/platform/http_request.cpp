/*
 * Runs one request through curl's multi interface, without a thread and without waiting. The
 * constructor only prepares the transfer; each call of IsDone moves it along, so it has to be
 * called again and again until it returns true. By then the transfer has been freed, and the body,
 * status and error stay behind in the request.
 */
#include "engine/platform/http_request.hpp"

#include <curl/curl.h>
#include <fmt/core.h>

#include <cctype>

namespace
{
constexpr std::size_t kLargestBody = 8 << 20;

int openCount = 0;

std::size_t Receive(char* data, std::size_t, std::size_t size, void* destination)
{
    auto& body = *static_cast<std::string*>(destination);
    // Returning less than was offered makes curl abort the transfer with a write error. The limit,
    // 8 << 20 or 8388608 bytes, holds for the whole body and not for each piece.
    return body.append(data, size).size() <= kLargestBody ? size : 0;
}

bool IsLoopback(const std::string& url)
{
    CURLU* parts = curl_url();
    char* found = nullptr;
    // A URL that curl cannot parse leaves `found` null, and the host then counts as not local.
    curl_url_set(parts, CURLUPART_URL, url.c_str(), 0);
    curl_url_get(parts, CURLUPART_HOST, &found, 0);
    const std::string host = found ? found : "";
    curl_free(found);
    curl_url_cleanup(parts);
    return host == "localhost" || host == "[::1]" ||
           (host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string::npos);
}
} // namespace

struct HttpRequest::Transfer
{
    Transfer() { ++openCount; }

    ~Transfer()
    {
        // The handle has to leave the multi handle before either is cleaned up. The headers go
        // last, since curl uses the list without copying it.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
        --openCount;
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    curl_slist* headers = nullptr;
};

HttpRequest::HttpRequest(const std::string& url, const std::vector<std::string>& headers, float timeoutSeconds)
    : _transfer(std::make_unique<Transfer>())
{
    // Each header is cut at its first line break, so that a value cannot smuggle in another
    // header.
    for (const std::string& header : headers)
        _transfer->headers =
            curl_slist_append(_transfer->headers, header.substr(0, header.find_first_of("\r\n")).c_str());

    CURL* easy = _transfer->easy;
    const bool isLocal = IsLoopback(url);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // Unencrypted requests are allowed to this machine only.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, isLocal ? "http,https" : "https");
    if (isLocal)
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, _transfer->headers);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000.0f));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    // Curl keeps this address, so the request must stay where it is while the transfer runs.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &_body);
    curl_multi_add_handle(_transfer->multi, easy);
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone()
{
    if (!_transfer)
        return true;
    int count = 0;
    const CURLMcode health = curl_multi_perform(_transfer->multi, &count);
    // The second use of `count` only satisfies the call; its value is not read.
    const CURLMsg* report = curl_multi_info_read(_transfer->multi, &count);
    if (health == CURLM_OK && !report)
        return false;

    // Without a report it was the multi handle that failed, so the text comes from there.
    if (!report || report->data.result != CURLE_OK)
        _error = report ? curl_easy_strerror(report->data.result) : curl_multi_strerror(health);
    long status = 0;
    // Stays 0 if no response arrived. It has to be read before the transfer is freed.
    curl_easy_getinfo(_transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    _status = static_cast<int>(status);
    _transfer.reset();
    return true;
}

int HttpRequest::OpenCount()
{
    return openCount;
}

std::string HttpRequest::PercentEncode(std::string_view text)
{
    std::string encoded;
    // Bytes are taken as unsigned, because isalnum is undefined for negative values. Each byte is
    // encoded by itself: a space becomes %20, and a two-byte UTF-8 letter becomes two such groups.
    for (const unsigned char c : text)
        encoded += std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' ? std::string(1, char(c))
                                                                                   : fmt::format("%{:02X}", c);
    return encoded;
}
