/*
 * Turns raw bytes into hex text through a digit table, high half first.
 */
#include "Classes/Core/Categories/NSData+DeviceToken.h"

namespace DataDeviceToken {

std::string deviceToken(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    // Unsigned, so bytes from 0x80 up index the table correctly: 0xA3 gives 'a', then '3'.
    for (unsigned char byte : bytes) {
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0F]);
    }
    return text;
}

} // namespace DataDeviceToken
