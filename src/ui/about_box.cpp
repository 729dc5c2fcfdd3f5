/*
 * Builds the About text line by line from the stored file locations and the card images passed in.
 * SetFileLocations has to run before AboutText for the path lines to appear; the text is put
 * together anew on each call.
 */
#include "ui/about_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/qt/card_images.h"

namespace ui {

namespace {

QString g_settingsFile;
QString g_gameFolder;

// Looks the text up at call time under the fixed context "AboutBox", which the translation files
// must use too.
QString Tr(const char* text) { return QCoreApplication::translate("AboutBox", text); }

}  // namespace

void SetFileLocations(const QString& settingsFile, const QString& gameFolder) {
    g_settingsFile = settingsFile;
    g_gameFolder = gameFolder;
}

QString AboutText(platform::CardImages& images) {
    QStringList lines;
    lines << QStringLiteral("Fivelet Version %1").arg(QStringLiteral(FIVELET_VERSION));
    lines << QString() << Tr("Free software under the MIT licence.");
    // One blank line sets off the locations, and only when at least one follows, so two blank
    // lines never meet.
    if (!g_settingsFile.isEmpty() || !g_gameFolder.isEmpty()) lines << QString();
    if (!g_settingsFile.isEmpty()) {
        lines << Tr("Settings: %1").arg(QDir::toNativeSeparators(g_settingsFile));
    }
    if (!g_gameFolder.isEmpty()) {
        lines << Tr("High scores, sounds and help: %1").arg(QDir::toNativeSeparators(g_gameFolder));
    }
    lines << QString();
    if (images.hasDeck()) {
        // The system's card themes come with their own authors and licence.
        const QString deck =
            QFileInfo(images.deckFile()).fileName().section(QLatin1Char('.'), 0, 0);
        // The deck name is the file name up to its first dot, so "plain.svg.gz" would show as
        // "plain".
        lines << Tr("Card faces: the \"%1\" deck of the AisleRiot card themes "
                    "(gnome-cards-data), under the GNU GPL, version 3 or later.")
                     .arg(deck);
    } else {
        lines << Tr("Card faces: drawn by Fivelet itself (no card deck is installed).");
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace ui
