#include "platform/qt/sound_player.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kModule = QStringLiteral(FIVELET_SOUND_MODULE);

QStringList captured;
void Capture(QtMsgType, const QMessageLogContext&, const QString& text) { captured << text; }

// First, so that it sees the multimedia backend start.
// With no audio device (as on a build machine) nothing is printed either.
TEST(SoundPlayer, NoAudioDeviceIsQuiet) {
    captured.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Capture);
    {
        platform::SoundPlayer player([] {}, kModule);
        if (!player.hasAudioOutput()) {
            player.play(QStringLiteral(FIVELET_FIXTURES_DIR "/../../data/yes.wav"));
        }
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(captured.isEmpty()) << captured.join(QLatin1Char('\n')).toStdString();
}

TEST(SoundPlayer, MissingFileBeepsAndAPresentOneDoesNot) {
    int beeps = 0;
    platform::SoundPlayer player([&beeps] { ++beeps; }, kModule);
    QTemporaryDir dir;
    player.play(dir.filePath(QStringLiteral("deal.wav")));
    EXPECT_EQ(beeps, 1);
    player.play(QString());
    EXPECT_EQ(beeps, 2);

    // Our own sounds, one straight after the other; each cuts off the last.
    const QString data = QStringLiteral(FIVELET_FIXTURES_DIR "/../../data/");
    for (const char* name : {"deal.wav", "yes.wav", "no.wav", "deal.wav"}) {
        player.play(data + QLatin1String(name));
    }
    QTest::qWait(100);  // let a real device load them
    EXPECT_EQ(beeps, 2);
}

TEST(SoundPlayer, WithoutItsModuleTheGameIsSilentButStillBeeps) {
    int beeps = 0;
    QTemporaryDir dir;
    platform::SoundPlayer player([&beeps] { ++beeps; }, dir.filePath(QStringLiteral("none.so")));
    EXPECT_FALSE(player.hasAudioOutput());
    player.play(QStringLiteral(FIVELET_FIXTURES_DIR "/../../data/yes.wav"));
    EXPECT_EQ(beeps, 0);
    player.play(dir.filePath(QStringLiteral("deal.wav")));
    EXPECT_EQ(beeps, 1) << "a missing sound file still beeps";
}

}  // namespace
