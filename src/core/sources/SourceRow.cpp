/*
 * Makes and reads the eight text cells of a source row; reading a column out of range gives empty
 * text and writing one does nothing.
 */
#include "sources/SourceRow.h"
#include <QCoreApplication>

// Start at 00:00:00 and End and Cut Time both at the full duration, so a new row takes the whole
// file; the output size cell starts empty for OutputSizeColumn to fill.
SourceRow SourceRow::ForNewSource(const QString &path, const QString &sizeText,
                                  const QString &durationText, qint64 durationMs)
{
    SourceRow row;
    row.durationMs = durationMs;
    row.cells = {QStringLiteral("True"),     path,         sizeText,    durationText,
                 QStringLiteral("00:00:00"), durationText, durationText, QString()};
    return row;
}

QStringList SourceRow::HeaderCaptions()
{
    // The captions follow the Column order, the first one empty for the tick column.
    return {QString(),
            QCoreApplication::translate("SourceRow", "File Name"),
            QCoreApplication::translate("SourceRow", "File Size"),
            QCoreApplication::translate("SourceRow", "Duration"),
            QCoreApplication::translate("SourceRow", "Start Time"),
            QCoreApplication::translate("SourceRow", "End Time"),
            QCoreApplication::translate("SourceRow", "Cut Time"),
            QCoreApplication::translate("SourceRow", "Output Size")};
}

QString SourceRow::cell(int column) const
{
    if (column < 0 || column >= ColumnCount)
        return QString();
    return cells[column];
}

// A column out of range is ignored without any sign.
void SourceRow::setCell(int column, const QString &text)
{
    if (column >= 0 && column < ColumnCount)
        cells[column] = text;
}

// Writes exactly the two texts isChecked compares against.
void SourceRow::setChecked(bool checked)
{
    cells[kTickColumn] = checked ? QStringLiteral("True") : QStringLiteral("False");
}
