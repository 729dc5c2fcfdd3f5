#include "ui/help_window.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QWidget>

namespace ui {

namespace {

QPointer<QTextBrowser> g_helpWindow;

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
    // Links stay inside the file; nothing outside the program is started.
    help->setOpenExternalLinks(false);
    help->setOpenLinks(true);
    help->document()->setDocumentMargin(12);
    help->setMarkdown(QString::fromUtf8(bytes));
    const int em = help->fontMetrics().averageCharWidth();
    const int line = help->fontMetrics().lineSpacing();
    help->resize(80 * em, 36 * line);
    g_helpWindow = help;
    help->show();
    help->raise();
    help->activateWindow();
}

QWidget* CurrentHelpWindow() { return g_helpWindow.data(); }

}  // namespace ui
