// The game in other languages: a pseudo-translation that shows any text
// left in English or cut off by its control, the shipped catalogues at every
// zoom step, and files that stay byte for byte the same in every language.

#include "platform/qt/translation.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "highscores/high_score_files.h"
#include "records/memory_record.h"
#include "settings/settings_file.h"
#include "ui/history_source.h"
#include "ui/layout.h"
#include "ui/main_window.h"
#include "ui/panel3d.h"
#include "ui/review_window.h"
#include "ui/splash_window.h"
#include "ui/zoom.h"
#include "window_test_support.h"

namespace {

using uitest::Find;

constexpr char16_t kOpen = u'\u27E6', kClose = u'\u27E7', kPad = u'\u00F8';

// Every text of the game's catalogue, and every text of Qt's own, wrapped in
// brackets and made a third longer: a text shown without brackets never went
// through a translation, and a control too small for a longer language
// shows it cut.
class PseudoTranslator : public QTranslator {
  public:
    explicit PseudoTranslator(const QString& catalogue) {
        QFile file(catalogue);
        if (!file.open(QIODevice::ReadOnly)) return;
        QXmlStreamReader xml(&file);
        QString context;
        while (!xml.atEnd()) {
            if (!xml.readNextStartElement()) continue;
            if (xml.name() == QLatin1String("name")) context = xml.readElementText();
            if (xml.name() == QLatin1String("source"))
                known_.insert(Key(context, xml.readElementText()));
        }
    }
    bool isEmpty() const override { return known_.isEmpty(); }
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QString ctx = QString::fromUtf8(context);
        const QString text = QString::fromUtf8(source);
        // Qt's own contexts are named after its classes.
        if (!known_.contains(Key(ctx, text)) && !ctx.startsWith(QLatin1Char('Q'))) return {};
        return Wrapped(text);
    }
    // Each word a third longer, as German words run.
    static QString Wrapped(const QString& text) {
        static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
        QString longer;
        qsizetype from = 0;
        for (const QRegularExpressionMatch& m : word.globalMatch(text)) {
            longer += text.mid(from, m.capturedEnd() - from) +
                      QString((m.capturedLength() + 2) / 3, QChar(kPad));
            from = m.capturedEnd();
        }
        return QChar(kOpen) + longer + text.mid(from) + QChar(kClose);
    }
    qsizetype size() const { return known_.size(); }

  private:
    static QString Key(const QString& context, const QString& source) {
        return context + QChar(4) + source;
    }
    QSet<QString> known_;
};

// What of `text` lies outside every bracketed piece and reads as English: two
// letters or more in a row, but for the program's name.
QString EnglishLeft(QString text) {
    static const QRegularExpression wrapped(QStringLiteral("\u27E6[^\u27E6\u27E7]*\u27E7"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    while (text.contains(wrapped)) text.replace(wrapped, QStringLiteral(" "));
    text.remove(QStringLiteral("Fivelet"));
    const QRegularExpressionMatch match = word.match(text);
    return match.hasMatch() ? match.captured() : QString();
}

QString Plain(QString text) {
    text.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&'));
    return text.replace(QLatin1String("\x01"), QLatin1String("&"));
}

// Walks a window over the accessibility tree as a screen reader would and
// notes every text left in English and every one its control cuts.
class Walker {
  public:
    explicit Walker(bool englishIsWrong) : englishIsWrong_(englishIsWrong) {}

    void walk(QWidget* window, const QString& where) {
        ASSERT_NE(window, nullptr) << where.toStdString();
        walk(QAccessible::queryAccessibleInterface(window), where, 0);
    }
    const QStringList& problems() const { return problems_; }

  private:
    void walk(QAccessibleInterface* node, const QString& where, int depth) {
        if (node == nullptr || !node->isValid() || depth > 40) return;
        const QString name = node->object() ? node->object()->objectName() : QString();
        if (englishIsWrong_) {
            for (QAccessible::Text t :
                 {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
                const QString left = EnglishLeft(node->text(t));
                if (!left.isEmpty()) {
                    problems_ << QStringLiteral("%1: %2 reads \"%3\" (\"%4\" untranslated)")
                                     .arg(where, name, node->text(t), left);
                }
            }
        }
        if (auto* widget = qobject_cast<QWidget*>(node->object()); widget && widget->isVisible()) {
            checkFits(widget, where);
        }
        for (int i = 0; i < node->childCount(); ++i) walk(node->child(i), where, depth + 1);
    }

    void cut(const QString& where, const QWidget* widget, const QString& text) {
        problems_ << QStringLiteral("%1: %2 cuts \"%3\"").arg(where, widget->objectName(), text);
    }

    void checkFits(QWidget* widget, const QString& where) {
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
            const QFontMetrics metrics(label->font());
            const QRect room = label->contentsRect();
            // A label that names a box shows its mnemonic underlined, not as '&'.
            const QString text = label->buddy() ? Plain(label->text()) : label->text();
            if (label->wordWrap()) {
                const QRect needed =
                    metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text);
                if (needed.width() > room.width() || needed.height() > room.height()) {
                    cut(where, label, text);
                }
            } else {
                // Lines broken by hand, each its own width.
                const QSize needed =
                    metrics.boundingRect(QRect(0, 0, 100000, 100000), 0, text).size();
                if (needed.width() > room.width() || needed.height() > room.height()) {
                    cut(where, label, text);
                }
            }
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            // A button a layout gives its own size is as wide as Qt needs it;
            // a fixed one must hold its caption within its bevel.
            const QString text = Plain(button->text());
            if (button->width() < button->sizeHint().width() &&
                QFontMetrics(button->font()).horizontalAdvance(text) >
                    ui::layout::ButtonTextRoom(button)) {
                cut(where, button, text);
            }
        } else if (auto* panel = qobject_cast<ui::Panel3D*>(widget)) {
            const int room = panel->width() - 2 * ui::layout::LineWidth();
            if (QFontMetrics(panel->font()).horizontalAdvance(panel->caption()) > room) {
                cut(where, panel, panel->caption());
            }
        } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            // One row of menus, every one inside the fixed window.
            for (QAction* action : bar->actions()) {
                const QRect at = bar->actionGeometry(action);
                if (!bar->rect().contains(at) ||
                    at.top() != bar->actionGeometry(bar->actions().first()).top()) {
                    cut(where, bar, Plain(action->text()));
                }
            }
        }
    }

    bool englishIsWrong_;
    QStringList problems_;
};

