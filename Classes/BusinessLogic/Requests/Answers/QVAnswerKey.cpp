#include "Classes/BusinessLogic/Requests/Answers/QVAnswerKey.h"

#include "Platform/Foundation/JSON.h"

namespace QVAnswerKeyPath {

platform::JSONView valueAt(platform::JSONView answer, std::string_view path) {
    // Never destroyed: answers are read on a worker, which may still be reading while the
    // process exits and destroys its statics.
    static const auto* nothing = new nlohmann::json();
    if (path.empty()) return answer;
    platform::JSONView value = answer;
    for (size_t start = 0;;) {
        size_t dot = path.find('.', start);
        if (!value.isObject()) return *nothing;
        auto found = value.find(path.substr(start, dot - start));
        if (!found) return *nothing;
        value = *found;
        if (dot == std::string_view::npos) return value;
        start = dot + 1;
    }
}

} // namespace QVAnswerKeyPath
