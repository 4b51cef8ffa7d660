#pragma once

#include <openssl/evp.h>

namespace platform {

// The libcrypto calls the digests make, resolved when the first digest needs them. Linked in,
// libcrypto's loading and relocation cost every start about a third of the loader's work, and a
// start computes no digest.
struct CryptoLibrary {
    // Loaded on first use and kept for the life of the process. Throws std::runtime_error naming
    // the library when it cannot be loaded.
    static const CryptoLibrary& shared();
    // Resolves every call from the library with this file name; throws std::runtime_error naming
    // the library, or the call it lacks.
    static CryptoLibrary load(const char* fileName);

    decltype(&EVP_md5) md5;
    decltype(&EVP_sha1) sha1;
    decltype(&EVP_sha256) sha256;
    decltype(&EVP_sha512) sha512;
    decltype(&EVP_MD_CTX_new) contextNew;
    decltype(&EVP_MD_CTX_free) contextFree;
    decltype(&EVP_DigestInit_ex) digestInit;
    decltype(&EVP_DigestUpdate) digestUpdate;
    decltype(&EVP_DigestFinal_ex) digestFinal;
};

} // namespace platform
