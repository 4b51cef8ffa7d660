/*
 * Defines the image picker route and the module factory behind it as named container definitions.
 * Each is filled by initialisers keyed by property name, and the route's initialiser obtains its
 * factory through the other accessor.
 */
#include "Classes/Presentation/Routes/QVRoutesAssembly.h"

#include "Classes/Presentation/Routes/QVImagePickerModuleFactory.h"
#include "Classes/Presentation/Routes/QVImagePickerRoute.h"
#include "Platform/Navigation/Storyboard.h"

std::shared_ptr<QVImagePickerRoute> QVRoutesAssembly::imagePickerRoute() {
    return define<QVImagePickerRoute>("imagePickerRoute", {{"moduleFactory", [this](auto& route) {
                                                                route.moduleFactory =
                                                                    factoryImagePickerModule();
                                                            }}});
}

// The storyboard comes from the registry, bound to its container, so the picker's controllers
// come out injected.
std::shared_ptr<QVImagePickerModuleFactory> QVRoutesAssembly::factoryImagePickerModule() {
    // The factory gets the storyboard and the identifier separately; both constants must name a
    // scene that exists together.
    return define<QVImagePickerModuleFactory>(
        "factoryImagePickerModule",
        {{"storyboard",
          [](auto& factory) {
              factory.storyboard =
                  platform::Storyboard::storyboardWithName(kImagePickerStoryboardName);
          }},
         {"restorationId",
          [](auto& factory) { factory.restorationId = kImagePickerRestorationId; }}});
}

// The module factory is listed as an accessor too, although QVRoutes exposes only the route.
void QVRoutesAssembly::declare() {
    accessors(&QVRoutesAssembly::imagePickerRoute, &QVRoutesAssembly::factoryImagePickerModule);
}
