// The main window's output type and profile lists as a user drives them with the keyboard
// (offscreen): the profile list names the level whose values are in effect after the
// Options dialog's OK, and the type and level chosen come back at the next start.
#include "FakeUserDialogs.h"
#include "platform/AppPaths.h"
#include "profiles/ConfigInfo.h"
#include "profiles/OptionLists.h"
#include "settings/OptionsDialog.h"
#include "shell/MainWindow.h"
#include "shell/ProgramParts.h"
#include "../WindowControls.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class OutputChoiceWindowTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    FakeUserDialogs m_dialogs;
    std::unique_ptr<ProgramParts> m_parts;
    std::unique_ptr<MainWindow> m_form;

    QString appDir() const { return m_dir.path() + QStringLiteral("/app/"); }
    QString settingsFile() const { return appDir() + QStringLiteral("Config/UserSettings.ini"); }

    // Starts the program on the settings folder as a user does, and waits until it is ready.
    void start()
    {
        m_parts = std::make_unique<ProgramParts>(&m_dialogs);
        m_form = std::make_unique<MainWindow>(*m_parts);
        m_form->SetEndProgram([] {});
        m_form->show();
        QTRY_VERIFY_WITH_TIMEOUT(m_form->IsReady(), 10000);
        QApplication::setActiveWindow(m_form.get());
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }

    // Closes the window as its close button does.
    void stop()
    {
        m_form->closeWindow();
        m_form.reset();
        m_parts.reset();
    }

    // A key pressed on whatever has the keyboard.
    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        QTest::keyClick(focused, Qt::Key(key), modifiers);
    }

    // Tabs to a control of the focused window (the keyboard user's way there).
    static void tabTo(QWidget *control)
    {
        for (int i = 0; i < 40 && QApplication::focusWidget() != control; ++i)
            press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control);
    }

    OptionsDialog *openOptions()
    {
        control<QComboBox>(m_form, "cbbProfile")->setFocus();
        press(Qt::Key_I, Qt::ControlModifier);
        OptionsDialog *dialog = m_form->optionsDialog;
        // The dialog takes the keyboard as it opens.
        if (!dialog || !QTest::qWaitFor([dialog] {
                return dialog->isVisible() && QApplication::activeWindow() == dialog &&
                       QApplication::focusWidget();
            }))
            return nullptr;
        return dialog;
    }

    // The six selections the next conversion uses.
    QString inEffect() { return m_parts->optionLists.currentSelections(); }

    // The six selections of a level of an output type.
    static QString levelValues(int type, int level)
    {
        return ConfigInfo::ProfileSetOf(type).at(level);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QApplication::setApplicationName(QStringLiteral("Clipwright"));
        const QString built = qEnvironmentVariable("CLIPWRIGHT_APP_DIR") + QLatin1Char('/');
        QVERIFY(QDir().mkpath(appDir() + QStringLiteral("Config")));
        for (const char *name : {"Res.rcc", "Help.html"})
            QVERIFY2(QFile::copy(built + QLatin1String(name), appDir() + QLatin1String(name)), name);
        AppPaths::SetCurrent(AppPaths::Portable(appDir()));
    }

    void init()
    {
        // A settings file of an earlier version: no output choice in it.
        QFile settings(settingsFile());
        QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        settings.write("[USRInfo]\nSHWDDir=0\nSHUTDOWN=0\nOutDir=" + m_dir.path().toUtf8() + "\n");
    }

    void cleanup()
    {
        if (m_form)
            stop();
    }

    // Low Quality chosen, then Options with only "Conversions at the same time" changed: the
    // list still says Low Quality, whose values stay in effect. A changed video size makes
    // the values no level's: the list says so instead of naming one.
    void theProfileListNamesTheLevelInEffect()
    {
        start();
        QCOMPARE(control<QComboBox>(m_form, "cbbProfile")->currentText(), QStringLiteral("Normal Quality"));
        control<QComboBox>(m_form, "cbbProfile")->setFocus();
        press(Qt::Key_Home);
        QCOMPARE(control<QComboBox>(m_form, "cbbProfile")->currentText(), QStringLiteral("Low Quality"));
        const QString low = inEffect();
        QVERIFY(low != levelValues(0, 2));

        OptionsDialog *dialog = openOptions();
        QVERIFY(dialog);
        tabTo(dialog->conversionsAtOnce());
        press(Qt::Key_Down);
        tabTo(dialog->btnApply());
        press(Qt::Key_Space);
        QTRY_VERIFY(!dialog->isVisible());
        QTRY_VERIFY(m_form->isActiveWindow());
        QCOMPARE(control<QComboBox>(m_form, "cbbProfile")->currentText(), QStringLiteral("Low Quality"));
        QCOMPARE(inEffect(), low);

        dialog = openOptions();
        QVERIFY(dialog);
        tabTo(dialog->combo("cbbVideoSize"));
        press(Qt::Key_End);
        const QString own = inEffect();
        tabTo(dialog->btnApply());
        press(Qt::Key_Space);
        QTRY_VERIFY(!dialog->isVisible());
        QTRY_VERIFY(m_form->isActiveWindow());
        QCOMPARE(control<QComboBox>(m_form, "cbbProfile")->currentIndex(), -1);
        QCOMPARE(control<QComboBox>(m_form, "cbbProfile")->placeholderText(), QStringLiteral("Custom settings"));
        QCOMPARE(inEffect(), own);

        // Options again, its video size put back to Low's: Low is named again.
        dialog = openOptions();
        QVERIFY(dialog);
        tabTo(dialog->combo("cbbVideoSize"));
        press(Qt::Key_Home);
        const int lowSize = low.section(QLatin1Char('|'), 0, 0).toInt();
        for (int i = 0; i < lowSize; ++i)
            press(Qt::Key_Down);
        QCOMPARE(inEffect(), low);
        tabTo(dialog->btnApply());
        press(Qt::Key_Space);
        QTRY_VERIFY(!dialog->isVisible());
        QTRY_VERIFY(m_form->isActiveWindow());
        QCOMPARE(control<QComboBox>(m_form, "cbbProfile")->currentText(), QStringLiteral("Low Quality"));
    }

    // The output type and level chosen come back at the next start, and so do settings of
    // the user's own; a settings file without them starts with the first type at Normal.
    void theTypeAndLevelComeBackAtTheNextStart()
    {
        start();
        QCOMPARE(control<QComboBox>(m_form, "cbbOutputFiletype")->currentIndex(), 0);
        control<QComboBox>(m_form, "cbbOutputFiletype")->setFocus();
        press(Qt::Key_End);
        press(Qt::Key_Up);
        press(Qt::Key_Up);
        press(Qt::Key_Up);
        QCOMPARE(control<QComboBox>(m_form, "cbbOutputFiletype")->currentIndex(), ConfigInfo::kH264OutputType);
        control<QComboBox>(m_form, "cbbProfile")->setFocus();
        press(Qt::Key_End);
        QCOMPARE(control<QComboBox>(m_form, "cbbProfile")->currentText(), QStringLiteral("Superb Quality"));
        QCOMPARE(inEffect(), levelValues(ConfigInfo::kH264OutputType, 4));
        stop();

        start();
        QCOMPARE(control<QComboBox>(m_form, "cbbOutputFiletype")->currentIndex(), ConfigInfo::kH264OutputType);
        QCOMPARE(control<QComboBox>(m_form, "cbbProfile")->currentText(), QStringLiteral("Superb Quality"));
        QCOMPARE(inEffect(), levelValues(ConfigInfo::kH264OutputType, 4));

        OptionsDialog *dialog = openOptions();
        QVERIFY(dialog);
        tabTo(dialog->combo("cbbAudioBitrate"));
        press(Qt::Key_Home);
        tabTo(dialog->btnApply());
        press(Qt::Key_Space);
        QTRY_VERIFY(!dialog->isVisible());
        QTRY_VERIFY(m_form->isActiveWindow());
        const QString own = inEffect();
        QCOMPARE(control<QComboBox>(m_form, "cbbProfile")->currentIndex(), -1);
        stop();

        start();
        QCOMPARE(control<QComboBox>(m_form, "cbbOutputFiletype")->currentIndex(), ConfigInfo::kH264OutputType);
        QCOMPARE(control<QComboBox>(m_form, "cbbProfile")->currentIndex(), -1);
        QCOMPARE(inEffect(), own);
        stop();

        init();
        start();
        QCOMPARE(control<QComboBox>(m_form, "cbbOutputFiletype")->currentIndex(), 0);
        QCOMPARE(control<QComboBox>(m_form, "cbbProfile")->currentText(), QStringLiteral("Normal Quality"));
        QCOMPARE(inEffect(), levelValues(0, 2));
        QVERIFY(m_dialogs.shown.isEmpty());
    }
};

QTEST_MAIN(OutputChoiceWindowTest)
#include "OutputChoiceWindowTest.moc"
