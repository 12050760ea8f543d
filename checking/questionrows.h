#pragma once

#include "content/colour.h"

#include <array>
#include <string>

class Exercise;
struct ScreenModel;

// The ten question rows and the gap state of the line being answered. Lists are
// 1-based as in the course format; index 0 is unused.
class QuestionRows
{
public:
    static constexpr int rowCount = 10;
    static constexpr int maxGroups = 10;
    static constexpr int maxParts = 10;
    static constexpr int maxPlaceholders = 10;  // "#" and "%" together, per line
    static constexpr size_t wrapLength = 70;    // texts this long are wrapped
    static constexpr size_t pieceLength = 75;   // at most this much per wrapped row
    static constexpr const char *cursor = "|_";

    explicit QuestionRows(ScreenModel &screen);

    int displayrow = 0;  // the row lprint writes; 0 after clearing
    std::string curline;
    int curlinelength = 0;
    int gapcount = 0;
    int gapindex = 1;
    std::array<int, maxGroups + 1> gapparts{};
    std::array<std::array<std::string, maxParts + 1>, maxGroups + 1> gapsolutions;
    std::array<std::array<std::string, maxParts + 1>, maxGroups + 1> gapalternatives;
    std::array<std::array<bool, maxParts + 1>, maxGroups + 1> partused{};
    std::array<int, maxPlaceholders + 1> gappositions{};
    int gapcursor = 1;
    int partindex = 1;
    std::string beforetext;
    std::string aftertext;
    std::string answertext;
    std::string displayline;
    std::string savedline;

    void cls();
    // Writes text on displayrow, wrapping a long text onto the next two rows;
    // returns how many rows the text took.
    int lprint(const std::string &text);
    void resetradiobuttons(int pensumcount);
    // Turns the markers of curline into placeholders, taking one solution entry
    // per marker from the exercise.
    void formatquestion(Exercise &exercise);
    void nextpartial();
    // The line again with what has been typed standing before the cursor.
    void reshow();
    // Forgets the line: nothing is being asked.
    void clearline();
    bool asking() const { return gapcount > 0; }

    // Rows beyond the tenth do not exist; colouring them does nothing.
    void setRowColour(int row, Colour colour);

    // The three rows a long text is wrapped into: words end with their blank,
    // and a row takes words while it stays within pieceLength.
    static std::array<std::string, 3> wrap(const std::string &text);
    static std::string withoutPlaceholders(const std::string &text);

private:
    ScreenModel &m_screen;
};
