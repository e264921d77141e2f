/*
 * Keeps the source rows as a flat table model for Qt views: each entry is a SourceRow plus its own
 * selected flag, kept apart from any view's selection, and the model holds one focused row index,
 * -1 for none. Inserts, removals and resets wrap the list change in Qt's begin and end calls so
 * that attached views stay in step, while setCell emits dataChanged only for text that really
 * changes. Removing or clearing rows moves or drops the focus and emits selectionChanged only when
 * a selected row went away. From a view only the tick, Start and End cells can be changed, and the
 * tick is stored as the text "True" or "False".
 */
#include "sources/SourceListModel.h"

#include <QCoreApplication>

SourceListModel::SourceListModel(QObject *parent) : QAbstractTableModel(parent) {}

// A row out of range gives empty text; the column is checked by SourceRow::cell, which also gives
// empty text for a column it does not have.
QString SourceListModel::cell(int index, int column) const
{
    if (index < 0 || index >= m_rows.size())
        return QString();
    return m_rows.at(index).row.cell(column);
}

// Writes into the cell in place instead of through SourceRow::setCell so that it can compare
// first: writing the text a cell already holds emits nothing.
void SourceListModel::setCell(int index, int column, const QString &text)
{
    if (index < 0 || index >= m_rows.size() || column < 0 || column >= SourceRow::ColumnCount)
        return;
    QString &target = m_rows[index].row.cells[column];
    if (target == text)
        return;
    target = text;
    // this-> is needed because the parameter named index hides the inherited index().
    const QModelIndex changed = this->index(index, column);
    Q_EMIT dataChanged(changed, changed);
}

void SourceListModel::appendRow(const SourceRow &row)
{
    // The new row goes after the last, so the inserted range is the single position equal to the
    // old count; it starts unselected.
    const int at = m_rows.size();
    beginInsertRows(QModelIndex(), at, at);
    m_rows.append(Entry{row, false});
    endInsertRows();
}

void SourceListModel::deleteRow(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    // Read before the removal, since the entry and its flag are gone afterwards.
    const bool wasSelected = m_rows.at(index).selected;
    beginRemoveRows(QModelIndex(), index, index);
    m_rows.removeAt(index);
    endRemoveRows();

    // Focus on the removed row is lost; focus below it moves up by one so that it still names the
    // same row (focus 5, row 2 deleted: focus 4). Focus above it stays and is not announced.
    if (m_focused == index) {
        m_focused = -1;
        Q_EMIT focusChanged(m_focused);
    } else if (m_focused > index) {
        --m_focused;
        Q_EMIT focusChanged(m_focused);
    }
    if (wasSelected)
        Q_EMIT selectionChanged();
}

void SourceListModel::clear()
{
    // An empty list returns at once, with no reset and no signals.
    if (m_rows.isEmpty())
        return;
    // Gathered before clearing, because the flags go away with the rows.
    bool anySelected = false;
    for (const Entry &entry : std::as_const(m_rows))
        anySelected = anySelected || entry.selected;
    beginResetModel();
    m_rows.clear();
    endResetModel();
    if (m_focused != -1) {
        m_focused = -1;
        Q_EMIT focusChanged(m_focused);
    }
    if (anySelected)
        Q_EMIT selectionChanged();
}

// The first row whose name cell equals path under cs, or -1; with repeated names lastIndexOfFile,
// which searches from the end, can give a different row.
int SourceListModel::indexOfFile(const QString &path, Qt::CaseSensitivity cs) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).row.fileName().compare(path, cs) == 0)
            return i;
    }
    return -1;
}

int SourceListModel::lastIndexOfFile(const QString &path, Qt::CaseSensitivity cs) const
{
    for (int i = m_rows.size() - 1; i >= 0; --i) {
        if (m_rows.at(i).row.fileName().compare(path, cs) == 0)
            return i;
    }
    return -1;
}

// Counts the rows whose tick cell is exactly "True", as isChecked decides.
int SourceListModel::checkedCount() const
{
    int checked = 0;
    for (const Entry &entry : m_rows)
        checked += entry.row.isChecked() ? 1 : 0;
    return checked;
}

