#pragma once

#include <memory>

namespace platform {
class ModuleFactory;
}

// Makes the news item page module of the content pager.
class QVFeedNewsContentAssembly {
public:
    virtual ~QVFeedNewsContentAssembly() = default;

    virtual std::shared_ptr<platform::ModuleFactory> factoryFeedNewsContentModule() = 0;
};
