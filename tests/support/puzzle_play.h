#pragma once

#include "puzzle/puzzle_board.h"
#include "test_app.h"

#include <QString>

#include <string>
#include <vector>

namespace quorvex::testing {

// Playing a puzzle screen as a player does, on the fake clock of a test app,
// in steps of 100 ms: a main tick at least in each on every puzzle screen.
// Rows from 0; operations '+', '-', 'x', '/'.

inline constexpr int main_tick_ms = 100;

void ticks(TestApp& app, int count);
// Advances whole main ticks until the clock reads at least `ms`.
void until(TestApp& app, long long ms);

// Starts the next problem with these numbers and runs the deal; returns the
// time the problem went live.
long long deal(TestApp& app, PuzzleBoard& s, std::vector<int> numbers, int target, bool unsolvable = false,
               std::string hint = "HINT    A + B =  3");
// Picks a number and lets it land (three main ticks).
void pick(TestApp& app, PuzzleBoard& s, const QString& name);
// The operation button of a row.
QString button(int row, char operation);
void enter(TestApp& app, PuzzleBoard& s, int row, const QString& first, char operation, const QString& second);

int font_points(PuzzleBoard& s, const QString& name);
// The right edge of an element, plus one.
int right_of(PuzzleBoard& s, const QString& name);
// No text of the screen is clipped.
void expect_fit(PuzzleBoard& s);
void make_time_trial(TestApp& app, int seconds);

}  // namespace quorvex::testing
