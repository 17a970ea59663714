#pragma once

namespace quorvex {

class Navigator;

// Registers every screen of the program with the navigator.
void register_all_screens(Navigator& navigator);

}  // namespace quorvex
