// Step entry without any widget: what each click does to the numbers and the
// rows, for boards of two, three and four rows.

#include "puzzle/step_entry.h"

#include <QtTest>

#include <functional>

using namespace quorvex;

// Registering PickVerdict lets it be a data column compared with QCOMPARE, and registering the
// std::function type lets a setup step travel through QTest data as a Steps column.
Q_DECLARE_METATYPE(quorvex::PickVerdict)
Q_DECLARE_METATYPE(std::function<void(quorvex::StepEntry&)>)

namespace {

using Steps = std::function<void(StepEntry&)>;

// A live three-number board: 3, 4, 12 in sources 0 to 2, the first-step
// result in source 3.
StepEntry live_board(std::vector<int> numbers = {3, 4, 12}, std::vector<bool> program_rows = {false, false})
{
    // The constructor takes the number count and one flag per row; rows are always one fewer than
    // numbers in these tests (two flags for three numbers, three for four, four for five). A true
    // flag marks a row the program fills. Sources are the dealt numbers plus the results of every
    // row but the last: 3 + 2 - 1 = 4 here, with source 3 holding the first result.
    StepEntry entry(static_cast<int>(numbers.size()), std::move(program_rows));
    // Dealing, placing each number and going live are done in this order; go_live(true) leaves
    // every dealt number clickable, as the first test checks right away.
    entry.deal(numbers);
    for (int i = 0; i < static_cast<int>(numbers.size()); ++i)
        entry.place_number(i);
    entry.go_live(true);
    return entry;
}

// Picks a number and lets it slide in.
void place(StepEntry& entry, int source)
{
    // The second argument to pick is the dealing flag; passing false means the pick happens on a
    // live board, not during a deal.
    const PickOutcome outcome = entry.pick(source, false);
    // Either verdict is accepted so this helper works for the first number of a row as well as for
    // a number that fills the second slot.
    QVERIFY(outcome.verdict == PickVerdict::first_number || outcome.verdict == PickVerdict::second_number);
    // arrive shows the number in its slot and land completes the move; a number cannot be used
    // until both have run.
    entry.arrive();
    entry.land();
}

// Enters one complete row: the first number, the row's operation, the second number, then the
// verdict the game's checker would give. Passing accepted, wrong or solved lets a test reach each
// state without any target arithmetic.
void enter(StepEntry& entry, int first, Operation operation, int second, StepVerdict verdict)
{
    place(entry, first);
    // The operation is always chosen for current_row(), the only row whose buttons show once its
    // first number has landed.
    QVERIFY(entry.choose_operation(entry.current_row(), operation));
    QCOMPARE(entry.pick(second, false).verdict, PickVerdict::second_number);
    entry.arrive();
    // Landing the second number must produce a step result, because it is the move that completes
    // the row.
    QVERIFY(entry.land().has_value());
    entry.judge(verdict);
}

// Lists source indices whose clickable flag is set, in ascending order, so tests can compare them
// against literal vectors.
std::vector<int> clickable(const StepEntry& entry)
{
    std::vector<int> sources;
    for (int i = 0; i < entry.source_count(); ++i)
        if (entry.source(i).clickable)
            sources.push_back(i);
    return sources;
}

// Keeps the order in which available() returns holders, so a test comparing with a sorted literal
// also checks that order.
std::vector<int> available(const StepEntry& entry)
{
    std::vector<int> sources;
    for (const Holder& holder : entry.available())
        sources.push_back(holder.source);
    return sources;
}

}  // namespace

