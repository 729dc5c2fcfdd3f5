#include "ui/about_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/qt/card_images.h"

namespace ui {

namespace {

QString g_settingsFile;
QString g_gameFolder;

}  // namespace

void SetFileLocations(const QString& settingsFile, const QString& gameFolder) {
    g_settingsFile = settingsFile;
    g_gameFolder = gameFolder;
}

QString AboutText(platform::CardImages& images) {
    QStringList lines;
    lines << QCoreApplication::translate("AboutBox", "Fivelet Version %1")
                 .arg(QStringLiteral(FIVELET_VERSION));
    lines << QString()
          << QCoreApplication::translate("AboutBox", "Free software under the MIT licence.");
    if (!g_settingsFile.isEmpty() || !g_gameFolder.isEmpty()) lines << QString();
    if (!g_settingsFile.isEmpty()) {
        lines << QCoreApplication::translate("AboutBox", "Settings: %1")
                     .arg(QDir::toNativeSeparators(g_settingsFile));
    }
    if (!g_gameFolder.isEmpty()) {
        lines << QCoreApplication::translate("AboutBox", "High scores, sounds and help: %1")
                     .arg(QDir::toNativeSeparators(g_gameFolder));
    }
    lines << QString();
    if (images.hasDeck()) {
        // The system's card themes come with their own authors and licence.
        const QString deck =
            QFileInfo(images.deckFile()).fileName().section(QLatin1Char('.'), 0, 0);
        lines << QCoreApplication::translate(
                     "AboutBox",
                     "Card faces: the \"%1\" deck of the AisleRiot card themes "
                     "(gnome-cards-data), under the GNU GPL, version 3 or later.")
                     .arg(deck);
    } else {
        lines << QCoreApplication::translate(
            "AboutBox", "Card faces: drawn by Fivelet itself (no card deck is installed).");
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace ui
