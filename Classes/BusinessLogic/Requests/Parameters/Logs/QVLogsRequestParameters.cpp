/*
 * Sends a log archive purely as a multipart part; the mapping has no entries, so the dictionary
 * gets no fields from it.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Logs/QVLogsRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Platform/Net/MultipartForm.h"

const ObjectMapping& QVLogsRequestParameters::objectMapping() {
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::Entries{});
    return mapping;
}

QVRequestParameters::BodyConstructionBlock QVLogsRequestParameters::bodyConstructionBlock() const {
    // Name and data are copied, so the block can run after this object is gone. The test is for
    // presence, not size: set but empty data still adds a part.
    return [fileName = fileName, fileData = fileData](platform::MultipartForm& formData) {
        if (fileData) formData.appendData("logFile", *fileData, fileName, "application/zip");
    };
}
