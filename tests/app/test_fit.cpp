/*
 * Checks layout across the program. Every registered screen, for each of its game numbers and two
 * long player names, must open visible, lie inside the available screen area, be centred to within
 * a pixel, report no parts from unfitting_parts, and stay in place when reopened. A second test
 * checks that the welcome and goodbye greetings keep their opening and closing words around names
 * of growing length.
 */
#include "fit_check.h"
#include "screen_openings.h"
#include "test_app.h"

#include <QLabel>
#include <QScreen>
#include <QtTest>

using namespace quorvex;
using namespace quorvex::testing;

// Lets ScreenId be a test-data column read with QFETCH.
Q_DECLARE_METATYPE(quorvex::ScreenId)

class TestFit : public QObject {
    Q_OBJECT
private slots:
    void every_screen_fits_and_is_centred_data()
    {
        QTest::addColumn<ScreenId>("id");
        QTest::addColumn<int>("game_number");
        QTest::addColumn<QString>("player");
        TestApp app;
        // A throwaway TestApp opens each screen once only to get its object name for the row tag.
        for (ScreenId id : app.navigator.registered_screens()) {
            const QString name = app.navigator.open(id).objectName();
            for (int game : game_numbers_for(id)) {
                // The long name as people write it, and one long word, which
                // is all first name.
                for (const std::string& player : {long_player_name, std::string("Maximilian-Alexander-Konstantin")})
                    QTest::addRow("%s, game %d, %s", qPrintable(name), game, player.c_str())
                        << id << game << QString::fromStdString(player);
            }
        }
    }

    void every_screen_fits_and_is_centred()
    {
        QFETCH(ScreenId, id);
        QFETCH(int, game_number);
        QFETCH(QString, player);
        TestApp app;
        // The score file, sign-in and one-name roster all use the row's player, so any screen
        // showing the name or its history gets the long one.
        app.write_score_file(history_of(player.toStdString()));
        sign_in_as(app.state, player.toStdString());
        app.state.roster_names = {player.toStdString()};
        app.state.roster_count = 1;
        app.state.game_number = game_number;
        app.state.game_score = 1500;

        Screen& screen = app.navigator.open(id);
        QVERIFY(screen.isVisible());

        const QRect area = screen.screen()->availableGeometry();
        const QRect frame = screen.frameGeometry();
        QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("window at %1, %2").arg(frame.x()).arg(frame.y())));
        // Centred means the window's centre lies within 1 px of the area's centre on each axis,
        // which allows for halving an odd difference.
        QVERIFY(std::abs(frame.center().x() - area.center().x()) <= 1);
        QVERIFY(std::abs(frame.center().y() - area.center().y()) <= 1);

        save_shot(screen, QString::fromUtf8(QTest::currentDataTag()));
        // grab() renders the window once before its parts are measured.
        screen.grab();
        const QStringList unfitting = unfitting_parts(screen);
        QVERIFY2(unfitting.isEmpty(), qPrintable(unfitting.join(QLatin1Char('\n'))));

        // Opening it again leaves it in its place.
        screen.close_by_program();
        app.navigator.open(id);
        // Reopening the same screen must leave its frame exactly where it was.
        QCOMPARE(screen.frameGeometry(), frame);
    }

    void greetings_keep_their_words_around_any_name_data()
    {
        QTest::addColumn<QString>("name");
        // The welcome screen's greeting at its full size; the goodbye window is narrower.
        QTest::addColumn<bool>("full_size");
        QTest::addColumn<bool>("shortened");
        QTest::newRow("short") << "Ann" << true << false;
        QTest::newRow("twenty letters") << "Maximilian-Alexander" << true << false;
        QTest::newRow("long, smaller") << "Maximilian-Alexander-Konstantin" << false << false;
        // Sixty letters are more than the greeting keeps: the text must differ from the full
        // greeting yet still start with the name's first letter and end with !!!.
        QTest::newRow("far too long, shortened") << QString(60, QLatin1Char('W')) << false << true;
    }

    void greetings_keep_their_words_around_any_name()
    {
        QFETCH(QString, name);
        QFETCH(bool, full_size);
        QFETCH(bool, shortened);
        TestApp app;
        sign_in_as(app.state, name.toStdString());
        const struct {
            ScreenId id;
            const char* label;
            QString before;
        } greetings[] = {{ScreenId::welcome, "welcome_label", "Welcome, "}, {ScreenId::goodbye, "goodbye_label", "Goodbye, "}};
        for (const auto& greeting : greetings) {
            Screen& screen = app.navigator.open(greeting.id);
            const auto* label = screen.findChild<QLabel*>(greeting.label);
            QVERIFY(label->text().startsWith(greeting.before + name.left(1)));
            QVERIFY(label->text().endsWith("!!!"));
            QCOMPARE(label->text() == greeting.before + name + "!!!", !shortened);
            if (greeting.id == ScreenId::welcome)
                QCOMPARE(label->font().pointSizeF() == 22.0, full_size);
            const QStringList unfitting = unfitting_parts(screen);
            QVERIFY2(unfitting.isEmpty(), qPrintable(unfitting.join(QLatin1Char('\n'))));
        }
    }
};

QTEST_MAIN(TestFit)
#include "test_fit.moc"
