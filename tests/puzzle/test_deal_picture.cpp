// The bottle and its tiles, painted as one picture, look exactly as when
// each paints itself: pixel for pixel, on every puzzle screen, at every step
// of a deal and of the slide after it, both as the screen shows it and as
// grab() draws it. QUORVEX_DEAL_SHOTS=folder saves the pictures to look at.

#include "puzzle/deal_animation.h"
#include "puzzle/puzzle_board.h"
#include "puzzle_play.h"
#include "screen_probe.h"
#include "test_app.h"

#include <QApplication>
#include <QScreen>
#include <QtTest>

using namespace quorvex;
using namespace quorvex::testing;

namespace {

struct Frame {
    QImage shown;    // what the screen shows, painted bit by bit
    QImage grabbed;  // the whole surface painted at once
};

std::vector<Frame> play_deal(ScreenId screen, int game_number, const std::vector<int>& numbers, int target,
                             bool one_picture)
{
    DealAnimation::set_one_picture(one_picture);
    TestApp app;
    app.state.game_number = game_number;
    app.state.player_name = app.state.player_full_name = "Ann";
    auto& s = app.open<PuzzleBoard>(screen);
    std::vector<Frame> frames;
    const auto look = [&] {
        QApplication::processEvents();
        frames.push_back({s.screen()->grabWindow(s.winId()).toImage(), s.centralWidget()->grab().toImage()});
    };
    look();
    s.hand_next_deal({numbers, target, false, "HINT"});
    click(s, QStringLiteral("start_image"));
    look();
    for (std::size_t item = 0; item <= numbers.size(); ++item) {
        ticks(app, 1);
        look();
    }
    click(s, QStringLiteral("puzzle_square(0)"));
    for (int tick = 0; tick < 3; ++tick) {
        ticks(app, 1);
        look();
    }
    DealAnimation::set_one_picture(true);
    return frames;
}

}  // namespace

class TestDealPicture : public QObject {
    Q_OBJECT
private slots:
    void the_bottle_as_one_picture_moves_no_pixel_data()
    {
        QTest::addColumn<ScreenId>("screen");
        QTest::addColumn<int>("game_number");
        QTest::addColumn<std::vector<int>>("numbers");
        QTest::addColumn<int>("target");
        QTest::newRow("three numbers") << ScreenId::three_number << 2 << std::vector<int>{3, 12, 7} << 22;
        QTest::newRow("four numbers") << ScreenId::four_number << 6 << std::vector<int>{1, 2, 3, 4} << 24;
        QTest::newRow("five numbers") << ScreenId::five_number << 10 << std::vector<int>{2, 5, 9, 11, 20} << 47;
    }

    void the_bottle_as_one_picture_moves_no_pixel()
    {
        QFETCH(ScreenId, screen);
        QFETCH(int, game_number);
        QFETCH(std::vector<int>, numbers);
        QFETCH(int, target);
        const std::vector<Frame> pieces = play_deal(screen, game_number, numbers, target, false);
        const std::vector<Frame> whole = play_deal(screen, game_number, numbers, target, true);
        QCOMPARE(whole.size(), pieces.size());
        const QString shots = qEnvironmentVariable("QUORVEX_DEAL_SHOTS");
        for (std::size_t k = 0; k < whole.size(); ++k) {
            if (!shots.isEmpty())
                whole[k].shown.save(QStringLiteral("%1/%2_%3.png").arg(shots, QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_')).arg(k));
            QVERIFY2(!whole[k].shown.isNull(), "the screen shows nothing");
            QVERIFY2(whole[k].shown == pieces[k].shown, qPrintable(QStringLiteral("shown, step %1").arg(k)));
            QVERIFY2(whole[k].grabbed == pieces[k].grabbed, qPrintable(QStringLiteral("grabbed, step %1").arg(k)));
        }
        // The bottle did show, with its tiles.
        QVERIFY(whole[1].grabbed != whole[0].grabbed);
    }
};

QTEST_MAIN(TestDealPicture)
#include "test_deal_picture.moc"
