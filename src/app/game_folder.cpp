#include "app/game_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include "highscores/highscores.h"

namespace app {
namespace {

// The files built into the program that belong in the game folder.
const char* const kShippedFiles[] = {"deal.wav", "yes.wav", "no.wav", "fivelet.hlp"};

// Writes a new file; never replaces one that is there.
bool WriteNewFile(const QString& path, const QByteArray& bytes, QString* problem) {
    if (QFileInfo::exists(path)) return true;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *problem = QCoreApplication::translate("GameFolder", "Cannot write %1: %2")
                       .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

// An installed copy of a shipped file, or the one built into the program.
QString ShippedCopy(const char* name, const QStringList& dataFolders) {
    for (const QString& folder : dataFolders) {
        const QFileInfo installed(folder + QLatin1Char('/') + QLatin1String(name));
        if (installed.isFile() && installed.isReadable()) return installed.filePath();
    }
    return QStringLiteral(":/shipped/") + QLatin1String(name);
}

}  // namespace

QString SettingsFilePath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QDir().mkpath(folder);
    return folder + QStringLiteral("/FIVELET.INI");
}

QString GameFolderPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/fivelet");
}

bool PrepareGameFolder(QString* error, const QStringList& dataFolders) {
    const QString folder = GameFolderPath();
    QStringList problems;
    if (!QDir().mkpath(folder)) {
        problems << QCoreApplication::translate("GameFolder", "Cannot create the game folder %1.")
                        .arg(QDir::toNativeSeparators(folder));
    } else {
        QString problem;
        for (const char* name : kShippedFiles) {
            QFile shipped(ShippedCopy(name, dataFolders));
            if (!shipped.open(QIODevice::ReadOnly)) continue;  // not built in
            if (!WriteNewFile(folder + QLatin1Char('/') + QLatin1String(name), shipped.readAll(),
                              &problem)) {
                problems << problem;
            }
        }
        const std::string text = highscores::FormatHighScoreFile(highscores::ClearedTable());
        const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
        for (int columns = 1; columns <= 3; ++columns) {
            const QString name = QString::fromStdString(highscores::HighScoreFileName(columns));
            if (!WriteNewFile(folder + QLatin1Char('/') + name, bytes, &problem)) {
                problems << problem;
            }
        }
    }
    if (!QDir::setCurrent(folder)) {
        problems << QCoreApplication::translate("GameFolder", "Cannot work in the game folder %1.")
                        .arg(QDir::toNativeSeparators(folder));
    }
    if (!problems.isEmpty() && error != nullptr) *error = problems.join(QLatin1Char('\n'));
    return problems.isEmpty();
}

}  // namespace app
