#pragma once

#include <string>

namespace platform {

// A Google account signed in on the device.
struct GoogleUser {
    std::string userID;
    std::string email;
    std::string name;
    std::string givenName;
    std::string familyName;
    // Where Google keeps the account's picture; empty when it has none.
    std::string imageURL;
    // The OAuth access token the account hands to this application.
    std::string accessToken;

    // The account the stand-in's chooser offers: a sample member signed in on the device, whom
    // the sample server's stand-in of Google's token check knows too.
    static GoogleUser sample() {
        return {"google-sample-member",
                "maren.holloway@gmail.example",
                "Maren Holloway",
                "Maren",
                "Holloway",
                "https://lh3.googleusercontent.example/maren-holloway.png",
                "sample-google-access-token"};
    }
};

} // namespace platform
