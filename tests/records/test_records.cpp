/*
 * Tests the score file math.txt in a working directory and the readings built on it. append_record
 * writes one record per line once record_can_be_stored and name_can_be_stored accept it, and
 * read_all_records reads them back. The reader skips damaged lines, accepts line-feed endings and
 * Windows-1252 bytes, and ignores a torn last line, which the next append cuts away. read_roster,
 * read_restored_player and read_score_summary read the file and must agree with
 * roster_from_records, restore_player and summarise_scores applied to all its records. The rest
 * covers file-system failures, rank tables, promotions, game names and the ladder animation.
 */
#include "records/game_recorder.h"
#include "records/player_history.h"
#include "records/ranks.h"
#include "records/score_file.h"
#include "test_app.h"

#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quorvex;
using quorvex::testing::TestApp;

namespace {

// QTemporaryDir removes its directory when it goes out of scope, so each test starts from an empty
// working directory.
std::filesystem::path path_of(const QTemporaryDir& dir)
{
    return std::filesystem::path(dir.path().toStdString());
}

// Binary mode with truncation writes the bytes exactly, CR LF pairs and stray bytes included, and
// replaces any earlier content.
void write_file(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Reads the whole file as raw bytes; a missing file gives an empty string because the failed
// stream yields no characters.
std::string read_file(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every record built here shares one date and defaults to a hint delay of 15, so tests differ only
// in the fields they care about.
ProblemRecord record(std::string player, int game, bool time_trial, int score, int hint_delay = 15)
{
    return {std::move(player), "02-13-1998", game, time_trial, score, hint_delay};
}

// Joins player names with '|' so a whole read, order included, can be compared as one string.
QString names_of(const std::vector<ProblemRecord>& records)
{
    QStringList names;
    for (const ProblemRecord& r : records)
        names << QString::fromStdString(r.player);
    return names.join('|');
}

// Visible rows of a ladder as a string of 1 (shown) and 0 (hidden).
QString rows_of(const LadderAnimation& ladder)
{
    QString rows;
    for (bool shown : ladder.rows_shown())
        rows += shown ? '1' : '0';
    return rows;
}

// Two good records placed around the line under test; reading both shows the reader skips a bad
// line and carries on after it.
const std::string good_first = "\"Ann\",\"01-02-2003\",3,#FALSE#,1043,15\r\n";
const std::string good_last = "\"Zoe\",\"01-02-2003\",5,#TRUE#,700,20\r\n";

}  // namespace

// Each _data slot adds one row per case with QTest::newRow, and the slot of the same name runs
// once per row.
class TestRecords : public QObject {
    Q_OBJECT
private slots:
    void a_record_is_written_exactly_in_the_file_format()
    {
        // format_date writes month, day and year with two-digit month and day; format_record
        // quotes name and date, writes the flag as #TRUE# or #FALSE#, and ends the line with CR
        // LF.
        QCOMPARE(format_date({1998, 2, 13}), std::string("02-13-1998"));
        ProblemRecord ann{"Ann Smith", format_date({1998, 2, 13}), 3, false, 1043, 15};
        QCOMPARE(format_record(ann), std::string("\"Ann Smith\",\"02-13-1998\",3,#FALSE#,1043,15\r\n"));
        // A negative game and a hint delay of 1000 are written as plain decimals.
        ProblemRecord warmup{"Bo", "12-01-2026", -3, true, 480, 1000};
        QCOMPARE(format_record(warmup), std::string("\"Bo\",\"12-01-2026\",-3,#TRUE#,480,1000\r\n"));
    }

    void records_read_back_as_written()
    {
        QTemporaryDir dir;
        const auto here = path_of(dir);
        // Each record tests one reading rule; the fourth uses 32767, the top of the signed 16-bit
        // range the reader accepts.
        const std::vector<ProblemRecord> written = {
            record("Ann Smith", 3, false, 1043, 15),
            record("Smith, Ann", -3, true, 480, 1000),  // a comma inside the quoted name
            record("ann smith", 0, false, 0, 5),       // differs only in case
            record("Jo", -5, true, 32767, 60),
            record("José Núñez", 12, false, 1210, 25),  // UTF-8 as typed
        };
        for (const ProblemRecord& r : written)
            QVERIFY(append_record(here, r));
        // Comparing the vectors checks every field in order, so a name differing only in case
        // stays a record of its own.
        QCOMPARE(read_all_records(here), written);
        // Reading leaves the file alone.
        const std::string before = read_file(here / "math.txt");
        read_all_records(here);
        QCOMPARE(read_file(here / "math.txt"), before);
    }

    void damaged_lines_are_skipped_data()
    {
        // Each row is one line the reader must skip: it needs exactly six comma-separated fields,
        // bare decimal numbers between -32768 and 32767, the flag as #TRUE# or #FALSE# in
        // capitals, and quotes only around whole fields.
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("empty line") << QByteArray("");
        QTest::newRow("five fields") << QByteArray("\"Max\",\"01-02-2003\",3,#FALSE#,1043");
        QTest::newRow("seven fields") << QByteArray("\"Max\",\"01-02-2003\",3,#FALSE#,1043,15,7");
        QTest::newRow("game not a number") << QByteArray("\"Max\",\"01-02-2003\",x3,#FALSE#,1043,15");
        QTest::newRow("score not a number") << QByteArray("\"Max\",\"01-02-2003\",3,#FALSE#,10.5,15");
        QTest::newRow("hint delay empty") << QByteArray("\"Max\",\"01-02-2003\",3,#FALSE#,1043,");
        QTest::newRow("blank in a number") << QByteArray("\"Max\",\"01-02-2003\", 3,#FALSE#,1043,15");
        QTest::newRow("quoted number") << QByteArray("\"Max\",\"01-02-2003\",\"3\",#FALSE#,1043,15");
        QTest::newRow("flag in lower case") << QByteArray("\"Max\",\"01-02-2003\",3,#true#,1043,15");
        QTest::newRow("flag as a number") << QByteArray("\"Max\",\"01-02-2003\",3,-1,1043,15");
        QTest::newRow("number above 16 bits") << QByteArray("\"Max\",\"01-02-2003\",3,#FALSE#,32768,15");
        QTest::newRow("number below 16 bits") << QByteArray("\"Max\",\"01-02-2003\",-32769,#FALSE#,1043,15");
        QTest::newRow("quote never closed") << QByteArray("\"Max,\"01-02-2003\",3,#FALSE#,1043,15");
        QTest::newRow("stray quote at the end") << QByteArray("\"Max\",\"01-02-2003\",3,#FALSE#,1043,15\"");
        QTest::newRow("text after a closing quote") << QByteArray("\"Max\"x,\"01-02-2003\",3,#FALSE#,1043,15");
        // Parse but could never have been written: the writer refuses them too.
        QTest::newRow("carriage return in the name") << QByteArray("\"Ann\rLee\",\"02-13-1998\",1,#TRUE#,900,15");
        QTest::newRow("carriage return in the date") << QByteArray("\"Max\",\"02-13\r1998\",1,#TRUE#,900,15");
        // Game numbers outside -5 to 12 are refused, the same range the writer enforces.
        QTest::newRow("game above 12") << QByteArray("\"Max\",\"01-02-2003\",99,#FALSE#,1043,15");
        QTest::newRow("game below -5") << QByteArray("\"Max\",\"01-02-2003\",-6,#FALSE#,1043,15");
    }

    void damaged_lines_are_skipped()
    {
        QFETCH(QByteArray, line);
        QTemporaryDir dir;
        const auto here = path_of(dir);
        // The bad line gets its own CR LF so it stands alone between the two good records.
        const std::string bytes = good_first + line.toStdString() + "\r\n" + good_last;
        write_file(here / "math.txt", bytes);
        QCOMPARE(names_of(read_all_records(here)), QString("Ann|Zoe"));
        // Skipping damaged lines must not rewrite or repair the file.
        QCOMPARE(read_file(here / "math.txt"), bytes);
    }

    void lines_ended_by_a_lone_line_feed_read_like_the_others()
    {
        QTemporaryDir dir;
        const auto here = path_of(dir);
        // The first and third records end with a lone line feed, while good_last between them
        // keeps CR LF, so both endings mix in one file.
        write_file(here / "math.txt", "\"Ann\",\"01-02-2003\",3,#FALSE#,1043,15\n" + good_last
                                          + "\"Max\",\"01-02-2003\",-1,#TRUE#,300,1000\n");
        const auto records = read_all_records(here);
        QCOMPARE(names_of(records), QString("Ann|Zoe|Max"));
        QCOMPARE(records[0].score, 1043);
        // A hint delay of 1000 on an LF-ended line shows the last field is read whole, with no CR
        // needed.
        QCOMPARE(records[2].hint_delay, 1000);

        // A byte-order mark left by an editor does not cost the first record.
        write_file(here / "math.txt", "\xEF\xBB\xBF\"Ann\",\"01-02-2003\",3,#FALSE#,1043,15\r\n" + good_last);
        QCOMPARE(names_of(read_all_records(here)), QString("Ann|Zoe"));
    }

    void a_record_cut_at_any_byte_leaves_nothing_after_the_next_append_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("stride");
        const QByteArray earlier = QByteArray::fromStdString(good_first + good_last);
        const QByteArray short_line = "\"Ann Lee\",\"12-12-2026\",1,#TRUE#,153,15\r\n";
        // Longer than the blocks the append looks back through for the last line end.
        const QByteArray long_line = "\"" + QByteArray(4500, 'L') + "\",\"12-12-2026\",1,#TRUE#,153,15\r\n";
        QTest::newRow("after two records") << earlier << short_line << 1;
        QTest::newRow("first line of the file") << QByteArray() << short_line << 1;
        // A stride of 7 thins out the cuts over the long line's more than 4500 bytes.
        QTest::newRow("long name after two records") << earlier << long_line << 7;
    }

    void a_record_cut_at_any_byte_leaves_nothing_after_the_next_append()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, line);
        QFETCH(int, stride);
        QTemporaryDir dir;
        const auto here = path_of(dir);
        // earlier is what the reader makes of the intact records alone; it is empty for the row
        // with nothing before the torn line.
        const std::vector<ProblemRecord> earlier = [&] {
            write_file(here / "math.txt", before.toStdString());
            return read_all_records(here);
        }();
        const ProblemRecord kim = record("Kim", 7, true, 950, 30);
        // Cuts up to the one that leaves out only the line feed.
        for (qsizetype cut = line.size() - 1; cut >= 1; cut -= stride) {
            write_file(here / "math.txt", (before + line.left(cut)).toStdString());
            // Even the first cut, which keeps all six fields and the CR, must be ignored, since
            // the record lacks its line feed.
            QCOMPARE(read_all_records(here), earlier);
            // append_record must cut the file back to just after the last line end before adding
            // the new record.
            QVERIFY(append_record(here, kim));
            // The torn record is gone, not completed into a record of its own.
            QCOMPARE(read_file(here / "math.txt"), before.toStdString() + format_record(kim));
        }
    }

    void numbers_are_read_as_plain_decimals_data()
    {
        QTest::addColumn<QByteArray>("score");
        QTest::addColumn<int>("value");  // -1 for a damaged line
        QTest::newRow("leading zeros") << QByteArray("007") << 7;
        QTest::newRow("many leading zeros") << QByteArray("0000000000000000000032767") << 32767;
        QTest::newRow("minus zero") << QByteArray("-0") << 0;
        QTest::newRow("16-bit low end") << QByteArray("-32768") << -32768;
        // Only an optional leading minus and decimal digits are accepted, leading zeros allowed; a
        // plus sign, a lone or doubled minus, a trailing minus, hex and values that overflow are
        // refused.
        QTest::newRow("plus sign") << QByteArray("+7") << -1;
        QTest::newRow("minus alone") << QByteArray("-") << -1;
        QTest::newRow("two minus signs") << QByteArray("--7") << -1;
        QTest::newRow("minus after the digits") << QByteArray("7-") << -1;
        QTest::newRow("far beyond 32 bits") << QByteArray("99999999999999999999") << -1;
        QTest::newRow("hexadecimal") << QByteArray("0x10") << -1;
    }

    void numbers_are_read_as_plain_decimals()
    {
        QFETCH(QByteArray, score);
        QFETCH(int, value);
        const std::string line = "\"Max\",\"01-02-2003\",3,#FALSE#," + score.toStdString() + ",15";
        // parse_record reads one line without its ending and returns an empty optional for a
        // damaged line; the file read that follows must agree with it.
        const auto parsed = parse_record(line);
        QCOMPARE(parsed.has_value(), value != -1);
        if (parsed)
            QCOMPARE(parsed->score, value);
        QTemporaryDir dir;
        const auto here = path_of(dir);
        write_file(here / "math.txt", good_first + line + "\r\n" + good_last);
        // Three records when the score parses, otherwise two.
        QCOMPARE(read_all_records(here).size(), std::size_t(value != -1 ? 3 : 2));
    }

    // The reader holds one block of the file at a time: records across the
    // blocks' edges, a name longer than a block and damage on the way read
    // as they would all at once, and each reading of the file (roster,
    // summary, sign-in) agrees with the same reading of all the records.
    void a_large_file_reads_the_same_in_every_reading()
    {
        QTemporaryDir dir;
        const auto here = path_of(dir);
        const std::string long_name(150000, 'L');
        const std::vector<std::string> names = {"Ann", "Bo Smith", "Carla, Jr", "Zo\xC3\xAB", long_name};
        std::string bytes = "\xEF\xBB\xBF";
        // written holds, in file order, exactly the records the reader should return.
        std::vector<ProblemRecord> written;
        for (int i = 0; i < 30000; ++i) {
            // i % 10007 == 5000 holds for i = 5000, 15007 and 25014, giving the long name three
            // records; every other record takes one of the first four names by i * 7 % 4.
            const std::size_t who = i % 10007 == 5000 ? 4 : static_cast<std::size_t>(i * 7 % 4);
            // The fields cycle through every game from -5 to 12, both modes, scores 0 to 1299 and
            // hint delays of 15 and 1000.
            const ProblemRecord r = record(names[who], i % 18 - 5, i % 3 == 0, i % 1300, i % 4 == 0 ? 1000 : 15);
            bytes += format_record(r);
            written.push_back(r);
            // A damaged line follows i = 0, 997, 1994 and so on; it is left out of written because
            // the reader skips it.
            if (i % 997 == 0)
                bytes += "\"Max\",\"01-02-2003\",3,#FALSE#,10.5,15\r\n";  // damaged
            // Every 1009th record is followed by a Windows-1252 line ending in a lone LF; it is
            // expected back under the UTF-8 spelling of names[3].
            if (i % 1009 == 0) {
                bytes += "\"Zo\xEB\",\"02-13-1998\",2,#FALSE#,900,15\n";  // Windows-1252
                written.push_back(record("Zo\xC3\xAB", 2, false, 900));
            }
        }
        // A last record with no line end is torn and must not be read.
        bytes += "\"Torn\",\"01-02-2003\",3,#FALSE#,10";
        write_file(here / "math.txt", bytes);

        const std::vector<ProblemRecord> records = read_all_records(here);
        QCOMPARE(records.size(), written.size());
        QVERIFY(records == written);
        // The Windows-1252 spelling merges into names[3], and the name on the damaged lines never
        // appears, so the roster has exactly the five names.
        QCOMPARE(read_roster(here), roster_from_records(records));
        QCOMPARE(read_roster(here).size(), names.size());
        // The name with no records checks that the file reading falls back to the passed mode and
        // hint delay just as restore_player does.
        for (const std::string& name : {names[1], names[3], long_name, std::string("Nobody")}) {
            const RestoredPlayer file = read_restored_player(here, name, true, 45);
            const RestoredPlayer all = restore_player(records, name, true, 45);
            QCOMPARE(file.games_played_count, all.games_played_count);
            QCOMPARE(file.last_game, all.last_game);
            QCOMPARE(file.hint_delay_seconds, all.hint_delay_seconds);
            QCOMPARE(file.time_trial_mode, all.time_trial_mode);
            QCOMPARE(file.no_solution_explained, all.no_solution_explained);
            // Summaries are compared for a warm-up, a three-number level and the last five-number
            // level, in both modes.
            for (int game : {-1, 2, 12})
                for (bool time_trial : {false, true})
                    QCOMPARE(read_score_summary(here, name, game, time_trial).scores,
                             summarise_scores(records, name, game, time_trial).scores);
        }
        // names[3] has ten-problem game-2 records, the Windows-1252 ones at least, so the compared
        // summaries are not all empty.
        QVERIFY(read_score_summary(here, names[3], 2, false).count() > 0);
        // A file that is not there reads as none in every reading.
        std::filesystem::remove(here / "math.txt");
        // With the file removed, every reading gives the same result as an empty file.
        QVERIFY(read_roster(here).empty());
        QCOMPARE(read_restored_player(here, names[1], true, 45).games_played_count, 0);
        QCOMPARE(read_score_summary(here, names[1], 2, false).count(), 0);
    }

    void a_windows_1252_line_reads_as_its_characters()
    {
        QTemporaryDir dir;
        const auto here = path_of(dir);
        // The first two lines are not valid UTF-8 and are read as Windows-1252; the third is the
        // first name already in UTF-8.
        write_file(here / "math.txt", "\"Jos\xE9\",\"01-02-2003\",1,#FALSE#,900,15\r\n"
                                      "\"\x80uro \x93Q\x94\",\"01-02-2003\",2,#FALSE#,800,15\r\n"
                                      "\"Jos\xC3\xA9\",\"01-02-2003\",1,#FALSE#,950,15\r\n");
        const auto records = read_all_records(here);
        QCOMPARE(records.size(), std::size_t(3));
        QCOMPARE(records[0].player, std::string("Jos\xC3\xA9"));
        // Each byte above 0x7F becomes its character's UTF-8 encoding, so one byte can grow to
        // several.
        QCOMPARE(records[1].player, std::string("\xE2\x82\xAC" "uro \xE2\x80\x9CQ\xE2\x80\x9D"));
        // The same name written as UTF-8 is the same player.
        QCOMPARE(records[2].player, records[0].player);
        // Both spellings count as one player, giving two game-1 scores.
        QCOMPARE(summarise_scores(records, "Jos\xC3\xA9", 1, false).count(), 2);
    }

    void names_that_cannot_be_read_back_are_refused_data()
    {
        // A name can be stored when it is valid UTF-8 with no double quote, CR or LF; an empty
        // name is allowed.
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("storable");
        QTest::newRow("first and last name") << QByteArray("Ann Smith") << true;
        QTest::newRow("comma") << QByteArray("Smith, Ann") << true;
        QTest::newRow("accents") << QByteArray("Jos\xC3\xA9") << true;
        QTest::newRow("empty") << QByteArray("") << true;
        QTest::newRow("quotation mark") << QByteArray("Ann \"Ace\" Smith") << false;
        QTest::newRow("carriage return") << QByteArray("Ann\rSmith") << false;
        QTest::newRow("line feed") << QByteArray("Ann\nSmith") << false;
        QTest::newRow("not UTF-8") << QByteArray("Jos\xE9") << false;
    }

    void names_that_cannot_be_read_back_are_refused()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, storable);
        QCOMPARE(name_can_be_stored(name.toStdString()), storable);
        QTemporaryDir dir;
        const auto here = path_of(dir);
        // append_record applies the same check; a refused name writes nothing, so the file reads
        // back with no records.
        QCOMPARE(append_record(here, record(name.toStdString(), 1, false, 900)), storable);
        QCOMPARE(read_all_records(here).size(), std::size_t(storable ? 1 : 0));
    }

    void a_record_the_reader_would_refuse_is_not_written_data()
    {
        // Each row breaks one rule the reader enforces: a number outside 16 bits, a game outside
        // -5 to 12, or a line break inside the date.
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("hint_delay");
        QTest::addColumn<QByteArray>("date");
        QTest::newRow("score beyond 16 bits") << 1 << 40000 << 15 << QByteArray("02-13-1998");
        QTest::newRow("hint delay beyond 16 bits") << 1 << 900 << -40000 << QByteArray("02-13-1998");
        QTest::newRow("game 13") << 13 << 900 << 15 << QByteArray("02-13-1998");
        QTest::newRow("game -6") << -6 << 900 << 15 << QByteArray("02-13-1998");
        QTest::newRow("line break in the date") << 1 << 900 << 15 << QByteArray("02-13\r\n1998");
    }

    void a_record_the_reader_would_refuse_is_not_written()
    {
        QFETCH(int, game);
        QFETCH(int, score);
        QFETCH(int, hint_delay);
        QFETCH(QByteArray, date);
        QTemporaryDir dir;
        const auto here = path_of(dir);
        // The file is created first, so the last check sees an existing file left empty and not a
        // missing one, which would also read as empty.
        QVERIFY(ensure_score_file(here));
        const ProblemRecord refused{"Ann", date.toStdString(), game, false, score, hint_delay};
        QVERIFY(!record_can_be_stored(refused));
        QVERIFY(!append_record(here, refused));
        QCOMPARE(read_file(here / "math.txt"), std::string());
    }

    void ensuring_the_file_creates_it_once_and_keeps_its_records()
    {
        QTemporaryDir dir;
        const auto here = path_of(dir);
        // Reading a missing file gives no records and does not create it.
        QVERIFY(read_all_records(here).empty());  // missing file
        QVERIFY(!std::filesystem::exists(here / "math.txt"));
        QVERIFY(ensure_score_file(here));
        QVERIFY(std::filesystem::exists(here / "math.txt"));
        QCOMPARE(std::filesystem::file_size(here / "math.txt"), std::uintmax_t(0));
        write_file(here / "math.txt", good_first);
        // A second call keeps the existing contents instead of truncating them.
        QVERIFY(ensure_score_file(here));
        QCOMPARE(read_file(here / "math.txt"), good_first);
    }

    void a_read_only_directory_reports_failure()
    {
        QTemporaryDir dir;
        const auto here = path_of(dir);
        // With only read and execute for the owner, creating a file in the directory should fail.
        std::filesystem::permissions(here, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        {
            // Root writes anyway; then there is nothing to test.
            std::ofstream probe(here / "probe", std::ios::binary);
            probe << "x";
            probe.close();
            // A probe that writes successfully means permissions are not enforced for this user;
            // write permission is restored before skipping so the temporary directory can still be
            // removed.
            if (probe.good()) {
                std::filesystem::remove(here / "probe");
                std::filesystem::permissions(here, std::filesystem::perms::owner_all);
                QSKIP("the directory stays writable for this user");
            }
        }
        QVERIFY(!ensure_score_file(here));
        QVERIFY(!append_record(here, record("Ann", 1, false, 900)));
        // Both failed calls leave no file behind.
        QVERIFY(!std::filesystem::exists(here / "math.txt"));
        QVERIFY(read_all_records(here).empty());
        // Write permission is restored so QTemporaryDir can delete the directory.
        std::filesystem::permissions(here, std::filesystem::perms::owner_all);
    }

    void a_score_file_that_is_not_a_regular_file_is_never_used_data()
    {
        QTest::addColumn<QString>("kind");
        // Unlike a read-only folder, each of these fails for root too.
        QTest::newRow("directory") << "directory";
        // Opening a pipe with no reader would block for ever.
        QTest::newRow("named pipe") << "named pipe";
        // Records written to it would be lost while the game says they were saved.
        QTest::newRow("link to /dev/null") << "link to /dev/null";
    }

    void a_score_file_that_is_not_a_regular_file_is_never_used()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const auto here = path_of(dir);
        // Each row puts something other than a regular file at the score file's path.
        const auto file = here / "math.txt";
        if (kind == "directory")
            std::filesystem::create_directory(file);
        else if (kind == "named pipe")
            QCOMPARE(::mkfifo(file.c_str(), 0644), 0);
        else
            std::filesystem::create_symlink("/dev/null", file);
        QVERIFY(!ensure_score_file(here));
        QVERIFY(!append_record(here, record("Ann", 1, false, 900)));
        QVERIFY(read_all_records(here).empty());
        // The entry is left in place and not replaced by a regular file.
        QVERIFY(!std::filesystem::is_regular_file(file));
    }

    void an_append_past_the_file_size_limit_leaves_the_file_as_it_was()
    {
        TestApp app;
        app.write_score_file(good_first + good_last);
        // The player name and a count of 4 games are set so the failed save can be seen to leave
        // the count alone.
        app.state.player_full_name = "Ann";
        app.state.games_played_count = 4;
        const std::string before = app.read_score_file();
        // The current limit is saved so it can be put back afterwards.
        rlimit old_limit{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
        // Room for a few bytes of the record: the write is cut short, then
        // refused, and without care the program would be killed by SIGXFSZ.
        rlimit tight = old_limit;
        // The limit allows only 10 bytes beyond the current file, fewer than a formatted record
        // needs, so the write is cut short.
        tight.rlim_cur = before.size() + 10;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &tight), 0);
        // The finished game is game 3 in ten-problem mode with score 1043; record_finished_game
        // returns false when the record is not saved.
        const bool written = record_finished_game(app.state, app.services, {3, false, 1043});
        QVERIFY(!append_record(app.services.working_directory, record("Bo", 1, false, 900)));
        // The limit is restored before any check, so a failing check cannot leave the later tests
        // under it.
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &old_limit), 0);

        QVERIFY(!written);
        QCOMPARE(app.read_score_file(), before);
        // The two failed writes together show exactly one dialog, titled Score Not Saved.
        QCOMPARE(app.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(app.dialogs.shown[0].title, QStringLiteral("Score Not Saved"));
        // The game's score is still set in the state, but the played count stays at 4 since
        // nothing was saved.
        QCOMPARE(app.state.game_score, 1043);
        QCOMPARE(app.state.games_played_count, 4);
        // With the limit gone the next game is saved after the earlier ones.
        QVERIFY(record_finished_game(app.state, app.services, {3, false, 1100}));
        // The new record follows the two earlier ones with no remains of the cut-short write.
        QCOMPARE(names_of(read_all_records(app.services.working_directory)), QString("Ann|Zoe|Ann"));
    }

    void the_roster_lists_each_name_once_in_order_of_first_appearance()
    {
        const std::vector<ProblemRecord> records = {
            record("Zoe", 1, false, 900), record("Ann", 2, false, 900), record("Zoe", 3, true, 300),
            record("ann", 1, false, 900), record("Ann", -1, false, 200), record("Bo", 0, false, 100),
        };
        // The roster keeps names case-sensitively in order of first appearance, so the lower-case
        // spelling is a separate entry and the first name read comes first.
        QCOMPARE(roster_from_records(records), (std::vector<std::string>{"Zoe", "Ann", "ann", "Bo"}));
        QVERIFY(roster_from_records({}).empty());
    }

    void a_returning_player_gets_the_settings_of_the_last_record()
    {
        const std::vector<ProblemRecord> records = {
            record("Ann", 7, true, 300, 10),    // four-number level 3, time trial
            record("ann", 12, true, 900, 40),   // another player
            record("Ann", -1, false, 500, 60),  // intermediate warm-up
            record("Ann", 2, false, 900, 25),   // three-number level 2, ten problems
            record("Bo", 0, false, 100, 5),
        };
        // restore_player takes the records, a name, and the current mode and hint delay to fall
        // back on; settings come from the player's last record, game 2 ten-problem with delay 25,
        // and the count and seen flags from all three of the player's records.
        const RestoredPlayer ann = restore_player(records, "Ann", true, 1000);
        QCOMPARE(ann.last_game, 2);
        QVERIFY(!ann.time_trial_mode);
        QCOMPARE(ann.hint_delay_seconds, 25);
        QCOMPARE(ann.games_played_count, 3);
        QVERIFY(ann.puzzle_instructions_seen);
        // The game 7 record sets no_solution_explained, as the single-record case below confirms;
        // advanced instructions stay unseen because this player never played game 0.
        QVERIFY(ann.no_solution_explained);
        QVERIFY(ann.intermediate_instructions_seen);
        QVERIFY(!ann.advanced_instructions_seen);
        QVERIFY(ann.time_trial_tried);

        // The other player's only game is the advanced warm-up, game 0, so only the advanced
        // instructions count as seen.
        const RestoredPlayer bo = restore_player(records, "Bo", false, 15);
        QCOMPARE(bo.last_game, 0);
        QCOMPARE(bo.hint_delay_seconds, 5);
        QVERIFY(bo.advanced_instructions_seen);
        QVERIFY(!bo.puzzle_instructions_seen && !bo.no_solution_explained && !bo.time_trial_tried);

        // One four-number level 3 game is enough to skip the explanation.
        const RestoredPlayer one = restore_player({record("Cy", 7, false, 800, 15)}, "Cy", false, 15);
        QVERIFY(one.no_solution_explained);
        QCOMPARE(one.games_played_count, 1);

        // No record: the current choices stay.
        const RestoredPlayer nobody = restore_player(records, "ANN", true, 45);
        // The name differs from a stored one only by case, so last_game is 0, the passed mode and
        // delay stay, and nothing counts as seen.
        QCOMPARE(nobody.last_game, 0);
        QVERIFY(nobody.time_trial_mode);
        QCOMPARE(nobody.hint_delay_seconds, 45);
        QCOMPARE(nobody.games_played_count, 0);
        QVERIFY(!nobody.puzzle_instructions_seen && !nobody.time_trial_tried && !nobody.no_solution_explained);
    }

    // Of the values tried, 5, 60 and 1000 (no hint) are restored as written; every other one comes
    // back as 15.
    void a_restored_hint_delay_the_menu_cannot_show_becomes_15_data()
    {
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("restored");
        QTest::newRow("5") << 5 << 5;
        QTest::newRow("60") << 60 << 60;
        QTest::newRow("no hint") << 1000 << 1000;
        QTest::newRow("0") << 0 << 15;
        QTest::newRow("-1") << -1 << 15;
        QTest::newRow("7") << 7 << 15;
        QTest::newRow("65") << 65 << 15;
        QTest::newRow("32767") << 32767 << 15;
    }

    void a_restored_hint_delay_the_menu_cannot_show_becomes_15()
    {
        QFETCH(int, written);
        QFETCH(int, restored);
        QTemporaryDir dir;
        const auto here = path_of(dir);
        // The first record's delay of 40 is not used, since the delay comes from the last record.
        write_file(here / "math.txt", "\"Ann\",\"01-02-2003\",2,#FALSE#,900,40\r\n\"Ann\",\"01-02-2003\",2,#FALSE#,1000,"
                                          + std::to_string(written) + "\r\n");
        const auto records = read_all_records(here);
        // The fallback passed in is 25, yet an unshowable delay becomes 15 and not the passed
        // value.
        QCOMPARE(restore_player(records, "Ann", false, 25).hint_delay_seconds, restored);
        // The game itself still counts.
        QCOMPARE(summarise_scores(records, "Ann", 2, false).scores, (std::vector<int>{900, 1000}));
    }

    void rank_bands_data()
    {
        // Each row gives an average, its band, the rank word and the ladder caption; the caption
        // carries the band's lower bound, so 999.9 falls in the band starting at 900, and values
        // above the top band, like 5000, stay in it.
        QTest::addColumn<bool>("time_trial");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("rank");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("caption");
        QTest::newRow("ten 0") << false << 0.0 << 0 << "novice" << "   0   NOVICE";
        QTest::newRow("ten 799") << false << 799.0 << 0 << "novice" << "   0   NOVICE";
        // For band 1 the rank word is player while the ladder caption says LEARNER.
        QTest::newRow("ten 800") << false << 800.0 << 1 << "player" << "  800   LEARNER";
        QTest::newRow("ten 999.9") << false << 999.9 << 2 << "veteran" << "  900   VETERAN";
        QTest::newRow("ten 1000") << false << 1000.0 << 3 << "calculator" << "  1000   CALCULATOR";
        QTest::newRow("ten 1229") << false << 1229.0 << 6 << "math genius" << "  1200   MATH GENIUS";
        QTest::newRow("ten 1240") << false << 1240.0 << 7 << "Einstein" << "  1230   EINSTEIN";
        QTest::newRow("ten 5000") << false << 5000.0 << 7 << "Einstein" << "  1230   EINSTEIN";
        QTest::newRow("trial 149") << true << 149.0 << 0 << "novice" << "   0   NOVICE";
        QTest::newRow("trial 450") << true << 450.0 << 3 << "calculator" << "    450   CALCULATOR";
        QTest::newRow("trial 750") << true << 750.0 << 5 << "math whiz" << "    750   MATH WHIZ";
        QTest::newRow("trial 1249") << true << 1249.0 << 6 << "math genius" << "  1000   MATH GENIUS";
        // The time-trial table spells its top caption EINSTEN while rank_word gives Einstein.
        QTest::newRow("trial 1250") << true << 1250.0 << 7 << "Einstein" << "  1250   EINSTEN";
    }

    void rank_bands()
    {
        QFETCH(bool, time_trial);
        QFETCH(double, value);
        QFETCH(int, rank);
        QFETCH(QString, word);
        QFETCH(QString, caption);
        QCOMPARE(rank_index(value, time_trial), rank);
        QCOMPARE(QString::fromUtf8(rank_word(rank).data(), qsizetype(rank_word(rank).size())), word);
        // rank_table is indexed by rank, so the rank must be a valid index into that mode's table.
        const std::string_view ladder = rank_table(time_trial)[std::size_t(rank)].ladder_caption;
        QCOMPARE(QString::fromUtf8(ladder.data(), qsizetype(ladder.size())), caption);
    }

    void the_summary_counts_only_this_player_game_and_mode()
    {
        std::vector<ProblemRecord> records;
        const std::vector<int> ann_scores = {500, 900, 1100, 700, 1200, 800, 600, 1000, 950, 1050, 400, 1150};
        for (int score : ann_scores) {
            // Each of the player's scores is mixed with three records that differ only in name
            // case, game or mode, all scoring 1300, which would raise the highest score if any
            // were counted.
            records.push_back(record("Ann", 3, false, score));
            records.push_back(record("ann", 3, false, 1300));   // other player
            records.push_back(record("Ann", 4, false, 1300));   // other level
            records.push_back(record("Ann", 3, true, 1300));    // other mode
        }
        const ScoreSummary summary = summarise_scores(records, "Ann", 3, false);
        QCOMPARE(summary.scores, ann_scores);
        QCOMPARE(summary.highest, 1200);
        // Last ten: 1100..1150 -> 8950 / 10.
        QCOMPARE(summary.current_average, 895.0);
        // The ten before the last: 900..400 -> 8700 / 10.
        QCOMPARE(summary.previous_average, 870);
        // The high-score text lists the ten highest in descending order, dropping 500 and 400.
        QCOMPARE(high_scores_text(summary.scores),
                 std::string("Your Highest Scores:   1200    1150    1100    1050    1000    950    900    800 "
                             "   700    600   "));
        // With twelve games the caption still shows 10.
        QCOMPARE(last_games_caption(summary.count()), std::string("YOUR LAST  10 GAME"));
        QCOMPARE(last_games_rank_caption(summary.count()), std::string("For Your Last  10 Games"));
        QCOMPARE(last_games_caption(3), std::string("YOUR LAST  3 GAME"));

        // A name with no records gives zeros throughout and a high-score text with only its
        // heading.
        const ScoreSummary none = summarise_scores(records, "Nobody", 3, false);
        QCOMPARE(none.count(), 0);
        QCOMPARE(none.highest, 0);
        QCOMPARE(none.current_average, 0.0);
        QCOMPARE(none.previous_average, 0);
        QCOMPARE(high_scores_text(none.scores), std::string("Your Highest Scores:  "));
    }

    void the_previous_average_rounds_halves_to_even()
    {
        // Ten games before the last summing to 9125 and 9135: 912.5 -> 912, 913.5 -> 914.
        std::vector<int> scores(10, 900);
        scores[0] = 1025;
        // The trailing 0 is the last game, which makes the first ten scores the ten before the
        // last.
        scores.push_back(0);
        QCOMPARE(summarise_scores(scores).previous_average, 912);
        scores[0] = 1035;
        QCOMPARE(summarise_scores(scores).previous_average, 914);
    }

    void promotion_data()
    {
        QTest::addColumn<bool>("time_trial");
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<bool>("promoted");
        QTest::addColumn<QString>("old_text");
        QTest::addColumn<QString>("new_text");
        // find_promotion compares the band of the previous average with that of the current one
        // and reports only a rise; with ten games there is no previous average.
        const QList<int> ten_at_950 = QList<int>(10, 950);
        // The eleventh game lifts the last ten from 950 to 1005.
        QTest::newRow("veteran to calculator") << false << (QList<int>(ten_at_950) << 1500) << true
                                               << "Your old rank was VETERAN." << "Your new rank is CALCULATOR.";
        QTest::newRow("ten games: no previous average") << false << (QList<int>(9, 950) << 1500) << false << ""
                                                        << "";
        // Nine at 950 and one at 1000 average 955, still VETERAN.
        QTest::newRow("same band") << false << (QList<int>(ten_at_950) << 1000) << false << "" << "";
        // Ten at 1000 then 0 make the current average 900, below the previous 1000, so no rise.
        QTest::newRow("average falls") << false << (QList<int>(10, 1000) << 0) << false << "" << "";
        // (9 × 1240 + 1440) / 10 = 1260 is still the top band, so no rise.
        QTest::newRow("Einstein stays Einstein") << false << (QList<int>(10, 1240) << 1440) << false << ""
                                                 << "";
        // (9 × 1200 + 1700) / 10 = 1250 reaches the time-trial top band from MATH GENIUS.
        QTest::newRow("time trial genius to Einstein")
            << true << (QList<int>(10, 1200) << 1700) << true << "Your old rank was MATH GENIUS."
            << "Your new rank is EINSTEIN.";
        // (9 × 700 + 1700) / 10 = 800 just reaches band 1; the text uses the rank word, PLAYER,
        // not the ladder caption LEARNER.
        QTest::newRow("novice to player") << false << (QList<int>(10, 700) << 1700) << true
                                          << "Your old rank was NOVICE." << "Your new rank is PLAYER.";
    }

    void promotion()
    {
        QFETCH(bool, time_trial);
        QFETCH(QList<int>, scores);
        QFETCH(bool, promoted);
        QFETCH(QString, old_text);
        QFETCH(QString, new_text);
        // The QList rows are copied into the std::vector<int> that summarise_scores takes.
        const ScoreSummary summary = summarise_scores(std::vector<int>(scores.begin(), scores.end()));
        const auto found = find_promotion(summary, time_trial);
        QCOMPARE(found.has_value(), promoted);
        if (found) {
            QCOMPARE(QString::fromStdString(old_rank_text(found->old_rank)), old_text);
            QCOMPARE(QString::fromStdString(new_rank_text(found->new_rank)), new_text);
        }
    }

    // The labels are compared exactly, leading blanks and double spaces included; puzzle titles
    // name only the number count, not the level.
    void game_naming_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("level_number");
        QTest::addColumn<QString>("title");
        QTest::newRow("advanced") << 0 << "Warm-up Game" << "Advanced" << "Quorvex / Warm-up Game / Ann Playing";
        QTest::newRow("intermediate") << -1 << "Warm-up Game" << "Intermediate "
                                      << "Quorvex / Intermediate Warm-up Game / Ann Playing";
        QTest::newRow("addition") << -2 << "Basic Warm-up Game" << " Addition"
                                  << "Quorvex / Basic Warm-up Game  - Addition / Ann Playing";
        QTest::newRow("division") << -5 << "Basic Warm-up Game" << " Division"
                                  << "Quorvex / Basic Warm-up Game  - Division / Ann Playing";
        QTest::newRow("three-number 3") << 3 << "3 Numbers Game" << " 3 LEVEL"
                                        << "Quorvex / 3 Numbers Puzzle Game / Ann Playing";
        QTest::newRow("four-number 1") << 5 << "4 Numbers Game" << " 1 LEVEL"
                                       << "Quorvex / 4 Numbers Puzzle Game / Ann Playing";
        QTest::newRow("five-number 4") << 12 << "5 Numbers Game" << " 4 LEVEL"
                                       << "Quorvex / 5 Numbers Puzzle Game / Ann Playing";
    }

    void game_naming()
    {
        QFETCH(int, game);
        QFETCH(QString, level);
        QFETCH(QString, level_number);
        QFETCH(QString, title);
        // Qualified because the test slot has the same name game_naming.
        const GameNaming naming = quorvex::game_naming(game);
        QCOMPARE(QString::fromStdString(naming.level_label), level);
        QCOMPARE(QString::fromStdString(naming.level_number_label), level_number);
        QCOMPARE(QString::fromStdString(summary_window_title(game, "Ann")), title);
    }

    void ladder_animation_data()
    {
        // Rows are read with index 0 first; for target t, ticks 1 to t hide index counter - 1,
        // after which index t is hidden on even counts and shown on odd ones.
        QTest::addColumn<int>("target");
        QTest::addColumn<QStringList>("rows_after_each_tick");
        // Rank 0: the lowest row blinks from the first tick.
        QTest::newRow("rank 0") << 0 << QStringList{"11111111", "01111111", "11111111", "01111111"};
        // Rank 3: a gap climbs down three rows, then row 3 blinks (shown on odd counts).
        QTest::newRow("rank 3") << 3
                                << QStringList{"01111111", "10111111", "11011111", "11101111", "11111111",
                                               "11101111", "11111111"};
        // Rank 7 shows both phases end to end: the gap reaches index 6 at tick 7, then index 7
        // blinks from tick 8.
        QTest::newRow("rank 7") << 7
                                << QStringList{"01111111", "10111111", "11011111", "11101111", "11110111",
                                               "11111011", "11111101", "11111110", "11111111", "11111110"};
    }

    void ladder_animation()
    {
        QFETCH(int, target);
        QFETCH(QStringList, rows_after_each_tick);
        LadderAnimation ladder;
        ladder.tick();  // leftovers of an earlier summary...
        ladder.reset(target);  // ...are cleared by the reset
        // After the reset every row is shown and the counter restarts, so counter() equals the
        // ticks since the reset.
        QCOMPARE(rows_of(ladder), QString("11111111"));
        for (int tick = 0; tick < rows_after_each_tick.size(); ++tick) {
            ladder.tick();
            QCOMPARE(ladder.counter(), tick + 1);
            QCOMPARE(rows_of(ladder), rows_after_each_tick[tick]);
        }
    }
};

QTEST_MAIN(TestRecords)
#include "test_records.moc"
