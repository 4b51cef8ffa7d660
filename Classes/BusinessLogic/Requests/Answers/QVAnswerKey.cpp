#include "Classes/BusinessLogic/Requests/Answers/QVAnswerKey.h"

#include "Platform/Foundation/JSON.h"

namespace QVAnswerKeyPath {

const nlohmann::json& valueAt(const nlohmann::json& answer, std::string_view path) {
    static const nlohmann::json kNothing;
    if (path.empty()) return answer;
    const nlohmann::json* value = &answer;
    for (size_t start = 0;;) {
        size_t dot = path.find('.', start);
        if (!value->is_object()) return kNothing;
        auto found = value->find(path.substr(start, dot - start));
        if (found == value->end()) return kNothing;
        value = &*found;
        if (dot == std::string_view::npos) return *value;
        start = dot + 1;
    }
}

} // namespace QVAnswerKeyPath
