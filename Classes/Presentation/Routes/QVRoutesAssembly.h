/*
 * Declares the container assembly that stands behind the QVRoutes interface, so routers can depend
 * on the route without knowing how its picker factory is made.
 */
#pragma once

#include "Classes/Presentation/Routes/QVRoutes.h"
#include "Platform/Container/Assembly.h"
#include "Platform/Container/InitialAssembly.h"

#include <memory>

class QVImagePickerModuleFactory;

// Builds the shared route objects.
class QVRoutesAssembly final : public platform::Assembly,
                               public platform::InitialAssembly,
                               public QVRoutes {
public:
    static constexpr const char* kImagePickerStoryboardName = "Main";
    static constexpr const char* kImagePickerRestorationId = "QVImagePickerViewController";

    std::shared_ptr<QVImagePickerRoute> imagePickerRoute() override;
    // Not part of QVRoutes; the route's own initialiser calls it.
    std::shared_ptr<QVImagePickerModuleFactory> factoryImagePickerModule();

protected:
    void declare() override;
};
