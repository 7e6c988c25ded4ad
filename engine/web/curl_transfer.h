#pragma once

#include <array>
#include <string>

#include <curl/curl.h>

namespace engine {

// The libcurl side of one running HttpGet (the desktop's WebTransfer), kept out of http_get.h so
// that code using the engine needs no libcurl headers.
struct WebTransfer {
    WebTransfer() = default;
    ~WebTransfer() {
        if (easy) curl_easy_cleanup(easy);
    }
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;

    CURL* easy = curl_easy_init();
    std::array<char, CURL_ERROR_SIZE> errorText{};  // libcurl's own words for a failure
    // Why our own callbacks stopped the transfer (headers or body over their limit); empty
    // while they take everything.
    std::string refusal;
    size_t headerBytes = 0;      // of every response so far, redirects included
    CURLcode result = CURLE_OK;  // set when libcurl reports the transfer finished
};

}  // namespace engine
