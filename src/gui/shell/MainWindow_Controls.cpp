// The main window's controls: where each sits on the skin (one table), its caption, tooltip
// and name.
#include "shell/MainWindow.h"

#include "platform/WindowDrag.h"
#include "platform/WindowOutline.h"
#include "shell/PictureButton.h"
#include "shell/SkinPicture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace {

// Where each control stands on the skin (the design's 692 x 456 client area), by object
// name. A caption that takes the size of its text uses the top-left corner only.
struct Place
{
    const char *name;
    QRect rect;
};
const Place kPlaces[] = {
    {"background", {0, 0, MainWindow::kDesignWidth, MainWindow::kDesignHeight}},
    {"lblTitle", {63, 32, 537, 27}},
    {"btnWindowMinimize", {606, 28, 25, 25}},
    {"btnWindowClose", {640, 28, 25, 25}},
    {"taglineText", {298, 78, 104, 40}},
    {"btnHomePage", {406, 73, 48, 48}},
    {"btnEMail", {459, 73, 48, 48}},
    {"btnHelp", {565, 73, 48, 48}},
    {"btnAbout", {618, 73, 48, 48}},
    {"videoWindow", {26, 76, 253, 152}},
    {"separatorLine", {290, 125, 379, 5}},
    {"lblOutputFileTypeName", {288, 136, 0, 0}},
    {"cbbOutputFiletype", {368, 133, 297, 21}},
    {"lblProfileSettings", {291, 164, 0, 0}},
    {"cbbProfile", {368, 160, 217, 21}},
    {"btnOptions", {595, 160, 70, 20}},
    {"lblOutputFolderInfo", {298, 191, 0, 0}},
    {"edtOutputFolder", {368, 188, 217, 21}},
    {"chooseFolderButton", {595, 188, 70, 20}},
    {"chkShutdown", {294, 226, 16, 17}},
    {"powerOffCaption", {313, 227, 0, 0}},
    {"sizeLimitCaption", {523, 229, 0, 0}},
    {"sizeLimitBox", {578, 225, 87, 21}},
    {"chkShowOutputDirectory", {294, 246, 15, 17}},
    {"showFolderCaption", {313, 247, 0, 0}},
    {"trimStripWidget", {22, 234, 260, 19}},
    {"btnPlay", {36, 261, 25, 25}},
    {"btnPause", {68, 261, 25, 25}},
    {"btnStop", {99, 261, 25, 25}},
    {"imgPlay", {146, 253, 136, 38}},
    {"pnlCurTime", {171, 264, 81, 17}},
    {"coderLink", {296, 272, 0, 0}},
    {"sourceList", {22, 292, 525, 138}},
    {"listHintText", {22, 434, 276, 16}},
    {"lblOutputTotal", {300, 436, 247, 14}},
    {"btnOpenFile", {555, 289, 110, 30}},
    {"btnRemoveFile", {555, 323, 110, 30}},
    {"btnClearFile", {555, 357, 110, 30}},
    {"btnConvert", {555, 391, 110, 40}},
};

QRect placeOf(const char *name)
{
    for (const Place &place : kPlaces) {
        if (std::strcmp(place.name, name) == 0)
            return place.rect;
    }
    qWarning("no place for the control %s", name);
    return {};
}

QFont arial(int pixelSize, bool bold = false)
{
    // Liberation Sans has Arial's metrics, so the layout's sizes hold.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QLabel *whiteLabel(QWidget *parent, const char *name, const QString &text, int pixelSize = 11)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(arial(pixelSize));
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    label->adjustSize();
    label->move(placeOf(name).topLeft());
    return label;
}

// Makes a caption fit the room it has, as translations run longer than English: smaller
// down to 8 px, then elided with the whole text as its tool tip.
void fitCaption(QLabel *label, int room)
{
    QFont font = label->font();
    const QString text = label->text();
    while (QFontMetrics(font).horizontalAdvance(text) > room && font.pixelSize() > 8)
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) > room) {
        label->setText(metrics.elidedText(text, Qt::ElideRight, room));
        label->setToolTip(text);
    }
    label->adjustSize();
    label->resize(std::min(label->width(), room), label->height());
}

