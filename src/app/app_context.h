#pragma once

namespace quorvex {

struct GameState;
struct Services;
class Navigator;

// What every screen is built with.
struct AppContext {
    GameState& state;
    Services& services;
    Navigator& navigator;
};

}  // namespace quorvex
