#pragma once

#include <curl/curl.h>

#include <string>

namespace engine {

/// The functions of libcurl that the engine calls. The library, and the TLS, crypto and other
/// libraries that it pulls in, is loaded when the first download starts and then kept for the rest
/// of the process: a game that downloads nothing never holds it in memory.
struct Curl {
    /// Loads the library on the first call. Null when it cannot be loaded, then and ever after.
    static const Curl* load();
    /// Why `load` failed.
    static const std::string& problem();
    /// Has `load` try another library, as a test does to see one that is missing. Only before the
    /// first `load`.
    static void setLibrary(std::string name);

    decltype(&curl_global_init) globalInit;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_poll) multiPoll;
    decltype(&curl_multi_wakeup) multiWakeup;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_url) url;
    decltype(&curl_url_set) urlSet;
    decltype(&curl_url_get) urlGet;
    decltype(&curl_url_cleanup) urlCleanup;
    decltype(&curl_free) free;
};

/// The loaded library, for code that runs only once `Curl::load` has succeeded.
const Curl& curl();

}  // namespace engine
