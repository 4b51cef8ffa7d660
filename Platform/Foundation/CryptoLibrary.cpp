#include "Platform/Foundation/CryptoLibrary.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace platform {

namespace {

template <typename Function>
void resolveCrypto(void* library, const char* fileName, const char* name, Function& function) {
    void* address = dlsym(library, name);
    if (!address) throw std::runtime_error(std::string(fileName) + " has no " + name);
    function = reinterpret_cast<Function>(address);
}

} // namespace

const CryptoLibrary& CryptoLibrary::shared() {
    static const CryptoLibrary library = load("libcrypto.so.3");
    return library;
}

CryptoLibrary CryptoLibrary::load(const char* fileName) {
    // Never closed: digest contexts and OpenSSL's global state live until the process ends.
    void* library = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* reason = dlerror();
        throw std::runtime_error(std::string("Cannot load ") + fileName + ": " +
                                 (reason ? reason : "unknown error"));
    }
    CryptoLibrary crypto{};
    resolveCrypto(library, fileName, "EVP_md5", crypto.md5);
    resolveCrypto(library, fileName, "EVP_sha1", crypto.sha1);
    resolveCrypto(library, fileName, "EVP_sha256", crypto.sha256);
    resolveCrypto(library, fileName, "EVP_sha512", crypto.sha512);
    resolveCrypto(library, fileName, "EVP_MD_CTX_new", crypto.contextNew);
    resolveCrypto(library, fileName, "EVP_MD_CTX_free", crypto.contextFree);
    resolveCrypto(library, fileName, "EVP_DigestInit_ex", crypto.digestInit);
    resolveCrypto(library, fileName, "EVP_DigestUpdate", crypto.digestUpdate);
    resolveCrypto(library, fileName, "EVP_DigestFinal_ex", crypto.digestFinal);
    return crypto;
}

} // namespace platform
