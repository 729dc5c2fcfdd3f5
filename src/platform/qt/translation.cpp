/*
 * Turns the core's English texts into the player's language and picks the matching help file.
 * Install loads the catalogues into translators shared by the whole file and notes the language;
 * Uninstall undoes this. CoreText looks a text up whole, then by pattern, then line by line, and
 * can be called at any time, since without a catalogue the lookups give the English back.
 */
#include "platform/qt/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <clocale>
#include <memory>
#include <utility>
#include <vector>

namespace platform::translation {

namespace {

// Has to equal the context in the QT_TRANSLATE_NOOP marks below, because Qt finds a text by its
// context and its source text together.
constexpr char kContext[] = "Core";

// Both are owned here and null when not loaded. g_qt may stay null while g_game is set, when the
// system has no Qt translation for the language.
QTranslator* g_game = nullptr;
QTranslator* g_qt = nullptr;
QString g_language;

// Texts the core builds around a number or a file name, by their key in the
// catalogue: %1, %2 ... stand for the pieces, which are shown as they are.
const char* const kPatterns[] = {
    QT_TRANSLATE_NOOP("Core", "Draw %1"),
    QT_TRANSLATE_NOOP("Core", " %1 draws remaining\n Are you sure?"),
    QT_TRANSLATE_NOOP("Core", "Fivelet Version %1"),
    QT_TRANSLATE_NOOP("Core", "Could not save the high scores to %1 in the folder %2:"),
    QT_TRANSLATE_NOOP("Core",
                      "The settings file %1 in the folder %2 could not be read: it is not "
                      "plain text with line ends the game knows."),
    QT_TRANSLATE_NOOP("Core",
                      "The game uses its defaults and keeps that file as %1.unreadable "
                      "beside the new one."),
    QT_TRANSLATE_NOOP("Core",
                      "The settings file %1 in the folder %2 holds %3 MB, far more than "
                      "any settings file."),
    QT_TRANSLATE_NOOP("Core", "Cannot write %1 in the folder %2: %3."),
};

// A key's text with each %n as a piece to capture.
QRegularExpression PatternOf(const QString& key) {
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QString expression = QStringLiteral("^");
    qsizetype from = 0;
    // The text between placeholders is escaped, so its dots and question marks match only
    // themselves. "Draw %1" becomes in effect ^Draw (.+?)$, and "Draw 3" then yields the piece
    // "3". Pieces are numbered by their place from the left, so a key must use %1, %2, %3 in that
    // order.
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(key)) {
        expression += QRegularExpression::escape(key.mid(from, m.capturedStart() - from)) +
                      QStringLiteral("(.+?)");
        from = m.capturedEnd();
    }
    expression += QRegularExpression::escape(key.mid(from)) + QStringLiteral("$");
    // Lets a piece such as a file name contain a line break, which a dot would otherwise not
    // match.
    return QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption);
}