// A softer text drawn on the skin. A box of several lines wraps the text and makes it smaller
// until it fits; a box of one line keeps it on that line (fitCaption).
QLabel *skinText(QWidget *parent, const char *name, const QString &text, const QColor &color,
                 int pixelSize)
{
    const QRect box = placeOf(name);
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color.name()));
    // Part of the picture: a press there drags the window as on the rest of the skin.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont font = arial(pixelSize);
    if (box.height() < 2 * QFontMetrics(font).height()) {
        label->setFont(font);
        fitCaption(label, box.width());
        label->move(box.x(), box.y() + (box.height() - label->height()) / 2);
        return label;
    }
    label->setWordWrap(true);
    label->setGeometry(box);
    while (pixelSize > 8) {
        font.setPixelSize(pixelSize);
        const QRect needed = QFontMetrics(font).boundingRect(
            QRect(0, 0, box.width(), 1000), Qt::TextWordWrap, text);
        if (needed.height() <= box.height() && needed.width() <= box.width())
            break;
        --pixelSize;
    }
    label->setFont(font);
    return label;
}

PictureButton *pictureButton(QWidget *parent, const char *name, const QString &hint = QString(),
                              bool hintShown = true)
{
    auto *button = new PictureButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setSkin(QStringLiteral("main/") + QLatin1String(name));
    button->setGeometry(placeOf(name));
    if (!hint.isEmpty())
        button->setHint(hint, hintShown);
    return button;
}

// The light edit fields and lists on the dark frame.
// The labels before the three fields end short of them, as the layout has them: their text
// at the window's 11 px would run into the fields.
constexpr int kFieldLabelSize = 10;

} // namespace

