/*
 * Supplies the mappings, upload body and path components behind the sample endpoint rows, so
 * request tests can cover query fields, multipart files and typed answers.
 */
#include "tests/Classes/BusinessLogic/Requests/RequestTestRows.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Net/MultipartForm.h"

namespace qvtest {

NamedItemRequest::Answer::Results
NamedItemRequest::Answer::map(platform::JSONView answer, const std::shared_ptr<QVResponseStatus>&) {
    // An answer that is not an object, or a "name" that is not a string, gives nullopt instead of
    // an error.
    auto name = answer.isObject() ? answer.find("name") : std::nullopt;
    std::optional<std::string> text;
    if (name && name->isString()) text = std::string(name->string());
    return {text, platform::RunLoop::isMainThread()};
}

const ObjectMapping& PagingParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    // Built once on the first call and never destroyed, so references to it stay valid even during
    // static destruction at exit.
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("from", &PagingParameters::from),
        plain("limit", &PagingParameters::limit),
        plain("q", &PagingParameters::query),
    });
    return mapping;
}

const ObjectMapping& UploadParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping =
        *new ObjectMapping({plain("caption", &UploadParameters::caption)});
    return mapping;
}

QVRequestParameters::BodyConstructionBlock UploadParameters::bodyConstructionBlock() const {
    // Captures a copy of the path, so the block does not depend on the parameters object staying
    // alive. With no file set it adds no part.
    return [file = file](platform::MultipartForm& formData) {
        if (file) formData.appendFile("document", *file, "report.json", "application/json");
    };
}

std::shared_ptr<QVBasePathComponents> pathComponentsWithID(std::string uniqueID) {
    auto components = std::make_shared<QVBasePathComponents>();
    components->uniqueID = std::move(uniqueID);
    return components;
}

} // namespace qvtest
