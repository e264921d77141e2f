/*
 * Builds a modeless dialog whose combo boxes are bound to shared option-list models, so a choice
 * made here changes those models at once. Each time the program shows the dialog, it reloads the
 * custom profile names and records nine list selections. Cancel, Escape and the close button put
 * those selections back. OK stores the two general settings and refills and reselects the main
 * window's profile list. Every profile and settings call goes through the injected Operations,
 * wrapped in run so that a thrown std::exception becomes an error box.
 */
#include "settings/OptionsDialog.h"

#include "platform/WindowFocus.h"

#include <algorithm>
#include <exception>

#include <QLineEdit>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QScreen>
#include <QShowEvent>

#include "conversion/ParallelJobs.h"
#include "profiles/OptionLists.h"
#include "profiles/ConfigInfo.h"
#include "settings/OptionComboBinding.h"
#include "shell/ProgramParts.h"

namespace {

// Turns autoDefault off so that none of these buttons becomes the dialog's default button when it
// takes focus, and Enter does not press it.
QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption,
                        const QRect &geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Places every control at fixed pixel positions. The combos are bound to models inside boxes,
// which is held by reference, so boxes must outlive the dialog.
OptionsDialog::OptionsDialog(OptionLists &boxes, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_boxes(boxes)
{
    // Until the first show fills the slots, a Cancel would pass -1 to each list's
    // setSelectedIndex.
    m_remembered.fill(-1);
    setObjectName(QStringLiteral("optionsDialog"));
    setWindowTitle(tr("Options"));
    // The hard-coded geometries below fit this size; for example, the OK and Cancel row ends at y
    // 257 (232 + 25).
    setFixedSize(468, 265);
    setModal(false);
    // The dialog's own font, also under the main window's style sheet.
    // The labels of the option lists are a size smaller, so that their colons stand clear of
    // the lists beside them.
    setStyleSheet(QStringLiteral("QWidget { font-family: 'Liberation Sans'; font-size: 11px; }"
                                 "#grpAdvOptions QLabel { font-size: 10px; }"));

    auto *lblCustomProfile = new QLabel(tr("Custom Profile:"), this);
    lblCustomProfile->setObjectName(QStringLiteral("lblCustomProfile"));
    lblCustomProfile->move(8, 15);
    lblCustomProfile->adjustSize();

    m_cbbCustomProfile = new QComboBox(this);
    m_cbbCustomProfile->setObjectName(QStringLiteral("cbbCustomProfile"));
    m_cbbCustomProfile->setEditable(true);
    m_cbbCustomProfile->setGeometry(112, 12, 185, 21);
    m_cbbCustomProfile->setAccessibleName(tr("Custom Profile"));
    m_cbbCustomProfile->lineEdit()->setAccessibleName(m_cbbCustomProfile->accessibleName());
    lblCustomProfile->setBuddy(m_cbbCustomProfile);
    // The binding is parented to the dialog. Only this binding's changed signal is connected to
    // anything; the eight bindings made in the loop below run nothing further.
    auto *customBinding =
        new OptionComboBinding(m_cbbCustomProfile, &boxes.customProfile(), this);
    connect(customBinding, &OptionComboBinding::changed, this, &OptionsDialog::onCustomProfileChosen);

    m_btnAdd = makeButton(this, "btnAdd", tr("Add"), QRect(304, 10, 49, 24));
    m_btnSave = makeButton(this, "btnSave", tr("Save"), QRect(356, 10, 49, 24));
    m_btnDel = makeButton(this, "btnDel", tr("Delete"), QRect(408, 10, 49, 24));
    // Captions longer than the buttons (in some languages) widen them to the left; the
    // profile's box gives up the room.
    int right = m_btnDel->geometry().right() + 1;
    // Lays the buttons out from right to left, starting at Delete's right edge (408 + 49 = 457),
    // with a 3-pixel gap between them. With the minimum widths, Delete starts at 408, Save at 356
    // and Add at 304, leaving right at 301.
    for (QPushButton *button : {m_btnDel, m_btnSave, m_btnAdd}) {
        button->ensurePolished();
        // The 14 pixels are room for the button frame; 49 is the floor, so short captions keep the
        // designed width.
        const int width =
            qMax(49, button->fontMetrics().horizontalAdvance(button->text()) + 14);
        button->setGeometry(right - width, 10, width, 24);
        right -= width + 3;
    }
    // With the minimum widths this gives 301 - 4 - 112 = 185, the width set above; wider captions
    // shrink the profile box by the same amount.
    m_cbbCustomProfile->resize(right - 4 - m_cbbCustomProfile->x(), m_cbbCustomProfile->height());

    m_grpAdvOptions = new QGroupBox(tr("Advanced Options"), this);
    m_grpAdvOptions->setObjectName(QStringLiteral("grpAdvOptions"));
    m_grpAdvOptions->setGeometry(12, 36, 449, 153);

    // One option list's place in the two-column grid: the combo's object name, its untranslated
    // label, and the model it binds to. Column 0 is the left column and column 1 the right.
    struct Row
    {
        const char *name;
        const char *label;
        OptionListModel &model;
        int column;
        int row;
    };
    // QT_TR_NOOP only marks the labels for translation; tr(row.label) in the loop translates them
    // at run time in this class's context.
    const Row rows[] = {
        {"cbbVideoSize", QT_TR_NOOP("Video Size:"), boxes.videoSize(), 0, 0},
        {"cbbVideoBitrate", QT_TR_NOOP("Video Bitrate(kbps):"), boxes.videoBitrate(), 0, 1},
        {"cbbFramerate", QT_TR_NOOP("Frame Rate(fps):"), boxes.frameRate(), 0, 2},
        {"cbbAspectratio", QT_TR_NOOP("Aspect Ratio:"), boxes.aspectRatio(), 0, 3},
        {"cbbAudioBitrate", QT_TR_NOOP("Audio Bitrate(kbps):"), boxes.audioBitrate(), 1, 0},
        {"cbbAudioSample", QT_TR_NOOP("Audio Sample(khz):"), boxes.sampleRate(), 1, 1},
        {"cbbAudioVolumeGain", QT_TR_NOOP("Audio Volume(%):"), boxes.volumeGain(), 1, 2},
        {"cbbAudioChannels", QT_TR_NOOP("Audio Channels:"), boxes.audioChannels(), 1, 3},
    };
    // These are the top y values of the four grid rows inside the group box. Labels sit 3 pixels
    // lower so their text lines up with the 21-pixel-high combos.
    const int tops[] = {19, 51, 83, 114};
    for (const Row &row : rows) {
        auto *label = new QLabel(tr(row.label), m_grpAdvOptions);
        // Labels go at x 6 or 230 and combos at x 100 or 323. A right-column combo therefore ends
        // at x 440, inside the 449-pixel group box.
        label->move(row.column == 0 ? 6 : 230, tops[row.row] + 3);
        label->adjustSize();
        auto *combo = new QComboBox(m_grpAdvOptions);
        combo->setObjectName(QLatin1String(row.name));
        combo->setGeometry(row.column == 0 ? 100 : 323, tops[row.row], 117, 21);
        label->setBuddy(combo);
        combo->setAccessibleName(label->text().chopped(1).trimmed()); // the label without its colon
        // A user's choice here is kept in the list; nothing else is run.
        new OptionComboBinding(combo, &row.model, this);
    }
    // A wide frame size (640x360, 854x480, ...) is always shown at 16:9, whatever the aspect
    // list holds: the aspect box says so, and waits while such a size is chosen.
    auto *aspect = m_grpAdvOptions->findChild<QComboBox *>(QStringLiteral("cbbAspectratio"));
    // Captures boxes by reference and the aspect combo by pointer. Because it reads the model, the
    // aspect list's own selection comes back as soon as a narrow size is chosen again.
    const auto showAspect = [aspect, &boxes] {
        const bool wide = ConfigInfo::IsWideSize(boxes.videoSize().selectedText());
        // Blocks the combo's signals while its index is set, so the binding is not told of this
        // display-only change.
        const QSignalBlocker quiet(aspect);
        // If the combo has no "16:9" entry, findText returns -1 and the box shows nothing.
        aspect->setCurrentIndex(wide ? aspect->findText(QStringLiteral("16:9"))
                                     : boxes.aspectRatio().selectedIndex());
        aspect->setEnabled(!wide && boxes.aspectRatio().isEnabled());
    };
    // Any change in either model re-runs the lambda, whether in its selection, its items or its
    // enabled state.
    for (OptionListModel *model : {&boxes.videoSize(), &boxes.aspectRatio()}) {
        connect(model, &OptionListModel::selectedIndexChanged, this, showAspect);
        connect(model, &OptionListModel::itemsChanged, this, showAspect);
        connect(model, &OptionListModel::enabledChanged, this, showAspect);
    }
    // Runs the lambda once so the aspect box is right before either model changes.
    showAspect();

    // Beside OK and Cancel: how many files convert at once. Automatic decides from the
    // cores and the output type; the numbers go up to the cores.
    auto *lblConversions = new QLabel(tr("Conversions at the same time:"), this);
    lblConversions->setObjectName(QStringLiteral("lblConversionsAtOnce"));
    lblConversions->move(12, 209);
    lblConversions->adjustSize();
    m_cbbConversionsAtOnce = new QComboBox(this);
    m_cbbConversionsAtOnce->setObjectName(QStringLiteral("cbbConversionsAtOnce"));
    m_cbbConversionsAtOnce->addItem(tr("Automatic"));
    // Item n means n conversions, which is what onApplyRequested relies on. If Cores() returns
    // less than 1, only Automatic is listed.
    for (int jobs = 1; jobs <= ParallelJobs::Cores(); ++jobs)
        m_cbbConversionsAtOnce->addItem(QString::number(jobs));
    // Wide enough for "Automatic" in every language.
    m_cbbConversionsAtOnce->ensurePolished();
    // The 34 pixels leave room for the drop-down arrow and the frame; 90 is the floor.
    const int conversionsWidth = qMax(
        90, m_cbbConversionsAtOnce->fontMetrics().horizontalAdvance(tr("Automatic")) + 34);
    m_cbbConversionsAtOnce->setGeometry(lblConversions->geometry().right() + 8, 206,
                                        conversionsWidth, 21);
    m_cbbConversionsAtOnce->setAccessibleName(tr("Conversions at the same time"));
    lblConversions->setBuddy(m_cbbConversionsAtOnce);

    // Under it: whether sources that already are what the type writes are copied as they are.
    m_chkCopyFitting = new QCheckBox(tr("Copy streams that already fit"), this);
    m_chkCopyFitting->setObjectName(QStringLiteral("chkCopyFittingStreams"));
    m_chkCopyFitting->move(12, 234);
    m_chkCopyFitting->adjustSize();
    m_chkCopyFitting->setToolTip(
        tr("A source that already is what the chosen type and quality write is copied as it "
           "is: faster, and nothing is lost."));

    m_btnApply = makeButton(this, "btnApply", tr("OK"), QRect(296, 232, 73, 25));
    m_btnCancel = makeButton(this, "btnCancel", tr("Cancel"), QRect(384, 232, 73, 25));

    connect(m_btnAdd, &QPushButton::clicked, this, &OptionsDialog::onAddProfileRequested);
    connect(m_btnSave, &QPushButton::clicked, this, &OptionsDialog::onSaveProfileRequested);
    connect(m_btnDel, &QPushButton::clicked, this, &OptionsDialog::onDeleteProfileRequested);
    connect(m_btnApply, &QPushButton::clicked, this, &OptionsDialog::onApplyRequested);
    connect(m_btnCancel, &QPushButton::clicked, this, &OptionsDialog::onCancelRequested);

    // Tab follows the layout: top to bottom, and left to right within a line.
    QWidget *order[] = {m_cbbCustomProfile,
                        m_btnAdd,
                        m_btnSave,
                        m_btnDel,
                        combo("cbbVideoSize"),
                        combo("cbbAudioBitrate"),
                        combo("cbbVideoBitrate"),
                        combo("cbbAudioSample"),
                        combo("cbbFramerate"),
                        combo("cbbAudioVolumeGain"),
                        combo("cbbAspectratio"),
                        combo("cbbAudioChannels"),
                        m_cbbConversionsAtOnce,
                        m_chkCopyFitting,
                        m_btnApply,
                        m_btnCancel};
    // Calls setTabOrder on each consecutive pair, 15 calls for 16 widgets. combo() searches
    // recursively, so it finds the combos inside the group box.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Each lambda captures parts by reference, so parts must outlive every dialog that holds these
// Operations.
OptionsDialog::Operations OptionsDialog::OperationsOn(ProgramParts &parts)
{
    Operations operations;
    operations.ReadProfileNames = [&parts] { return parts.customProfiles.Names(); };
    operations.ApplyCustomProfile = [&parts] { parts.outputOptions.ApplyCustomProfile(); };
    operations.AddCustomProfile = [&parts] { parts.outputOptions.AddCustomProfile(); };
    operations.SaveCustomProfile = [&parts] { parts.outputOptions.SaveCustomProfile(); };
    operations.DeleteCustomProfile = [&parts] { parts.outputOptions.DeleteCustomProfile(); };
    operations.FillProfileBox = [&parts](OptionListModel &list) { parts.outputOptions.FillProfiles(list); };
    operations.SelectProfileInEffect = [&parts](const QStringList &preferred) {
        parts.outputOptions.SelectProfileInEffect(preferred);
    };
    operations.ReadConversionsAtOnce = [&parts] { return parts.settings.ConversionsAtOnce(); };
    // Saves the whole settings file right after the change; anything Save throws is caught by the
    // run that calls this operation.
    operations.StoreConversionsAtOnce = [&parts](int jobs) {
        parts.settings.SetConversionsAtOnce(jobs);
        parts.settings.Save();
    };
    operations.ReadCopyFittingStreams = [&parts] { return parts.settings.CopyFittingStreams(); };
    operations.StoreCopyFittingStreams = [&parts](bool copy) {
        parts.settings.SetCopyFittingStreams(copy);
        parts.settings.Save();
    };
    return operations;
}

// findChild searches all descendants, so the combos inside the group box are found; an unknown
// name gives nullptr.
QComboBox *OptionsDialog::combo(const char *name) const
{
    return findChild<QComboBox *>(QLatin1String(name));
}

// m_remembered follows this order index by index; FormShow and onCancelRequested both depend on
// it. Including the custom profile list lets Cancel restore it as well.
std::array<OptionListModel *, 9> OptionsDialog::rememberedLists()
{
    return {
        &m_boxes.videoSize(),       &m_boxes.videoBitrate(),  &m_boxes.frameRate(),
        &m_boxes.aspectRatio(),     &m_boxes.audioBitrate(),  &m_boxes.sampleRate(),
        &m_boxes.volumeGain(), &m_boxes.audioChannels(), &m_boxes.customProfile()};
}

// On a second call while the dialog is visible, only raising happens. showEvent's refresh and
// snapshot do not run again, so the selections remembered at the first show stay in place.
void OptionsDialog::Open()
{
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    show();
}

void OptionsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system rather than from show(). They skip the
    // recentring, the refresh and the snapshot.
    if (event->spontaneous())
        return;
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    FormShow();
    // Runs after FormShow, so the controls are filled before the window takes the keyboard.
    WindowFocus::TakeWhenShown(this);
}

void OptionsDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Only a hide made by the program, such as OK or Cancel calling hide(), hands focus back to
    // the parent.
    if (!event->spontaneous())
        WindowFocus::GiveBack(parentWidget());
}

void OptionsDialog::FormShow()
{
    OptionListModel &custom = m_boxes.customProfile();
    // Kept because clear() and addItems() would otherwise lose the text typed in the editable box.
    const QString text = custom.text();
    QStringList names;
    // When the profile file cannot be read the entries stay as they were.
    if (readProfileNames(&names)) {
        custom.clear();
        custom.addItems(names);
        custom.setText(text);
    }
    // With nothing typed, the custom profile chosen on the main window is shown.
    if (text.isEmpty())
        custom.setSelectedIndex(m_boxes.profile().selectedIndex() - 5);

    // Taken after the refill, so the custom profile's remembered index refers to the refreshed
    // entries.
    const auto lists = rememberedLists();
    for (size_t i = 0; i < lists.size(); ++i)
        m_remembered[i] = lists[i]->selectedIndex();
    // The stored choice; more than this machine's cores shows as its cores.
    const int jobs = m_operations.ReadConversionsAtOnce ? m_operations.ReadConversionsAtOnce()
                                                        : ParallelJobs::kAutomatic;
    // A stored 0 gives Automatic. A stored 12 on an 8-core machine (9 items) clamps to index 8,
    // shown as "8", and a negative value gives Automatic. kAutomatic is used when no reader is
    // set.
    m_cbbConversionsAtOnce->setCurrentIndex(
        std::clamp(jobs, 0, m_cbbConversionsAtOnce->count() - 1));
    // The box is checked when no reader is set.
    m_chkCopyFitting->setChecked(!m_operations.ReadCopyFittingStreams ||
                                 m_operations.ReadCopyFittingStreams());
}

// Returns true when the operation returns normally. Only std::exception is caught; its message
// goes to ShowError if that is set, otherwise to a critical message box. The function returns
// false in that case.
bool OptionsDialog::run(const std::function<void()> &operation)
{
    try {
        operation();
        return true;
    } catch (const std::exception &error) {
        const QString message = QString::fromUtf8(error.what());
        if (m_operations.ShowError)
            m_operations.ShowError(message);
        else
            QMessageBox::critical(this, QApplication::applicationName(), message);
    }
    return false;
}

// Returns true when no reader is set, leaving names empty; FormShow then clears the list and adds
// nothing.
bool OptionsDialog::readProfileNames(QStringList *names)
{
    return run([&] {
        if (m_operations.ReadProfileNames)
            *names = m_operations.ReadProfileNames();
    });
}

void OptionsDialog::refillCustomProfiles()
{
    OptionListModel &custom = m_boxes.customProfile();
    QStringList names;
    if (!readProfileNames(&names))
        return;
    custom.clear();
    custom.addItems(names);
    // The last entry, whichever profile was touched; no entry leaves the text empty.
    custom.setSelectedIndex(custom.count() - 1);
}

void OptionsDialog::onCustomProfileChosen()
{
    run([this] {
        if (m_operations.ApplyCustomProfile)
            m_operations.ApplyCustomProfile();
    });
}

void OptionsDialog::onAddProfileRequested()
{
    run([this] {
        if (m_operations.AddCustomProfile)
            m_operations.AddCustomProfile();
    });
    // Refills the list whether or not the add threw, since run's result is not checked here.
    refillCustomProfiles();
}

void OptionsDialog::onSaveProfileRequested()
{
    run([this] {
        if (m_operations.SaveCustomProfile)
            m_operations.SaveCustomProfile();
    });
    refillCustomProfiles();
}

void OptionsDialog::onDeleteProfileRequested()
{
    run([this] {
        if (m_operations.DeleteCustomProfile)
            m_operations.DeleteCustomProfile();
    });
    refillCustomProfiles();
}

void OptionsDialog::onApplyRequested()
{
    // Index 0 is Automatic, index n is n conversions.
    const int jobs = m_cbbConversionsAtOnce->currentIndex();
    // The value is stored only when it differs from the stored one, or when there is no reader to
    // compare with.
    if (m_operations.StoreConversionsAtOnce &&
        (!m_operations.ReadConversionsAtOnce || m_operations.ReadConversionsAtOnce() != jobs))
        run([&] { m_operations.StoreConversionsAtOnce(jobs); });
    const bool copy = m_chkCopyFitting->isChecked();
    if (m_operations.StoreCopyFittingStreams &&
        (!m_operations.ReadCopyFittingStreams || m_operations.ReadCopyFittingStreams() != copy))
        run([&] { m_operations.StoreCopyFittingStreams(copy); });
    OptionListModel &profile = m_boxes.profile();
    // The entry chosen on the main window, then a custom profile chosen here, are named
    // before any other entry with the same values.
    const QStringList chosen{profile.selectedText(), m_boxes.customProfile().text()};
    profile.clear();
    run([&] {
        if (m_operations.FillProfileBox)
            m_operations.FillProfileBox(profile);
        if (m_operations.SelectProfileInEffect)
            m_operations.SelectProfileInEffect(chosen);
    });
    // hide() and applied() follow whatever the runs above returned.
    hide();
    Q_EMIT applied();
}

// Restores only the nine list selections. The conversions combo and the check box are not reset
// here; FormShow reads them again from the settings at the next show.
void OptionsDialog::onCancelRequested()
{
    const auto lists = rememberedLists();
    for (size_t i = 0; i < lists.size(); ++i)
        lists[i]->setSelectedIndex(m_remembered[i]);
    hide();
}

// Does not call QDialog::reject; the dialog is hidden through onCancelRequested instead.
void OptionsDialog::reject()
{
    // Escape and the window's close button take the changes back, as Cancel does: a
    // closed dialog must not leave changes behind that apply to the next conversion.
    onCancelRequested();
}
