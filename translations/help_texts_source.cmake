# Writes the help texts of assets/help as one C++ source that lupdate reads,
# each text exactly as the program looks it up (no carriage returns, without
# the final line break).
#   cmake -DHELP_DIR=<assets/help> -DOUT=<file.cpp> -P help_texts_source.cmake
file(GLOB files "${HELP_DIR}/*.txt")
list(SORT files)
set(out "// Made from assets/help for lupdate; not compiled.\n")
foreach(file IN LISTS files)
  file(READ "${file}" text)
  string(REPLACE "\r" "" text "${text}")
  string(REGEX REPLACE "\n$" "" text "${text}")
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n\"\n    \"" text "${text}")
  get_filename_component(name "${file}" NAME_WE)
  string(APPEND out "//: ${name}\nQT_TRANSLATE_NOOP(\"quorvex::help\",\n    \"${text}\");\n")
endforeach()
file(WRITE "${OUT}.new" "${out}")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