void MainWindow::createControls()
{
    m_background = new QLabel(this);
    m_background->setObjectName(QStringLiteral("background"));
    m_background->setGeometry(placeOf("background"));
    const QPixmap picture = SkinPixmap(QStringLiteral(":/skin/main/background.png"));
    m_background->setPixmap(picture);
    // The window is the background's pixels that are not its key colour.
    WindowOutline::Keep(this, picture.toImage());

    m_title = new QLabel(QStringLiteral("Application name "), this);
    m_title->setObjectName(QStringLiteral("lblTitle"));
    m_title->setFont(arial(19, true));
    m_title->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    m_title->setGeometry(placeOf("lblTitle"));
    // Pressing the background where no control covers it, or the title, and dragging moves
    // the window until the button is released.
    auto *drag = new WindowDrag(this);
    drag->AddHandle(m_background);
    drag->AddHandle(m_title);

    m_minimizeButton = pictureButton(this, "btnWindowMinimize");
    connect(m_minimizeButton, &QAbstractButton::clicked, this, &MainWindow::minimizeWindow);
    m_closeButton = pictureButton(this, "btnWindowClose");
    connect(m_closeButton, &QAbstractButton::clicked, this, &MainWindow::closeWindow);

    m_homePageButton = pictureButton(this, "btnHomePage");
    connect(m_homePageButton, &QAbstractButton::clicked, this, &MainWindow::openHomePage);
    m_mailButton = pictureButton(this, "btnEMail");
    connect(m_mailButton, &QAbstractButton::clicked, this, &MainWindow::writeToSupport);
    m_helpButton = pictureButton(this, "btnHelp", tr("Help (F1)"), false);
    connect(m_helpButton, &QAbstractButton::clicked, this, &MainWindow::openHelp);
    m_aboutButton = pictureButton(this, "btnAbout");
    connect(m_aboutButton, &QAbstractButton::clicked, this, &MainWindow::showAbout);
    for (PictureButton *web : {m_homePageButton, m_mailButton, m_helpButton, m_aboutButton})
        web->setCursor(Qt::PointingHandCursor);

    m_videoWindow = CreateVideoWindow();
    m_videoWindow->setParent(this);
    m_videoWindow->setObjectName(QStringLiteral("videoWindow"));
    m_videoWindow->setGeometry(placeOf("videoWindow"));

    m_separatorLine = new QLabel(this);
    m_separatorLine->setObjectName(QStringLiteral("separatorLine"));
    m_separatorLine->setPixmap(SkinPixmap(QStringLiteral(":/skin/main/separatorLine.png")));
    m_separatorLine->setGeometry(placeOf("separatorLine"));

    m_outputTypeCaption =
        whiteLabel(this, "lblOutputFileTypeName", tr("Output FileType:"), kFieldLabelSize);
    m_outputTypeBox = new QComboBox(this);
    m_outputTypeBox->setObjectName(QStringLiteral("cbbOutputFiletype"));
    m_outputTypeBox->setGeometry(placeOf("cbbOutputFiletype"));

    m_profileCaption =
        whiteLabel(this, "lblProfileSettings", tr("Profile Settings:"), kFieldLabelSize);
    m_profileBox = new QComboBox(this);
    m_profileBox->setObjectName(QStringLiteral("cbbProfile"));
    m_profileBox->setGeometry(placeOf("cbbProfile"));
    // Shown when the settings in effect are no level and no custom profile.
    m_profileBox->setPlaceholderText(tr("Custom settings"));
    m_optionsButton = pictureButton(this, "btnOptions", QStringLiteral("Ctrl + I"));
    m_optionsButton->setCaption(tr("Options"), QString(), 11);
    connect(m_optionsButton, &QAbstractButton::clicked, this, &MainWindow::onOptionsRequested);

    m_outputFolderCaption =
        whiteLabel(this, "lblOutputFolderInfo", tr("Output Folder:"), kFieldLabelSize);
    m_outputFolderField = new QLineEdit(QDir::homePath() + QStringLiteral("/Clipwright"), this);
    m_outputFolderField->setObjectName(QStringLiteral("edtOutputFolder"));
    m_outputFolderField->setReadOnly(true);
    m_outputFolderField->setGeometry(placeOf("edtOutputFolder"));
    m_chooseFolderButton = pictureButton(this, "chooseFolderButton", QStringLiteral("Ctrl + B"));
    m_chooseFolderButton->setCaption(tr("Browse..."), QString(), 11);
    connect(m_chooseFolderButton, &QAbstractButton::clicked, this, &MainWindow::onChooseOutputFolderRequested);

    // The check boxes' own captions are cut off by their width; the labels beside them
    // carry the texts.
    m_powerOffBox = new QCheckBox(tr("Shutdown computer when job is finished."), this);
    m_powerOffBox->setObjectName(QStringLiteral("chkShutdown"));
    m_powerOffBox->setGeometry(placeOf("chkShutdown"));
    m_powerOffBox->setChecked(false);
    m_powerOffCaption = whiteLabel(this, "powerOffCaption", tr("Shutdown computer when job is finished."));
    // The size every output must end at or below; None, a choice or a typed number of MB.
    m_sizeLimitCaption = whiteLabel(this, "sizeLimitCaption", tr("Size limit:"), kFieldLabelSize);
    m_sizeLimitBox = new QComboBox(this);
    m_sizeLimitBox->setObjectName(QStringLiteral("sizeLimitBox"));
    m_sizeLimitBox->setGeometry(placeOf("sizeLimitBox"));
    m_sizeLimitBox->setEditable(true);
    // Named as its caption says, without the colon; its text field too.
    m_sizeLimitBox->setAccessibleName(tr("Size limit:").chopped(1).trimmed());
    m_sizeLimitBox->lineEdit()->setAccessibleName(m_sizeLimitBox->accessibleName());
    m_sizeLimitCaption->setBuddy(m_sizeLimitBox); // screen readers hear it labelled by its caption
    m_sizeLimitBox->setInsertPolicy(QComboBox::NoInsert);
    m_sizeLimitBox->setToolTip(
        tr("Each output ends at or below this size; longer clips get a lower bitrate."));
    m_showFolderBox = new QCheckBox(tr("Show output directory when done"), this);
    m_showFolderBox->setObjectName(QStringLiteral("chkShowOutputDirectory"));
    m_showFolderBox->setGeometry(placeOf("chkShowOutputDirectory"));
    m_showFolderBox->setChecked(true);
    m_showFolderCaption = whiteLabel(this, "showFolderCaption", tr("Show output directory when done"));
    // Each caption keeps to the room left of its field or box, whatever the language.
    const auto roomBefore = [](const char *caption, const char *field, int gap) {
        return placeOf(field).left() - placeOf(caption).left() - gap;
    };
    fitCaption(m_outputTypeCaption, roomBefore("lblOutputFileTypeName", "cbbOutputFiletype", 3));
    fitCaption(m_profileCaption, roomBefore("lblProfileSettings", "cbbProfile", 3));
    fitCaption(m_outputFolderCaption, roomBefore("lblOutputFolderInfo", "edtOutputFolder", 3));
    fitCaption(m_powerOffCaption, roomBefore("powerOffCaption", "sizeLimitCaption", 6));
    fitCaption(m_sizeLimitCaption, roomBefore("sizeLimitCaption", "sizeLimitBox", 3));
    // The last caption reaches the right edge of the fields above it.
    fitCaption(m_showFolderCaption,
               placeOf("sizeLimitBox").right() + 1 - placeOf("showFolderCaption").left());
    // A click on a label ticks its box, as a caption would.
    m_powerOffCaption->installEventFilter(this);
    m_showFolderCaption->installEventFilter(this);

    m_trimStrip = CreateTrimStrip();
    m_trimStrip->setParent(this);
    m_trimStrip->setObjectName(QStringLiteral("trimStripWidget"));
    m_trimStrip->setGeometry(placeOf("trimStripWidget"));

    m_playButton = pictureButton(this, "btnPlay", QStringLiteral("Ctrl + P"));
    connect(m_playButton, &QAbstractButton::clicked, this, &MainWindow::onPlayRequested);
    m_pauseButton = pictureButton(this, "btnPause", QStringLiteral("Ctrl + U"));
    connect(m_pauseButton, &QAbstractButton::clicked, this, &MainWindow::onPauseRequested);
    m_stopButton = pictureButton(this, "btnStop", QStringLiteral("Ctrl + T"));
    connect(m_stopButton, &QAbstractButton::clicked, this, &MainWindow::onStopRequested);
    m_playerPanel = new QLabel(this);
    m_playerPanel->setObjectName(QStringLiteral("imgPlay"));
    m_playerPanel->setPixmap(SkinPixmap(QStringLiteral(":/skin/main/imgPlay.png")));
    m_playerPanel->setGeometry(placeOf("imgPlay"));
    m_positionText = new QLabel(QStringLiteral("00:00:00"), this);
    m_positionText->setObjectName(QStringLiteral("pnlCurTime"));
    m_positionText->setGeometry(placeOf("pnlCurTime"));
    m_positionText->setAlignment(Qt::AlignCenter);
    m_positionText->setFont(arial(13, true));
    m_positionText->setStyleSheet(QStringLiteral("color: #7fd0ff; background: transparent;"));

    m_coderLink = new QPushButton(tr("Click here to download the coder"), this);
    m_coderLink->setObjectName(QStringLiteral("coderLink"));
    QFont underlined = arial(11);
    underlined.setUnderline(true);
    m_coderLink->setFont(underlined);
    // A link that is a flat button: reached with Tab, it shows a frame while it has the
    // focus, Return or Space follows it, and screen readers can press it.
    m_coderLink->setFlat(true);
    m_coderLink->setAutoDefault(true);
    m_coderLink->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; background: transparent; border: 1px solid transparent;"
        " padding: 0; text-align: left; }"
        "QPushButton:focus { border: 1px dotted white; }"));
    m_coderLink->setFocusPolicy(Qt::StrongFocus);
    m_coderLink->setAccessibleName(tr("Click here to download the coder"));
    m_coderLink->setCursor(Qt::PointingHandCursor);
    m_coderLink->resize(QFontMetrics(underlined).horizontalAdvance(m_coderLink->text()) + 4,
                      QFontMetrics(underlined).height() + 2);
    m_coderLink->move(placeOf("coderLink").topLeft());
    connect(m_coderLink, &QPushButton::clicked, this, &MainWindow::openCoderDownload);

    m_sourceList = CreateSourceList();
    m_sourceList->setParent(this);
    m_sourceList->setObjectName(QStringLiteral("sourceList"));
    m_sourceList->setGeometry(placeOf("sourceList"));
    skinText(this, "taglineText", tr("Video and audio for your phone"), QColor(0xb8, 0xc6, 0xda),
             12);
    skinText(this, "listHintText", tr("Drop files here or use Add Files. Tick the files to convert."),
             QColor(0x8a, 0x9b, 0xb4), 11);
    m_outputTotal = whiteLabel(this, "lblOutputTotal", QString());
    m_outputTotal->resize(placeOf("lblOutputTotal").size());
    m_outputTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A label that shows a value is read by its text; what it stands for is its description.
    m_outputTotal->setAccessibleDescription(tr("Estimated output size"));

    m_addFilesButton = pictureButton(this, "btnOpenFile", QStringLiteral("Ctrl + O"));
    m_addFilesButton->setCaption(tr("Add Files"), QStringLiteral("+"));
    connect(m_addFilesButton, &QAbstractButton::clicked, this, &MainWindow::onAddFilesRequested);
    m_removeButton =
        pictureButton(this, "btnRemoveFile", QStringLiteral("Ctrl + R"));
    m_removeButton->setCaption(tr("Remove"), QString(QChar(0x2212)));
    connect(m_removeButton, &QAbstractButton::clicked, this, &MainWindow::onRemoveFilesRequested);
    m_clearButton = pictureButton(this, "btnClearFile", QStringLiteral("Ctrl + L"));
    m_clearButton->setCaption(tr("Clear"), QString(QChar(0xd7)));
    connect(m_clearButton, &QAbstractButton::clicked, this, &MainWindow::onClearListRequested);
    m_convertButton = pictureButton(this, "btnConvert", QStringLiteral("Ctrl + S"));
    m_convertButton->setCaption(tr("Convert"), QString(QChar(0x25b6)), 15);
    connect(m_convertButton, &QAbstractButton::clicked, this, &MainWindow::onConvertRequested);

    // The title stays above the background so its mouse presses reach it.
    m_title->raise();
    nameControls();
}

