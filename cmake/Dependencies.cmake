find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CURL REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(simdjson REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(ZLIB REQUIRED)
find_package(Freetype REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
# Text is shaped, measured and drawn by Pango over Cairo, with fontconfig holding the pinned faces.
pkg_check_modules(PANGO REQUIRED IMPORTED_TARGET pangocairo pangoft2 fontconfig)
pkg_check_modules(BROTLIDEC REQUIRED IMPORTED_TARGET libbrotlidec)
pkg_check_modules(BROTLIENC REQUIRED IMPORTED_TARGET libbrotlienc)
# Debian ships cpp-httplib compiled, with its build flags in pkg-config.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# Debian ships the phone-number library without a CMake or pkg-config file.
find_path(PHONENUMBER_INCLUDE_DIR phonenumbers/phonenumberutil.h REQUIRED)
add_library(PhoneNumber::PhoneNumber UNKNOWN IMPORTED)
set_target_properties(PhoneNumber::PhoneNumber PROPERTIES INTERFACE_INCLUDE_DIRECTORIES
                                                          ${PHONENUMBER_INCLUDE_DIR})

# Every shared library a program needs is loaded and bound before main runs, and most of a start
# went there. A library that only this project loads is linked from its static archive instead.
# zlib and brotli too: libcurl and cpp-httplib load their shared ones, but only when a request or
# the browser front end needs them, and neither library keeps state of its own. OpenSSL stays
# shared, opened when first needed, because two copies of its global state must never meet in one
# process; simdjson because Debian ships no archive of it. ICU's data links statically as well: a
# program that reads it from the shared library gets it copied into its own memory at every start.
# Cairo, fontconfig and FreeType stay shared: Debian ships Pango only as shared libraries, and they
# load those three, which must be one copy each in a process.

# qv_archives(<out-var> <name>...): the paths of lib<name>.a for each name.
function(qv_archives out)
    set(paths "")
    foreach(name IN LISTS ARGN)
        find_library(QV_ARCHIVE_${name} lib${name}.a REQUIRED)
        list(APPEND paths ${QV_ARCHIVE_${name}})
    endforeach()
    set(${out} ${paths} PARENT_SCOPE)
endfunction()

# qv_link_archive(<target> <name> [<dependency>...]): the imported <target> links lib<name>.a, then
# the dependencies the archive needs, in place of the shared library.
function(qv_link_archive target name)
    qv_archives(archive ${name})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${archive};${ARGN}")
        return()
    endif()
    get_target_property(configurations ${target} IMPORTED_CONFIGURATIONS)
    if(configurations)
        foreach(configuration IN LISTS configurations)
            set_target_properties(${target} PROPERTIES IMPORTED_LOCATION_${configuration} ${archive})
        endforeach()
    endif()
    set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${archive}
                                               INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()

qv_archives(icu_data icudata)
qv_link_archive(ZLIB::ZLIB z)
qv_archives(brotli_common brotlicommon)
qv_link_archive(PkgConfig::BROTLIDEC brotlidec ${brotli_common})
qv_link_archive(PkgConfig::BROTLIENC brotlienc ${brotli_common} m)
qv_link_archive(ICU::uc icuuc ${icu_data} ${CMAKE_DL_LIBS} m)
qv_link_archive(ICU::i18n icui18n ICU::uc)
qv_link_archive(SQLite::SQLite3 sqlite3 m)
qv_link_archive(PkgConfig::MINIZIP minizip ZLIB::ZLIB)
qv_link_archive(PNG::PNG png16 ZLIB::ZLIB m)
qv_link_archive(JPEG::JPEG jpeg)
qv_archives(phonenumber_dependencies protobuf absl_hash absl_city absl_low_level_hash
            absl_raw_hash_set absl_strings absl_strings_internal absl_int128 absl_throw_delegate
            absl_raw_logging_internal absl_base absl_spinlock_wait absl_log_severity)
qv_link_archive(PhoneNumber::PhoneNumber phonenumber ${phonenumber_dependencies} ICU::i18n ICU::uc
                ZLIB::ZLIB Threads::Threads)

# The HTTP client opens libcurl when it sends its first request, so programs take only its headers.
add_library(qv_curl_headers INTERFACE)
target_include_directories(qv_curl_headers INTERFACE ${CURL_INCLUDE_DIRS})

# Digests open libcrypto when the first is computed (Platform/Foundation/CryptoLibrary), so programs
# take only its headers.
add_library(qv_crypto_headers INTERFACE)
target_include_directories(qv_crypto_headers INTERFACE ${OPENSSL_INCLUDE_DIR})
