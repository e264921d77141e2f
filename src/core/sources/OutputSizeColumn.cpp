/*
 * Fills the source list's output size cells and the total of the ticked rows from the selected
 * option lists, the size limit and whether fitting streams are copied. A change to any of these
 * inputs, or to the rows, leads to refresh, which rewrites every row's cell and emits
 * totalTextChanged only when the total text differs. Writing the cells raises dataChanged on the
 * rows, so refresh guards against running inside itself with m_refreshing.
 */
#include "sources/OutputSizeColumn.h"

#include "conversion/JobBuilder.h"
#include "conversion/OutputSizeEstimate.h"
#include "conversion/PassThrough.h"
#include "profiles/ConfigInfo.h"
#include "profiles/OptionLists.h"
#include "text/FileSizeText.h"
#include "text/TimeText.h"
#include "sources/SourceListModel.h"

#include <algorithm>

// Out-of-range types and the copy type need nothing; a video type needs pictures, any other type
// needs sound.
QString OutputSizeColumn::missingFor(const SourceRow &row, int type)
{
    if (type < 0 || type >= ConfigInfo::kOutputTypeCount || type == ConfigInfo::kCopyOutputType)
        return QString();
    if (ConfigInfo::HoldsVideo(type))
        return row.hasPictures ? QString() : tr("No video in it");
    return row.hasSound ? QString() : tr("No sound in it");
}

OutputSizeColumn::OutputSizeColumn(SourceListModel &rows, OptionLists &boxes, QObject *parent)
    : QObject(parent), m_rows(rows), m_boxes(boxes)
{
    for (OptionListModel *list : {&boxes.outputType(), &boxes.videoSize(),
                                  &boxes.videoBitrate(), &boxes.frameRate(),
                                  &boxes.audioBitrate(), &boxes.sampleRate(),
                                  &boxes.audioChannels()})
        connect(list, &OptionListModel::selectedIndexChanged, this, &OutputSizeColumn::refresh);
    connect(&rows, &SourceListModel::dataChanged, this,
            [this](const QModelIndex &from, const QModelIndex &to) {
                // Its own column changes only through refresh().
                if (from.column() != SourceRow::kOutputSizeColumn ||
                    to.column() != SourceRow::kOutputSizeColumn)
                    refresh();
            });
    connect(&rows, &SourceListModel::rowsInserted, this, &OutputSizeColumn::refresh);
    connect(&rows, &SourceListModel::rowsRemoved, this, &OutputSizeColumn::refresh);
    connect(&rows, &SourceListModel::modelReset, this, &OutputSizeColumn::refresh);
    // Run once here so the column and total are filled before any signal arrives.
    refresh();
}

void OutputSizeColumn::setSizeLimitMB(double mb)
{
    // An unchanged value skips the whole recomputation; setCopyFittingStreams does the same.
    if (mb == m_limitMB)
        return;
    m_limitMB = mb;
    refresh();
}

void OutputSizeColumn::setCopyFittingStreams(bool copy)
{
    if (copy == m_copyFitting)
        return;
    m_copyFitting = copy;
    refresh();
}

void OutputSizeColumn::refresh()
{
    // setCell below emits dataChanged, whose handler calls refresh again; the flag turns that
    // nested call into a no-op.
    if (m_refreshing)
        return;
    m_refreshing = true;
    const int type = m_boxes.outputType().selectedIndex();
    const bool upperBound = OutputSizeEstimate::IsUpperBound(type, m_limitMB > 0);
    // What a job of the type would write, to tell the sources that are copied as they are.
    ConversionJob level;
    // The level job is built only when copying is on and the type can take a copied stream;
    // otherwise Decide is not called and every source counts as converted.
    const bool copyFitting = m_copyFitting && PassThrough::TypeTakesIt(type);
    if (copyFitting)
        JobBuilder::SetLevelFragments(level, m_boxes, type);
    int ticked = 0;
    qint64 total = 0;
    for (int i = 0; i < m_rows.count(); ++i) {
        const SourceRow &row = m_rows.row(i);
        // A source without what the type writes cannot be converted into it: it says so
        // and counts for nothing.
        const QString missing = missingFor(row, type);
        if (!missing.isEmpty()) {
            m_rows.setCell(i, SourceRow::kOutputSizeColumn, missing);
            continue;
        }
        // A cut cell that is no time gives -1 seconds, and a cut of 0 or less leaves the row's
        // cell empty below.
        const qint64 seconds = TimeText::ToSeconds(row.cell(SourceRow::kCutColumn)).value_or(-1);
        qint64 bytes = 0;
        const PassThrough::Copy copy =
            copyFitting ? PassThrough::Decide(level, type, row, double(seconds), m_limitMB)
                        : PassThrough::Copy::Nothing;
        const bool copied = type == ConfigInfo::kCopyOutputType || copy == PassThrough::Copy::All;
        // Copied pictures come at their own bitrate, not up to the level's.
        const bool picturesCopied = copy == PassThrough::Copy::Pictures;
        if (copied) {
            // The cut's own packets: no limit lowers them.
            bytes = OutputSizeEstimate::CopyBytes(row.sizeBytes, row.durationMs, double(seconds));
        } else {
            // A sound copied beside the converted pictures counts at its own bitrate.
            bytes = OutputSizeEstimate::Bytes(m_boxes, type, double(seconds),
                                              copy == PassThrough::Copy::Sound ? row.facts.sound.bitrate : 0,
                                              picturesCopied ? row.facts.pictures.bitrate : 0);
            // Only converted outputs are capped: a limit of 700 MB gives 700 × 1048576 = 734003200
            // bytes at most.
            if (m_limitMB > 0)
                bytes = std::min(bytes, qint64(m_limitMB * 1048576.0));
        }
        // Copied rows and rows with copied pictures are never marked as upper bounds, since their
        // size is their own share of the source.
        m_rows.setCell(i, SourceRow::kOutputSizeColumn,
                       seconds > 0 && bytes > 0 ? OutputSizeEstimate::RowText(bytes, upperBound && !copied && !picturesCopied)
                                                : QString());
        // Only rows that can be converted into the type reach this point, so a ticked row that
        // says "No video in it" adds nothing to the count or the total.
        if (m_rows.row(i).isChecked()) {
            ++ticked;
            total += bytes;
        }
    }
    const QString text = ticked ? OutputSizeEstimate::TotalText(ticked, total, upperBound) : QString();
    // Cleared before the signal so that a slot calling refresh in answer runs a full
    // recomputation.
    m_refreshing = false;
    if (text != m_total) {
        m_total = text;
        Q_EMIT totalTextChanged(m_total);
    }
}