QWidget* TopLevel(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible()) return widget;
    }
    return nullptr;
}

// A main window whose clock stands still, so two games write the same bytes.
class StillClockWindow : public ui::MainWindow {
  public:
    using ui::MainWindow::MainWindow;

  private:
    std::string CurrentDate() override { return "20/12/26"; }
    std::string CurrentTime() override { return "18:30:00"; }
};

// The game as the program runs it: real message boxes (the question port of
// the program itself), a record of games and the history windows over it.
struct RecordedTable {
    explicit RecordedTable(const uitest::Config& config) : folder(config) {
        window.attachHistory(history);
    }
    uitest::GameFolder folder;
    uitest::SeededRandom random;
    records::MemoryRecord record;
    ui::RecordHistory history{record, std::string()};
    ui::MainWindow window{folder.settings(), folder.highScores, uitest::Images(), nullptr,
                          &random,           nullptr,           &record};
};

// Plays a session the way a player would: every window of the game opens, every
// question is asked, and `look` sees each one while it is on screen (the
// modal ones from inside their own event loop).
void PlaySession(const std::function<void(QWidget*, const QString&)>& look) {
    RecordedTable table(uitest::Config{{"dealspeed", " 5"}});
    ui::MainWindow& window = table.window;
    uitest::ModalDialogs dialogs;
    // A name asked for at the start is left unanswered, so the window is seen
    // with nobody named first; New Game asks again.
    bool named = false;
    dialogs.setHook([&](QDialog& dialog) {
        look(&dialog,
             dialog.objectName().isEmpty() ? QStringLiteral("message box") : dialog.objectName());
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            uitest::Click(box->defaultButton());
        } else if (dialog.objectName() == QLatin1String("Nameinput") && named) {
            auto* name = Find<QLineEdit>(dialog, QStringLiteral("nametext"));
            name->selectAll();
            QTest::keyClicks(name, QStringLiteral("42"));
            uitest::Click(Find<QPushButton>(dialog, QStringLiteral("ok")));
        }
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    look(&window, QStringLiteral("main window, nobody named"));
    named = true;
    uitest::Trigger(window, QStringLiteral("newgame"));
    look(&window, QStringLiteral("main window, named"));

    auto* deal = Find<QPushButton>(window, QStringLiteral("deal"));
    uitest::Click(deal);
    QTest::mouseMove(Find<QWidget>(window, QStringLiteral("box_1")));
    look(&window, QStringLiteral("main window, a hand dealt"));

    uitest::Trigger(window, QStringLiteral("coachwindow"));
    QWidget* coach = TopLevel(QStringLiteral("coach"));
    const QString working = QCoreApplication::translate("CoachWindow", "Working out the odds…");
    (void)QTest::qWaitFor(
        [&] {
            auto* status = coach ? Find<QLabel>(*coach, QStringLiteral("coach_status")) : nullptr;
            return status != nullptr && status->text() != working;
        },
        30000);
    look(coach, QStringLiteral("coach window"));
    if (coach) coach->close();

    // Two draws, then a box with draws left: the question before it and the
    // lock of the values midgame.
    uitest::Click(Find<QWidget>(window, QStringLiteral("card_1")));
    uitest::Click(deal);
    look(&window, QStringLiteral("main window, one draw made"));
    uitest::Click(Find<QWidget>(window, QStringLiteral("box_6")));
    // Undo asks first and makes the game an assisted one.
    uitest::Trigger(window, QStringLiteral("undo"));
    uitest::Trigger(window, QStringLiteral("numberedgame"));
    uitest::Trigger(window, QStringLiteral("statistics"));
    QWidget* statistics = TopLevel(QStringLiteral("statistics"));
    look(statistics, QStringLiteral("statistics window"));
    if (statistics) statistics->close();
    uitest::Trigger(window, QStringLiteral("pts"));
    uitest::Trigger(window, QStringLiteral("highscores"));
    uitest::Trigger(window, QStringLiteral("about"));
    // A change of columns mid-game asks first.
    uitest::Trigger(window, QStringLiteral("numcolumns_2"));
    look(&window, QStringLiteral("main window, two columns"));
    dialogs.setHook({});
}

// A whole one-column game to its end: the questions of its last hands, the
// top ten, the review offered and the review itself.
void PlayToTheEnd(const std::function<void(QWidget*, const QString&)>& look) {
    RecordedTable table(uitest::Config{{"name", "42"}, {"dealspeed", " 5"}});
    ui::MainWindow& window = table.window;
    uitest::ModalDialogs dialogs;
    dialogs.setHook([&](QDialog& dialog) {
        look(&dialog,
             dialog.objectName().isEmpty() ? QStringLiteral("message box") : dialog.objectName());
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) uitest::Click(box->defaultButton());
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* deal = Find<QPushButton>(window, QStringLiteral("deal"));
    for (int box = 13; box >= 1; --box) {
        uitest::Click(deal);
        uitest::Click(Find<QWidget>(window, QStringLiteral("box_%1").arg(box)));
    }
    dialogs.setHook({});
    look(&window, QStringLiteral("main window, game over"));
    QWidget* offer = nullptr;
    (void)QTest::qWaitFor([&] { return (offer = TopLevel(QStringLiteral("review_offer"))); }, 5000);
    ASSERT_NE(offer, nullptr) << "no review offered at the end";
    look(offer, QStringLiteral("review offer"));
    if (auto* box = qobject_cast<QMessageBox*>(offer)) uitest::Click(box->button(QMessageBox::Yes));
    QWidget* review = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            review = TopLevel(QStringLiteral("review"));
            auto* window = qobject_cast<ui::ReviewWindow*>(review);
            return window != nullptr && !window->running();
        },
        60000);
    ASSERT_NE(review, nullptr) << "no review window";
    QTest::qWait(200);  // laid out for the texts it was given at the end
    look(review, QStringLiteral("review window"));
}