// Puts the captured pieces into the translation by number, so a translation may name them in
// another order than the English: with the pieces "a" and "b", "%2: %1" gives "b: a".
QString Filled(const QString& translated, const QRegularExpressionMatch& match) {
    QStringList pieces;
    // Capture 0 is the whole match, so the pieces start at 1.
    for (int i = 1; i <= match.lastCapturedIndex(); ++i) pieces << match.captured(i);
    // All at once: a piece holding "%1" must stay as it is.
    QString text;
    for (qsizetype i = 0; i < translated.size(); ++i) {
        const QChar c = translated[i];
        // A number without a piece is copied as it stands: with one piece, "%2" stays "%2".
        if (c == u'%' && i + 1 < translated.size() && translated[i + 1] >= u'1' &&
            translated[i + 1] <= u'9' && translated[i + 1].unicode() - u'1' < pieces.size()) {
            text += pieces[translated[i + 1].unicode() - u'1'];
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

// Every fixed text the core shows, so that the catalogues list them.
[[maybe_unused]] const char* const kCoreTexts[] = {
    QT_TRANSLATE_NOOP("Core", "Deal"),
    QT_TRANSLATE_NOOP("Core", "Input Score"),
    QT_TRANSLATE_NOOP("Core", "Well Done"),
    QT_TRANSLATE_NOOP("Core", "Do you wish to\nzero this box?"),
    QT_TRANSLATE_NOOP("Core", "1 draw remaining\nAre you sure?"),
    QT_TRANSLATE_NOOP("Core", "GAME OVER"),
    QT_TRANSLATE_NOOP("Core", "Do you wish to\nstart a new game?"),
    QT_TRANSLATE_NOOP("Core", "About"),
    QT_TRANSLATE_NOOP("Core", "Error updating INI file!"),
    QT_TRANSLATE_NOOP("Core", "ERROR!"),
    QT_TRANSLATE_NOOP("Core",
                      "              Values Changed   !!!!!\nDo you wish to clear all "
                      "the High Score Tables?"),
    QT_TRANSLATE_NOOP("Core", "Invalid value"),
    QT_TRANSLATE_NOOP("Core", "Values cannot be changed midgame!"),
    // The record of games.
    QT_TRANSLATE_NOOP("Core", "Abandon the game in progress?"),
    QT_TRANSLATE_NOOP("Core",
                      "This game is now an assisted game.\nAssisted games are not entered "
                      "in the top-ten tables."),
    QT_TRANSLATE_NOOP("Core", "Fivelet cannot write its record of games"),
    QT_TRANSLATE_NOOP("Core",
                      "Play goes on; games are recorded again once the file can be written."),
    QT_TRANSLATE_NOOP("Core", "The record of games was damaged. It has been moved aside as"),
    QT_TRANSLATE_NOOP("Core", "and a new record begins."),
    QT_TRANSLATE_NOOP("Core", "A folder stands where the file should be."),
    QT_TRANSLATE_NOOP("Core", "Something other than a plain file stands where the file should be."),
    QT_TRANSLATE_NOOP("Core", "The disk is full."),
    QT_TRANSLATE_NOOP("Core", "The file or its folder cannot be written."),
    QT_TRANSLATE_NOOP("Core", "The file could not be written."),
    QT_TRANSLATE_NOOP("Core", "The file is damaged and cannot be moved aside."),
    QT_TRANSLATE_NOOP("Core", "It was written by a newer version of Fivelet."),
    QT_TRANSLATE_NOOP("Core",
                      "The game takes its settings from it, and a change rewrites only "
                      "its own value."),
    QT_TRANSLATE_NOOP("Core", "A name needs at least one character that is not a blank."),
    // Why the coach's built-in table cannot be used.
    QT_TRANSLATE_NOOP("Core", "not a coach table"),
    QT_TRANSLATE_NOOP("Core", "solved for other values"),
    QT_TRANSLATE_NOOP("Core", "wrong size"),
    QT_TRANSLATE_NOOP("Core", "damaged value"),
};

// For example "de" and "qm" give ":/i18n/fivelet_de.qm", a path in the program's built-in
// resources.
QString CatalogueFile(const QString& language, const char* suffix) {
    return QStringLiteral(":/i18n/fivelet_%1.%2").arg(language, QLatin1String(suffix));
}

}  // namespace

QString Install(const QLocale& locale) {
    // Makes a second call replace the first language instead of stacking translators on top of it.
    Uninstall();
    // The toolkit set the C library to the desktop's locale; a decimal comma
    // must never reach a file through it.
    std::setlocale(LC_NUMERIC, "C");
    // The list is in order of preference. With Dutch before German and only a German catalogue,
    // Dutch is skipped and German loaded; with English before German the search stops at English.
    for (const QString& name : locale.uiLanguages()) {
        const QLocale::Language language = QLocale(name).language();
        // The game's own language: what follows in the list is a fallback.
        if (language == QLocale::English || language == QLocale::C) break;
        const QString code = QLocale::languageToCode(language);
        auto game = std::make_unique<QTranslator>();
        if (!game->load(CatalogueFile(code, "qm"))) continue;
        // installTranslator does not take ownership, so the pointer is kept for Uninstall to
        // delete.
        g_game = game.release();
        QCoreApplication::installTranslator(g_game);
        // Yes, No, OK and the file dialog, from the system's Qt translations.
        auto qt = std::make_unique<QTranslator>();
        // A failure here is not an error: the game's own texts are translated all the same.
        if (qt->load(QStringLiteral("qtbase_") + code,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            g_qt = qt.release();
            QCoreApplication::installTranslator(g_qt);
        }
        // Set only once the game's catalogue is loaded, so a language that was merely asked for is
        // never reported.
        g_language = code;
        break;
    }
    return g_language;
}

void Uninstall() {
    for (QTranslator** translator : {&g_game, &g_qt}) {
        if (*translator == nullptr) continue;
        // Taken out of the application before it is deleted, so Qt is not left with a dangling
        // pointer.
        QCoreApplication::removeTranslator(*translator);
        delete *translator;
        *translator = nullptr;
    }
    g_language.clear();
}

QString Language() { return g_language; }

QString CoreText(const std::string& english) {
    const QString text = QString::fromStdString(english);
    const QByteArray key = text.toUtf8();
    const QString whole = QCoreApplication::translate(kContext, key.constData());
    // Qt returns the source text when it finds no translation. A translation equal to the English
    // looks the same and simply goes on to the steps below.
    if (whole != text) return whole;
    // Compiled once, at the first text that needs them. They are built from the English keys, so
    // they stay valid when the language changes.
    static const std::vector<std::pair<const char*, QRegularExpression>> patterns = [] {
        std::vector<std::pair<const char*, QRegularExpression>> list;
        for (const char* pattern : kPatterns) {
            list.emplace_back(pattern, PatternOf(QString::fromUtf8(pattern)));
        }
        return list;
    }();
    // The first pattern that fits wins, so the order of kPatterns counts if a text could fit two
    // of them.
    for (const auto& [pattern, expression] : patterns) {
        const QRegularExpressionMatch match = expression.match(text);
        if (match.hasMatch()) {
            return Filled(QCoreApplication::translate(kContext, pattern), match);
        }
    }
    // Also what ends the recursion: the split lines hold no line feed, so it goes one level deep.
    if (!text.contains(QLatin1Char('\n'))) return text;
    // A message put together from lines of its own ("cannot save:\n" and the
    // reason) is translated line by line.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) line = CoreText(line.toStdString());
    return lines.join(QLatin1Char('\n'));
}

QString HelpFile(const QString& englishPath) {
    // Only the file name is compared; the folder does not matter, and other files keep their path.
    if (g_language.isEmpty() || QFileInfo(englishPath).fileName() != QLatin1String("fivelet.hlp")) {
        return englishPath;
    }
    const QString translated = CatalogueFile(g_language, "hlp");
    return QFile::exists(translated) ? translated : englishPath;
}

QStringList BuiltInLanguages() {
    QStringList languages;
    for (const QString& file :
         QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("fivelet_*.qm")}, QDir::Files)) {
        // Cuts off "fivelet_" (8 characters) and ".qm" (3): "fivelet_de.qm" has 13, which leaves
        // the 2 of "de".
        languages << file.mid(8, file.size() - 8 - 3);
    }
    return languages;
}

}  // namespace platform::translation
