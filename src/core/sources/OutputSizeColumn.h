#pragma once

#include <QObject>
#include <QString>

class OptionLists;
class SourceListModel;
struct SourceRow;

// Keeps the source list's "Output Size" column and the total of the ticked rows up to date:
// each row's estimated output size for its cut, recomputed when the output type, a profile
// or an option list, a row's cut or its tick changes, or rows come and go. A row whose
// source lacks what the output type writes (an MP3 for a video type, a silent clip for a
// sound type) says so instead and is left out of the total.
class OutputSizeColumn : public QObject
{
    Q_OBJECT

public:
    OutputSizeColumn(SourceListModel &rows, OptionLists &boxes, QObject *parent = nullptr);

    // "3 files, about 42 MB" for the ticked rows; empty when none is ticked.
    const QString &totalText() const { return m_total; }

    // Recomputes every row's estimate and the total.
    void refresh();
    // The size each output ends at or below, in MB; 0 for none. An estimate above it is
    // the limit.
    void setSizeLimitMB(double mb);
    // Whether sources that already are what the type writes are copied (their estimate is
    // then their cut's share of their bytes).
    void setCopyFittingStreams(bool copy);

Q_SIGNALS:
    void totalTextChanged(const QString &text);

private:
    // "No video in it" or "No sound in it" for a row that cannot be converted into type;
    // empty text for one that can.
    static QString missingFor(const SourceRow &row, int type);

    SourceListModel &m_rows;
    OptionLists &m_boxes;
    QString m_total;
    double m_limitMB = 0;
    bool m_copyFitting = true;
    bool m_refreshing = false;
};