class TestStepEntry : public QObject {
    Q_OBJECT
private slots:
    // Walks one step from the first click to the judged result, then a second row to the end,
    // checking the flags each call changes along the way.
    void a_step_goes_from_click_to_result()
    {
        StepEntry entry = live_board();
        QCOMPARE(clickable(entry), (std::vector<int>{0, 1, 2}));
        QVERIFY(!entry.entry_started());

        const PickOutcome first = entry.pick(0, false);
        QCOMPARE(first.verdict, PickVerdict::first_number);
        // The first pick starts entry and titles row 0; source 0 records row 0 as the row it was
        // used in.
        QVERIFY(entry.entry_started() && entry.row(0).titled);
        QVERIFY(!entry.source(0).available);
        QCOMPARE(entry.source(0).used_in_row, 0);
        // While a number slides nothing is clickable, so a second click cannot start another
        // slide.
        QCOMPARE(clickable(entry), std::vector<int>{});  // nothing while it slides
        QVERIFY(!entry.row(0).slot_shown[0]);
        entry.arrive();
        QVERIFY(entry.row(0).slot_shown[0]);
        // Landing the first number of a row gives no step result, because the row is not complete
        // yet.
        QVERIFY(!entry.land().has_value());
        QVERIFY(entry.row(0).buttons_shown && entry.erase_offered() && entry.operand_waiting());
        QCOMPARE(clickable(entry), std::vector<int>{});  // an operation first

        // The call returns false for a row whose buttons are not showing, and row 1 has not been
        // reached.
        QVERIFY(!entry.choose_operation(1, Operation::plus));  // not the row whose buttons show
        QVERIFY(entry.choose_operation(0, Operation::minus));
        QVERIFY(!entry.row(0).buttons_shown && entry.row(0).panel_shown);
        // After the operation only the unused dealt numbers, sources 1 and 2, can be clicked;
        // source 0 is already in the row.
        QCOMPARE(clickable(entry), (std::vector<int>{1, 2}));
        QCOMPARE(entry.pick(2, false).verdict, PickVerdict::second_number);
        entry.arrive();
        const std::optional<StepResult> step = entry.land();
        QVERIFY(step.has_value());
        // 3 - 12 is written 12 - 3, the sources following their numbers.
        QCOMPARE(step->result, 9);
        QVERIFY(step->swapped);
        // Operands and sources are swapped together, so sources[0] still names the source of
        // operands[0]: 12 came from source 2 and 3 from source 0.
        QCOMPARE(entry.row(0).operands, (std::array<int, 2>{12, 3}));
        QCOMPARE(entry.row(0).sources, (std::array<int, 2>{2, 0}));
        QVERIFY(!entry.erase_offered());

        // What a step check reads: the new result is among the available numbers.
        QCOMPARE(available(entry), (std::vector<int>{1, 3}));
        QCOMPARE(entry.source(3).value, 9);
        const std::vector<EnteredStep> rows = entry.completed_rows();
        // completed_rows already includes the row before judge is called, so a checker can read it
        // while the verdict is pending.
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(rows[0].operation, Operation::minus);
        QCOMPARE(rows[0].result, 9);

        // An accepted verdict moves entry to row 1 and titles it, and the unused numbers become
        // clickable again.
        entry.judge(StepVerdict::accepted);
        QCOMPARE(entry.current_row(), 1);
        QVERIFY(entry.row(1).titled);
        QCOMPARE(clickable(entry), (std::vector<int>{1, 3}));
        // Row 1 uses the first result: 9 - 4 = 5, judged solved.
        enter(entry, 3, Operation::minus, 1, StepVerdict::solved);
        QCOMPARE(entry.row(1).result, std::optional<int>(5));
        // Ending the problem closes every source, whatever the board held before.
        entry.end_problem();
        QCOMPARE(clickable(entry), std::vector<int>{});
    }

