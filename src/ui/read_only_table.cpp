/*
 * Builds tables with headings and no rows; the caller sets the row count before filling cells.
 */
#include "ui/read_only_table.h"

#include <QHeaderView>
#include <QTableWidget>

namespace ui {

QTableWidget* NewReadOnlyTable(const QString& name, const QStringList& headings, QWidget* parent) {
    auto* t = new QTableWidget(0, static_cast<int>(headings.size()), parent);
    t->setObjectName(name);
    t->setHorizontalHeaderLabels(headings);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->horizontalHeader()->setStretchLastSection(true);
    // This default gives rows added later their height: the font's height plus 6 pixels.
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
    return t;
}

void SetCell(QTableWidget* table, int row, int column, const QString& text, bool right) {
    auto* item = new QTableWidgetItem(text);
    if (right) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The table takes ownership of the item and deletes the one it replaces.
    table->setItem(row, column, item);
}

}  // namespace ui
