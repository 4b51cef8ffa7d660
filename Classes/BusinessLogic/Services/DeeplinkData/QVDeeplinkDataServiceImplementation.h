#pragma once

#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"
#include "Classes/BusinessLogic/Services/DeeplinkData/QVDeeplinkDataService.h"

#include <memory>

class QVContentObjectsFactory;

// The slug travels as the parameter "url", never in the path. Answers are never written to the
// console.
class QVDeeplinkDataServiceImplementation final : public QVBaseService,
                                                  public QVDeeplinkDataService {
public:
    std::shared_ptr<QVContentObjectsFactory> contentObjectsFactory;

    void
    fetchObjectForSlugCompletion(const std::string& slug,
                                 QVCompletion<std::shared_ptr<QVBaseObject>> completion) override;
};
