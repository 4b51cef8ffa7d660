#pragma once

#include <curl/curl.h>

namespace platform {

// The libcurl calls the HTTP client makes, resolved when its first request needs them. libcurl
// brings about thirty libraries with it (TLS, Kerberos, LDAP, SSH), which loaded at exec cost a
// start more than everything else it loads, and a start sends no request.
struct CurlLibrary {
    // Loaded on first use and kept for the life of the process. Throws std::runtime_error naming
    // the library when it cannot be loaded.
    static const CurlLibrary& shared();
    // Resolves every call from the library with this file name; throws std::runtime_error naming
    // the library, or the call it lacks.
    static CurlLibrary load(const char* fileName);

    decltype(&curl_global_init) globalInit;
    decltype(&curl_global_cleanup) globalCleanup;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;
    decltype(&curl_mime_init) mimeInit;
    decltype(&curl_mime_addpart) mimeAddpart;
    decltype(&curl_mime_name) mimeName;
    decltype(&curl_mime_filedata) mimeFiledata;
    decltype(&curl_mime_data) mimeData;
    decltype(&curl_mime_filename) mimeFilename;
    decltype(&curl_mime_type) mimeType;
    decltype(&curl_mime_free) mimeFree;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_poll) multiPoll;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_multi_timeout) multiTimeout;
    decltype(&curl_multi_wakeup) multiWakeup;
    decltype(&curl_multi_cleanup) multiCleanup;
};

} // namespace platform
