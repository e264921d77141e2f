// Each row's own cut on the real main window (offscreen, libmpv with null outputs): after a
// trimmed row, an untrimmed one plays from its start past the other's end; times typed into
// the list read a bare number as seconds and say when they were changed to fit the file.
#include "FakeUserDialogs.h"
#include "PreviewFixtures.h"
#include "platform/AppPaths.h"
#include "preview/PreviewPlayer.h"
#include "preview/TrimStrip.h"
#include "shell/MainWindow.h"
#include "shell/PictureButton.h"
#include "shell/ProgramParts.h"
#include "sources/SourceCommands.h"
#include "sources/SourceListModel.h"
#include "../WindowControls.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TrimWindowTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    previewtest::Clips m_clips;
    FakeUserDialogs m_dialogs;
    std::unique_ptr<ProgramParts> m_parts;
    std::unique_ptr<MainWindow> m_form;

    QTableView *list() const { return qobject_cast<QTableView *>(control<QWidget>(m_form, "sourceList")); }

    void clickCell(int row, int column)
    {
        const QRect cell = list()->visualRect(list()->model()->index(row, column));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, cell.center());
    }

    static void press(int key, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(focused);
            QTest::keyClick(focused, Qt::Key(key));
        }
    }

    // Types text into a time cell of a row as a user does: click, type, Enter.
    void typeTime(int row, int column, const QString &text)
    {
        clickCell(row, column);
        if (!m_form->findChild<QLineEdit *>(QStringLiteral("edtTimeEditor")))
            clickCell(row, column); // the first click selected the row
        auto *editor = m_form->findChild<QLineEdit *>(QStringLiteral("edtTimeEditor"));
        QVERIFY(editor);
        QTRY_COMPARE(QApplication::focusWidget(), editor);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!m_form->findChild<QLineEdit *>(QStringLiteral("edtTimeEditor")) ||
                    !m_form->findChild<QLineEdit *>(QStringLiteral("edtTimeEditor"))->isVisible());
    }

    QString cell(int row, int column) const { return m_parts->sources.cell(row, column); }

private Q_SLOTS:
    void initTestCase()
    {
        QApplication::setApplicationName(QStringLiteral("Clipwright"));
        const QString built = qEnvironmentVariable("CLIPWRIGHT_APP_DIR") + QLatin1Char('/');
        const QString app = m_dir.path() + QStringLiteral("/app/");
        QVERIFY(QDir().mkpath(app + QStringLiteral("Config")));
        for (const char *name : {"Res.rcc", "Help.html"})
            QVERIFY2(QFile::copy(built + QLatin1String(name), app + QLatin1String(name)), name);
        AppPaths::SetCurrent(AppPaths::Portable(app));
        const QString a = m_clips.video(8, QStringLiteral("160x120"));
        const QString b = m_clips.video(8, QStringLiteral("176x144"));
        QVERIFY(QFile::exists(a) && QFile::exists(b));

        m_parts = std::make_unique<ProgramParts>(&m_dialogs);
        m_form = std::make_unique<MainWindow>(*m_parts);
        m_form->SetEndProgram([] {});
        m_form->show();
        QTRY_VERIFY_WITH_TIMEOUT(m_form->IsReady(), 10000);
        QApplication::setActiveWindow(m_form.get());
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        m_form->SourceCommander->AddSourceFiles({a, b});
        QTRY_COMPARE(m_parts->sources.count(), 2);
    }

    void cleanupTestCase()
    {
        m_form->closeWindow();
        m_form.reset();
    }

    // Row A cut to 0:02-0:03 with the handles; row B, untrimmed, then plays from 0:00 and on
    // past 0:03.
    void anUntrimmedRowPlaysItsWholeLength()
    {
        auto *strip = qobject_cast<TrimStrip *>(control<QWidget>(m_form, "trimStripWidget"));
        QVERIFY(strip);
        clickCell(0, SourceRow::kNameColumn);
        QCOMPARE(m_parts->sources.selectedRows(), QList<int>{0});
        strip->endHandle()->setFocus();
        press(Qt::Key_Left, 5);
        strip->startHandle()->setFocus();
        press(Qt::Key_Right, 2);
        QCOMPARE(cell(0, SourceRow::kStartColumn), QStringLiteral("00:00:02"));
        QCOMPARE(cell(0, SourceRow::kEndColumn), QStringLiteral("00:00:03"));

        clickCell(1, SourceRow::kNameColumn);
        QCOMPARE(m_parts->sources.selectedRows(), QList<int>{1});
        QCOMPARE(cell(1, SourceRow::kEndColumn), QStringLiteral("00:00:08"));
        QSignalSpy shown(&m_parts->preview, &PreviewPlayer::positionTextChanged);
        QTest::mouseClick(control<PictureButton>(m_form, "btnPlay"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(m_parts->preview.LoadedFile.endsWith(QStringLiteral("176x144.mp4")),
                                 10000);
        // Past A's end: a busy machine may skip a second or two between position updates, so
        // any second after 0:04 shown will do.
        const auto pastAsEnd = [&shown] {
            for (const QList<QVariant> &args : shown)
                if (args.first().toString() >= QStringLiteral("00:00:04"))
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(pastAsEnd(), 30000);
        // From B's own start: the first second shown is its first, not A's start.
        QVERIFY2(shown.first().first().toString() <= QStringLiteral("00:00:01"),
                 qPrintable(shown.first().first().toString()));
        QTest::mouseClick(control<PictureButton>(m_form, "btnStop"), Qt::LeftButton);
    }

    // A bare number typed into End Time is seconds; a time changed to fit the file is said.
    void typedTimesAreSecondsAndChangesAreSaid()
    {
        m_dialogs.shown.clear();
        typeTime(1, SourceRow::kEndColumn, QStringLiteral("6"));
        QCOMPARE(cell(1, SourceRow::kEndColumn), QStringLiteral("00:00:06"));
        QVERIFY(m_dialogs.shown.isEmpty());

        typeTime(1, SourceRow::kEndColumn, QStringLiteral("99"));
        QCOMPARE(cell(1, SourceRow::kEndColumn), QStringLiteral("00:00:08"));
        QCOMPARE(m_dialogs.shown.size(), 1);
        QCOMPARE(m_dialogs.shown.first().text,
                 QStringLiteral("The End Time 00:01:39 is past the end of the file; it was set "
                                "to 00:00:08."));

        typeTime(1, SourceRow::kStartColumn, QStringLiteral("5"));
        typeTime(1, SourceRow::kEndColumn, QStringLiteral("3"));
        QCOMPARE(cell(1, SourceRow::kStartColumn), QStringLiteral("00:00:05"));
        QCOMPARE(cell(1, SourceRow::kEndColumn), QStringLiteral("00:00:05"));
        QCOMPARE(m_dialogs.shown.size(), 2);
        QCOMPARE(m_dialogs.shown.last().text,
                 QStringLiteral("The End Time 00:00:03 is before the Start Time; it was set to "
                                "00:00:05."));
    }
};

QTEST_MAIN(TrimWindowTest)
#include "TrimWindowTest.moc"
