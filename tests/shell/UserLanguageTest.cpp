// The program in the user's language: for each locale, the main window's labels and column
// headers, one of our message boxes and Qt's own Yes/No buttons, from the built .qm files
// and Debian's qtbase translations. An unknown locale keeps the English texts, plural forms
// included; clipwright-cli's help follows LANG as a started program does.
#include "platform/AppPaths.h"
#include "platform/IDesktopOpener.h"
#include "platform/QtUserDialogs.h"
#include "settings/OptionComboBinding.h"
#include "settings/OptionsDialog.h"
#include "shell/MainWindow.h"
#include "shell/ProgramParts.h"
#include "shell/UserLanguage.h"
#include "sources/SourceRow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

QString builtAppDir()
{
    // The built programs, .qm files and resources are found through CLIPWRIGHT_APP_DIR. Unset,
    // this yields "/".
    return qEnvironmentVariable("CLIPWRIGHT_APP_DIR") + QLatin1Char('/');
}

// Reports success without opening anything, so ProgramParts can be built with no desktop to open
// addresses or paths.
class NoOpener : public IDesktopOpener
{
public:
    bool OpenAddress(const QString &) override { return true; }
    bool OpenPath(const QString &) override { return true; }
};

} // namespace

class TestUserLanguage : public QObject
{
    Q_OBJECT

private:
    // A temporary program folder holding copies of the built resources and an empty Config folder.
    // AppPaths points at it for the whole test case.
    QTemporaryDir m_appDir;

private Q_SLOTS:
    void initTestCase()
    {
        QApplication::setApplicationName(QStringLiteral("Clipwright"));
        // Res.rcc and Help.html are copied from the build, and a failed copy fails the test case.
        for (const char *name : {"Res.rcc", "Help.html"})
            QVERIFY(QFile::copy(builtAppDir() + QLatin1String(name),
                                m_appDir.filePath(QLatin1String(name))));
        QVERIFY(QDir(m_appDir.path()).mkdir(QStringLiteral("Config")));
        AppPaths::SetCurrent(AppPaths::Portable(m_appDir.path() + QLatin1Char('/')));
    }

