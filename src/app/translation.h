#pragma once

class QCoreApplication;

namespace quorvex {

// Installs the translation built into the program for the system's language,
// when there is one, for the screens and for the texts made in plain code.
// The texts' own English needs none.
void install_translation(QCoreApplication& application);

// From here on the texts made in plain code follow the translators installed
// in the application, as the screens' texts do.
void translate_plain_texts_with_qt();

}  // namespace quorvex
