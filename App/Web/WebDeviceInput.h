#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>

// The browser front end's device controls (POST /device): {"do": "background" | "foreground" |
// "status"}, {"do": "push", "push": {…}} opens a push, {"do": "action", "identifier":
// "bookmark_action" | "discuss_action", "push": {…}} picks one of its actions. The work to run on
// the main thread, or a problem with the request in `problem`.
std::optional<std::function<std::string()>> deviceInputFor(const nlohmann::json& body,
                                                           std::string& problem);
