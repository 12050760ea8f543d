// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program on course directories damaged one fault at a time, as copies from
// worn discs are: it opens, works the first exercise or shows the "Calventa"
// box, stays alive, and never changes a byte of the course directory.
#include "app/programwindows.h"
#include "gui/mainwindow.h"
#include "tests/platform/testsound.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <random>

#include <sys/stat.h>
#include <unistd.h>

using namespace calventa;

namespace fs = std::filesystem;

namespace {

// Whether a fault must raise a "Calventa" message box: None allows no box at all, Shown requires
// at least one.
enum class Box { None, Shown };

// The course files a learner's session reads, one of each kind, and whether a
// "Calventa" box tells of them when they are a directory, empty or binary. An
// empty or binary text file is read as it stands; a missing font is not an
// error, and a voice that cannot be played is skipped as a missing one is.
struct Kind
{
    const char *name;
    const char *file;
    Box directory;
    Box empty;
    Box binary;
};
// Each row yields a Directory, Empty and Binary fault in faults(), and a Fifo fault for files
// under exdata/ and exmarg/, with the expected box taken from the matching column.
const Kind kinds[] = {
    {"Exercise", "exdata/cap1ex1.txt", Box::Shown, Box::None, Box::None},
    {"Solution", "exdata/sol1ex1.txt", Box::Shown, Box::None, Box::None},
    {"Notes", "exdata/notae.txt", Box::Shown, Box::None, Box::None},
    {"TableList", "exdata/cap1app.txt", Box::Shown, Box::None, Box::Shown},
    {"Table", "exdata/tab1.txt", Box::Shown, Box::None, Box::Shown},
    {"Margin", "exmarg/marg1m1.rtf", Box::Shown, Box::None, Box::None},
    {"Page", "expages/gr1.bmp", Box::Shown, Box::Shown, Box::Shown},
    {"Cue", "exmedia/right.MP3", Box::Shown, Box::Shown, Box::Shown},
    {"Welcome", "exmedia/welcome.wav", Box::None, Box::None, Box::None},
    {"Voice", "exmedia/exc2.wav", Box::None, Box::None, Box::None},
    {"Font", "exmedia/Latin2b.TTF", Box::None, Box::None, Box::None},
};

// A small sound course: two exercises, their solutions, notes, a table of every
// layout, a margin note, a page, cues and a voice.
class Course
{
public:
    // Builds the undamaged course in a fresh temporary directory; each Fault's make then damages
    // one thing in it before the program starts.
    Course()
    {
        for (const char *dir : {"exdata", "exmarg", "expages", "exmedia"})
            fs::create_directories(root() / dir);
        // The first gap of "Puer # est." is where the test types "bonu"; its solution entry
        // "bonus" is on the next line written.
        write("exdata/cap1ex1.txt", "1\r\n@Prima\r\nPuer # est.\r\nRoma # in Italia.\r\n");
        write("exdata/sol1ex1.txt", "bonus\r\nsita\r\n");
        write("exdata/cap1ex2.txt", "1\r\n@Secunda\r\nPuella # est.\r\n");
        write("exdata/sol1ex2.txt", "bona\r\n");
        write("exdata/notae.txt", "bonus|\r\nbonus\r\n");
        // Lists table types 1 to 4, 6 and 7, and the loop below copies a fixture table file for
        // each of these types.
        write("exdata/cap1app.txt", "1\r\n2\r\n3\r\n4\r\n6\r\n7\r\n");
        for (int type : {1, 2, 3, 4, 6, 7})
            fs::copy_file(CALVENTA_TEST_DATA "/tables/exdata/tab" + std::to_string(type) + ".txt",
                          root() / ("exdata/tab" + std::to_string(type) + ".txt"));
        write("exmarg/marg1m1.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Nota {\\b bene}.\\par}");
        QImage page(120, 90, QImage::Format_RGB888);
        page.fill(Qt::white);
        page.save(QString::fromStdString(file("expages/gr1.bmp")), "BMP");
        // Every cue, the welcome and the voice are the same 60 ms tone at 660 Hz; the test never
        // listens, so the files only need to be valid WAVs.
        for (const char *cue : {"right.MP3", "wrong.MP3", "pagina.wav", "welcome.wav", "exc2.wav"})
            TestSound::writeWav(file(std::string("exmedia/") + cue), 660, 60, 3000);
    }