class PseudoTranslation : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        ASSERT_GT(translator.size(), 100) << "catalogue not read: " << FIVELET_CATALOGUE;
        QCoreApplication::installTranslator(&translator);
        ui::zoom::Apply(GetParam());
    }
    void TearDown() override {
        ui::zoom::Apply(100);
        QCoreApplication::removeTranslator(&translator);
    }
    PseudoTranslator translator{QStringLiteral(FIVELET_CATALOGUE)};
};

TEST_P(PseudoTranslation, EveryWindowSpeaksItAndNothingIsCut) {
    Walker walker(true);
    int windows = 0;
    PlaySession([&](QWidget* window, const QString& where) {
        ++windows;
        walker.walk(window, where);
    });
    // main x5, name, coach, questions, values, high scores, about, numbered game, statistics
    EXPECT_GE(windows, 15);
    PlayToTheEnd([&](QWidget* window, const QString& where) { walker.walk(window, where); });
    EXPECT_TRUE(walker.problems().isEmpty()) << walker.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Zoom, PseudoTranslation, ::testing::ValuesIn(ui::zoom::kSteps));

// Each shipped language at each zoom step: nothing cut, the menus on one row.
class ShippedLanguage : public ::testing::TestWithParam<std::tuple<const char*, int>> {
  protected:
    void SetUp() override {
        ASSERT_EQ(platform::translation::Install(QLocale(QLatin1String(std::get<0>(GetParam())))),
                  QLatin1String(std::get<0>(GetParam())));
        ui::zoom::Apply(std::get<1>(GetParam()));
    }
    void TearDown() override {
        ui::zoom::Apply(100);
        platform::translation::Uninstall();
    }
};

