// The session's list as the program keeps it: written on changes, the rows a batch
// converted marked until the rows move, gone at a normal close, and a damaged leftover set
// aside rather than trusted.
#include "shell/SessionKeeper.h"
#include "sources/SourceListModel.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class SessionKeeperTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsChangesAndTheRowsABatchConverted()
    {
        QTemporaryDir dir;
        SourceListModel list;
        // The keeper writes its file under the given folder, and FilePath names one file per
        // keeper, starting "SourceList-".
        SessionKeeper keeper(list, dir.path());
        const QString path = keeper.FilePath();
        QVERIFY(path.startsWith(dir.path() + "/SourceList-"));
        keeper.Watch();
        // Watch alone writes nothing while the list is empty.
        QVERIFY(!QFile::exists(path)); // an empty list is no session
        for (const char *name : {"/v/a.mp4", "/v/b.mp4", "/v/c.mp4"})
            list.appendRow(SourceRow::ForNewSource(name, "1 MB", "00:00:10"));
        list.setSelected(1, true);
        // Writing follows changes later rather than at once, so the file is polled until it holds
        // all three rows.
        QTRY_COMPARE(SessionListFile::Read(path).session.rows.size(), 3);
        QCOMPARE(SessionListFile::Read(path).session.selected, 1);

        // BatchStarting clears the converted marks, and JobEnded(row, ok) marks a row only when ok
        // is true. These are written at once, since the file is read below without polling.
        keeper.BatchStarting();
        keeper.JobEnded(0, true);
        keeper.JobEnded(1, false); // failed: to be converted again
        SessionListFile::Session kept = SessionListFile::Read(path).session;
        QCOMPARE(kept.rows[0].converted, true);
        QCOMPARE(kept.rows[1].converted, false);
        // Rows that move take the marks away; a new batch does too.
        list.deleteRow(2);
        QTRY_COMPARE(SessionListFile::Read(path).session.rows.size(), 2);
        QCOMPARE(SessionListFile::Read(path).session.rows[0].converted, false);

        // Clear removes the file and stops writing. A row added afterwards, with 400 ms to spare,
        // leaves no file behind.
        keeper.Clear();
        QVERIFY(!QFile::exists(path));
        list.appendRow(SourceRow::ForNewSource("/v/d.mp4", "1 MB", "00:00:10"));
        QTest::qWait(400);
        QVERIFY(!QFile::exists(path));
    }

    void restoresTicksTrimsAndSelectionAndNamesWhatIsGone()
    {
        QTemporaryDir dir;
        QStringList files;
        for (const char *name : {"a.mp4", "b.mp4", "c.mp4"}) {
            files << dir.filePath(name);
            QFile file(files.last());
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        SessionListFile::Session last;
        // Each entry holds path, ticked, converted, start and end.
        last.rows = {{files[0], true, true, "00:00:00", "00:00:10"},   // converted
                     {files[1], false, false, "00:00:00", "00:00:10"}, // unticked by the user
                     {dir.filePath("gone.mp4"), true, false, "00:00:00", "00:00:10"},
                     {files[2], true, false, "00:00:02", "00:00:07"}}; // trimmed
        // Index 3 is the trimmed file. Once the gone file drops out, it becomes row 2 of the list.
        last.selected = 3;
        SourceListModel list;
        SessionKeeper keeper(list, dir.path());
        QStringList added;
        // Restore passes only the paths that still exist to the callback, which must add their
        // rows. It then applies ticks, trims and selection, and returns the missing paths. A
        // converted row comes back unticked.
        const QStringList gone = keeper.Restore(last, [&](const QStringList &paths) {
            added = paths;
            for (const QString &path : paths)
                list.appendRow(SourceRow::ForNewSource(path, "1 KB", "00:00:10"));
        });
        QCOMPARE(gone, QStringList{dir.filePath("gone.mp4")});
        QCOMPARE(added, files);
        QCOMPARE(list.count(), 3);
        QCOMPARE(list.row(0).isChecked(), false);
        QCOMPARE(list.row(1).isChecked(), false);
        QCOMPARE(list.row(2).isChecked(), true);
        QCOMPARE(list.row(2).startTime(), QString("00:00:02"));
        QCOMPARE(list.row(2).endTime(), QString("00:00:07"));
        // The cut is end minus start: 00:00:07 - 00:00:02 = 00:00:05.
        QCOMPARE(list.cell(2, SourceRow::kCutColumn), QString("00:00:05"));
        QCOMPARE(list.selectedRows(), QList<int>{2});
    }

    void aDamagedLeftoverIsSetAsideAndEachOneKept()
    {
        QTemporaryDir dir;
        // The one list file of an older version, damaged, and a .bad kept from before.
        const QString path = dir.filePath("SourceList.txt");
        for (const QString &name : {path, path + ".bad"}) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The text stops inside a row line, so the file cannot be read as a list.
            file.write("Clipwright source list 1\nselected 0\nrow 1 0 00:00:00");
        }
        SourceListModel list;
        SessionKeeper keeper(list, dir.path());
        // A damaged file gives an empty leftover and is moved away. Because ".bad" is taken, it
        // goes to ".bad.1", and the earlier ".bad" is kept.
        QVERIFY(keeper.Leftover().rows.isEmpty());
        QVERIFY(!QFile::exists(path));
        QCOMPARE(keeper.SetAsideFile(), path + ".bad.1");
        QVERIFY(QFile::exists(path + ".bad"));
        QVERIFY(QFile::exists(path + ".bad.1"));
    }

    void aListLeftByAnEarlierVersionIsTakenOverOnceSavedAgain()
    {
        QTemporaryDir dir;
        // SourceList.txt, the one name older versions used, is still read as the leftover.
        const QString old = dir.filePath("SourceList.txt");
        SessionListFile::Session last;
        last.rows = {{dir.filePath("a.mp4"), true, false, "00:00:00", "00:00:10"}};
        QVERIFY(SessionListFile::Write(old, last));
        SourceListModel list;
        SessionKeeper keeper(list, dir.path());
        QCOMPARE(keeper.Leftover(), last);
        QVERIFY(QFile::exists(old)); // until the answer, the old file stays
        list.appendRow(SourceRow::ForNewSource(dir.filePath("a.mp4"), "1 MB", "00:00:10"));
        // Watch writes the keeper's own file and only then removes the old one.
        keeper.Watch();
        QVERIFY(!QFile::exists(old));
        QCOMPARE(SessionListFile::Read(keeper.FilePath()).session.rows.size(), 1);
    }
};

QTEST_GUILESS_MAIN(SessionKeeperTest)
#include "SessionKeeperTest.moc"