    void mainWindowAndBoxes_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typeLabel");
        QTest::addColumn<QString>("nameHeader");
        QTest::addColumn<QString>("filesCounted");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::addColumn<QString>("normal");
        // Each row gives the locale, then the label, the name column header, the plural "%n files"
        // for 2, Qt's Yes and No captions, and the level at index 2.
        QTest::newRow("en") << "en_US" << "Output FileType:" << "File Name" << "2 files" << "&Yes" << "&No" << "Normal Quality";
        // An unknown locale must give exactly the English texts, plural included.
        QTest::newRow("unknown") << "xx_XX" << "Output FileType:" << "File Name" << "2 files" << "&Yes" << "&No" << "Normal Quality";
        QTest::newRow("es") << "es_ES" << "Tipo de salida:" << "Nombre" << "2 archivos" << "&Sí" << "&No" << "Calidad normal";
        QTest::newRow("pt_BR") << "pt_BR" << "Tipo de saída:" << "Nome" << "2 arquivos" << "&Sim" << "&Não" << "Qualidade normal";
        QTest::newRow("zh_CN") << "zh_CN" << "输出类型：" << "文件名" << "2 个文件" << "是(&Y)" << "否(&N)" << "普通质量";
        QTest::newRow("ru") << "ru_RU" << "Тип файла:" << "Имя файла" << "2 файла" << "&Да" << "&Нет" << "Обычное качество";
        QTest::newRow("fr") << "fr_FR" << "Type de sortie :" << "Nom" << "2 fichiers" << "&Oui" << "&Non" << "Qualité normale";
        QTest::newRow("de") << "de_DE" << "Ausgabetyp:" << "Dateiname" << "2 Dateien" << "&Ja" << "&Nein" << "Normale Qualität";
    }

    void mainWindowAndBoxes()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typeLabel);
        QFETCH(QString, nameHeader);
        QFETCH(QString, filesCounted);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        QFETCH(QString, normal);

        UserLanguage language;
        // Translations are installed before the window and dialogs are made, so every text read
        // below is the one shown in that language.
        language.Install(QLocale(locale), {builtAppDir() + QStringLiteral("translations")});

        QtUserDialogs dialogs;
        NoOpener opener;
        ProgramParts parts(&dialogs, &opener);
        MainWindow window(parts);
        auto *label = window.findChild<QLabel *>(QStringLiteral("lblOutputFileTypeName"));
        QVERIFY(label);
        QCOMPARE(label->text(), typeLabel);
        // The fixed level names show in the user's language, bound as the window binds its
        // level box once started.
        parts.outputOptions.FillAll();
        QComboBox profile;
        OptionComboBinding profileBinding(&profile, &parts.optionLists.profile());
        // The binding fills the box from the profile list that FillAll filled. Index 2 is the
        // "Normal Quality" level in English.
        QCOMPARE(profile.itemText(2), normal);
        // The Options dialog's buttons and lists hold their captions whole.
        OptionsDialog options(parts.optionLists);
        for (QPushButton *button : options.findChildren<QPushButton *>())
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 8 <= button->width(),
                     qPrintable(button->text()));
        auto *atOnce = options.findChild<QComboBox *>(QStringLiteral("cbbConversionsAtOnce"));
        QVERIFY(atOnce);
        // The first item plus 24 pixels, left for the arrow, must fit the box, and the box must
        // end left of the Apply button.
        QVERIFY(atOnce->fontMetrics().horizontalAdvance(atOnce->itemText(0)) + 24 <= atOnce->width());
        QVERIFY(atOnce->geometry().right() < options.findChild<QPushButton *>("btnApply")->x());
        // The list's columns, as its view shows them.
        QCOMPARE(parts.sources.headerData(SourceRow::kNameColumn, Qt::Horizontal).toString(), nameHeader);
        // With 2, "%n" picks the language's plural form, so "2 файла" in Russian rather than the
        // singular or the many form.
        QCOMPARE(QCoreApplication::translate("BatchDesktopNotice", "%n files", nullptr, 2),
                 filesCounted);

        // A question of ours, with Qt's own buttons.
        QString seenText, seenYes, seenNo;
        // With a delay of 0, the lambda runs once MessageBox's own event loop is going. It reads
        // the modal box's texts, then rejects the box so MessageBox returns. With no modal box
        // found, the strings stay empty and the check on seenText fails.
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                seenText = box->text();
                seenYes = box->button(QMessageBox::Yes)->text();
                seenNo = box->button(QMessageBox::No)->text();
                box->reject();
            }
        });
        dialogs.MessageBox(QStringLiteral("Clipwright"),
                           QCoreApplication::translate("ProgressDialog",
                                                       "Are you sure to stop processing ?"),
                           IUserDialogs::Icon::Question, IUserDialogs::Buttons::YesNo);
        QCOMPARE(seenText.isEmpty(), false);
        // The question stays in English only for en_US and the unknown locale; every other row
        // must translate it.
        QCOMPARE(seenText == QLatin1String("Are you sure to stop processing ?"),
                 locale.startsWith(QLatin1String("en")) || locale == QLatin1String("xx_XX"));
        QCOMPARE(seenYes, yes);
        QCOMPARE(seenNo, no);
    }

    // The started programs' --help reads the language from the environment (the window
    // program's without a display).
    void commandLineHelpFollowsLang_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("firstLine");
        // The C locale gives the English usage line.
        QTest::newRow("C") << "clipwright-cli" << "C.UTF-8" << "Usage: clipwright-cli [OPTIONS] FILE...";
        QTest::newRow("de") << "clipwright-cli" << "de_DE.UTF-8" << "Aufruf: clipwright-cli [OPTIONEN] DATEI...";
        QTest::newRow("ru") << "clipwright-cli" << "ru_RU.UTF-8" << "Использование: clipwright-cli [ПАРАМЕТРЫ] ФАЙЛ...";
        QTest::newRow("window C") << "clipwright" << "C.UTF-8" << "Usage: clipwright [OPTIONS] [FILE...]";
        QTest::newRow("window de") << "clipwright" << "de_DE.UTF-8" << "Aufruf: clipwright [OPTIONEN] [DATEI...]";
        QTest::newRow("window zh_CN") << "clipwright" << "zh_CN.UTF-8" << "用法：clipwright [选项] [文件...]";
    }

    void commandLineHelpFollowsLang()
    {
        QFETCH(QString, program);
        QFETCH(QString, lang);
        QFETCH(QString, firstLine);
        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LANGUAGE, LC_ALL and LC_MESSAGES outrank LANG when the message language is chosen, so
        // they are removed to leave LANG alone to decide.
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "DISPLAY", "WAYLAND_DISPLAY",
                                 "QT_QPA_PLATFORM"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("LANG"), lang);
        cli.setProcessEnvironment(env);
        cli.start(builtAppDir() + program, {QStringLiteral("--help")});
        // The child gets up to 30 seconds, and a hang fails the row rather than the whole run.
        QVERIFY(cli.waitForFinished(30000));
        const QString out = QString::fromUtf8(cli.readAllStandardOutput());
        // Only the first line of the help text is compared.
        QCOMPARE(out.section(QLatin1Char('\n'), 0, 0), firstLine);
    }
};

// QTEST_MAIN makes a QApplication, which the window, dialogs and message box need.
QTEST_MAIN(TestUserLanguage)
#include "UserLanguageTest.moc"
