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

// The puzzle tutorial: Play!!! and Skip lead to three-number level 1.
class interim_puzzle_tutorial final : public Screen {
    Q_OBJECT
public:
    explicit interim_puzzle_tutorial(AppContext& context);

private:
    void play();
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

// "No Solution Explanation": Play!!! continues with the chosen game.
class interim_no_solution_form final : public Screen {
    Q_OBJECT
public:
    explicit interim_no_solution_form(AppContext& context);

private:
    void play();
};

// A help screen with its heading and an OK that closes it; no quit question.
class interim_help_screen final : public Screen {
    Q_OBJECT
public:
    interim_help_screen(AppContext& context, const char* object_name, const QString& heading,
                        const char* button_name, bool button_plays_musica);

protected:
    void close_box(QCloseEvent* event) override;
};

}  // namespace quorvex
