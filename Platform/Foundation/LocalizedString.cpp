/*
 * Looks up English texts in a table read from a .strings file, giving the text itself back where
 * there is no entry. The first lookup, or the first after reloadLocalizedStrings(), loads the file
 * under a mutex. Lookups share the table through a shared_ptr, so one in progress keeps its table
 * while a reload drops it. A missing or refused file gives an empty table, kept like any other.
 * The parser makes a single pass, and one error refuses the whole table.
 */
#include "Platform/Foundation/LocalizedString.h"

#include "Platform/Foundation/ResourceDirectory.h"
#include "Platform/Foundation/StringUtils.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>

namespace platform {

namespace {

using Table = std::map<std::string, std::string>;

// A value that UTF-8 cannot hold, such as a lone surrogate, adds nothing.
void appendCodePoint(std::string& out, UChar32 c) {
    char buffer[U8_MAX_LENGTH];
    int32_t length = 0;
    UBool error = false;
    U8_APPEND(reinterpret_cast<uint8_t*>(buffer), length, U8_MAX_LENGTH, c, error);
    if (!error) out.append(buffer, std::size_t(length));
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Characters that may stand in a text without quotes. The slash is one, so a//b is a single word:
// comments are looked for only between tokens.
bool isWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("_$+/:.-").find(c) != std::string_view::npos;
}

// Reads entries of the form key = value; with position_ at the next unread byte. It holds only a
// view, so the text must outlive it, and it serves one read().
class StringsTableReader {
public:
    explicit StringsTableReader(std::string_view text) : text_(text) {}

    std::optional<Table> read() {
        Table table;
        // Between entries the end of the text is a normal stop; inside an entry the same false
        // refuses the table.
        while (skipSpaceAndComments()) {
            auto key = readString();
            if (!key || !skipSpaceAndComments() || !consume('=')) return std::nullopt;
            if (!skipSpaceAndComments()) return std::nullopt;
            auto value = readString();
            if (!value || !skipSpaceAndComments() || !consume(';')) return std::nullopt;
            // A repeated key keeps its last value.
            table[*key] = *value;
        }
        // An unterminated comment also ends the loop; failed_ tells it from the end of the text.
        if (failed_) return std::nullopt;
        return table;
    }

private:
    // False at the end of the text or inside an unterminated comment.
    bool skipSpaceAndComments() {
        while (position_ < text_.size()) {
            char c = text_[position_];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                ++position_;
            } else if (text_.substr(position_, 2) == "/*") {
                auto end = text_.find("*/", position_ + 2);
                if (end == std::string_view::npos) {
                    failed_ = true;
                    return false;
                }
                position_ = end + 2;
            } else if (text_.substr(position_, 2) == "//") {
                auto end = text_.find('\n', position_);
                position_ = end == std::string_view::npos ? text_.size() : end + 1;
            } else {
                return true;
            }
        }
        return false;
    }

    bool consume(char expected) {
        if (position_ >= text_.size() || text_[position_] != expected) return false;
        ++position_;
        return true;
    }

    // A bare word must have at least one character, while a quoted text may be empty.
    std::optional<std::string> readString() {
        if (position_ < text_.size() && text_[position_] == '"') return readQuoted();
        std::size_t start = position_;
        while (position_ < text_.size() && isWordCharacter(text_[position_]))
            ++position_;
        if (position_ == start) return std::nullopt;
        return std::string(text_.substr(start, position_ - start));
    }

    // Called with position_ on the opening quote. Line breaks inside the quotes are kept as they
    // are; a missing closing quote gives nullopt.
    std::optional<std::string> readQuoted() {
        ++position_;
        std::string out;
        while (position_ < text_.size()) {
            char c = text_[position_++];
            if (c == '"') return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (position_ >= text_.size()) return std::nullopt;
            if (!readEscape(out)) return std::nullopt;
        }
        return std::nullopt;
    }

    // The caller has checked that a byte follows the backslash.
    bool readEscape(std::string& out) {
        char c = text_[position_++];
        switch (c) {
        case 'n':
            out += '\n';
            return true;
        case 't':
            out += '\t';
            return true;
        case 'r':
            out += '\r';
            return true;
        case 'a':
            out += '\a';
            return true;
        case 'b':
            out += '\b';
            return true;
        case 'f':
            out += '\f';
            return true;
        case 'v':
            out += '\v';
            return true;
        case 'U':
        case 'u':
            return readUnicodeEscape(out);
        default:
            // Up to three octal digits name a code point: \101 goes 1, 8, 65, which is "A". Other
            // characters stand for themselves, which covers the quote and the backslash.
            if (c >= '0' && c <= '7') {
                UChar32 value = c - '0';
                for (int i = 0; i < 2 && position_ < text_.size() && text_[position_] >= '0' &&
                                text_[position_] <= '7';
                     ++i) {
                    value = value * 8 + (text_[position_++] - '0');
                }
                appendCodePoint(out, value);
                return true;
            }
            out += c;
            return true;
        }
    }

