/*
 * Fills a table of libcrypto function pointers, looked up by name in a library opened at run time.
 * shared() loads it on the first call and hands out the same constant table afterwards.
 */
#include "Platform/Foundation/CryptoLibrary.h"

#include "Platform/Foundation/LoadedLibrary.h"

namespace platform {

const CryptoLibrary& CryptoLibrary::shared() {
    // Initialised once even when several threads arrive together; if load() throws, the next call
    // tries again.
    static const CryptoLibrary library = load("libcrypto.so.3");
    return library;
}

CryptoLibrary CryptoLibrary::load(const char* fileName) {
    // Digest contexts and OpenSSL's global state live until the process ends.
    const LoadedLibrary library(fileName);
    CryptoLibrary crypto{};
    library.resolve("EVP_md5", crypto.md5);
    library.resolve("EVP_sha1", crypto.sha1);
    library.resolve("EVP_sha256", crypto.sha256);
    library.resolve("EVP_sha512", crypto.sha512);
    library.resolve("EVP_MD_CTX_new", crypto.contextNew);
    library.resolve("EVP_MD_CTX_free", crypto.contextFree);
    library.resolve("EVP_DigestInit_ex", crypto.digestInit);
    library.resolve("EVP_DigestUpdate", crypto.digestUpdate);
    library.resolve("EVP_DigestFinal_ex", crypto.digestFinal);
    return crypto;
}

} // namespace platform
