#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLocale>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/game_folder.h"
#include "app/installed_data.h"
#include "app/wayland_buffers.h"
#include "game/numbered_deal.h"
#include "highscores/high_score_files.h"
#include "highscores/highscores.h"
#include "highscores/memory_high_scores.h"
#include "platform/message_box.h"
#include "platform/qt/card_images.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/translation.h"
#include "records/sqlite_record.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "ui/about_box.h"
#include "ui/accessibility.h"
#include "ui/history_source.h"
#include "ui/layout.h"
#include "ui/main_window.h"
#include "ui/splash_window.h"
#include "ui/zoom.h"

// Where the program starts: the only place that knows where its files are.
// It lays out the game folder and works in it, builds the settings file and
// the high-score files and hands them to the windows.
int main(int argc, char** argv) {
    app::PrepareForCommandLine(argc, argv);
    QApplication app(argc, argv);
    app::UseWaylandBuffers();  // before the first window, the message boxes' too
    QApplication::setApplicationName(QStringLiteral("Fivelet"));
    QApplication::setApplicationVersion(app::ProgramVersion());
    QApplication::setDesktopFileName(QStringLiteral("fivelet"));
    // Before any text is made, the usage included.
    platform::translation::Install(QLocale::system());
    // Before any window: a control met by the screen reader keeps the
    // interface it was first given.
    ui::accessibility::Install();
    const QString icon = QStringLiteral(":/shipped/fivelet.svg");
    if (QFile::exists(icon)) QApplication::setWindowIcon(QIcon(icon));
    if (const auto status = app::HandleCommandLine(QApplication::arguments())) return *status;
    // Both windows draw their cards from it; it goes before the application
    // does. Reading the card deck takes about as long as the rest of the start,
    // so it begins now, alongside. (Not before the command line is read: the
    // version and the usage end the program at once.)
    platform::CardImages images;

    platform::QtMessageBox messages(nullptr, [] { return ui::layout::ZoomPercent() / 100.0; });
    QString error;
    bool inGameFolder = false;
    if (!app::PrepareGameFolder(&error, app::InstalledDataFolders(), &inGameFolder)) {
        // Said once; the game plays on.
        messages.MessageBox(error.toStdString(), "Fivelet", platform::kStyleExclamation);
    }
    const std::string settingsPath = QFile::encodeName(app::SettingsFilePath()).toStdString();
    // Saves cut short by a crash or a kill leave their temporary files behind.
    settings::RemoveStaleTempFiles(settingsPath);
    settings::SettingsFile& settings = settings::SettingsFile::At(settingsPath);
    // Without the game folder nothing goes to disk: the working folder is not ours.
    std::unique_ptr<highscores::HighScores> highScoreStore;
    std::unique_ptr<records::SqliteRecord> record;
    // Lets an ended game's record leave out the decks its number deals.
    static const game::NumberedDeckSource numberedDecks;
    if (inGameFolder) {
        const std::string folder = QFile::encodeName(app::GameFolderPath()).toStdString() + "/";
        highscores::RemoveStaleTempFiles(folder);
        highScoreStore = std::make_unique<highscores::HighScoreFiles>(folder);
        record = std::make_unique<records::SqliteRecord>(folder + "games.sqlite", &numberedDecks);
    } else {
        highScoreStore = std::make_unique<highscores::MemoryHighScores>();
    }
    highscores::HighScores& highScores = *highScoreStore;
    ui::SetFileLocations(app::SettingsFilePath(), inGameFolder ? app::GameFolderPath() : QString());
    // The history windows read the record; without one there is no history.
    std::unique_ptr<ui::RecordHistory> history;
    if (record) history = std::make_unique<ui::RecordHistory>(*record, record->path());

    // Every window, the start-up one included, opens at the step last chosen.
    ui::zoom::Apply(ui::zoom::ReadStep(settings));
    // A settings file that cannot be read, or is far too large: said once.
    if (const std::string notice = settings.TakeNotice(); !notice.empty())
        messages.MessageBox(notice, "Fivelet", platform::kStyleExclamation);

    // Between the start-up window closing and the main window opening no
    // window is on screen; that must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    std::unique_ptr<ui::MainWindow> mainWindow;
    auto* splash = new ui::SplashWindow(settings, messages, images);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(splash, &ui::SplashWindow::handOver, &app, [&] {
        mainWindow = std::make_unique<ui::MainWindow>(settings, highScores, images, nullptr,
                                                      nullptr, nullptr, record.get());
        if (history) mainWindow->attachHistory(*history);
        mainWindow->show();
        // Without a window manager nothing else gives the table the keys.
        mainWindow->activateWindow();
    });
    splash->show();
    const int result = QApplication::exec();
    mainWindow.reset();
    return result;
}
