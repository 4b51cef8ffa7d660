#pragma once

#include <memory>

class QVBaseObject;
class QVFeedContentModule;

// Builds the content pager's page module for an object's content kind.
class QVPageModulesFactoryService {
public:
    virtual ~QVPageModulesFactoryService() = default;

    // A new page module's input on every call, on the main thread. Without an object, the
    // placeholder page; an object of a kind no page shows gives none.
    virtual std::shared_ptr<QVFeedContentModule>
    moduleForObject(const std::shared_ptr<QVBaseObject>& object) = 0;
    // Whether moduleForObject would build a page for the object, without building it.
    virtual bool canBuildModuleForObject(const std::shared_ptr<QVBaseObject>& object) = 0;
};
