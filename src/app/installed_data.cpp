/*
 * Turns two build-time paths into the list of folders searched for data.
 */
#include "app/installed_data.h"

#include <QCoreApplication>
#include <QDir>

namespace app {

QStringList InstalledDataFolders() {
    QStringList folders{
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                        QStringLiteral(FIVELET_DATA_FROM_PROGRAM)),
        QDir::cleanPath(QStringLiteral(FIVELET_INSTALLED_DATA_DIR)),
    };
    // Compares text, so both paths must be cleaned first; the earlier duplicate stays.
    folders.removeDuplicates();
    return folders;
}

}  // namespace app
