/*
 * Runs the start-up preparation of the game folder against a scratch home and checks what ends up
 * on disk. The fixture redirects the XDG variables before each test and puts them and the working
 * directory back afterwards, because the code under test finds its folders through the environment
 * and moves the process into the one it prepares. The tests plant files as an earlier start might
 * have left them, call PrepareGameFolder, then compare bytes with the shipped resources, the
 * planted text or a freshly formatted cleared score table.
 */
#include "app/game_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "highscores/highscores.h"

namespace {

// A file that cannot be opened reads as empty, so a missing file and an empty one look the same to
// the comparisons below.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening truncates an old file but makes no folders, so the parent must exist first. A failed
// ASSERT leaves only this helper; the calling test runs on.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Points the user's data and configuration folders into a scratch folder and
// puts everything back afterwards.
class GameFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        savedData_ = qgetenv("XDG_DATA_HOME");
        savedConfig_ = qgetenv("XDG_CONFIG_HOME");
        savedCwd_ = QDir::currentPath();
        qputenv("XDG_DATA_HOME", dataHome().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral("config")).toLocal8Bit());
    }
    void TearDown() override {
        // Leaves the scratch folder before home_ is destroyed and deletes it.
        QDir::setCurrent(savedCwd_);
        Restore("XDG_DATA_HOME", savedData_);
        Restore("XDG_CONFIG_HOME", savedConfig_);
    }
    static void Restore(const char* name, const QByteArray& value) {
        // qgetenv gives a null array for a variable that was not set; that one is removed again
        // rather than left behind as an empty string.
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
    QString dataHome() const { return home_.filePath(QStringLiteral("data")); }
    QString folder() const { return dataHome() + QStringLiteral("/fivelet"); }

    QTemporaryDir home_;
    QByteArray savedData_;
    QByteArray savedConfig_;
    QString savedCwd_;
};

// The bytes expected of a score file nobody has played into: slots 1 to 10, counted from one, all
// cleared.
QByteArray ClearedFile() {
    highscores::HighScoreTable table;
    for (int i = 1; i <= 10; ++i) table[i] = highscores::ClearedEntry();
    const std::string text = highscores::FormatHighScoreFile(table);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

TEST_F(GameFolderTest, FirstStartLaysOutTheFolderAndWorksInIt) {
    EXPECT_EQ(app::GameFolderPath(), folder());
    QString error;
    ASSERT_TRUE(app::PrepareGameFolder(&error)) << error.toStdString();
    // Canonical paths, since the temporary folder may itself be reached through a symbolic link.
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(folder()).canonicalPath());

    for (const char* name : {"deal.wav", "yes.wav", "no.wav", "fivelet.hlp"}) {
        const QString shipped = QStringLiteral(":/shipped/") + QLatin1String(name);
        if (!QFileInfo::exists(shipped)) continue;  // not built in (yet)
        const QString copy = folder() + QLatin1Char('/') + QLatin1String(name);
        EXPECT_EQ(ReadAll(copy), ReadAll(shipped)) << name;
        // Files in Qt resources are read-only and a plain copy takes over their permissions, so
        // being writable has to be checked separately.
        EXPECT_TRUE(QFileInfo(copy).isWritable()) << name;
    }
    // The loop skips names that are not built in; this line insists that at least the deal sound
    // was laid out.
    EXPECT_TRUE(QFileInfo::exists(folder() + QStringLiteral("/deal.wav")));
    for (const char* name : {"hi1.dat", "hi2.dat", "hi.dat"}) {
        const QByteArray bytes = ReadAll(folder() + QLatin1Char('/') + QLatin1String(name));
        EXPECT_EQ(bytes.size(), 390) << name;
        EXPECT_EQ(bytes, ClearedFile()) << name;
    }

    const QString ini = app::SettingsFilePath();
    EXPECT_EQ(ini, home_.filePath(QStringLiteral("config/FIVELET.INI")));
    // The fixture only names the configuration folder and never creates it, so it must have been
    // made by the calls above.
    EXPECT_TRUE(QFileInfo(QFileInfo(ini).path()).isDir());
}

TEST_F(GameFolderTest, ExistingFilesAreNeverReplaced) {
    ASSERT_TRUE(QDir().mkpath(folder()));
    highscores::HighScoreTable table;
    for (int i = 1; i <= 10; ++i) table[i] = highscores::ClearedEntry();
    // One real entry makes the stored bytes differ from a cleared table, so an overwrite would
    // show.
    table[1] = {" 1234", "Ada", "02/03/24", "10:11:12"};
    const std::string scores = highscores::FormatHighScoreFile(table);
    const QByteArray stored(scores.data(), static_cast<qsizetype>(scores.size()));
    WriteAll(folder() + QStringLiteral("/hi2.dat"), stored);
    WriteAll(folder() + QStringLiteral("/deal.wav"), "my own sound");

    ASSERT_TRUE(app::PrepareGameFolder());
    ASSERT_TRUE(app::PrepareGameFolder());  // and again, on the next start

    EXPECT_EQ(ReadAll(folder() + QStringLiteral("/hi2.dat")), stored);
    EXPECT_EQ(ReadAll(folder() + QStringLiteral("/deal.wav")), QByteArray("my own sound"));
    // A file that was missing is still filled in beside the ones that were kept.
    EXPECT_EQ(ReadAll(folder() + QStringLiteral("/hi1.dat")), ClearedFile());
}

