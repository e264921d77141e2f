/*
 * Builds a fixed-size modal error box from hand-placed widgets: an icon, a wrapped message, a flat
 * link button set just after the message's last line, an optional selectable list of the
 * unreadable files, and an OK button whose position sets the final height. The constructor lays
 * out from top to bottom, and each step starts from the bottom edge the step before reports. So
 * placeLink must run after the message text and the link's size are set, and the files label is
 * placed after placeLink. ShowCodecErrorDialog wraps construction and exec, and the link only
 * forwards to the callback it was handed.
 */
#include "sources/CodecErrorDialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextLayout>

CodecErrorDialog::CodecErrorDialog(QWidget *owner, const QList<SourceAdding::Unreadable> &files,
                                   std::function<void()> openDownload)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_openDownload(std::move(openDownload))
{
    setObjectName(QStringLiteral("FrmCodeErrorForm"));
    setWindowTitle(tr("Error Info"));
    resize(413, 96); // grows below the message by the files it names
    setModal(true);
    // The program's narrow font, also under the owner's style sheet; the link is a flat
    // button, so that the keyboard and screen readers can press it.
    setStyleSheet(QStringLiteral(
        "QWidget { font-family: 'Liberation Sans'; font-size: 11px; }"
        "QPushButton#downloadLink { border: none; padding: 0; color: blue;"
        " text-decoration: underline; background: transparent; }"
        "QPushButton#downloadLink:focus { outline: 1px dotted black; }"));
    // Polishing here applies the style sheet's font before the widgets below measure text with
    // their fontMetrics, so the measured sizes match what is drawn.
    ensurePolished();

    auto *image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("separatorLine"));
    image1->setGeometry(8, 13, 32, 32);
    // The pixmap is requested at the label's own 32x32 size, so it is drawn without scaling.
    image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));

    m_messageLabel = new QLabel(this);
    m_messageLabel->setObjectName(QStringLiteral("messageLabel"));
    m_messageLabel->setGeometry(48, 16, 357, 30);
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_messageLabel->setText(tr("Files reading error! Please check your files or install a new codec.You can click "
        "the link to download the lastest codec."));

    m_downloadLink = new QPushButton(tr("(Click here to down)"), this);
    m_downloadLink->setObjectName(QStringLiteral("downloadLink"));
    m_downloadLink->setAccessibleName(tr("Click here to download the coder"));
    m_downloadLink->setFlat(true);
    m_downloadLink->setAutoDefault(false);
    m_downloadLink->setCursor(Qt::PointingHandCursor);
    // Polished first so its metrics use the 11px style sheet font; the size is the text's advance
    // plus 4 and the line height plus 2, tight because the sheet gives the button no border or
    // padding.
    m_downloadLink->ensurePolished();
    m_downloadLink->resize(m_downloadLink->fontMetrics().horizontalAdvance(m_downloadLink->text()) + 4,
                           m_downloadLink->fontMetrics().height() + 2);
    connect(m_downloadLink, &QPushButton::clicked, this, &CodecErrorDialog::openCoderDownload);
    // One past the lower of the message and the link; the files label is stacked from here.
    int bottom = placeLink();

    m_filesLabel = new QLabel(this);
    m_filesLabel->setObjectName(QStringLiteral("filesLabel"));
    m_filesLabel->setWordWrap(true);
    m_filesLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_filesLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_filesLabel->ensurePolished();
    // For an empty list the text is empty and the label is hidden below, so it takes no room and
    // bottom stays at the link.
    m_filesLabel->setText(FilesText(files, m_filesLabel->fontMetrics()));
    if (files.isEmpty()) {
        m_filesLabel->hide();
    } else {
        QStringList paths;
        for (const SourceAdding::Unreadable &file : files)
            paths << file.path;
        // The tooltip holds every full path, including names that were elided or folded into the
        // count of the rest.
        m_filesLabel->setToolTip(paths.join(QLatin1Char('\n')));
        m_filesLabel->setAccessibleName(m_filesLabel->text());
        // The height comes from heightForWidth at the fixed 357 width, so every wrapped line
        // shows; bottom then moves past it.
        m_filesLabel->setGeometry(48, bottom + 8, 357,
                                  m_filesLabel->heightForWidth(357));
        bottom = m_filesLabel->geometry().bottom() + 1;
    }

    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    // The floor of 61 keeps the designed layout for a short message: with the message's bottom at
    // 46, 46 + 10 = 56 is raised to 61.
    m_okButton->setGeometry(328, qMax(61, bottom + 10), 75, 25);
    m_okButton->setDefault(true);
    m_okButton->setFocus();
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    // With the button at 61 its bottom() is 85, and 85 + 11 gives 96, the initial height; more
    // files only make the box taller.
    setFixedSize(413, m_okButton->geometry().bottom() + 11);
}

QString CodecErrorDialog::FilesText(const QList<SourceAdding::Unreadable> &files,
                                    const QFontMetrics &metrics)
{
    // A few names and a count, so that a whole damaged folder keeps the box on the screen.
    constexpr qsizetype kNamed = 10;
    QStringList lines;
    // With 12 files, the first 10 get a line each and the count line reads 2 more; only the file
    // name is shown, elided in the middle to 220 pixels so its extension stays visible.
    for (qsizetype i = 0; i < files.size() && i < kNamed; ++i) {
        const QString name = QFileInfo(files[i].path).fileName();
        lines << tr("%1: %2").arg(metrics.elidedText(name, Qt::ElideMiddle, 220), files[i].reason);
    }
    if (files.size() > kNamed)
        lines << tr("... and %1 more.").arg(files.size() - kNamed);
    return lines.join(QLatin1Char('\n'));
}

int CodecErrorDialog::placeLink()
{
    // The link follows the end of the message's last line (at 258, 30 in the design), or
    // starts a line of its own when it would not fit there. Gives the bottom of the two.
    QTextLayout layout(m_messageLabel->text(), m_messageLabel->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    QTextLine last;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Each line gets the label's full width and sits below the one before, so y ends as the
        // total text height.
        line.setLineWidth(m_messageLabel->width());
        line.setPosition(QPointF(0, y));
        y += line.height();
        last = line;
    }
    layout.endLayout();
    // The label only grows, never shrinks, so text taller than the designed 30 pixels is not
    // clipped.
    if (y > m_messageLabel->height())
        m_messageLabel->resize(m_messageLabel->width(), int(y) + 1);
    // These values stay only when the layout gives no line at all, as for empty text.
    int x = 258;
    int top = 30;
    if (last.isValid()) {
        // The link starts 4 pixels after the end of the last line, level with that line's top.
        x = m_messageLabel->x() + int(last.naturalTextWidth()) + 4;
        top = m_messageLabel->y() + int(last.y());
        if (x + m_downloadLink->width() > width() - 4) {
            x = m_messageLabel->x();
            top = m_messageLabel->y() + int(y);
        }
    }
    m_downloadLink->move(x, top);
    // geometry().bottom() is the last row inside the widget, so adding 1 gives the first free row.
    return qMax(m_messageLabel->geometry().bottom(), m_downloadLink->geometry().bottom()) + 1;
}

void CodecErrorDialog::openCoderDownload()
{
    if (m_openDownload)
        m_openDownload();
}

void ShowCodecErrorDialog(QWidget *owner, const QList<SourceAdding::Unreadable> &files,
                          std::function<void()> openDownload)
{
    // A stack object: exec blocks until the box closes, and the dialog is destroyed on return.
    CodecErrorDialog dialog(owner, files, std::move(openDownload));
    dialog.exec();
}
