#include "Classes/BusinessLogic/Requests/Answers/QVAnswerKey.h"

#include "Platform/Foundation/JSON.h"

namespace QVAnswerKeyPath {

platform::JSONView valueAt(platform::JSONView answer, std::string_view path) {
    static const nlohmann::json kNothing;
    if (path.empty()) return answer;
    platform::JSONView value = answer;
    for (size_t start = 0;;) {
        size_t dot = path.find('.', start);
        if (!value.isObject()) return kNothing;
        auto found = value.find(path.substr(start, dot - start));
        if (!found) return kNothing;
        value = *found;
        if (dot == std::string_view::npos) return value;
        start = dot + 1;
    }
}

} // namespace QVAnswerKeyPath
