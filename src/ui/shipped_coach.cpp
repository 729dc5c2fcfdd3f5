/*
 * Loads a table file whole and builds a coach from its bytes.
 */
#include "ui/shipped_coach.h"

#include <QByteArray>
#include <QFile>
#include <vector>

namespace ui {

std::unique_ptr<coach::Coach> ShippedCoach(const QString& path, std::string* error) {
    QFile file(path);
    std::vector<uint8_t> bytes;
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray data = file.readAll();
        bytes.assign(data.begin(), data.end());
    }
    // A file that did not open arrives here as no bytes, so FromTableBytes supplies the reason in
    // that case too.
    std::string why;
    auto coach = coach::Coach::FromTableBytes(bytes, &why);
    if (error) *error = why;
    return coach;
}

}  // namespace ui
