#pragma once

#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingProtocol.h"
#include "Classes/BusinessLogic/Requests/Headers/QVRequestHeaders.h"

#include <optional>
#include <string>

// The default headers of every REST request, filled by the session storage.
class QVBaseRequestHeaders final : public ObjectMappingProtocol, public QVRequestHeaders {
public:
    std::optional<std::string> dpi;
    // "Token <token>", only while a member is signed in.
    std::optional<std::string> token;
    std::optional<std::string> requestID;
    std::optional<std::string> deviceID;
    std::optional<std::string> userAgent;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }

    nlohmann::json dictionaryRepresentation() const override;
};
