#pragma once

#include <memory>

namespace platform {
class ModuleFactory;
}

// Makes the syndicate page module of the content pager.
class QVSyndicateContentAssembly {
public:
    virtual ~QVSyndicateContentAssembly() = default;

    virtual std::shared_ptr<platform::ModuleFactory> factorySyndicateContentModule() = 0;
};
