#pragma once

#include "Platform/Navigation/ModuleFactory.h"
#include "Platform/Navigation/ModuleInput.h"
#include "Platform/Navigation/ModuleOutput.h"
#include "Platform/Navigation/OpenModulePromise.h"
#include "Platform/Navigation/TransitionHandler.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

// How every router opens a screen module: it checks first that the storyboard holds the way out,
// then opens it and configures the destination's input through a block. A destination that is not
// in the storyboards yet opens nothing and logs one line, so no tap ends the client; the platform's
// unknown-segue exception stays for code that performs a segue without asking. Main thread only.
//
// The configure block gets the destination's input as `Input` (it is not run when the destination
// hands out no such input) and may answer the output to hand the destination.
class QVModuleOpener {
public:
    using Output = std::shared_ptr<platform::ModuleOutput>;
    using NoConfiguration = std::nullptr_t;
    using FactoryMaker = std::function<std::shared_ptr<platform::ModuleFactory>()>;

    // Whether the handler's scene has a segue of that identifier in its storyboard.
    static bool hasSegue(const std::shared_ptr<platform::TransitionHandler>& handler,
                         const std::string& identifier);
    // Whether a storyboard of that name is registered with that scene (its initial scene when
    // none is named).
    static bool hasScene(const std::string& storyboardName,
                         const std::optional<std::string>& scene);

    template <class Input = platform::ModuleInput, class Configure = NoConfiguration>
    static void performSegue(const std::weak_ptr<platform::TransitionHandler>& handler,
                             const std::string& identifier, Configure configure = nullptr) {
        if (auto promise = openSegue(handler, identifier))
            chain<Input>(*promise, std::move(configure));
    }

    // Opens a scene of a registered storyboard (its initial scene when none is named), shown by
    // the transition block.
    template <class Input = platform::ModuleInput, class Configure = NoConfiguration>
    static void
    openScene(const std::weak_ptr<platform::TransitionHandler>& handler,
              const std::string& storyboardName, const std::optional<std::string>& scene,
              platform::ModuleTransitionBlock transition, Configure configure = nullptr) {
        if (auto promise =
                openStoryboardScene(handler, storyboardName, scene, nullptr, std::move(transition)))
            chain<Input>(*promise, std::move(configure));
    }
    // The same, for a module whose own factory makes that scene; the factory is made once the
    // scene is known to exist.
    template <class Input = platform::ModuleInput, class Configure = NoConfiguration>
    static void openSceneUsingFactory(const std::weak_ptr<platform::TransitionHandler>& handler,
                                      const std::string& storyboardName,
                                      const std::optional<std::string>& scene,
                                      FactoryMaker makeFactory,
                                      platform::ModuleTransitionBlock transition,
                                      Configure configure = nullptr) {
        if (auto promise = openStoryboardScene(handler, storyboardName, scene,
                                               std::move(makeFactory), std::move(transition)))
            chain<Input>(*promise, std::move(configure));
    }

private:
    // Empty, with the line logged, when the way out does not exist; empty without a line when the
    // screen is gone.
    static std::shared_ptr<platform::OpenModulePromise>
    openSegue(const std::weak_ptr<platform::TransitionHandler>& handler,
              const std::string& identifier);
    static std::shared_ptr<platform::OpenModulePromise>
    openStoryboardScene(const std::weak_ptr<platform::TransitionHandler>& handler,
                        const std::string& storyboardName, const std::optional<std::string>& scene,
                        FactoryMaker makeFactory, platform::ModuleTransitionBlock transition);

    template <class Input, class Configure>
    static void chain(platform::OpenModulePromise& promise, Configure configure) {
        if constexpr (std::is_same_v<Configure, NoConfiguration>) {
            promise.thenChainUsingBlock(
                [](const std::shared_ptr<platform::ModuleInput>&) -> Output { return nullptr; });
        } else {
            promise.thenChainUsingBlock([configure = std::move(configure)](
                                            const std::shared_ptr<platform::ModuleInput>& input)
                                            -> Output {
                auto typed = std::dynamic_pointer_cast<Input>(input);
                if (!typed) return nullptr;
                if constexpr (std::is_void_v<
                                  std::invoke_result_t<const Configure&, std::shared_ptr<Input>>>) {
                    configure(typed);
                    return nullptr;
                } else {
                    return configure(typed);
                }
            });
        }
    }
};
