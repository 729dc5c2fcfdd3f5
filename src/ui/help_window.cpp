#include "ui/help_window.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>
#include <QWidget>

#include "ui/window_support.h"

namespace ui {

namespace {

QPointer<QTextBrowser> g_helpWindow;

// "The bonus" -> "the-bonus", the way the help file writes its links.
QString HeadingAnchor(const QString& heading) {
    QString anchor;
    for (QChar c : heading.toLower()) {
        if (c.isLetterOrNumber() || c == u'-') {
            anchor += c;
        } else if (c == u' ') {
            anchor += u'-';
        }
    }
    return anchor;
}

// Markdown headings carry no anchors of their own; give each one its name so
// the contents links can find it.
void NameHeadings(QTextDocument* document) {
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0) continue;
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::StartOfBlock);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setAnchor(true);
        format.setAnchorNames({HeadingAnchor(block.text())});
        cursor.mergeCharFormat(format);
    }
}

// Tables read better with room round the figures than as imported.
void PadTables(QTextFrame* frame) {
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            QTextTableFormat format = table->format();
            format.setCellPadding(4);
            format.setCellSpacing(0);
            format.setBorder(1);
            format.setBorderCollapse(true);
            format.setBorderBrush(QColor(0xA0, 0xA0, 0xA0));
            table->setFormat(format);
        }
        PadTables(child);
    }
}

// Laying out text costs more than its size suggests (a wide table grows with the
// square of its columns), so a file past these bounds is not laid out at all.
// The shipped help is a small fraction of both.
constexpr qint64 kMaxHelpBytes = 256 * 1024;
constexpr int kMaxTableColumns = 64;

bool FitsToLayOut(const QByteArray& bytes) {
    if (bytes.size() > kMaxHelpBytes) return false;
    int pipes = 0;
    for (char c : bytes) {
        if (c == '\n') {
            pipes = 0;
        } else if (c == '|' && ++pipes > kMaxTableColumns + 1) {
            return false;
        }
    }
    return true;
}

}  // namespace

void ShowHelpWindow(const QString& path, QWidget* parent) {
    if (QTextBrowser* open = g_helpWindow.data()) {
        open->setWindowState(open->windowState() & ~Qt::WindowMinimized);
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }

    QFileInfo info(path);
    // Without the game folder's copy, the one built into the program.
    if (!info.exists()) info.setFile(QStringLiteral(":/shipped/") + info.fileName());
    if (!info.isFile()) return;
    QByteArray bytes;
    bool fits = info.size() <= kMaxHelpBytes;
    if (fits) {
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly)) return;
        bytes = file.read(kMaxHelpBytes + 1);
        if (file.error() != QFileDevice::NoError) return;
        fits = FitsToLayOut(bytes);
    }

    // A window of its own, owned by the main window so it goes when the game does.
    auto* help = new QTextBrowser();
    MakeWindowOf(help, parent);
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->setObjectName(QStringLiteral("helpWindow"));
    help->setWindowTitle(QStringLiteral("Fivelet Help"));
    help->document()->setDocumentMargin(12);
    if (fits) {
        help->setMarkdown(QString::fromUtf8(bytes));
        NameHeadings(help->document());
        PadTables(help->document()->rootFrame());
    } else {
        help->setPlainText(QStringLiteral("The help file is too large to show."));
    }
    // Links only move within the file: nothing is loaded and no other
    // program is started.
    help->setOpenLinks(false);
    help->setOpenExternalLinks(false);
    QObject::connect(help, &QTextBrowser::anchorClicked, help, [help](const QUrl& url) {
        if (url.hasFragment() && url.path().isEmpty()) help->scrollToAnchor(url.fragment());
    });
    const int em = help->fontMetrics().averageCharWidth();
    const int line = help->fontMetrics().lineSpacing();
    QSize size(96 * em, 42 * line);
    if (QScreen* screen = parent ? parent->screen() : help->screen()) {
        size = size.boundedTo(screen->availableGeometry().size() * 0.85);
    }
    help->resize(size);
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), help);
    QObject::connect(close, &QShortcut::activated, help, &QWidget::close);
    g_helpWindow = help;
    help->show();
    help->raise();
    help->activateWindow();
}

QWidget* CurrentHelpWindow() { return g_helpWindow.data(); }

}  // namespace ui
