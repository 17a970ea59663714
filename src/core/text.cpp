/*
 * Routes plain-code texts through one global translator function, and fills numbered markers in a
 * pattern with given parts.
 */
#include "core/text.h"

#include <vector>

namespace quorvex {

namespace {

// Null until set_text_translator is called; until then translate returns its source unchanged.
TextTranslator current_translator = nullptr;

}  // namespace

void set_text_translator(TextTranslator translator)
{
    current_translator = translator;
}

std::string translate(const char* context, const char* source)
{
    return current_translator ? current_translator(context, source) : std::string(source);
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> parts)
{
    const std::vector<std::string_view> given(parts);
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        // Only one digit follows a marker, so "%10" reads as marker 1 then a literal 0, and "%0"
        // is copied as text.
        if (pattern[k] == '%' && k + 1 < pattern.size() && pattern[k + 1] >= '1' && pattern[k + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[k + 1] - '1');
            // A marker beyond the given parts is copied: fill("%1 of %2", {"3"}) gives "3 of %2".
            if (index < given.size()) {
                text += given[index];
                ++k;
                continue;
            }
        }
        text += pattern[k];
    }
    return text;
}

}  // namespace quorvex
