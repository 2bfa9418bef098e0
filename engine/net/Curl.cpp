/*
 * Opens libcurl with `dlopen` and fills a table of function pointers, once per process. `open`
 * gives either the complete table or a text that says what went wrong, and `loaded` keeps that
 * result for `load` and `problem` alike. Calling either of them fixes the choice of library.
 */
#include "engine/net/Curl.h"

#include <dlfcn.h>

#include <optional>
#include <type_traits>
#include <utility>

namespace engine {
namespace {

/// The runtime package installs only the versioned name; the bare one comes with the headers.
std::string g_library = "libcurl.so.4";

struct Loaded {
    std::optional<Curl> curl;
    std::string problem;
};

Loaded open() {
    // RTLD_NOW has unresolved symbols fail here rather than in the middle of a download;
    // RTLD_LOCAL keeps the library's names out of later look-ups by other libraries.
    void* library = dlopen(g_library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) return {std::nullopt, std::string("Could not load ") + dlerror()};
    Curl c{};
    std::string missing;
    const auto find = [&](const char* name, auto& function) {
        function =
            reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
        // Only the first missing name is kept, for the message.
        if (!function && missing.empty()) missing = name;
    };
    find("curl_global_init", c.globalInit);
    find("curl_easy_init", c.easyInit);
    find("curl_easy_setopt", c.easySetopt);
    find("curl_easy_getinfo", c.easyGetinfo);
    find("curl_easy_strerror", c.easyStrerror);
    find("curl_easy_cleanup", c.easyCleanup);
    find("curl_multi_init", c.multiInit);
    find("curl_multi_add_handle", c.multiAddHandle);
    find("curl_multi_remove_handle", c.multiRemoveHandle);
    find("curl_multi_perform", c.multiPerform);
    find("curl_multi_poll", c.multiPoll);
    find("curl_multi_wakeup", c.multiWakeup);
    find("curl_multi_info_read", c.multiInfoRead);
    find("curl_multi_cleanup", c.multiCleanup);
    find("curl_url", c.url);
    find("curl_url_set", c.urlSet);
    find("curl_url_get", c.urlGet);
    find("curl_url_cleanup", c.urlCleanup);
    find("curl_free", c.free);
    if (missing.empty()) return {c, {}};
    // The pointers found so far are dropped along with `c`, so none outlives the library.
    dlclose(library);
    return {std::nullopt, g_library + " lacks " + missing};
}

const Loaded& loaded() {
    // Initialised once even if several threads arrive together; a failure is kept too, and not
    // tried again.
    static const Loaded result = open();
    return result;
}

}  // namespace

const Curl* Curl::load() {
    return loaded().curl ? &*loaded().curl : nullptr;
}

const std::string& Curl::problem() {
    return loaded().problem;
}

void Curl::setLibrary(std::string name) {
    g_library = std::move(name);
}

const Curl& curl() {
    return *Curl::load();
}

}  // namespace engine
