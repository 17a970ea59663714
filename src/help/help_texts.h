#pragma once

#include <QString>

namespace quorvex {

// The long texts of the help screens and messages, translated. The English
// texts live as plain UTF-8 files under assets/help, built into the program,
// so that they can be edited without touching code; each file's whole text is
// one text of the translation files (translations/CMakeLists.txt hands them to
// lupdate), so translators work on them with the same tools as every other
// text. `name` is the file name without ".txt"; the final line break of the
// file is not part of the text.
QString help_text(const char* name);

}  // namespace quorvex
