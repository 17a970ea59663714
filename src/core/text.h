#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace quorvex {

// Texts made in plain code pass through `translate`, so that the program can
// put in the translation of its language (a context names where the text
// belongs, as Qt's translation files group them). Until a translator is set,
// as in plain-code tests, every text stays as written.
using TextTranslator = std::string (*)(const char* context, const char* source);
void set_text_translator(TextTranslator translator);
std::string translate(const char* context, const char* source);

// `pattern` with "%1" ... "%9" replaced by `parts`, first to last; a marker
// without its part stays as it is.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> parts);

}  // namespace quorvex

// Marks a text of a table for the translation files (lupdate reads it as
// QT_TRANSLATE_NOOP); it is translated where it is shown.
#define QUORVEX_TEXT_NOOP(context, text) text
