/*
 * Fills a table of libcurl function pointers by loading the shared library at run time. shared()
 * calls load() once and hands out that same table from then on, while a direct call to load()
 * resolves a separate table and returns it by value.
 */
#include "Platform/Net/CurlLibrary.h"

#include "Platform/Foundation/LoadedLibrary.h"

namespace platform {

const CurlLibrary& CurlLibrary::shared() {
    // Initialisation of a local static is thread-safe, and if load() throws, the next call tries
    // again.
    static const CurlLibrary library = load("libcurl.so.4");
    return library;
}

CurlLibrary CurlLibrary::load(const char* fileName) {
    // Easy handles and the global state live until the process ends.
    const LoadedLibrary library(fileName);
    // The braces start every pointer as null. A call added to the struct also needs its resolve
    // line here, or its pointer stays null.
    CurlLibrary curl{};
    library.resolve("curl_global_init", curl.globalInit);
    library.resolve("curl_global_cleanup", curl.globalCleanup);
    library.resolve("curl_easy_init", curl.easyInit);
    library.resolve("curl_easy_setopt", curl.easySetopt);
    library.resolve("curl_easy_getinfo", curl.easyGetinfo);
    library.resolve("curl_easy_cleanup", curl.easyCleanup);
    library.resolve("curl_slist_append", curl.slistAppend);
    library.resolve("curl_slist_free_all", curl.slistFreeAll);
    library.resolve("curl_mime_init", curl.mimeInit);
    library.resolve("curl_mime_addpart", curl.mimeAddpart);
    library.resolve("curl_mime_name", curl.mimeName);
    library.resolve("curl_mime_filedata", curl.mimeFiledata);
    library.resolve("curl_mime_data", curl.mimeData);
    library.resolve("curl_mime_filename", curl.mimeFilename);
    library.resolve("curl_mime_type", curl.mimeType);
    library.resolve("curl_mime_free", curl.mimeFree);
    library.resolve("curl_multi_init", curl.multiInit);
    library.resolve("curl_multi_add_handle", curl.multiAddHandle);
    library.resolve("curl_multi_remove_handle", curl.multiRemoveHandle);
    library.resolve("curl_multi_perform", curl.multiPerform);
    library.resolve("curl_multi_poll", curl.multiPoll);
    library.resolve("curl_multi_info_read", curl.multiInfoRead);
    library.resolve("curl_multi_timeout", curl.multiTimeout);
    library.resolve("curl_multi_wakeup", curl.multiWakeup);
    library.resolve("curl_multi_cleanup", curl.multiCleanup);
    return curl;
}

} // namespace platform
