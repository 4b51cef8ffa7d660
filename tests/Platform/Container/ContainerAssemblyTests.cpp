/*
 * Tests how assemblies are connected when a container loads them and what they can still do
 * afterwards. Assemblies hold each other as collaborators, so the checks compare pointers with the
 * active instances. Faulty assemblies are loaded one case at a time and the text of the resulting
 * ContainerException is searched for a phrase. The moment of failure matters: load mistakes must
 * surface in the Container constructor, an unlisted accessor only when it is called.
 */
#include "tests/Platform/Container/BrokenAssemblies.h"
#include "tests/Platform/Container/SampleContainer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using platform::AssemblyClass;
using platform::Container;
using platform::ContainerException;
using sample::SampleContainer;
using testing::HasSubstr;

TEST(ContainerAssemblies, CollaboratingAssembliesAreFilledWithTheActiveInstances) {
    SampleContainer sample;
    EXPECT_EQ(sample.services->screens, sample.screens);
    // The cast to SampleAssembly makes this fail for a null collaborator or one of another class,
    // as well as for a different instance.
    EXPECT_EQ(std::dynamic_pointer_cast<sample::SampleAssembly>(sample.screens->services),
              sample.services);

    auto factory = sample.services->screenFactory();
    // Asserted rather than expected because the next line goes through this pointer.
    ASSERT_EQ(factory->screens, sample.screens);
    auto view = factory->screens->view();
    EXPECT_EQ(view->output->feedService->cacheService, view->output->cacheService);
}

TEST(ContainerAssemblies, AssembliesStopResolvingWhenTheContainerGoesAway) {
    // Declared outside the block so that it outlives the container and keeps the screen assembly
    // reachable.
    std::shared_ptr<sample::ScreenFactory> factory;
    {
        SampleContainer sample;
        factory = sample.services->screenFactory();
    }
    ASSERT_NE(factory->screens, nullptr);
    // The screen assembly itself survives through the factory, but its link to its collaborator
    // ends with the container, and view() must then throw.
    EXPECT_EQ(factory->screens->services, nullptr);
    EXPECT_THROW(factory->screens->view(), ContainerException);
}

TEST(ContainerAssemblies, MistakesInAssembliesFailTheLoadWithAClearMessage) {
    struct Case {
        std::vector<AssemblyClass> classes;
        // Only a part of the expected text, matched as a substring.
        std::string message;
    };
    const Case cases[] = {
        {{AssemblyClass::of<broken::WithoutCollaborator>()},
         "No active assembly is a sample::SampleServices"},
        {{AssemblyClass::of<sample::SampleAssembly>(), AssemblyClass::of<sample::ScreenAssembly>(),
          AssemblyClass::of<sample::SampleAssembly>()},
         "sample::SampleAssembly is listed twice"},
        {{AssemblyClass::of<broken::DuplicateKey>()},
         "Two accessors of broken::DuplicateKey define 'node'"},
        {{AssemblyClass::of<broken::ParentCycle>()}, "is its own ancestor"},
        {{AssemblyClass::of<broken::UndeclaredParent>()},
         "'node' of broken::UndeclaredParent is a parent but not among the declared accessors"},
        {{AssemblyClass::of<broken::ParentAsInterface>()}, "must be returned as its class"},
        {{AssemblyClass::of<broken::PropertyTwice>()}, "injects 'next' twice"},
        {{AssemblyClass::of<broken::PropertyTwiceInList>()}, "injects 'next' twice"},
        {{AssemblyClass::of<broken::SelfDependentPrototype>()},
         "Prototype 'loop' of broken::SelfDependentPrototype depends on itself"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Stays empty when the constructor returns normally, which tells a load that wrongly
        // succeeded from an exception with an empty message.
        std::optional<std::string> failure;
        try {
            Container container(c.classes);
        } catch (const ContainerException& e) {
            failure = e.what();
        }
        // A failed ASSERT leaves the whole test, so the cases after one that loads without an
        // error are not run.
        ASSERT_TRUE(failure.has_value());
        EXPECT_THAT(*failure, HasSubstr(c.message));
    }
}

TEST(ContainerAssemblies, AnOptionalCollaboratorIsFilledOnlyWhenActive) {
    {
        // No SampleServices is active here, so the field stays null, whereas
        // broken::WithoutCollaborator fails to load in the same situation.
        Container alone({AssemblyClass::of<broken::WithOptionalCollaborator>()});
        EXPECT_EQ(alone.assembly<broken::WithOptionalCollaborator>()->services, nullptr);
    }
    // The assembly with the optional collaborator is listed before the one that fills it, so
    // filling must not depend on the order of the list.
    Container both({AssemblyClass::of<broken::WithOptionalCollaborator>(),
                    AssemblyClass::of<sample::SampleAssembly>(),
                    AssemblyClass::of<sample::ScreenAssembly>()});
    EXPECT_EQ(both.assembly<broken::WithOptionalCollaborator>()->services,
              both.assembly<sample::SampleServices>());
    // The sample's analytics service refers to itself; break it as the sample container does.
    both.assembly<sample::SampleAssembly>()->analyticsService()->analyticsService.reset();
}

TEST(ContainerAssemblies, UndeclaredAccessorFailsWhenCalled) {
    Container container({AssemblyClass::of<broken::Undeclared>()});
    auto assembly = container.assembly<broken::Undeclared>();
    // A listed accessor still resolves, so the exception from forgotten() comes from its missing
    // declaration and not from a container that failed to load.
    EXPECT_NE(assembly->node(), nullptr);
    EXPECT_THROW(assembly->forgotten(), ContainerException);
}
