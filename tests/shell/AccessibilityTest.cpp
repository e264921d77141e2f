// Every window of the program walked as a screen reader and a keyboard user meet it: each
// control has a role and an accessible name, Tab reaches every button and leaves the
// source list, picture buttons show the focus, and Escape in a dialog acts as Cancel.
#include "conversion/ProgressDialog.h"
#include "platform/IUserDialogs.h"
#include "settings/OptionsDialog.h"
#include "platform/AppPaths.h"
#include "shell/StartUp.h"
#include "shell/ProgramParts.h"
#include "shell/MainWindow.h"
#include "shell/PictureButton.h"
#include "sources/CodecErrorDialog.h"
#include "sources/AddingFilesWindow.h"
#include "../WindowControls.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Stands in for the user's dialogs: message boxes answer Ok, input and folder boxes report a
// cancel, and each Confirm text is kept in questions and answered false, so a test can read which
// question was asked and know the answer was No.
class NoDialogs final : public IUserDialogs
{
public:
    int MessageBox(const QString &, const QString &, Icon, Buttons) override { return Ok; }
    bool Confirm(const QString &, const QString &text) override
    {
        questions << text;
        return false;
    }
    bool InputBox(const QString &, const QString &, QString &) override { return false; }
    bool SelectFolder(const QString &, QString &) override { return false; }
    QStringList questions;
};

// Roles of controls a user works with; each of them needs a name.
bool isControl(QAccessible::Role role)
{
    // Table, List and Tree count as controls, so the source list needs a name; roles not listed
    // here, such as plain text labels, need one only when the widget also takes Tab focus.
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::ProgressBar:
    case QAccessible::Table:
    case QAccessible::List:
    case QAccessible::Tree:
        return true;
    default:
        return false;
    }
}

// Builds the text shown when a check fails, as the class name and the object name, for example
// QComboBox "cbbProfile"; a widget without an object name shows with empty quotes.
QString describe(QWidget *widget)
{
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(widget->metaObject()->className()),
                                           widget->objectName());
}

// The widgets that Tab visits, starting from the window's first one, until it comes round.
QList<QWidget *> tabWalk(QWidget *window)
{
    QList<QWidget *> visited;
    // The window has to be active before keys reach it; if it never becomes active the walk stays
    // empty, which checkTabReachesEveryButton reports as a failure.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return visited;
    // Finds the first widget in the focus chain that is visible, enabled and takes Tab focus; if
    // none does, the loop stops at the window itself after one round of the chain.
    QWidget *start = window->nextInFocusChain();
    while (start != window && !(start->isVisible() && start->isEnabled() &&
                                (start->focusPolicy() & Qt::TabFocus)))
        start = start->nextInFocusChain();
    // TabFocusReason makes widgets react as they do to a real Tab press.
    start->setFocus(Qt::TabFocusReason);
    // Read back from the application rather than taken from start, because setFocus hands the
    // focus to a focus proxy when the widget has one.
    QWidget *first = QApplication::focusWidget();
    // At most 100 Tab presses, so a chain that never comes back to its first widget still ends;
    // the walk also stops if no widget has the focus.
    for (int i = 0; i < 100 && QApplication::focusWidget(); ++i) {
        QWidget *now = QApplication::focusWidget();
        // On the first pass now is always first, so the check only counts from the second pass on,
        // when the focus has come round.
        if (i > 0 && now == first)
            break;
        visited << now;
        QTest::keyClick(now, Qt::Key_Tab);
    }
    return visited;
}

// The control a focus widget belongs to (an editable list's own edit field stands for it).
QWidget *owningControl(QWidget *widget)
{
    // The nearest QComboBox among the widget and its parents stands for it, so the edit field
    // inside an editable combo box counts as the combo box; without one the widget stands for
    // itself.
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<QComboBox *>(w))
            return w;
    }
    return widget;
}

} // namespace

