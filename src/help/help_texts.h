#pragma once

#include <QString>

namespace quorvex {

// The long texts of the help screens and messages. They live as plain UTF-8
// files under assets/help, built into the program, so that they can be edited
// or translated without touching code. `name` is the file name without ".txt";
// the final line break of the file is not part of the text.
QString help_text(const char* name);

}  // namespace quorvex
