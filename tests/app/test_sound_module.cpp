/*
 * Tests the sound layer: cue_source chooses between a built-in resource and a local wave file, and
 * ModuleSound loads a sound module in the background. ModuleSound moves from waiting to loading,
 * then to ready or failed. While it loads, only the last cue asked for is kept, and it is played
 * once the module is ready. A fake module exports its own record of played cues, which fake_played
 * reads back, so the tests can check what actually reached the module.
 */
#include "app/module_sound.h"
#include "sound/qt_sound.h"

#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <vector>

using namespace quorvex;

namespace {

// Every QTRY wait on a background load uses this as its upper bound; the macro polls and returns
// as soon as the state matches, so the bound only matters when a load hangs.
constexpr int load_timeout_ms = 30000;

// What the fake module has played since its last sound was made.
const std::vector<Cue>& fake_played()
{
    // A given library file is loaded only once per process, so resolving through this handle
    // reaches the same copy that ModuleSound loaded, along with the record that copy filled.
    QLibrary fake(QStringLiteral(QUORVEX_FAKE_SOUND_MODULE));
    using Played = const std::vector<Cue>* (*)();
    const auto played = reinterpret_cast<Played>(fake.resolve("fake_sound_played"));
    // qFatal aborts the whole test run, since no later check means anything without the record.
    if (!played)
        qFatal("the fake sound module has no record: %s", qPrintable(fake.errorString()));
    return *played();
}

}  // namespace

class TestSoundModule : public QObject {
    Q_OBJECT
private slots:
    void every_cue_is_built_in_and_a_local_wave_file_wins()
    {
        QTemporaryDir directory;
        const std::filesystem::path here = directory.path().toStdString();
        // Each built-in source must be a qrc URL; prefixing ':' to its path gives the Qt resource
        // path, and "RIFF" as the first four bytes shows it is a wave file.
        for (Cue cue : all_cues()) {
            const QUrl built_in = cue_source(here, cue);
            QCOMPARE(built_in.scheme(), QStringLiteral("qrc"));
            QFile resource(QLatin1Char(':') + built_in.path());
            QVERIFY2(resource.open(QIODevice::ReadOnly), qPrintable(built_in.toString()));
            QCOMPARE(resource.read(4), QByteArray("RIFF"));
        }
        QFile local(directory.filePath(QStringLiteral("pop.wav")));
        QVERIFY(local.open(QIODevice::WriteOnly));
        // Four bytes are enough for cue_source to prefer this file, so the choice depends on the
        // file name and not its content.
        local.write("RIFF");
        local.close();
        QCOMPARE(cue_source(here, Cue::pop), QUrl::fromLocalFile(local.fileName()));
        // Only the cue whose file name is present is overridden; tada, with no local file, stays
        // built in.
        QCOMPARE(cue_source(here, Cue::tada).scheme(), QStringLiteral("qrc"));
    }

    void the_sound_module_loads_and_takes_every_cue()
    {
        QTemporaryDir directory;
        ModuleSound sound(QStringLiteral(QUORVEX_SOUND_MODULE), directory.path().toStdString());
        // Construction alone does not load; start_loading switches to loading at once, and ready
        // comes later from the event loop.
        QCOMPARE(sound.state(), ModuleSound::State::waiting);
        sound.start_loading();
        QCOMPARE(sound.state(), ModuleSound::State::loading);
        QTRY_COMPARE_WITH_TIMEOUT(sound.state(), ModuleSound::State::ready, load_timeout_ms);
        // Headless there is no audio output: the module answers in silence.
        for (Cue cue : all_cues())
            sound.play(cue);
        // A cue played a second time leaves the state unchanged.
        sound.play(Cue::drumroll);
        QCOMPARE(sound.state(), ModuleSound::State::ready);
    }

    // Pop starts the load and is then replaced by drumroll, so only drumroll is played on arrival;
    // once ready, each cue goes straight through in call order.
    void the_last_cue_asked_for_while_loading_plays_once_ready()
    {
        ModuleSound sound(QStringLiteral(QUORVEX_FAKE_SOUND_MODULE), {});
        // The first cue starts the load when nothing else has.
        sound.play(Cue::pop);
        QCOMPARE(sound.state(), ModuleSound::State::loading);
        sound.play(Cue::drumroll);
        QTRY_COMPARE_WITH_TIMEOUT(sound.state(), ModuleSound::State::ready, load_timeout_ms);
        QCOMPARE(fake_played(), std::vector<Cue>{Cue::drumroll});
        sound.play(Cue::tada);
        sound.play(Cue::pop);
        QCOMPARE(fake_played(), (std::vector<Cue>{Cue::drumroll, Cue::tada, Cue::pop}));
    }

    void no_cue_waits_for_a_module_loaded_without_one()
    {
        ModuleSound sound(QStringLiteral(QUORVEX_FAKE_SOUND_MODULE), {});
        sound.start_loading();
        QTRY_COMPARE_WITH_TIMEOUT(sound.state(), ModuleSound::State::ready, load_timeout_ms);
        // A load started with no cue pending plays nothing when it finishes.
        QVERIFY(fake_played().empty());
    }

    // Four ways to fail: no file name, a path that does not exist, a file that is not a library,
    // and a real library without the module's entry point.
    void without_a_working_module_the_game_is_silent_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("none found") << QString();
        QTest::newRow("missing file") << QStringLiteral("/nonexistent/quorvex_sound.so");
        QTest::newRow("not a library") << QStringLiteral(QUORVEX_NOT_A_LIBRARY);
        // A real library without the entry point: Qt's own.
        QTest::newRow("no entry point")
            << QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt6Core.so.6");
    }

    void without_a_working_module_the_game_is_silent()
    {
        QFETCH(QString, file);
        // The test fails unless exactly this warning is emitted during the row.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Quorvex plays without sound: ")));
        ModuleSound sound(file, {});
        sound.play(Cue::drumroll);
        QTRY_COMPARE_WITH_TIMEOUT(sound.state(), ModuleSound::State::failed, load_timeout_ms);
        sound.play(Cue::tada);
        // Failed is final: neither play nor start_loading tries to load again.
        sound.start_loading();
        QCOMPARE(sound.state(), ModuleSound::State::failed);
    }

    void a_program_that_ends_while_the_module_loads_waits_for_it()
    {
        auto sound = std::make_unique<ModuleSound>(QStringLiteral(QUORVEX_SOUND_MODULE), std::filesystem::path());
        sound->start_loading();
        sound->play(Cue::pop);
        // Destroying the object must wait for the load in progress; the processEvents below then
        // delivers its queued completion with no object left to receive it.
        sound.reset();
        // The load's end, still queued, must find nobody to hand it to.
        QCoreApplication::processEvents();
    }

    void the_first_existing_file_is_chosen()
    {
        QTemporaryDir directory;
        const QString present = directory.filePath(QStringLiteral("present.so"));
        QFile file(present);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString absent = directory.filePath(QStringLiteral("absent.so"));
        QCOMPARE(first_existing_file({absent, present}), present);
        // A directory is not counted as a file, and an empty list gives an empty string.
        QCOMPARE(first_existing_file({absent, directory.path()}), QString());
        QCOMPARE(first_existing_file({}), QString());
    }
};

QTEST_MAIN(TestSoundModule)
#include "test_sound_module.moc"