    // Moves position_ only on success. "00e9" goes 0, 0, 14, 233; four digits reach at most
    // 0xFFFF, so the value fits one UTF-16 unit.
    std::optional<char16_t> readHex4() {
        if (position_ + 4 > text_.size()) return std::nullopt;
        int value = 0;
        for (int i = 0; i < 4; ++i) {
            int digit = hexDigit(text_[position_ + std::size_t(i)]);
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        position_ += 4;
        return char16_t(value);
    }

    // Four hex digits of a UTF-16 unit; a surrogate pair is written as two escapes.
    bool readUnicodeEscape(std::string& out) {
        auto unit = readHex4();
        if (!unit) return false;
        // The length test comes first, so the two indexed reads stay inside the text. \Ud83d\Ude00
        // is joined into U+1F600.
        if (U16_IS_LEAD(*unit) && text_.substr(position_, 2).size() == 2 &&
            text_[position_] == '\\' &&
            (text_[position_ + 1] == 'U' || text_[position_ + 1] == 'u')) {
            std::size_t saved = position_;
            position_ += 2;
            auto trail = readHex4();
            if (trail && U16_IS_TRAIL(*trail)) {
                appendCodePoint(out, U16_GET_SUPPLEMENTARY(*unit, *trail));
                return true;
            }
            // The second escape was no trail, so it is left to be read on its own: \Ud83d\U0041
            // gives U+FFFD, then "A".
            position_ = saved;
        }
        appendCodePoint(out, U16_IS_SURROGATE(*unit) ? 0xFFFD : *unit);
        return true;
    }

    std::string_view text_;
    std::size_t position_ = 0;
    bool failed_ = false;
};

// Guards the pointer, not the table: tables are const once loaded and are read without the lock.
std::mutex gTableMutex;

// Never destroyed: texts are looked up on any thread, and a worker may still look one up while
// the process exits and destroys its statics.
std::shared_ptr<const Table>& loadedTable() {
    static auto* table = new std::shared_ptr<const Table>();
    return *table;
}

std::shared_ptr<const Table> loadTable() {
    std::ifstream file(resourceDirectory() / "en.lproj" / "Localizable.strings", std::ios::binary);
    if (!file) return std::make_shared<const Table>();
    std::stringstream contents;
    contents << file.rdbuf();
    std::string text = contents.str();
    std::string_view view = text;
    // The byte order mark is neither space nor a word character, so left in place it would fail
    // the first key and with it the table.
    if (view.starts_with("\xEF\xBB\xBF")) view.remove_prefix(3);
    auto table = parseStringsTable(view);
    return std::make_shared<const Table>(table ? std::move(*table) : Table());
}

// Loading under the lock makes simultaneous first lookups read the file once. An empty table is
// still a non-null pointer, so a missing file is not tried again until a reload.
std::shared_ptr<const Table> currentTable() {
    std::lock_guard lock(gTableMutex);
    auto& table = loadedTable();
    if (!table) table = loadTable();
    return table;
}

} // namespace

std::optional<std::map<std::string, std::string>> parseStringsTable(std::string_view text) {
    auto table = StringsTableReader(text).read();
    if (!table) return std::nullopt;
    // The parser copies bytes above ASCII inside quotes unexamined, so UTF-8 is checked here,
    // after the escapes are decoded.
    for (const auto& [key, value] : *table) {
        if (!isValidUTF8(key) || !isValidUTF8(value)) return std::nullopt;
    }
    return table;
}

// Only drops the table; the next lookup reads the file.
void reloadLocalizedStrings() {
    std::lock_guard lock(gTableMutex);
    loadedTable().reset();
}

} // namespace platform

std::string QVLocalizedString(std::string_view english) {
    // This copy of the pointer keeps the entry alive until its text has been copied out, even if a
    // reload comes in between.
    auto table = platform::currentTable();
    auto entry = table->find(std::string(english));
    return entry == table->end() ? std::string(english) : entry->second;
}