    // Each row gives a setup run on a fresh live board, the source to pick, the dealing flag and
    // the verdict. A used number gives a different verdict depending on whether a placed number is
    // waiting for its operation. Sliding and dealing both give busy, even for an unused source.
    // The first result in source 3 is refused the same way as a dealt number, and before any row
    // completes it is absent.
    void refused_picks_change_nothing_data()
    {
        QTest::addColumn<Steps>("before");
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("dealing");
        QTest::addColumn<PickVerdict>("verdict");
        QTest::newRow("used, nothing waits") << Steps([](StepEntry& e) {
            enter(e, 0, Operation::plus, 1, StepVerdict::accepted);
        }) << 0 << false << PickVerdict::used;
        QTest::newRow("used, a number waits") << Steps([](StepEntry& e) { place(e, 0); }) << 0 << false
                                              << PickVerdict::used_while_waiting;
        QTest::newRow("while a number slides") << Steps([](StepEntry& e) { e.pick(0, false); }) << 1 << false
                                               << PickVerdict::busy;
        QTest::newRow("while dealing") << Steps([](StepEntry&) {}) << 1 << true << PickVerdict::busy;
        QTest::newRow("before an operation") << Steps([](StepEntry& e) { place(e, 0); }) << 1 << false
                                             << PickVerdict::not_now_operations;
        QTest::newRow("the result before an operation") << Steps([](StepEntry& e) {
            enter(e, 0, Operation::plus, 1, StepVerdict::accepted);
            place(e, 2);
        }) << 3 << false << PickVerdict::not_now_operations;
        QTest::newRow("a number while an error shows") << Steps([](StepEntry& e) {
            enter(e, 0, Operation::times, 1, StepVerdict::wrong);
        }) << 2 << false << PickVerdict::error_showing;
        QTest::newRow("the result while an error shows") << Steps([](StepEntry& e) {
            enter(e, 0, Operation::times, 1, StepVerdict::wrong);
        }) << 3 << false << PickVerdict::error_showing;
        QTest::newRow("nothing there yet") << Steps([](StepEntry&) {}) << 3 << false << PickVerdict::absent;
    }
    // Takes a snapshot of the click count, clickable and available sources and the moving flag,
    // makes the refused pick, and checks that none of them changed.
    void refused_picks_change_nothing()
    {
        QFETCH(Steps, before);
        QFETCH(int, source);
        QFETCH(bool, dealing);
        QFETCH(PickVerdict, verdict);
        StepEntry entry = live_board();
        before(entry);
        const int clicks = entry.clicks_in_step();
        const std::vector<int> could_click = clickable(entry);
        const std::vector<int> could_use = available(entry);
        const bool moving = entry.moving().has_value();

        QCOMPARE(entry.pick(source, dealing).verdict, verdict);
        QCOMPARE(entry.clicks_in_step(), clicks);
        QCOMPARE(clickable(entry), could_click);
        QCOMPARE(available(entry), could_use);
        QCOMPARE(entry.moving().has_value(), moving);
    }

