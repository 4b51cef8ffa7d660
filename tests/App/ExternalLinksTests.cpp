#include "App/Console/ExternalLinks.h"
#include "Platform/Device/Application.h"
#include "Platform/Foundation/URL.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The front ends show only the web addresses opened since their mark, in order: mail, telephone
// and the application's own links stay with the device.
TEST(ExternalLinks, AreTheWebAddressesOpenedSinceTheMark) {
    auto application = platform::Application::shared();
    application->openURL(*platform::URL::parse("https://before.example/"));
    const size_t mark = ExternalLinks::mark();
    for (const char* link : {"https://site.example/a", "tel:+15551234", "HTTP://site.example/b",
                             "quovana:///FEED", "ftp://site.example/c"})
        application->openURL(*platform::URL::parse(link));
    EXPECT_EQ(ExternalLinks::since(mark),
              (std::vector<std::string>{"https://site.example/a", "HTTP://site.example/b"}));
    EXPECT_TRUE(ExternalLinks::since(ExternalLinks::mark()).empty());
}