void MainWindow::nameControls()
{
    // What a screen reader says for each control: the caption drawn on a picture button
    // (its shortcut as the description), or the label that stands beside a field.
    struct Name
    {
        QWidget *control;
        const char *name;
    };
    const Name names[] = {
        {m_minimizeButton, QT_TR_NOOP("Minimize")},
        {m_closeButton, QT_TR_NOOP("Close")},
        {m_homePageButton, QT_TR_NOOP("Home Page")},
        {m_mailButton, QT_TR_NOOP("E-mail Support")},
        {m_helpButton, QT_TR_NOOP("Help")},
        {m_aboutButton, QT_TR_NOOP("About")},
        {m_videoWindow, QT_TR_NOOP("Preview")},
        {m_outputTypeBox, QT_TR_NOOP("Output FileType")},
        {m_profileBox, QT_TR_NOOP("Profile Settings")},
        {m_optionsButton, QT_TR_NOOP("Options")},
        {m_outputFolderField, QT_TR_NOOP("Output Folder")},
        {m_chooseFolderButton, QT_TR_NOOP("Browse for the output folder")},
        {m_powerOffBox, QT_TR_NOOP("Shutdown computer when job is finished.")},
        {m_showFolderBox, QT_TR_NOOP("Show output directory when done")},
        {m_trimStrip, QT_TR_NOOP("Trim range")},
        {m_playButton, QT_TR_NOOP("Play")},
        {m_pauseButton, QT_TR_NOOP("Pause")},
        {m_stopButton, QT_TR_NOOP("Stop")},
        {m_sourceList, QT_TR_NOOP("Source files")},
        {m_addFilesButton, QT_TR_NOOP("Add Files")},
        {m_removeButton, QT_TR_NOOP("Remove")},
        {m_clearButton, QT_TR_NOOP("Clear")},
        {m_convertButton, QT_TR_NOOP("Convert")},
    };
    for (const Name &n : names)
        n.control->setAccessibleName(tr(n.name));
    m_positionText->setAccessibleDescription(tr("Preview position"));
    for (auto *button : findChildren<PictureButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!button->hint().isEmpty())
            button->setAccessibleDescription(button->hint());
    }
    m_outputTypeCaption->setBuddy(m_outputTypeBox);
    m_profileCaption->setBuddy(m_profileBox);
    m_outputFolderCaption->setBuddy(m_outputFolderField);
}

