#include "ui/help_window.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QWidget>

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

}  // namespace

void ShowHelpWindow(const QString& path, QWidget* parent) {
    if (QTextBrowser* open = g_helpWindow.data()) {
        open->setWindowState(open->windowState() & ~Qt::WindowMinimized);
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }

    if (!QFileInfo(path).isFile()) return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return;

    // A window of its own, owned by the main window so it goes when the game does.
    auto* help = new QTextBrowser(parent);
    help->setWindowFlags(Qt::Window);
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->setObjectName(QStringLiteral("helpWindow"));
    help->setWindowTitle(QStringLiteral("Fivelet Help"));
    help->document()->setDocumentMargin(12);
    help->setMarkdown(QString::fromUtf8(bytes));
    NameHeadings(help->document());
    // Links only move within the file: nothing is loaded and no other
    // program is started.
    help->setOpenLinks(false);
    help->setOpenExternalLinks(false);
    QObject::connect(help, &QTextBrowser::anchorClicked, help, [help](const QUrl& url) {
        if (url.hasFragment() && url.path().isEmpty()) help->scrollToAnchor(url.fragment());
    });
    const int em = help->fontMetrics().averageCharWidth();
    const int line = help->fontMetrics().lineSpacing();
    help->resize(84 * em, 36 * line);
    g_helpWindow = help;
    help->show();
    help->raise();
    help->activateWindow();
}

QWidget* CurrentHelpWindow() { return g_helpWindow.data(); }

}  // namespace ui
