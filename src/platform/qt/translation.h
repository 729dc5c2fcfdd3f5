#pragma once

// The player's language. The game's core speaks English; its texts are the
// keys of the translation catalogues and become the player's language here,
// at the edge where Qt shows them. Files never see a translated text.

#include <QString>
#include <string>

class QCoreApplication;
class QLocale;

namespace platform::translation {

// Loads the game's catalogue and Qt's own for the first of the desktop's
// languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as QLocale reads them) that
// the game speaks; English, the first that it speaks anyway, ends the search.
// Numbers stay in the C form for the C library whatever the desktop's locale.
// Returns the language loaded ("de"), or an empty text for English.
QString Install(const QLocale& locale);

// Removes what Install loaded: the game speaks English again.
void Uninstall();

// The language Install loaded, or an empty text for English.
QString Language();

// A text of the core (a caption, a question, a title) in the player's
// language. Texts with a number or a file name in them are matched by their
// pattern, and one put together from lines line by line; a text no
// catalogue knows is shown as it is.
QString CoreText(const std::string& english);

// The help file to show for `englishPath`: the built-in translation of the
// help for the language in force, or `englishPath` itself when it has none.
QString HelpFile(const QString& englishPath);

// The catalogues built into the program, by language ("de", "es", "fr").
QStringList BuiltInLanguages();

}  // namespace platform::translation