TEST_P(ShippedLanguage, NothingIsCut) {
    Walker walker(false);
    PlaySession([&](QWidget* window, const QString& where) { walker.walk(window, where); });
    PlayToTheEnd([&](QWidget* window, const QString& where) { walker.walk(window, where); });
    EXPECT_TRUE(walker.problems().isEmpty()) << walker.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndZoom, ShippedLanguage,
                         ::testing::Combine(::testing::Values("de", "fr", "es"),
                                            ::testing::ValuesIn(ui::zoom::kSteps)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

// What a first start and a whole game leave in the files.
struct Files {
    std::string settings, hi1, hi2, hi3;
};

Files FirstStartAndAWholeGame() {
    testsupport::TempDir dir;
    dir.Enter();
    Files files;
    {
        highscores::HighScoreFiles highScores;
        uitest::SeededRandom random;
        testsupport::ScriptedMessageBox messages;
        uitest::ModalDialogs dialogs;
        auto& settings = settings::SettingsFile::At(dir.file("FIVELET.INI"));
        // The first start's window lays out the settings file.
        { ui::SplashWindow splash(settings, messages, uitest::Images()); }
        StillClockWindow window(settings, highScores, uitest::Images(), &messages, &random);
        dialogs.setHook([](QDialog& dialog) {
            if (dialog.objectName() != QLatin1String("Nameinput")) return;
            auto* name = Find<QLineEdit>(dialog, QStringLiteral("nametext"));
            name->selectAll();
            QTest::keyClicks(name, QStringLiteral("Zo"));
            QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QStringLiteral("ë"),
                                Qt::NoModifier);
            QTest::keyClicks(name, QStringLiteral(" 1,5"));
            uitest::Click(Find<QPushButton>(dialog, QStringLiteral("ok")));
        });
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        uitest::Trigger(window, QStringLiteral("newgame"));
        uitest::Trigger(window, QStringLiteral("dspeed_5"));
        uitest::Trigger(window, QStringLiteral("cback_3"));
        uitest::Trigger(window, QStringLiteral("sound"));
        QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
        auto* deal = Find<QPushButton>(window, QStringLiteral("deal"));
        for (int box = 1; box <= 13; ++box) {
            uitest::Click(deal);
            uitest::Click(Find<QWidget>(window, QStringLiteral("box_%1").arg(box)));
        }
        dialogs.setHook({});
        QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
    }
    files = {dir.Read("FIVELET.INI"), dir.Read("hi1.dat"), dir.Read("hi2.dat"), dir.Read("hi.dat")};
    return files;
}

TEST(FilesInEveryLanguage, FirstStartAndAWholeGameWriteTheEnglishBytes) {
    platform::translation::Uninstall();
    const Files english = FirstStartAndAWholeGame();
    ASSERT_NE(english.settings.find("name=Zoë 1,5"), std::string::npos) << english.settings;
    ASSERT_NE(english.hi1.find("Zoë 1,5"), std::string::npos) << english.hi1;
    for (const char* language : {"de", "fr", "es"}) {
        ASSERT_EQ(platform::translation::Install(QLocale(QLatin1String(language))),
                  QLatin1String(language));
        const Files translated = FirstStartAndAWholeGame();
        platform::translation::Uninstall();
        EXPECT_EQ(translated.settings, english.settings) << language;
        EXPECT_EQ(translated.hi1, english.hi1) << language;
        EXPECT_EQ(translated.hi2, english.hi2) << language;
        EXPECT_EQ(translated.hi3, english.hi3) << language;
    }
}

// ---- the catalogue at the edge of the core ---------------------------------

TEST(CoreText, EnglishStaysAsTheCoreWroteIt) {
    platform::translation::Uninstall();
    for (const char* text :
         {"Deal", "Draw  1", "Draw -1", "Input Score", "Well Done",
          " 3 draws remaining\n Are you sure?",
          "Could not save the high scores to hi1.dat in the folder /a:\nNo space left on device",
          "Fivelet Version 2.2", "a text no catalogue knows"}) {
        EXPECT_EQ(platform::translation::CoreText(text).toStdString(), text);
    }
}

TEST(CoreText, TextsAroundANumberOrAFileTranslateByTheirPattern) {
    ASSERT_EQ(platform::translation::Install(QLocale(QStringLiteral("de"))), QStringLiteral("de"));
    const std::pair<const char*, const char*> cases[] = {
        {"Deal", "Geben"},
        {"Draw  1", "Tauschen  1"},
        {"Draw  3", "Tauschen  3"},
        {" 2 draws remaining\n Are you sure?",
         " Sie können noch 2-mal tauschen.\n Trotzdem schon eintragen?"},
        {"1 draw remaining\nAre you sure?",
         "Sie können noch einmal tauschen.\nTrotzdem schon eintragen?"},
        // Line by line, the second one unknown (a reason from the system).
        {"Could not save the high scores to hi2.dat in the folder /a/b:\nDisk full %1",
         "Die Bestenliste konnte nicht als hi2.dat im Ordner /a/b gespeichert werden:\nDisk "
         "full %1"},
        {"Error updating INI file!\nCannot write FIVELET.INI in the folder /c: No space.",
         "Fehler beim Schreiben der INI-Datei!\nFIVELET.INI im Ordner /c kann nicht geschrieben "
         "werden: No space."},
        {"Fivelet Version 2.2", "Fivelet Version 2.2"},
        // Lines put together, each known, and one not.
        {"Error updating INI file!\nGAME OVER\nhi.dat",
         "Fehler beim Schreiben der INI-Datei!\nSPIEL VORBEI\nhi.dat"},
        // A name the player typed is never translated.
        {"Ann", "Ann"},
    };
    for (const auto& [english, german] : cases) {
        EXPECT_EQ(platform::translation::CoreText(english).toStdString(), german) << english;
    }
    platform::translation::Uninstall();
}

TEST(Install, TheFirstLanguageTheGameSpeaksWinsAndEnglishEndsTheSearch) {
    const struct {
        const char* locale;
        const char* loaded;
    } cases[] = {
        {"de_DE", "de"}, {"de_AT", "de"}, {"fr_CA", "fr"}, {"es_MX", "es"},
        {"en_GB", ""},   {"nl_NL", ""},   {"C", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::translation::Install(QLocale(QLatin1String(c.locale))).toStdString(),
                  c.loaded)
            << c.locale;
        EXPECT_EQ(platform::translation::Language().toStdString(), c.loaded);
    }
    platform::translation::Uninstall();
    EXPECT_EQ(platform::translation::CoreText("Deal"), QStringLiteral("Deal"));
}

TEST(Install, QtsOwnButtonsComeInTheLanguageToo) {
    ASSERT_EQ(platform::translation::Install(QLocale(QStringLiteral("fr"))), QStringLiteral("fr"));
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(Plain(box.button(QMessageBox::Yes)->text()), QStringLiteral("Oui"));
    platform::translation::Uninstall();
    QMessageBox english;
    english.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(Plain(english.button(QMessageBox::Yes)->text()), QStringLiteral("Yes"));
}

TEST(Install, TheCLibraryKeepsThePointWhateverTheDesktop) {
    // A German numeric locale, made for the test when the system has the sources.
    testsupport::TempDir dir;
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + dir.file("de_DE.UTF-8") + "' >/dev/null 2>&1";
    (void)std::system(command.c_str());
    if (!dir.Exists("de_DE.UTF-8/LC_NUMERIC")) GTEST_SKIP() << "localedef cannot make de_DE";
    ::setenv("LOCPATH", dir.path().c_str(), 1);
    const bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    ::unsetenv("LOCPATH");
    ASSERT_TRUE(german);
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    ASSERT_STREQ(text, "1,5");  // the locale really has a decimal comma
    platform::translation::Install(QLocale(QStringLiteral("de")));
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    EXPECT_STREQ(text, "1.5");
    platform::translation::Uninstall();
}

TEST(HelpFile, EachLanguageShowsItsOwnHelpAndEnglishTheGameFolders) {
    platform::translation::Uninstall();
    EXPECT_EQ(platform::translation::HelpFile(QStringLiteral("fivelet.hlp")),
              QStringLiteral("fivelet.hlp"));
    const std::map<std::string, std::string> headings = {{"de", "Fivelet ist ein Kartenspiel"},
                                                         {"fr", "Fivelet est un jeu de cartes"},
                                                         {"es", "Fivelet es un juego de cartas"}};
    for (const auto& [language, opening] : headings) {
        platform::translation::Install(QLocale(QString::fromStdString(language)));
        const QString path = platform::translation::HelpFile(QStringLiteral("fivelet.hlp"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << language;
        EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(QString::fromStdString(opening)))
            << language;
        // Another file is never swapped.
        EXPECT_EQ(platform::translation::HelpFile(QStringLiteral("other.hlp")),
                  QStringLiteral("other.hlp"));
    }
    platform::translation::Uninstall();
}

}  // namespace
