/*
 * Paints and edits the cells of an item view. The tick column is drawn as a centred check box that
 * a left release inside its cell toggles, the two time columns get a masked QLineEdit, and every
 * other column falls back to QStyledItemDelegate. paint draws the cell through paintCell and then
 * adds a 2-pixel focus frame. For a time edit the view calls createEditor, updateEditorGeometry
 * and setEditorData, then setModelData, which normalises the editor's text with EditorTime, writes
 * it to the model and emits timeCommitted with that same text.
 */
#include "sources/SourceCellDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

#include "sources/SourceRow.h"
#include "text/TimeText.h"

namespace {

// Every editor override checks this first and hands any other column to the base class.
bool isTimeColumn(int column)
{
    return column == SourceRow::kStartColumn ||
           column == SourceRow::kEndColumn;
}

} // namespace

SourceCellDelegate::SourceCellDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

QColor SourceCellDelegate::FocusMarkColour()
{
    // Near black: over 4.5:1 against the blue selection and against the white rows.
    return QColor(0x10, 0x14, 0x1c);
}

void SourceCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    paintCell(painter, option, index);
    // The focused cell of a focused list gets a mark that stands out from the selection.
    if ((option.state & QStyle::State_HasFocus) && option.widget && option.widget->hasFocus()) {
        painter->save();
        painter->setPen(QPen(FocusMarkColour(), 2));
        painter->setBrush(Qt::NoBrush);
        // Inset by 1 so the 2-pixel pen stays inside the cell rather than being cut off by the
        // neighbouring cells.
        painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }
}

void SourceCellDelegate::paintCell(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    if (index.column() != SourceRow::kTickColumn) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The background and selection as for any cell, then the box in the middle.
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // Without the indicator feature the style paints only the background and selection; otherwise
    // its own box would appear beside the centred one.
    cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    QStyle *style = cell.widget ? cell.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

    QStyleOptionViewItem box = option;
    const int side = style->pixelMetric(QStyle::PM_IndicatorWidth, &option, option.widget);
    // A square of the style's indicator size centred in the cell: a 13-pixel side with its centre
    // at (50, 10) gives a top-left of (44, 4).
    box.rect =
        QRect(option.rect.center().x() - side / 2, option.rect.center().y() - side / 2, side, side);
    // The box is always drawn enabled and without the cell's other states, such as selection or
    // hover; only on or off is added.
    box.state = (option.state & QStyle::State_Enabled) | QStyle::State_Enabled;
    box.state |= index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On
                                                                       : QStyle::State_Off;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, option.widget);
}

bool SourceCellDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                     const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (index.column() != SourceRow::kTickColumn)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    // Consumed here so that the base class neither toggles nor opens an editor on it.
    if (event->type() == QEvent::MouseButtonDblClick)
        return true; // the second click of a double click toggles again by its release
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    // Only a left release inside this cell toggles, so a press that ends over another cell changes
    // nothing.
    if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->position().toPoint()))
        return false;
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    // A partly checked value counts as unchecked and becomes Checked; the result is whether the
    // model accepted the change.
    return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

QWidget *SourceCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    if (!isTimeColumn(index.column()))
        return QStyledItemDelegate::createEditor(parent, option, index);
    // Parented to the window, not to the given viewport, so updateEditorGeometry must map its
    // place, and raise keeps it above the list.
    auto *editor = new QLineEdit(parent->window());
    editor->setObjectName(QStringLiteral("edtTimeEditor"));
    editor->setFrame(false);
    editor->setFont(option.font);
    // Named after its column ("Start Time", "End Time").
    editor->setAccessibleName(
        index.model()->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString());
    editor->raise();
    return editor;
}

void SourceCellDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                              const QModelIndex &index) const
{
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    if (!view) {
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
        return;
    }
    // The cell's place in the list, kept inside the list's visible part.
    const QWidget *viewport = view->viewport();
    // Clipped to the visible viewport, so a cell that is partly scrolled away gets an editor only
    // over its visible part; the place is mapped into the window's coordinates.
    const QRect cell = option.rect & viewport->rect();
    editor->setGeometry(QRect(viewport->mapTo(editor->parentWidget(), cell.topLeft()), cell.size()));
}

void SourceCellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line || !isTimeColumn(index.column())) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    const QString text = index.data(Qt::EditRole).toString();
    // Two hour digits, more from 100 hours on.
    const int hourDigits = qMax(2, int(text.indexOf(QLatin1Char(':'))));
    // Optional digits, so that an emptied editor can be committed.
    line->setInputMask(QString(hourDigits, QLatin1Char('0')) + QStringLiteral(":00:00;_"));
    line->setText(text);
    // Selecting all lets typing replace the whole time at once.
    line->selectAll();
}

void SourceCellDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                      const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line || !isTimeColumn(index.column())) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // displayText keeps the mask's blanks in place, which EditorTime needs to tell a bare number
    // from a time.
    const QString text = EditorTime(line->displayText());
    model->setData(index, text, Qt::EditRole);
    // Emitted whether or not setData accepted the text.
    Q_EMIT timeCommitted(index.row(), index.column(), text);
}

QString SourceCellDelegate::EditorTime(const QString &displayText)
{
    QString digits = displayText;
    // With separators and blanks removed, only the typed digits remain; when there are none, the
    // editor was emptied and empty text is committed.
    digits.remove(QLatin1Char(':')).remove(QLatin1Char('_')).remove(QLatin1Char(' '));
    if (digits.isEmpty())
        return QString();
    // Digits from the start, then blanks only, with the seconds field left blank: a number.
    const qsizetype lastColon = displayText.lastIndexOf(QLatin1Char(':'));
    const QString typed = displayText.left(lastColon).remove(QLatin1Char(':'));
    static const QRegularExpression number(QStringLiteral("^[0-9]+[_ ]*$"));
    const QString seconds = displayText.mid(lastColon + 1);
    if (lastColon > 0 && number.match(typed).hasMatch() &&
        seconds.count(QLatin1Char('_')) + seconds.count(QLatin1Char(' ')) == seconds.size()) {
        bool ok = false;
        // With no blank in typed, indexOf gives -1 and left(-1) keeps every digit, so "12:34:__"
        // reads as 1234 seconds.
        const qint64 value = typed.left(typed.indexOf(QRegularExpression(QStringLiteral("[_ ]"))))
                                 .toLongLong(&ok);
        if (ok)
            return TimeText::FromSeconds(value);
    }
    // Otherwise blanks become zeros in place: "01:2_:__" gives "01:20:00".
    QString text = displayText;
    text.replace(QLatin1Char('_'), QLatin1Char('0')).replace(QLatin1Char(' '), QLatin1Char('0'));
    return text;
}
