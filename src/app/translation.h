#pragma once

class QCoreApplication;

namespace quorvex {

// Installs the translation built into the program for the system's language,
// when there is one, for the screens and for the texts made in plain code.
// The texts' own English needs none.
void install_translation(QCoreApplication& application);

}  // namespace quorvex
