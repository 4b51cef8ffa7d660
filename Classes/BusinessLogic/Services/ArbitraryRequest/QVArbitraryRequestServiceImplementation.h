#pragma once

#include "Classes/BusinessLogic/Services/ArbitraryRequest/QVArbitraryRequestService.h"
#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"

// The answer is handed to the completion only, never written to the console: it may carry
// personal data. Credentials go with the call only when the base URL is the API's own origin.
class QVArbitraryRequestServiceImplementation final : public QVBaseService,
                                                      public QVArbitraryRequestService {
public:
    void performRequestWithBaseURLPathCompletion(const platform::URL& baseURL,
                                                 const std::string& path,
                                                 Completion completion) override;
};
