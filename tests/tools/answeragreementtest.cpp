// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker and the program judge a typed answer alike. The checker's notes
// in use are its judgement: a note counts when the program rejects what its key
// types and takes the note's replacement instead. An engine on the same tiny
// course, with and without that note, shows what the program does.
#include "core/checking/answerrule.h"
#include "core/checking/keyentry.h"
#include "core/flow/engine.h"
#include "core/ports/effects.h"
#include "tools/coursecheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace calventa;

namespace {

namespace fs = std::filesystem;

class RightCues : public Effects
{
public:
    int count = 0;

    void openCue(Player, const std::string &) override {}
    void playCue(Player player) override { count += player == Player::Right ? 1 : 0; }
    void showTable(int, const std::string &) override {}
    void showPage(const std::string &) override {}
};

// Types the text into the engine's gap and submits it; true when the program
// took it as right.
bool programAccepts(const fs::path &course, const std::string &typed)
{
    enum { Enter = 13, Shift = 16, Keypad0 = 96 };
    RightCues cues;
    Engine engine(CoursePaths(course.string()), cues);
    engine.start();
    for (const char ch : typed) {
        if (ch >= 'a' && ch <= 'z') {
            engine.keyDown(ch - 'a' + 'A');
        } else if (ch >= 'A' && ch <= 'Z') {
            engine.keyDown(Shift);
            engine.keyDown(ch);
        } else if (ch >= '0' && ch <= '9') {
            engine.keyDown(Keypad0 + ch - '0');  // the top row's 1 is the long-vowel prefix
        } else {
            // A keyboard layout that types the character itself.
            engine.keyDown(KeyEntry::directKey(ch));
        }
    }
    engine.keyDown(Enter);
    return cues.count == 1;
}

TEST(CourseCheckAgreement, NotesInUseAreTheAnswersTheProgramRejects)
{
    struct Case
    {
        const char *what;
        std::string expected;
        std::string typed;
        bool accepted;
        std::string alternative = {};  // the second answer of a two-answer entry
    };
    const Case cases[] = {
        {"as stored", "R\xF6mae", "r\xF6mae", true},
        {"a plain vowel for a long one", "R\xF6mae", "romae", true},
        {"capital letters", "R\xF6mae", "ROMAE", true},
        {"a capital long vowel for a small one", "R\xF6mae", "R\xD6MAE", true},
        {"a small long vowel for a capital one", "\xC4lba", "\xE4lba", true},
        {"a plain vowel for a capital long one", "\xC4lba", "alba", true},
        {"a long vowel for a plain one", "amo", "am\xF6", false},
        {"y for \xFF", "\xFF", "y", true},
        {"Y for \xFF", "l\xFFra", "LYRA", true},
        {"\xFF for y", "lyra", "l\xFFra", false},
        {"a wrong letter", "R\xF6mae", "romai", false},
        {"a letter short", "amoo", "amo", false},
        {"a letter too many", "amo", "amoo", false},
        {"nothing typed", "amo", "", false},
        {"digits", "12", "12", true},
        {"a Latin-1 letter that is no long vowel", "caf\xE9", "cafe", false},
        {"a Latin-1 capital is not folded", "\xE9t\xE9", "\xC9T\xC9", false},
        {"the second answer of a two-answer entry", "via", "VIAE", true, "viae"},
    };
    const fs::path course = fs::temp_directory_path() / ("calventa-agreement-" + std::to_string(::getpid()));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(course);
        fs::create_directories(course / "exdata");
        auto write = [&](const std::string &name, const std::string &bytes) {
            std::ofstream(course / "exdata" / name, std::ios::binary) << bytes;
        };
        write("cap1ex1.txt", "1\r\n@Caput\r\nEst #.\r\n");
        write("sol1ex1.txt",
              c.alternative.empty() ? c.expected + "\r\n" : "\xA3\r\n" + c.expected + "\r\n" + c.alternative + "\r\n");
        write("notae.txt", c.typed + "|\r\n" + c.expected + "\r\n");

        const std::vector<std::string> inUse = CourseCheck(course.string()).notesInUse();
        const bool acceptedWithNote = programAccepts(course, c.typed);
        fs::remove(course / "exdata" / "notae.txt");
        const bool acceptedWithout = programAccepts(course, c.typed);

        EXPECT_EQ(acceptedWithout, c.accepted);
        EXPECT_EQ(!inUse.empty(), acceptedWithNote && !acceptedWithout);
        if (!c.typed.empty() && c.alternative.empty()) {
            EXPECT_EQ(AnswerRule::matches(c.expected, c.typed), c.accepted);
        }
    }
    fs::remove_all(course);
}

}  // namespace
