/*
 * Makes the folder on the first call and removes it when the static holding it is destroyed at
 * normal exit.
 */
#include "bench/TemporaryHome.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace qvbench {

namespace {

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quovana-bench-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, hence the writable string.
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        // The error code overload reports a failed removal without throwing from the destructor.
        std::filesystem::remove_all(path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::filesystem::path path;
};

} // namespace

const std::filesystem::path& temporaryHome() {
    static const TemporaryFolder folder;
    setenv("QUOVANA_HOME", folder.path.c_str(), 1);
    return folder.path;
}

} // namespace qvbench