// One main window, built in initTestCase, serves every slot, and the slots run in the order they
// are declared, so a dialog a slot opens has to be closed or hidden before the next slot starts.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so m_form goes before m_parts, and both go before
    // m_dialogs and m_dir, which they use.
    QTemporaryDir m_dir;
    NoDialogs m_dialogs;
    std::unique_ptr<ProgramParts> m_parts;
    std::unique_ptr<MainWindow> m_form;

    // The batch's view, cast to ProgressDialog; null when the view is of another type, which
    // initTestCase rules out.
    ProgressDialog *progressDialog() const
    {
        return dynamic_cast<ProgressDialog *>(m_parts->batch.Environment.View);
    }

    void checkNamesAndRoles(QWidget *window)
    {
        // Every descendant, with the window itself put first so that it is checked too.
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        widgets.prepend(window);
        for (QWidget *widget : widgets) {
            // Widgets hidden within the window are skipped, but the window is always checked.
            if (!widget->isVisibleTo(window) && widget != window)
                continue;
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
            QVERIFY2(face, qPrintable(describe(widget)));
            QVERIFY2(face->role() != QAccessible::NoRole, qPrintable(describe(widget)));
            // A name is needed for the control roles and for any widget that Tab can reach,
            // whatever its role.
            const bool needsName =
                isControl(face->role()) || (widget->focusPolicy() & Qt::TabFocus) != 0;
            if (needsName)
                QVERIFY2(!face->text(QAccessible::Name).trimmed().isEmpty(),
                         qPrintable(describe(widget) + " has no accessible name"));
        }
    }

    void checkTabReachesEveryButton(QWidget *window)
    {
        const QList<QWidget *> visited = tabWalk(window);
        QVERIFY2(!visited.isEmpty(), qPrintable(describe(window)));
        QSet<QWidget *> reached;
        // Each visited widget is counted as its owning control, so a combo box reached through its
        // edit field counts as reached.
        for (QWidget *w : visited)
            reached.insert(owningControl(w));
        // Visible, enabled buttons of every kind, check boxes and picture buttons included;
        // disabled ones are left out because Tab passes over them.
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            if (button->isVisibleTo(window) && button->isEnabled())
                QVERIFY2(reached.contains(button),
                         qPrintable(describe(button) + " is not reached by Tab"));
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QApplication::setApplicationName(QStringLiteral("Clipwright"));
        // Copies the built resource module and help page into a temporary program folder with an
        // empty Config folder, so that folder is portable and the settings written during the
        // tests stay out of the user's folders.
        const QString built = qEnvironmentVariable("CLIPWRIGHT_APP_DIR") + QLatin1Char('/');
        const QString app = m_dir.path() + QLatin1Char('/');
        QVERIFY(QDir(app).mkdir(QStringLiteral("Config")));
        for (const char *name : {"Res.rcc", "Help.html"})
            QVERIFY(QFile::copy(built + QLatin1String(name), app + QLatin1String(name)));
        AppPaths::SetCurrent(AppPaths::Portable(app));
        m_parts = std::make_unique<ProgramParts>(&m_dialogs);
        m_form = std::make_unique<MainWindow>(*m_parts);
        // A no-op end-program action, so no end-program request from the window takes effect in
        // the test process.
        m_form->SetEndProgram([] {});
        m_form->show();
        // Start-up loads the resource module and the settings; the window is polled for up to 20
        // seconds until it reports ready.
        QTRY_VERIFY_WITH_TIMEOUT(m_form->IsReady(), 20000);
        QVERIFY(progressDialog());
    }

    void cleanupTestCase()
    {
        // The window is destroyed first, while the parts it was built on still exist.
        m_form.reset();
    }

    void mainWindow()
    {
        checkNamesAndRoles(m_form.get());
        checkTabReachesEveryButton(m_form.get());
        // Tab leaves the source list for the next control; the arrows walk its cells.
        const QList<QWidget *> walk = tabWalk(m_form.get());
        // Where the source list comes in the Tab walk; it has to be reached at all.
        const qsizetype list = walk.indexOf(control<QWidget>(m_form, "sourceList"));
        QVERIFY(list >= 0);
        // The widget after the list is another one, so one Tab leaves the list rather than walking
        // its cells; if the list is last, value() gives null, which also passes.
        QVERIFY(walk.value(list + 1) != control<QWidget>(m_form, "sourceList"));
        QCOMPARE(control<PictureButton>(m_form, "btnOpenFile")->accessibleName(), QStringLiteral("Add Files"));
        QCOMPARE(control<PictureButton>(m_form, "btnOpenFile")->accessibleDescription(), QStringLiteral("Ctrl + O"));
        QCOMPARE(control<QComboBox>(m_form, "cbbOutputFiletype")->accessibleName(), QStringLiteral("Output FileType"));
    }

    // Screen readers meet the main window as a frame that cannot be resized, and the
    // progress dialog as a dialog.
    void windowsHaveTheirRoles()
    {
        QAccessibleInterface *main = QAccessible::queryAccessibleInterface(m_form.get());
        QVERIFY(main);
        QCOMPARE(main->role(), QAccessible::Window);
        // A state that is not sizeable means the window has a fixed size.
        QVERIFY(!main->state().sizeable);
        QAccessibleInterface *progress = QAccessible::queryAccessibleInterface(progressDialog());
        QVERIFY(progress);
        QCOMPARE(progress->role(), QAccessible::Dialog);
    }

    // A picture button with the focus looks different from one without.
    void pictureButtonsShowTheFocus()
    {
        PictureButton *button = control<PictureButton>(m_form, "btnConvert");
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        // The focus goes to the output folder field first, so the image taken next shows the
        // button without the focus.
        control<QLineEdit>(m_form, "edtOutputFolder")->setFocus(Qt::TabFocusReason);
        const QImage plain = button->grab().toImage();
        button->setFocus(Qt::TabFocusReason);
        // Focus can arrive through the event loop, so the check is retried until it holds.
        QTRY_VERIFY(button->hasFocus());
        QVERIFY(button->grab().toImage() != plain);
        // Space presses the button with the focus.
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(clicked.count(), 1);
    }

    void optionsDialog()
    {
        m_form->onOptionsRequested();
        OptionsDialog *options = m_form->optionsDialog;
        // onOptionsRequested opens the dialog; the checks wait until it is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(options));
        checkNamesAndRoles(options);
        checkTabReachesEveryButton(options);
        // Tab follows the layout: top to bottom, left to right.
        QStringList walked;
        for (QWidget *widget : tabWalk(options)) {
            const QString name = owningControl(widget)->objectName();
            // Consecutive visits to one control, such as a combo box and then its own edit field,
            // collapse into one entry.
            if (walked.isEmpty() || walked.last() != name)
                walked << name;
        }
        const QStringList layout = {"cbbCustomProfile", "btnAdd", "btnSave", "btnDel",
                                    "cbbVideoSize", "cbbAudioBitrate", "cbbVideoBitrate",
                                    "cbbAudioSample", "cbbFramerate", "cbbAudioVolumeGain",
                                    "cbbAspectratio", "cbbAudioChannels", "cbbConversionsAtOnce",
                                    "chkCopyFittingStreams", "btnApply",
                                    "btnCancel"};
        QStringList expected;
        for (const QString &name : layout)
            if (options->findChild<QWidget *>(name)->isEnabled())
                expected << name;
        // The walk is a cycle that starts wherever the focus first landed, so it is turned to
        // start at the first expected control: for walked = [btnApply, btnCancel,
        // cbbCustomProfile, …], start = 2 and the list becomes [cbbCustomProfile, …, btnApply,
        // btnCancel].
        const qsizetype start = walked.indexOf(expected.first());
        QVERIFY2(start >= 0, qPrintable(walked.join(' ')));
        QCOMPARE(walked.mid(start) + walked.mid(0, start), expected);
        // Cancelling closes the dialog, so the following slots meet the main window alone.
        options->onCancelRequested();
    }

    void progressDialogStopTakesTheFocusAndEscapeAsks()
    {
        ProgressDialog *dialog = progressDialog();
        dialog->ShowView();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        checkNamesAndRoles(dialog);
        checkTabReachesEveryButton(dialog);
        // Cleared so the comparison below sees only the question that this Escape press causes.
        m_dialogs.questions.clear();
        // Escape goes to the focused control when there is one, otherwise to the dialog itself.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog,
                        Qt::Key_Escape);
        QCOMPARE(m_dialogs.questions,
                 QStringList{QStringLiteral("Are you sure you want to stop the work ? ")});
        QVERIFY(dialog->isVisible()); // answered No
        // Hidden again so the following slots start without it.
        dialog->HideView();
    }

    void busyAndCodecErrorWindows()
    {
        AddingFilesWindow busy(m_form.get());
        busy.show();
        QVERIFY(QTest::qWaitForWindowExposed(&busy));
        checkNamesAndRoles(&busy);
        // The busy window is only checked for names and roles, not for Tab, and is hidden before
        // the next window opens.
        busy.hide();

        CodecErrorDialog error(m_form.get());
        error.show();
        QVERIFY(QTest::qWaitForWindowExposed(&error));
        checkNamesAndRoles(&error);
        checkTabReachesEveryButton(&error);
        // Escape closes it as its OK button does.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &error,
                        Qt::Key_Escape);
        QVERIFY(!error.isVisible());
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
