// Reads shared state of the platform layer once more while the process exits, after the statics
// behind it were destroyed, as a worker still running at exit would. The reader is a static made
// before the state it reads, so destroyed after it. Exits 0 when the late read gives what the
// first gave, else names the state on standard error and exits 1. Run by the platform tests.

#include "Platform/Foundation/ApplicationInfo.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Net/HTTPClient.h"
#include "Platform/Net/HTTPTask.h"
#include "Platform/SDK/CrashReporter.h"

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace {

using Read = std::function<std::string()>;

const std::map<std::string_view, Read>& reads() {
    static const auto* table = new std::map<std::string_view, Read>{
        {"redaction",
         [] {
             return platform::CrashReporter::redactedText("GET https://example.test/a Bearer x");
         }},
        {"clock",
         [] {
             const auto now = platform::Clock::current()->now();
             return std::string(now.time_since_epoch().count() > 0 ? "after 1970" : "before");
         }},
        {"application", [] { return platform::ApplicationInfo::shared()->shortVersionString(); }},
        // A request handed over at exit, as a presence heartbeat on the pool may hand one.
        {"http",
         [] {
             platform::HTTPRequest request;
             request.url = "http://127.0.0.1:9/";
             platform::HTTPClient::shared().start(std::make_shared<platform::HTTPTask>(
                 std::move(request), [](const platform::HTTPResponse&, std::optional<QVError>) {},
                 nullptr));
             return std::string("handed over");
         }},
    };
    return *table;
}

class LateReader {
public:
    LateReader(std::string_view name, Read read) : name_(name), read_(std::move(read)) {}
    ~LateReader() {
        if (read_() == expected_) return;
        std::fprintf(stderr, "%.*s read differently at exit\n", static_cast<int>(name_.size()),
                     name_.data());
        std::_Exit(1);
    }

    void readFirst() { expected_ = read_(); }

private:
    std::string_view name_;
    Read read_;
    std::string expected_;
};

} // namespace

int main(int argc, char** argv) {
    // Freed memory is overwritten, so a read of destroyed state fails here too, not only under
    // the address sanitizer.
    mallopt(M_PERTURB, 0xa5);
    const std::string_view name = argc == 2 ? argv[1] : "";
    const auto read = reads().find(name);
    if (read == reads().end()) {
        std::fprintf(stderr, "usage: %s redaction|clock|application|http\n", argv[0]);
        return 2;
    }
    static LateReader reader(name, read->second);
    reader.readFirst();
    return 0;
}