TEST_F(GameFolderTest, AFolderThatCannotBeMadeIsReported) {
    // A plain file where the data folder should be.
    WriteAll(dataHome(), "in the way");
    const QString before = QDir::currentPath();
    QString error;
    // Starts out true, so the check below passes only if the call itself writes false.
    bool usable = true;
    EXPECT_FALSE(app::PrepareGameFolder(&error, {}, &usable));
    EXPECT_FALSE(usable);
    // Where, why, and what the run does instead.
    EXPECT_TRUE(error.contains(folder())) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("Not a directory"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("kept in memory"))) << error.toStdString();
    // A failed preparation must leave the process in the folder it was in.
    EXPECT_EQ(QDir::currentPath(), before);
    EXPECT_FALSE(app::PrepareGameFolder());  // no text asked for: still no crash
}

TEST_F(GameFolderTest, WithoutHomeThereIsNoGameFolderAndNoGuessAtTheRoot) {
    // The fixture does not look after HOME, so this test saves it and puts it back before checking
    // the results.
    const QByteArray savedHome = qgetenv("HOME");
    qunsetenv("HOME");
    qunsetenv("XDG_DATA_HOME");
    const QString path = app::GameFolderPath();
    QString error;
    bool usable = true;
    const bool prepared = app::PrepareGameFolder(&error, {}, &usable);
    // The XDG rules disregard a relative path, so with HOME gone as well there is no configuration
    // folder to fall back on.
    qputenv("XDG_CONFIG_HOME", QByteArray("relative"));
    const QString settings = app::SettingsFilePath();
    Restore("HOME", savedHome);

    EXPECT_TRUE(path.isEmpty()) << path.toStdString();
    EXPECT_FALSE(prepared);
    EXPECT_FALSE(usable);
    EXPECT_TRUE(error.contains(QStringLiteral("HOME"))) << error.toStdString();
    // An empty home joined to the default data path would give exactly this folder at the root.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/.local/share/fivelet")));
    EXPECT_FALSE(settings.startsWith(QStringLiteral("//"))) << settings.toStdString();
}

// A full disk at an earlier start left the help cut short: the next start
// mends it, and leaves alone what the player put there.
TEST_F(GameFolderTest, ACopyCutShortIsLaidOutAgain) {
    QFile shipped(QStringLiteral(":/shipped/fivelet.hlp"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray help = shipped.readAll();
    // Makes sure that the first 4096 bytes really are a shortened copy.
    ASSERT_GT(help.size(), 4096);
    ASSERT_TRUE(QDir().mkpath(folder()));
    WriteAll(folder() + QStringLiteral("/fivelet.hlp"), help.left(4096));
    // An empty score file also counts as cut short and comes back as a cleared table.
    WriteAll(folder() + QStringLiteral("/hi1.dat"), QByteArray());

    QString error;
    ASSERT_TRUE(app::PrepareGameFolder(&error)) << error.toStdString();
    EXPECT_EQ(ReadAll(folder() + QStringLiteral("/fivelet.hlp")), help);
    EXPECT_EQ(ReadAll(folder() + QStringLiteral("/hi1.dat")), ClearedFile());
}

TEST_F(GameFolderTest, ShippedFilesComeFromTheFirstDataFolderThatHoldsThem) {
    // Two installed data folders: the first lacks the sounds, the second has a
    // help file of its own; a third is missing altogether.
    const QString first = home_.filePath(QStringLiteral("share1"));
    const QString second = home_.filePath(QStringLiteral("share2"));
    ASSERT_TRUE(QDir().mkpath(first) && QDir().mkpath(second));
    WriteAll(first + QStringLiteral("/fivelet.hlp"), "installed help");
    WriteAll(second + QStringLiteral("/fivelet.hlp"), "other help");
    WriteAll(second + QStringLiteral("/yes.wav"), "installed yes");
    // Its name matches but it cannot be copied, so the search has to ask for a regular file, not
    // just for something that exists.
    ASSERT_TRUE(QDir().mkpath(first + QStringLiteral("/no.wav")));  // a folder, not a file

    QString error;
    ASSERT_TRUE(
        app::PrepareGameFolder(&error, {home_.filePath(QStringLiteral("nowhere")), first, second}))
        << error.toStdString();

    // Both folders hold a help file and the earlier one wins; the yes sound is found only in the
    // second.
    EXPECT_EQ(ReadAll(folder() + QStringLiteral("/fivelet.hlp")), QByteArray("installed help"));
    EXPECT_EQ(ReadAll(folder() + QStringLiteral("/yes.wav")), QByteArray("installed yes"));
    // No listed folder has these as files, so the built-in copies are used.
    for (const char* name : {"no.wav", "deal.wav"}) {
        const QString shipped = QStringLiteral(":/shipped/") + QLatin1String(name);
        if (!QFileInfo::exists(shipped)) continue;  // not built in
        EXPECT_EQ(ReadAll(folder() + QLatin1Char('/') + QLatin1String(name)), ReadAll(shipped))
            << name;
    }
}

}  // namespace
