#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"

std::vector<std::string> QVBasePathComponents::placeholderValues() const {
    return {uniqueID.value_or("")};
}
