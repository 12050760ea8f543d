// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/soundplayers.h"
#include "core/content/courseerror.h"
#include "tests/platform/testsound.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

using namespace calventa;

namespace {

using namespace std::chrono_literals;

// The players write what they play through SDL's disk driver into a file.
class SoundPlayersTest : public ::testing::Test
{
protected:
    // The players write into a file in the temporary directory; the previous driver is saved for
    // TearDown.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_oldDriver = qgetenv("SDL_AUDIODRIVER");
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", recording().c_str());
    }
    void TearDown() override
    {
        // Restores the saved driver and removes the file variable, so later tests do not write
        // into this test's file.
        qputenv("SDL_AUDIODRIVER", m_oldDriver);
        qunsetenv("SDL_DISKAUDIOFILE");
    }

    std::string file(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)).toStdString(); }
    std::string recording() const { return file("recorded.raw"); }

    // The CourseError message from open, or an empty string when open succeeded; other exceptions
    // pass through.
    static std::string openError(SoundPlayers &players, Player player, const std::string &path)
    {
        try {
            players.open(player, path);
        } catch (const CourseError &e) {
            return e.what();
        }
        return {};
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldDriver;
};

TEST_F(SoundPlayersTest, CuesSoundAgainAndOverlap)
{
    ASSERT_TRUE(TestSound::writeWav(file("welcome.wav"), 440, 250, 6000));
    ASSERT_TRUE(TestSound::writeWav(file("pagina.wav"), 1000, 150, 6000));
    {
        SoundPlayers players;
        ASSERT_EQ(players.driver(), "disk");
        players.open(Player::Voice, file("welcome.wav"));
        players.open(Player::Page, file("pagina.wav"));
        players.open(Player::Right, file("pagina.wav"));

        // play must start the cue and return at once, not block for the cue's 250 ms.
        const auto started = std::chrono::steady_clock::now();
        players.play(Player::Voice);
        EXPECT_LT(std::chrono::steady_clock::now() - started, 50ms) << "play waits for the cue";
        EXPECT_TRUE(players.isPlaying(Player::Voice));
        std::this_thread::sleep_for(400ms);
        // The same cue twice, after it ran to its end.
        players.play(Player::Page);
        std::this_thread::sleep_for(300ms);
        players.play(Player::Page);
        std::this_thread::sleep_for(300ms);
        // Two players at once sound together.
        players.play(Player::Page);
        players.play(Player::Right);
        std::this_thread::sleep_for(400ms);
    }
    const std::vector<TestSound::Burst> heard = TestSound::bursts(TestSound::readRecording(recording()));
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_NEAR(heard[0].hertz, 440, 25);
    EXPECT_NEAR(heard[0].length, 0.250 * TestSound::recordRate, 0.02 * TestSound::recordRate);
    EXPECT_NEAR(heard[0].peak, 6000, 300);
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_NEAR(heard[i].hertz, 1000, 50) << i;
        EXPECT_NEAR(heard[i].length, 0.150 * TestSound::recordRate, 0.02 * TestSound::recordRate) << i;
    }
    EXPECT_NEAR(heard[1].peak, 6000, 300);
    EXPECT_NEAR(heard[2].peak, 6000, 300);
    EXPECT_NEAR(heard[3].peak, 12000, 600) << "the overlapping cues add up";
}

TEST_F(SoundPlayersTest, Mp3CuesAreDecoded)
{
    // writeMp3 returns false when lame is not installed, and the test is then skipped.
    if (!TestSound::writeMp3(file("right.MP3"), 660, 300, 8000))
        GTEST_SKIP() << "lame is not installed: no MP3 to decode";
    {
        SoundPlayers players;
        players.open(Player::Right, file("right.MP3"));
        players.play(Player::Right);
        std::this_thread::sleep_for(500ms);
    }
    const std::vector<TestSound::Burst> heard = TestSound::bursts(TestSound::readRecording(recording()));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0].hertz, 660, 30);
    EXPECT_NEAR(heard[0].peak, 8000, 1200);
    // Only a lower bound on the length; the peak is given a wider tolerance than for WAV.
    EXPECT_GT(heard[0].length, 0.28 * TestSound::recordRate);
}

TEST_F(SoundPlayersTest, FailedOpenLeavesThePlayerClosed)
{
    ASSERT_TRUE(TestSound::writeWav(file("good.wav"), 440, 100, 3000));
    TestSound::writeBytes(file("garbage.MP3"), "this is no sound at all, just some words in a file");
    TestSound::writeBytes(file("empty.wav"), "");
    TestSound::writeBytes(file("cut.wav"), "RIFF\x24\x10\x00\x00WAVEfmt ");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(file("folder.wav"))));
    // An empty reason matches any message, since find("") gives 0; only the path is checked then.
    const struct
    {
        const char *name;
        const char *reason;
    } cases[] = {
        {"missing.wav", "does not exist"},
        {"folder.wav", "it is not a file"},
        {"garbage.MP3", "Unrecognized audio format"},
        {"empty.wav", ""},
        {"cut.wav", ""},
    };
    SoundPlayers players;
    for (const auto &c : cases) {
        // Each case first opens a good file, so the failed open must close what the player held
        // before.
        players.open(Player::Wrong, file("good.wav"));
        ASSERT_TRUE(players.isOpen(Player::Wrong));
        const std::string error = openError(players, Player::Wrong, file(c.name));
        ASSERT_FALSE(error.empty()) << c.name << " opened";
        EXPECT_NE(error.find(file(c.name)), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // What the player held is gone.
        EXPECT_FALSE(players.isOpen(Player::Wrong)) << c.name;
        try {
            players.play(Player::Wrong);
            ADD_FAILURE() << "a closed player played after " << c.name;
        } catch (const CourseError &e) {
            EXPECT_STREQ(e.what(), "No MCI device open");
        }
    }
    // A player never opened.
    EXPECT_THROW(players.play(Player::Page), CourseError);
}

// SDL cannot start a driver with this name, and the players fall back to the dummy driver, where
// play does not throw; the old value is put back at the end.
TEST(SoundPlayersDevice, WithoutADeviceTheDummyDriverPlaysSilently)
{
    const QByteArray oldDriver = qgetenv("SDL_AUDIODRIVER");
    // A driver that cannot start, as ALSA on a machine without a sound card.
    qputenv("SDL_AUDIODRIVER", "nosuchdevice");
    {
        QTemporaryDir dir;
        const std::string cue = dir.filePath(QStringLiteral("cue.wav")).toStdString();
        ASSERT_TRUE(TestSound::writeWav(cue, 440, 100, 3000));
        SoundPlayers players;
        EXPECT_EQ(players.driver(), "dummy");
        players.open(Player::Right, cue);
        EXPECT_NO_THROW(players.play(Player::Right));
    }
    qputenv("SDL_AUDIODRIVER", oldDriver);
}

}  // namespace
