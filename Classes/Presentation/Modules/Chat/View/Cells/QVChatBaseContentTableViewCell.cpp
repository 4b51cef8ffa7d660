/*
 * Gives the default card height: 8 + 8 from this class's own insets plus 48 makes 64.
 */
#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatBaseContentTableViewCell.h"

double
QVChatBaseContentTableViewCell::expectedHeightWithContentConstrainedToWidth(const std::string&,
                                                                            double) {
    const platform::EdgeInsets insets = contentInsets();
    return insets.top + insets.bottom + 48;
}
