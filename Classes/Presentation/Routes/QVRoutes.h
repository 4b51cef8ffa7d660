#pragma once

#include <memory>

class QVImagePickerRoute;

// The shared routes that are objects of their own, for the assemblies of the routers using them.
class QVRoutes {
public:
    virtual ~QVRoutes() = default;

    virtual std::shared_ptr<QVImagePickerRoute> imagePickerRoute() = 0;
};
