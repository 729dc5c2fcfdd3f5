#include "app/game_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <filesystem>
#include <system_error>

#include "highscores/highscores.h"
#include "platform/atomic_file.h"

namespace app {
namespace {

// The files built into the program that belong in the game folder.
const char* const kShippedFiles[] = {"deal.wav", "yes.wav", "no.wav", "fivelet.hlp"};

// Writes a file that is missing, or cut short by a full disk at an earlier
// start; never replaces one of the player's.
bool LayOut(const QString& folder, const QString& name, const QByteArray& bytes, QString* problem) {
    std::string reason;
    const std::string path = QFile::encodeName(folder + QLatin1Char('/') + name).toStdString();
    if (platform::LayOutFile(path, std::string_view(bytes.constData(), bytes.size()), &reason))
        return true;
    *problem = QStringLiteral("Cannot write %1 in the folder %2: %3.")
                   .arg(name, QDir::toNativeSeparators(folder), QString::fromLocal8Bit(reason));
    return false;
}

// Makes `folder` and what leads to it; the system's reason when that fails.
bool MakeFolder(const QString& folder, QString* reason) {
    std::error_code ec;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), ec);
    if (!ec && QFileInfo(folder).isDir()) return true;
    *reason = ec ? QString::fromLocal8Bit(ec.message()) : QStringLiteral("Not a directory");
    return false;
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
    // Cleaned: with HOME unset the location starts with two slashes.
    const QString folder =
        QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    QDir().mkpath(folder);
    return folder + QStringLiteral("/FIVELET.INI");
}

QString GameFolderPath() {
    // With neither set, the only place left would be a guess at the root.
    if (!QDir::isAbsolutePath(qEnvironmentVariable("XDG_DATA_HOME")) &&
        qEnvironmentVariable("HOME").isEmpty())
        return {};
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) +
           QStringLiteral("/fivelet");
}

bool PrepareGameFolder(QString* error, const QStringList& dataFolders, bool* usable) {
    const QString folder = GameFolderPath();
    QStringList problems;
    bool inFolder = false;
    QString reason;
    if (folder.isEmpty()) {
        problems << QStringLiteral(
            "There is no folder for the game's files: neither XDG_DATA_HOME nor HOME is set.");
    } else if (!MakeFolder(folder, &reason)) {
        problems << QStringLiteral("Cannot create the game folder %1: %2.")
                        .arg(QDir::toNativeSeparators(folder), reason);
    } else {
        QString problem;
        for (const char* name : kShippedFiles) {
            QFile shipped(ShippedCopy(name, dataFolders));
            if (!shipped.open(QIODevice::ReadOnly)) continue;  // not built in
            if (!LayOut(folder, QLatin1String(name), shipped.readAll(), &problem))
                problems << problem;
        }
        const std::string text = highscores::FormatHighScoreFile(highscores::ClearedTable());
        const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
        for (int columns = 1; columns <= 3; ++columns) {
            const QString name = QString::fromStdString(highscores::HighScoreFileName(columns));
            if (!LayOut(folder, name, bytes, &problem)) problems << problem;
        }
        inFolder = QDir::setCurrent(folder);
        if (!inFolder) {
            problems << QStringLiteral("Cannot work in the game folder %1.")
                            .arg(QDir::toNativeSeparators(folder));
        }
    }
    if (!inFolder) {
        problems << QStringLiteral(
            "The high scores of this run are kept in memory only; Help shows the text built "
            "into the program.");
    }
    if (usable != nullptr) *usable = inFolder;
    if (!problems.isEmpty() && error != nullptr) *error = problems.join(QLatin1Char('\n'));
    return problems.isEmpty();
}

}  // namespace app
