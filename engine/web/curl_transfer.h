#pragma once

#include <array>

#include <curl/curl.h>

namespace engine {

// The libcurl side of one running HttpGet, kept out of http_get.h so that code using the engine
// needs no libcurl headers.
struct CurlTransfer {
    CurlTransfer() = default;
    ~CurlTransfer() {
        if (easy) curl_easy_cleanup(easy);
    }
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* easy = curl_easy_init();
    std::array<char, CURL_ERROR_SIZE> errorText{};  // libcurl's own words for a failure
    bool bodyTooLarge = false;
    CURLcode result = CURLE_OK;  // set when libcurl reports the transfer finished
};

}  // namespace engine
