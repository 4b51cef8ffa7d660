#include "Platform/Net/CurlLibrary.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace platform {

namespace {

template <typename Function>
void resolve(void* library, const char* fileName, const char* name, Function& function) {
    void* address = dlsym(library, name);
    if (!address) throw std::runtime_error(std::string(fileName) + " has no " + name);
    function = reinterpret_cast<Function>(address);
}

} // namespace

const CurlLibrary& CurlLibrary::shared() {
    static const CurlLibrary library = load("libcurl.so.4");
    return library;
}

CurlLibrary CurlLibrary::load(const char* fileName) {
    // Never closed: easy handles and the global state live until the process ends.
    void* library = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* reason = dlerror();
        throw std::runtime_error(std::string("Cannot load ") + fileName + ": " +
                                 (reason ? reason : "unknown error"));
    }
    CurlLibrary curl{};
    resolve(library, fileName, "curl_global_init", curl.globalInit);
    resolve(library, fileName, "curl_global_cleanup", curl.globalCleanup);
    resolve(library, fileName, "curl_easy_init", curl.easyInit);
    resolve(library, fileName, "curl_easy_setopt", curl.easySetopt);
    resolve(library, fileName, "curl_easy_getinfo", curl.easyGetinfo);
    resolve(library, fileName, "curl_easy_cleanup", curl.easyCleanup);
    resolve(library, fileName, "curl_slist_append", curl.slistAppend);
    resolve(library, fileName, "curl_slist_free_all", curl.slistFreeAll);
    resolve(library, fileName, "curl_mime_init", curl.mimeInit);
    resolve(library, fileName, "curl_mime_addpart", curl.mimeAddpart);
    resolve(library, fileName, "curl_mime_name", curl.mimeName);
    resolve(library, fileName, "curl_mime_filedata", curl.mimeFiledata);
    resolve(library, fileName, "curl_mime_data", curl.mimeData);
    resolve(library, fileName, "curl_mime_filename", curl.mimeFilename);
    resolve(library, fileName, "curl_mime_type", curl.mimeType);
    resolve(library, fileName, "curl_mime_free", curl.mimeFree);
    resolve(library, fileName, "curl_multi_init", curl.multiInit);
    resolve(library, fileName, "curl_multi_add_handle", curl.multiAddHandle);
    resolve(library, fileName, "curl_multi_remove_handle", curl.multiRemoveHandle);
    resolve(library, fileName, "curl_multi_perform", curl.multiPerform);
    resolve(library, fileName, "curl_multi_poll", curl.multiPoll);
    resolve(library, fileName, "curl_multi_info_read", curl.multiInfoRead);
    resolve(library, fileName, "curl_multi_timeout", curl.multiTimeout);
    resolve(library, fileName, "curl_multi_wakeup", curl.multiWakeup);
    resolve(library, fileName, "curl_multi_cleanup", curl.multiCleanup);
    return curl;
}

} // namespace platform
