/*
 * Answers a one-element list even without an ID, and builds a filler that keeps its own copy of
 * the ID.
 */
#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"

std::vector<std::string> QVBasePathComponents::placeholderValues() const {
    return {uniqueID.value_or("")};
}

std::function<void(QVBasePathComponents&)>
QVBasePathComponents::withUniqueID(std::string uniqueID) {
    return [uniqueID = std::move(uniqueID)](QVBasePathComponents& components) {
        components.uniqueID = uniqueID;
    };
}
