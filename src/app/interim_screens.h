#pragma once

#include "app/game_menu_bar.h"
#include "app/screen.h"

class QLabel;

namespace quorvex {

class OwnGameKeeper;

// Stand-ins for the screens that are still being built: each keeps its title
// and every route through it, so the whole program can be walked today.

// The four-number, five-number and warm-up screens: the shared menu bar and a
// line naming the game and level.
class interim_game_screen final : public Screen {
    Q_OBJECT
public:
    interim_game_screen(AppContext& context, MenuHost host);

    void load() override;

protected:
    void close_box(QCloseEvent* event) override;

private:
    MenuHost host_;
    GameMenuBar* menu_bar_;
    QLabel* game_label_;
};

// The warm-up tutorial for game_number -1 or 0: Play!!! and Skip open the
// warm-up screen.
class interim_warmup_tutorial final : public Screen {
    Q_OBJECT
public:
    explicit interim_warmup_tutorial(AppContext& context);

    void load() override;

private:
    void play();

    QLabel* heading_;
    OwnGameKeeper* keeper_;
};

}  // namespace quorvex