    fs::path root() const { return fs::path(m_dir.path().toStdString()); }
    std::string file(const std::string &name) const { return (root() / name).string(); }
    void write(const std::string &name, const std::string &bytes) const
    {
        // Removing whatever stands at the name first lets write() put a plain file where a fault
        // left a directory or a FIFO; opening a FIFO for writing would wait for a reader.
        fs::remove_all(root() / name);
        std::ofstream(root() / name, std::ios::binary | std::ios::trunc) << bytes;
    }
    std::string read(const std::string &name) const
    {
        std::ifstream in(root() / name, std::ios::binary);
        // Reads the whole file; a missing or unreadable file gives an empty string.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Every entry under the course: its type, permissions, size and a hash of its bytes.
    std::map<std::string, std::string> checksums() const
    {
        std::map<std::string, std::string> list;
        // Taken once after the fault and once after the program closes, so any entry added,
        // removed, retyped, re-permissioned or rewritten shows up as a difference between the two
        // maps.
        for (const auto &e : fs::recursive_directory_iterator(root())) {
            const fs::path relative = fs::relative(e.path(), root());
            // symlink_status reports a link itself rather than its target, and a FIFO stays a FIFO
            // here.
            const auto status = fs::symlink_status(e.path());
            std::string entry = std::to_string(int(status.type())) + " " + std::to_string(int(status.permissions()));
            // Only regular files are opened and hashed; opening a FIFO would block, and
            // directories have no bytes. std::hash is enough because both maps are made in the
            // same process.
            if (fs::is_regular_file(status)) {
                std::ifstream in(e.path(), std::ios::binary);
                const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
                entry += " " + std::to_string(fs::file_size(e.path())) + " " +
                         std::to_string(std::hash<std::string>()(bytes));
            }
            list[relative.string()] = entry;
        }
        return list;
    }

private:
    QTemporaryDir m_dir;
};

// A fixed seed makes the bytes the same on every run, so a failing binary case fails again the
// same way.
std::string randomBytes(size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char &c : bytes)
        c = static_cast<char>(random() & 0xFF);
    return bytes;
}

// A BMP file header and a 40-byte info header, pixels at byte 54.
std::string bmpHeader(std::int32_t width, std::int32_t height, int bitCount, int compression)
{
    std::string h = "BM";
    const auto put = [&h](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            h += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    // The file size field claims the 54 header bytes plus the 3000 bytes that each caller appends.
    put(54 + 3000, 4);
    put(0, 4);
    // Pixel data offset 54 is the 14-byte file header plus the 40-byte info header that follows.
    put(54, 4);
    put(40, 4);
    put(static_cast<std::uint32_t>(width), 4);
    put(static_cast<std::uint32_t>(height), 4);
    // One colour plane, then bits per pixel and the compression code; HugeRleBmp passes 1, the
    // 8-bit run-length code of the BMP format.
    put(1, 2);
    put(static_cast<std::uint32_t>(bitCount), 2);
    put(static_cast<std::uint32_t>(compression), 4);
    put(0, 4);
    // Horizontal and vertical resolution of 2835 pixels per metre, about 72 dots per inch; the
    // last two fields leave the palette counts at zero.
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    return h;
}

// 1048576 letters and then " # b", so a line of 1048580 bytes that ends with a gap.
std::string megabyteLine() { return std::string(1 << 20, 'a') + " # b"; }

// One test parameter: a named way to damage the course and what the program must show for it.
struct Fault
{
    // Lets gtest print a parameter by its name instead of dumping its bytes.
    friend void PrintTo(const Fault &f, std::ostream *out) { *out << f.name; }

    std::string name;
    std::function<void(const Course &)> make;
    Box box = Box::None;
    bool firstExerciseAsked = true;  // the first gap of "Puer # est." is asked
};

// clang-format off
std::vector<Fault> faults()
{
    std::vector<Fault> list;
    // asked defaults to true, so only faults that remove or break the "Puer" line pass false.
    const auto add = [&list](std::string name, std::function<void(const Course &)> make, Box box, bool asked = true) {
        list.push_back({std::move(name), std::move(make), box, asked});
    };
    // Keeps the exercise's first two lines, "1" and "@Prima", and replaces everything after them
    // with the given lines.
    const auto exercise = [](const std::string &lines) {
        return [lines](const Course &c) { c.write("exdata/cap1ex1.txt", "1\r\n@Prima\r\n" + lines); };
    };

    add("MegabyteExerciseLine", exercise("Puer # est.\r\n" + megabyteLine() + "\r\n"), Box::None);
    add("MegabyteHeadline", exercise("@" + std::string(1 << 20, 'H') + "\r\nPuer # est.\r\n"), Box::None);
    add("MegabyteSolutionLine", [](const Course &c) { c.write("exdata/sol1ex1.txt", megabyteLine() + "\r\n"); }, Box::None);
    add("MegabyteNotesLine", [](const Course &c) { c.write("exdata/notae.txt", megabyteLine() + "\r\n" + megabyteLine()); }, Box::None);
    add("MegabyteTableLine", [](const Course &c) { c.write("exdata/tab1.txt", "1\r\n" + megabyteLine() + "\r\n" + megabyteLine()); }, Box::None);
    add("MegabyteMarginNote", [](const Course &c) { c.write("exmarg/marg1m1.rtf", "{\\rtf1 " + megabyteLine() + "}"); }, Box::None);
    add("MegabyteTableListLine", [](const Course &c) { c.write("exdata/cap1app.txt", "1 " + std::string(1 << 20, ' ') + "\r\n2"); }, Box::None);
    {
        std::string lines = "Puer # est.\r\n";
        for (int i = 0; i < 500; ++i)
            lines += "Linea " + std::to_string(i) + " # est.\r\n";
        add("FiveHundredLines", exercise(lines), Box::None);
    }
    {
        std::string entries;
        for (int i = 0; i < 500; ++i)
            entries += "bonus" + std::to_string(i) + "\r\n";
        add("FiveHundredSolutionEntries", [entries](const Course &c) { c.write("exdata/sol1ex1.txt", entries); }, Box::None);
    }
    {
        std::string gaps = "Puer # est.\r\n";
        for (int i = 0; i < 30; ++i)
            gaps += "# ";
        // "Puer # est.\r\n" is 13 characters, so substr(13) drops that line and leaves thirty gaps
        // as the first line; "Puer" is then never shown, hence asked is false.
        add("ThirtyGapsOnTheFirstLine", exercise(gaps.substr(13) + "\r\n"), Box::None, false);
        add("ThirtyGapsOnALine", exercise(gaps + "\r\n"), Box::None);
    }
    add("GroupBeforeGap", exercise("Puer % est #.\r\n% %\r\n"), Box::None, false);
    // Counts up once per kind, so the Binary file of each of the eleven kinds holds different
    // bytes (seeds 1 to 11).
    unsigned seed = 1;
    for (const Kind &kind : kinds) {
        const std::string file = kind.file;
        // Only damage to the first exercise itself stops "Puer" from being asked.
        const bool asked = file != "exdata/cap1ex1.txt";
        add(std::string("Directory") + kind.name, [file](const Course &c) {
            fs::remove_all(c.root() / file);
            fs::create_directories(c.root() / file);
        }, kind.directory, asked);
        // A FIFO in a text file's place is refused as a folder is, at once rather than waiting for a writer.
        if (file.rfind("exdata/", 0) == 0 || file.rfind("exmarg/", 0) == 0)
            add(std::string("Fifo") + kind.name, [file](const Course &c) {
                fs::remove_all(c.root() / file);
                // A failed assertion here ends only this lambda; the test then runs on a course
                // without the FIFO.
                ASSERT_EQ(::mkfifo((c.root() / file).c_str(), 0600), 0);
            }, kind.directory, asked);
        // An empty file of each kind; the Empty column says which ones must raise a box.
        add(std::string("Empty") + kind.name, [file](const Course &c) { c.write(file, ""); }, kind.empty, asked);
        add(std::string("Binary") + kind.name, [file, seed](const Course &c) { c.write(file, randomBytes(4096, seed)); },
            kind.binary, asked);
        ++seed;
    }
    // Mode 0 takes every permission away, which the root user ignores; the test skips this case
    // for root.
    add("UnreadableExercise", [](const Course &c) { ::chmod(c.file("exdata/cap1ex1.txt").c_str(), 0); },
        Box::Shown, false);
    add("InvalidRtf", [](const Course &c) {
        // Huge and negative numeric parameters, a non-hex escape, a negative binary length and
        // unclosed groups; the margin must still load without a box.
        c.write("exmarg/marg1m1.rtf", "{\\rtf1{{{{{{\\fonttbl{\\f99999999999 x}}\\f99999999999\\fs-5\\u-70000?\\'zz"
                                      "\\bin99999999 {\\*\\pict\\bin-1}}}}}\\cf2147483647 \\uc-3 text \\par\\cell\\row{{{");
    }, Box::None);
    // Keeps the first third of a valid BMP, so the header is whole but the pixels run short.
    add("TruncatedBmp", [](const Course &c) {
        const std::string bmp = c.read("expages/gr1.bmp");
        c.write("expages/gr1.bmp", bmp.substr(0, bmp.size() / 3));
    }, Box::Shown);
    // 20 bytes is less than the 54 the two headers need.
    add("TruncatedBmpHeader", [](const Course &c) { c.write("expages/gr1.bmp", c.read("expages/gr1.bmp").substr(0, 20)); },
        Box::Shown);
    // Headers whose sizes promise more pixels than any screen: the second one's
    // byte count overflows 64 bits to the size of its header.
    add("HugeRleBmp", [](const Course &c) { c.write("expages/gr1.bmp", bmpHeader(60000, 60000, 8, 1) + randomBytes(3000, 9)); },
        Box::Shown);
    // Width 2^30, height the most negative 32-bit number and 64 bits per pixel.
    add("OverflowingBmp", [](const Course &c) {
        c.write("expages/gr1.bmp", bmpHeader(1 << 30, std::numeric_limits<std::int32_t>::min(), 64, 0) + randomBytes(3000, 9));
    }, Box::Shown);
    // The "BM" signature followed by 20000 random bytes.
    add("RandomBmp", [](const Course &c) { c.write("expages/gr1.bmp", "BM" + randomBytes(20000, 7)); }, Box::Shown);
    add("TruncatedMp3", [](const Course &c) {
        const std::string mp3 = c.file("exmedia/right.MP3");
        // With lame present a real 400 ms MP3 is cut to its first 300 bytes; otherwise a 24-byte
        // file that begins with an ID3 tag header is written. writeMp3 removes its source WAV, so
        // no extra file is left behind.
        if (TestSound::writeMp3(mp3, 880, 400, 5000))
            c.write("exmedia/right.MP3", c.read("exmedia/right.MP3").substr(0, 300));
        else
            c.write("exmedia/right.MP3", std::string("ID3\x03\0\0\0\0\0\x0a", 10) + std::string(10, '\0') + "\xff\xfb\x90\x64");
    }, Box::Shown);
    {
        std::string numbers;
        for (int i = 1; i <= 50; ++i)
            numbers += std::to_string(i) + "\r\n";
        // Fifty table numbers, though only six table files exist.
        add("TableListOfFiftyNumbers", [numbers](const Course &c) { c.write("exdata/cap1app.txt", numbers); }, Box::None);
    }
    for (int type : {1, 2, 3, 4, 6, 7}) {
        const std::string file = "exdata/tab" + std::to_string(type) + ".txt";
        // Halves each fixture table, usually cutting a line in the middle.
        add("TableCutShort" + std::to_string(type), [file](const Course &c) {
            const std::string bytes = c.read(file);
            c.write(file, bytes.substr(0, bytes.size() / 2));
        }, Box::None);
        // Leaves just the type number with no line end and no rows.
        add("TableTypeLineOnly" + std::to_string(type), [file, type](const Course &c) {
            c.write(file, std::to_string(type));
        }, Box::None);
    }
    return list;
}
// clang-format on

// Answers every modal window: message boxes are noted and accepted, other
// windows (tables, pages) closed.
class ModalAnswerer
{
public:
    // Polls every 10 ms because show() and the simulated clicks block inside a modal window's own
    // event loop; the timer still fires there and ends that window, letting the blocked call
    // return.
    ModalAnswerer()
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            QWidget *w = QApplication::activeModalWidget();
            // A modal widget that is not yet visible is left for a later tick.
            if (!w || !w->isVisible())
                return;
            if (auto *box = qobject_cast<QMessageBox *>(w)) {
                titles << box->windowTitle();
                texts << box->text();
                // Accepting ends the box's exec(), so the program goes on as if the learner had
                // pressed OK.
                box->accept();
            } else if (auto *dialog = qobject_cast<QDialog *>(w)) {
                dialog->reject();
            } else {
                w->close();
            }
        });
        m_timer.start(10);
    }

    // Titles and texts of message boxes, in the order they appeared.
    QStringList titles;
    QStringList texts;