    // Row 0 divides on the first step; row 1 first completes 8 / 2 = 4 and then divides on the
    // second step.
    void an_uneven_division_gives_the_row_back_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("first row") << 0;
        QTest::newRow("second row") << 1;
    }
    void an_uneven_division_gives_the_row_back()
    {
        QFETCH(int, row);
        // With 7, 2 and 8 on the board, 7 / 2 is uneven in row 0; in row 1, 4 (source 3) with 7
        // (source 0) is uneven whichever way it is written.
        StepEntry entry = live_board({7, 2, 8});
        if (row == 1)
            enter(entry, 2, Operation::divides, 1, StepVerdict::accepted);  // 8 / 2 = 4
        const int first = row == 0 ? 0 : 3;
        place(entry, first);
        entry.choose_operation(row, Operation::divides);
        const int second = row == 0 ? 1 : 0;  // 7 / 2, then 4 / 7
        const PickOutcome outcome = entry.pick(second, false);
        // The uneven pick is refused with its own verdict, and the flag in the outcome tells
        // whether it happened in the first row.
        QCOMPARE(outcome.verdict, PickVerdict::uneven_division);
        QCOMPARE(outcome.first_row_division, row == 0);
        // Entry counts as started only in row 1, where the first step stays done; in row 0 the
        // refusal takes the board back to before the first pick.
        QCOMPARE(entry.entry_started(), row == 1);
        // The row's first slot and operation are cleared, while its panel stays shown, so the row
        // is ready for a new first number.
        QVERIFY(!entry.row(row).slot_shown[0] && !entry.row(row).operation);
        QVERIFY(entry.row(row).panel_shown);
        QVERIFY(!entry.erase_offered() && !entry.moving());
        // Row 0 gives back all three numbers; row 1 gives back 7 and 4 (sources 0 and 3), because
        // 8 and 2 stay used in row 0.
        QCOMPARE(clickable(entry), row == 0 ? (std::vector<int>{0, 1, 2}) : (std::vector<int>{0, 3}));
        // After the refusal, clickable and available agree, so every number the row gave back can
        // be clicked right away.
        QCOMPARE(clickable(entry), available(entry));
    }

    // Each row sets up a row to clear, says whether erase or the error button clears it, names the
    // row and lists the sources available afterwards. The second-row cases keep 3 + 4 = 7 in row
    // 0, so only source 2 and the result in source 3 come back.
    void erase_and_error_buttons_give_back_exactly_their_row_data()
    {
        QTest::addColumn<Steps>("before");
        QTest::addColumn<bool>("by_erase");
        QTest::addColumn<int>("row");
        QTest::addColumn<std::vector<int>>("given_back");  // available afterwards
        QTest::newRow("erase, first row") << Steps([](StepEntry& e) { place(e, 2); }) << true << 0
                                          << std::vector<int>{0, 1, 2};
        QTest::newRow("erase, second row") << Steps([](StepEntry& e) {
            enter(e, 0, Operation::plus, 1, StepVerdict::accepted);
            place(e, 3);
        }) << true << 1 << std::vector<int>{2, 3};
        QTest::newRow("wrong start") << Steps([](StepEntry& e) {
            enter(e, 0, Operation::times, 1, StepVerdict::wrong);
        }) << false << 0 << std::vector<int>{0, 1, 2};
        QTest::newRow("wrong second step") << Steps([](StepEntry& e) {
            enter(e, 0, Operation::plus, 1, StepVerdict::accepted);
            enter(e, 3, Operation::plus, 2, StepVerdict::wrong);
        }) << false << 1 << std::vector<int>{2, 3};
    }
    void erase_and_error_buttons_give_back_exactly_their_row()
    {
        QFETCH(Steps, before);
        QFETCH(bool, by_erase);
        QFETCH(int, row);
        QFETCH(std::vector<int>, given_back);
        StepEntry entry = live_board();
        before(entry);
        // The error button of the other row must do nothing; in the erase cases there is no error
        // anywhere, so this check holds for every data row.
        QVERIFY(!entry.continue_after_error(row == 0 ? 1 : 0));  // no error there
        if (by_erase)
            QCOMPARE(entry.erase(), std::optional<int>(row));
        else
            QVERIFY(entry.continue_after_error(row));
        QCOMPARE(available(entry), given_back);
        QCOMPARE(clickable(entry), given_back);
        // The cleared row loses its first slot, its result and its error, but keeps its title as
        // the next line checks.
        QVERIFY(!entry.row(row).slot_shown[0] && !entry.row(row).result && !entry.row(row).error_shown);
        QVERIFY(entry.row(row).titled);  // the titles stay
        // Clearing row 0 returns the board to before entry started; clearing row 1 leaves the
        // finished first step, so entry still counts as started.
        QCOMPARE(entry.entry_started(), row == 1);
        // The click count of the step goes back to zero, so a click counter cannot carry over into
        // the new attempt.
        QCOMPARE(entry.clicks_in_step(), 0);
        QVERIFY(!entry.operand_waiting() && !entry.erase_offered());
        if (row == 1)
            QCOMPARE(entry.row(0).result, std::optional<int>(7));  // the first step stays
        // A second erase returns an empty optional because nothing is placed in any row.
        QVERIFY(!entry.erase());  // nothing more to erase
    }

    void three_rows_use_both_results()
    {
        // Four numbers, three rows: (1 + 2) and (3 x 4), then 3 + 12.
        StepEntry entry = live_board({1, 2, 3, 4}, {false, false, false});
        // Four numbers and three rows give 4 + 3 - 1 = 6 sources: rows 0 and 1 put their results
        // in sources 4 and 5, and the last row's result has no source.
        QCOMPARE(entry.source_count(), 6);
        QCOMPARE(entry.result_source(1), 5);
        QCOMPARE(entry.result_source(2), no_source);
        enter(entry, 0, Operation::plus, 1, StepVerdict::accepted);
        // Row 1 counts as started only when a number is placed in it, not when row 0 is accepted.
        QVERIFY(!entry.row_started(1));
        place(entry, 2);
        QVERIFY(entry.row_started(1));
        QVERIFY(entry.choose_operation(1, Operation::times));
        // Only 4 (source 3) and the first result 3 (source 4) are clickable; source 2 sits in row
        // 1 waiting for its second operand.
        QCOMPARE(clickable(entry), (std::vector<int>{3, 4}));
        QCOMPARE(entry.pick(3, false).verdict, PickVerdict::second_number);
        entry.arrive();
        entry.land();
        // After 3 × 4 = 12, the first result 3 (source 4) and the new 12 (source 5) are what
        // remain for the last row.
        QCOMPARE(available(entry), (std::vector<int>{4, 5}));
        entry.judge(StepVerdict::accepted);
        QCOMPARE(clickable(entry), (std::vector<int>{4, 5}));

        // Erasing the third row gives back its number and the second result.
        place(entry, 4);
        // Erasing row 2 with only source 4 placed returns row index 2, and sources 4 and 5 are
        // both available again.
        QCOMPARE(entry.erase(), std::optional<int>(2));
        QCOMPARE(available(entry), (std::vector<int>{4, 5}));
        // 12 + 3 = 15 completes the third row, so all three rows are completed.
        enter(entry, 5, Operation::plus, 4, StepVerdict::solved);
        QCOMPARE(entry.row(2).result, std::optional<int>(15));
        QCOMPARE(entry.completed_rows().size(), std::size_t(3));
    }

    void the_program_fills_its_rows()
    {
        // Five numbers; the player enters two rows, the program the other two.
        StepEntry entry = live_board({2, 3, 5, 8, 13}, {false, false, true, true});
        // Five numbers and four rows give 5 + 4 - 1 = 8 sources, with row results in sources 5, 6
        // and 7.
        QCOMPARE(entry.source_count(), 8);
        // 13 (source 4) plus 2 (source 0) gives 15, in source 5.
        enter(entry, 4, Operation::plus, 0, StepVerdict::accepted);  // 13 + 2 = 15 in source 5
        place(entry, 3);
        entry.choose_operation(1, Operation::minus);
        // The second row is landed but never judged, so its result in source 6 stays on the board
        // when the program takes over.
        entry.pick(1, false);
        entry.arrive();
        entry.land();  // 8 - 3 = 5 in source 6
        // Left are 5 (source 2), 15 (source 5) and 5 (source 6).
        QCOMPARE(available(entry), (std::vector<int>{2, 5, 6}));
        // An EnteredStep lists its two sources, the operation, the two operands and the result: 5
        // × 5 = 25 from sources 2 and 6. The fourth row then takes 25 from source 7, which is the
        // third row's result, and 15 from source 5, giving 40.
        const EnteredStep third{{2, 6}, Operation::times, 5, 5, 25};
        const EnteredStep fourth{{7, 5}, Operation::plus, 25, 15, 40};
        // A solved verdict comes with the steps for the program's rows; they are stored but not
        // yet shown.
        entry.judge(StepVerdict::solved, {third, fourth});
        // The program's rows wait to be shown; their numbers are held for them.
        QVERIFY(!entry.row(2).result && !entry.row(2).operation && !entry.row(3).titled);
        // Every remaining number is held for the program's rows, so nothing is available to the
        // player.
        QCOMPARE(available(entry), std::vector<int>{});
        for (int held : {2, 6, 5})
            QVERIFY(entry.source(held).held_for_program);
        // Source 7 stays absent until the third row's result is shown.
        QVERIFY(!entry.source(7).present);
        // The program's rows do not count as completed until they are shown, so only the player's
        // two rows are listed.
        QCOMPARE(entry.completed_rows().size(), std::size_t(2));

        // Shown part by part: a number shown in its slot is used, no longer held.
        entry.show_program_operand(2, 0);
        // Showing operand 0 of row 2 puts 5 in its slot and moves source 2 from held to used.
        QCOMPARE(entry.row(2).operands[0], 5);
        QVERIFY(entry.row(2).slot_shown[0] && !entry.row(2).slot_shown[1]);
        QVERIFY(!entry.source(2).held_for_program);
        QCOMPARE(entry.source(2).used_in_row, 2);
        // Source 6 stays held until its own operand is shown.
        QVERIFY(entry.source(6).held_for_program);
        entry.show_program_operation(2);
        entry.show_program_operand(2, 1);
        entry.show_program_result(2);
        // Showing the result completes row 2 and brings its result onto the board as source 7.
        QCOMPARE(entry.row(2).result, std::optional<int>(25));
        // The third result is on the board now, held for the fourth row.
        QVERIFY(entry.source(7).present && entry.source(7).held_for_program);
        // The shown result is marked as used in row 3 ahead of time, because the program step for
        // row 3 names source 7.
        QCOMPARE(entry.source(7).used_in_row, 3);
        QCOMPARE(entry.completed_rows().size(), std::size_t(3));

        // Row 3 is shown in a different order from row 2, with both operands before the operation,
        // and it ends in the same state.
        entry.show_program_title(3);
        entry.show_program_operand(3, 0);
        entry.show_program_operand(3, 1);
        entry.show_program_operation(3);
        entry.show_program_result(3);
        QVERIFY(entry.row(3).titled);
        QCOMPARE(entry.row(3).operands, (std::array<int, 2>{25, 15}));
        QCOMPARE(entry.row(3).operation, std::optional<Operation>(Operation::plus));
        QCOMPARE(entry.row(3).result, std::optional<int>(40));
        QCOMPARE(entry.completed_rows().size(), std::size_t(4));

        // A new deal forgets them.
        entry.deal({1, 2, 3, 4, 5});
        QVERIFY(!entry.row(2).program_step && !entry.row(3).result);
        QVERIFY(!entry.source(5).held_for_program);
    }

    void restart_returns_to_the_board_as_dealt()
    {
        // Two rows done and a number sliding into the third, with an error
        // waiting in no row: everything goes back.
        StepEntry entry = live_board({1, 2, 3, 4}, {false, false, false});
        // 1 + 2 = 3 in source 4, then 3 + 3 = 6 in source 5.
        enter(entry, 0, Operation::plus, 1, StepVerdict::accepted);
        enter(entry, 4, Operation::plus, 2, StepVerdict::accepted);
        // Picking source 5 starts row 2 and leaves the number sliding when restart is called.
        QCOMPARE(entry.pick(5, false).verdict, PickVerdict::first_number);
        QVERIFY(entry.moving());

        entry.restart();
        QVERIFY(!entry.moving() && !entry.entry_started() && !entry.erase_offered());
        QCOMPARE(entry.current_row(), 0);
        QCOMPARE(entry.clicks_in_step(), 0);
        // Only the four dealt numbers remain available, in sources 0 to 3; both results are
        // removed from the board.
        QCOMPARE(available(entry), (std::vector<int>{0, 1, 2, 3}));
        QVERIFY(!entry.source(4).present && !entry.source(5).present);
        for (int r = 0; r < entry.row_count(); ++r)
            QVERIFY(!entry.row(r).titled && !entry.row(r).result && !entry.row(r).slot_shown[0]);
        // restart leaves every source closed, so the board stays unclickable until
        // set_numbers_open reopens it.
        QCOMPARE(clickable(entry), std::vector<int>{});

        // Numbers open and close as a whole; used ones stay closed.
        entry.set_numbers_open(true);
        QCOMPARE(clickable(entry), (std::vector<int>{0, 1, 2, 3}));
        place(entry, 2);
        entry.choose_operation(0, Operation::plus);
        // Opening the numbers again while source 2 sits in row 0 leaves source 2 closed, because
        // it is used.
        entry.set_numbers_open(true);
        QCOMPARE(clickable(entry), (std::vector<int>{0, 1, 3}));
        entry.set_numbers_open(false);
        QCOMPARE(clickable(entry), std::vector<int>{});
    }
};

// QTEST_APPLESS_MAIN creates no application object, which is enough because StepEntry is tested
// without any widget.
QTEST_APPLESS_MAIN(TestStepEntry)
#include "test_step_entry.moc"