bool SourceListModel::isSelected(int index) const
{
    return index >= 0 && index < m_rows.size() && m_rows.at(index).selected;
}

// An index out of range or a flag already as asked changes nothing and emits nothing.
void SourceListModel::setSelected(int index, bool selected)
{
    if (index < 0 || index >= m_rows.size() || m_rows.at(index).selected == selected)
        return;
    m_rows[index].selected = selected;
    Q_EMIT selectionChanged();
}

QList<int> SourceListModel::selectedRows() const
{
    QList<int> selected;
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).selected)
            selected << i;
    }
    return selected;
}

// Clears every flag but emits selectionChanged once, and only when some flag was set.
void SourceListModel::clearSelection()
{
    bool changed = false;
    for (Entry &entry : m_rows) {
        changed = changed || entry.selected;
        entry.selected = false;
    }
    if (changed)
        Q_EMIT selectionChanged();
}

// Any index out of range, negative ones too, means no focus; focusChanged goes out only when the
// focus really moves, so asking for -1 twice announces it once.
void SourceListModel::setFocusedRow(int index)
{
    if (index < 0 || index >= m_rows.size())
        index = -1;
    if (index == m_focused)
        return;
    m_focused = index;
    Q_EMIT focusChanged(m_focused);
}

// A flat table: a valid parent has no children.
int SourceListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int SourceListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : SourceRow::ColumnCount;
}

QVariant SourceListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const SourceRow &row = m_rows.at(index.row()).row;
    // The tick column answers only the check state and the accessible text; its "True" or "False"
    // text is never displayed.
    if (index.column() == SourceRow::kTickColumn) {
        if (role == Qt::CheckStateRole)
            return row.isChecked() ? Qt::Checked : Qt::Unchecked;
        // A screen reader names the tick by the file it takes into the batch.
        if (role == Qt::AccessibleTextRole)
            return QCoreApplication::translate("SourceListModel", "Convert %1")
                .arg(row.cell(SourceRow::kNameColumn));
        return QVariant();
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return row.cell(index.column());
    // A name cut in the middle to fit its column shows whole in its tool tip, as does the
    // output size column's word on a source that cannot be converted.
    if (role == Qt::ToolTipRole &&
        (index.column() == SourceRow::kNameColumn || index.column() == SourceRow::kOutputSizeColumn))
        return row.cell(index.column());
    return QVariant();
}

// Gives false for an invalid index or a row out of range, and for any column or role other than
// the two handled below.
bool SourceListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return false;
    const int column = index.column();
    // Anything but Qt::Checked unticks the row; true is given even when the text stays the same.
    if (column == SourceRow::kTickColumn && role == Qt::CheckStateRole) {
        const bool checked = value.toInt() == Qt::Checked;
        setCell(index.row(), column, checked ? QStringLiteral("True") : QStringLiteral("False"));
        return true;
    }
    // Start and End take any text as it comes; nothing here checks that it is a time.
    if ((column == SourceRow::kStartColumn ||
         column == SourceRow::kEndColumn) &&
        role == Qt::EditRole) {
        setCell(index.row(), column, value.toString());
        return true;
    }
    return false;
}

QVariant SourceListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The tool tip gives the whole caption where a narrow column cuts it.
    // The tick column shows a box, not a caption; a screen reader hears what it is for.
    if (orientation == Qt::Horizontal && section == SourceRow::kTickColumn &&
        role == Qt::AccessibleTextRole)
        return QCoreApplication::translate("SourceListModel", "Convert");
    // Vertical headers and any other role give nothing; a section past the captions gives empty
    // text through QStringList::value.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QVariant();
    return SourceRow::HeaderCaptions().value(section);
}

Qt::ItemFlags SourceListModel::flags(const QModelIndex &index) const
{
    // The empty space outside the rows accepts drops; every cell can be selected and dragged.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    switch (index.column()) {
    case SourceRow::kTickColumn:
        result |= Qt::ItemIsUserCheckable;
        break;
    case SourceRow::kStartColumn:
    case SourceRow::kEndColumn:
        result |= Qt::ItemIsEditable;
        break;
    default:
        break;
    }
    return result;
}
