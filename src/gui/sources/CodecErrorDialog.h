#pragma once

#include <functional>

#include <QDialog>
#include <QList>

#include "sources/SourceAdder.h"

class QFontMetrics;
class QLabel;
class QPushButton;

// The codec error dialog ("Error Info"): shown once for the source files of one adding that
// cannot be read, naming each with what was wrong, with a link to download a codec pack.
class CodecErrorDialog : public QDialog
{
    Q_OBJECT

public:
    // openDownload is what a click on the link does (the codec download command of the
    // main window); without one the link does nothing.
    explicit CodecErrorDialog(QWidget *owner = nullptr,
                              const QList<SourceAdding::Unreadable> &files = {},
                              std::function<void()> openDownload = {});

    QLabel *messageLabel() const { return m_messageLabel; }
    QLabel *filesLabel() const { return m_filesLabel; }
    QPushButton *downloadLink() const { return m_downloadLink; }
    QPushButton *okButton() const { return m_okButton; }

    // The lines that name the files: "name: reason" with long names cut in the middle for
    // metrics, the first few and a count of the rest.
    static QString FilesText(const QList<SourceAdding::Unreadable> &files,
                             const QFontMetrics &metrics);

public Q_SLOTS:
    void openCoderDownload();

private:
    int placeLink();

    std::function<void()> m_openDownload;
    QLabel *m_messageLabel = nullptr;
    QLabel *m_filesLabel = nullptr;
    QPushButton *m_downloadLink = nullptr;
    QPushButton *m_okButton = nullptr;
};

// Shows the codec error dialog for files modally over owner and returns when the user
// closed it.
void ShowCodecErrorDialog(QWidget *owner, const QList<SourceAdding::Unreadable> &files,
                          std::function<void()> openDownload = {});
