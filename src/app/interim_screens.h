#pragma once

#include "app/game_menu_bar.h"
#include "app/screen.h"

class QLabel;

namespace quorvex {

// Stand-ins for the screens that are still being built: each keeps its title
// and every route through it, so the whole program can be walked today.

// The five-number screen: the shared menu bar and a line naming the game and
// level.
class interim_game_screen final : public Screen {
    Q_OBJECT
public:
    interim_game_screen(AppContext& context, MenuHost host);

    void load() override;

private:
    MenuHost host_;
    GameMenuBar* menu_bar_;
    QLabel* game_label_;
};

}  // namespace quorvex
