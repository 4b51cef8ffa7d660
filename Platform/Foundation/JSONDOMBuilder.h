#pragma once

#include "Platform/Foundation/JSON.h"

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// Builds a JSON value from nlohmann's SAX events as its own parser would, with two differences:
// nesting deeper than `maxDepth` stops the parse, and an integer below the smallest 64-bit
// integer stays below it as a double instead of rounding to it.
class JSONDOMBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    JSONDOMBuilder(nlohmann::json& root, size_t maxDepth);

    bool null() override;
    bool boolean(bool value) override;
    bool number_integer(number_integer_t value) override;
    bool number_unsigned(number_unsigned_t value) override;
    bool number_float(number_float_t value, const string_t& text) override;
    bool string(string_t& value) override;
    bool binary(binary_t& value) override;
    bool start_object(std::size_t elements) override;
    bool key(string_t& value) override;
    bool end_object() override;
    bool start_array(std::size_t elements) override;
    bool end_array() override;
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception& error) override;

private:
    nlohmann::json* add(nlohmann::json value);
    bool open(nlohmann::json container);

    nlohmann::json& root_;
    size_t maxDepth_;
    // The open arrays and objects, innermost last.
    std::vector<nlohmann::json*> open_;
    std::string key_;
};

} // namespace platform
