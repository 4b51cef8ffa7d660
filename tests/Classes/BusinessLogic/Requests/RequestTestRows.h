/*
 * Declares small endpoint rows, with the path components and parameters that go with them, for
 * testing the request base without the app's own endpoints. A row fixes its method, path pattern
 * and body kind at compile time, and may add a typed answer. Path components supply the values for
 * the "%@" placeholders, while parameters describe their fields through an object mapping.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"
#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>

namespace qvtest {

// Endpoint rows and parameters shaped like the real ones, for the request base's tests.
class ItemRequest final : public QVRequestRow<ItemRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "items/%@/"};
};

class ItemsRequest final : public QVRequestRow<ItemsRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "items/"};
};

// An item's "name", and whether its answer was mapped on the main thread.
class NamedItemRequest final : public QVRequestRow<NamedItemRequest> {
public:
    // The same endpoint as ItemRequest; only the typed answer differs.
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "items/%@/"};
    using PathComponents = QVBasePathComponents;
    // Results lists the values handed to the completion, in order; the fixture's performRow
    // expects the error right after them, here as the third argument.
    struct Answer {
        using Results = std::tuple<std::optional<std::string>, bool>;
        static Results map(platform::JSONView answer, const std::shared_ptr<QVResponseStatus>&);
    };
};

class SettingRequest final : public QVRequestRow<SettingRequest> {
public:
    // Has one placeholder in the path and one in the query, so its components must give two
    // values.
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::PUT,
                                                 "settings/%@/?value=%@"};
};

class UploadRequest final : public QVRequestRow<UploadRequest> {
public:
    // The multipart body kind goes with UploadParameters, whose block appends the file.
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST, "uploads/%@/",
                                                 QVRequestEndpoint::Body::Multipart};
};

class SettingPathComponents final : public QVBasePathComponents {
public:
    std::string settingCode;
    std::string settingValue;
    // The order must follow the placeholders: code "A" and value "1" stand for
    // "settings/A/?value=1".
    std::vector<std::string> placeholderValues() const override {
        return {settingCode, settingValue};
    }
};

class PagingParameters final : public QVBaseRequestParameters {
public:
    std::optional<int64_t> from;
    std::optional<int64_t> limit;
    std::optional<std::string> query;

    // The static form gives the mapping without an instance; the virtual mapping() returns the
    // same object to code that holds only the base class.
    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};

// A caption field and, when a file is set, the file as the part "document".
class UploadParameters final : public QVBaseRequestParameters {
public:
    std::optional<std::string> caption;
    std::optional<std::filesystem::path> file;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
    BodyConstructionBlock bodyConstructionBlock() const override;
};

std::shared_ptr<QVBasePathComponents> pathComponentsWithID(std::string uniqueID);

} // namespace qvtest
