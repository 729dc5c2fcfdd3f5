#pragma once

#include <QString>
#include <QStringList>

class QTableWidget;
class QWidget;

namespace ui {

// A table of figures to read, not edit: whole rows selected, no row numbers,
// rows as high as the font needs.
QTableWidget* NewReadOnlyTable(const QString& name, const QStringList& headings, QWidget* parent);

// Puts `text` in a cell; numbers go `right`.
void SetCell(QTableWidget* table, int row, int column, const QString& text, bool right = false);

}  // namespace ui