private:
    QTimer m_timer;
};

// True when any row label of the main window contains the text, ignoring case.
bool showsText(const MainWindow &form, const QString &text)
{
    for (const QLabel *row : form.rowLabels)
        if (row->text().contains(text, Qt::CaseInsensitive))
            return true;
    return false;
}

class BadCourseTest : public ::testing::TestWithParam<Fault>
{
};

TEST_P(BadCourseTest, OpensWorksAndChangesNothing)
{
    const Fault &fault = GetParam();
    // Root reads every file whatever its mode, so the unreadable exercise would be read.
    if (fault.name == "UnreadableExercise" && ::geteuid() == 0)
        GTEST_SKIP() << "root reads every file: the unreadable case is the directory in the file's place";
    Course course;
    fault.make(course);
    // Taken after the damage, so only what the program does counts as a change.
    const auto before = course.checksums();
    const QString oldDir = QDir::currentPath();
    ModalAnswerer answerer;
    {
        // The program is built with the course as its current directory; the inner block destroys
        // the windows before the old directory is restored and the checksums are taken.
        QDir::setCurrent(QString::fromStdString(course.root().string()));
        ProgramWindows windows;
        MainWindow &form = windows.mainWindow();
        form.show();
        // Read straight after show(): a box opened during start-up can only have returned once the
        // timer had noted and answered it.
        const bool startUpBoxed = !answerer.texts.isEmpty();
        QTest::qWait(30);
        // These four cases save a picture of the main window for a person to look at.
        if (fault.name == "ThirtyGapsOnTheFirstLine" || fault.name == "MegabyteExerciseLine" ||
            fault.name == "GroupBeforeGap" || fault.name == "BinaryExercise") {
            QDir().mkpath(QStringLiteral(CALVENTA_SCREENSHOTS));
            form.grab().save(
                QStringLiteral(CALVENTA_SCREENSHOTS "/badcourse-%1.png").arg(QString::fromStdString(fault.name)));
        }
        // A box during start-up ends the start-up sequence before the first
        // question; a cue that cannot be opened is told of after it.
        if (fault.firstExerciseAsked && !startUpBoxed) {
            EXPECT_TRUE(showsText(form, QStringLiteral("Puer"))) << "the first exercise is not shown";
            // Types four of the five letters of "bonus" and checks they appear in the gap.
            QTest::keyClicks(&form, QStringLiteral("bonu"));
            EXPECT_TRUE(showsText(form, QStringLiteral("bonu"))) << "typing does not reach the gap";
        }
        // Wrong answers until the solution shows, then on through the exercise.
        for (int i = 0; i < 8; ++i) {
            QTest::keyClicks(&form, QStringLiteral("x"));
            QTest::keyClick(&form, Qt::Key_Return);
        }
        // Then the skip button, the table button only when it is enabled, and the page action only
        // when one named page_gr1 exists.
        QTest::mouseClick(form.skipButton, Qt::LeftButton);
        if (form.tabButton->isEnabled())
            QTest::mouseClick(form.tabButton, Qt::LeftButton);
        if (auto *page = form.findChild<QAction *>(QStringLiteral("page_gr1")))
            page->trigger();
        // Moves to the second exercise and types "bona", its solution.
        QTest::mouseClick(form.exerciseButtons[1], Qt::LeftButton);
        QTest::keyClicks(&form, QStringLiteral("bona"));
        QTest::keyClick(&form, Qt::Key_Return);
        QTest::qWait(30);
        // Whatever boxes appeared, the main window must still be open after the whole session.
        EXPECT_TRUE(form.isVisible()) << "the main window is gone";
        form.close();
    }
    QDir::setCurrent(oldDir);
    // Every box must carry the program's title and some text.
    for (const QString &title : answerer.titles)
        EXPECT_EQ(title, QStringLiteral("Calventa"));
    for (const QString &text : answerer.texts)
        EXPECT_FALSE(text.trimmed().isEmpty()) << "a box without a text";
    // Box::None forbids any box at all; Box::Shown only needs one, so extra boxes are allowed
    // there.
    if (fault.box == Box::None) {
        EXPECT_TRUE(answerer.texts.isEmpty()) << answerer.texts.join(QStringLiteral(" | ")).toStdString();
    }
    if (fault.box == Box::Shown) {
        EXPECT_FALSE(answerer.texts.isEmpty()) << "no \"Calventa\" box";
    }
    // Lists the boxes' texts in the test log for each case, even when it passes.
    std::printf("[ boxes    ] %s\n", answerer.texts.join(QStringLiteral(" | ")).toLocal8Bit().constData());
    EXPECT_EQ(course.checksums(), before) << "the course directory changed";
}

// The fault's name becomes the test's name, so each name must be made only of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Faults, BadCourseTest, ::testing::ValuesIn(faults()),
                         [](const ::testing::TestParamInfo<Fault> &info) { return info.param.name; });

}  // namespace
