/*
 * Reads the description from the error's details, giving an empty string when absent.
 */
#include "Platform/Foundation/QVError.h"

std::string QVError::localizedDescription() const {
    auto it = userInfo.find(kQVLocalizedDescriptionKey);
    return it == userInfo.end() ? std::string() : it->second;
}
