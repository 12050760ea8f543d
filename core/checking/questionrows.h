#pragma once

#include "core/content/colour.h"

#include <array>
#include <string>

namespace calventa {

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

    int currentRow = 0;  // the row print writes; 0 after clearing
    std::string currentLine;
    int currentLineLength = 0;
    int gapCount = 0;
    int gapIndex = 1;
    std::array<int, maxGroups + 1> gapParts{};
    std::array<std::array<std::string, maxParts + 1>, maxGroups + 1> gapAnswers;
    std::array<std::array<std::string, maxParts + 1>, maxGroups + 1> gapAlternatives;
    std::array<std::array<bool, maxParts + 1>, maxGroups + 1> partUsed{};
    std::array<int, maxPlaceholders + 1> gapPositions{};
    int gapCursor = 1;
    int partIndex = 1;
    std::string textBefore;
    std::string textAfter;
    std::string typed;
    std::string shownLine;
    std::string savedLine;

    void clearRows();
    // Writes text on currentRow, wrapping a long text onto the next two rows;
    // returns how many rows the text took.
    int print(const std::string &text);
    void enableExerciseButtons(int exerciseCount);
    // Turns the markers of currentLine into placeholders, taking one solution entry
    // per marker from the exercise.
    void setQuestion(Exercise &exercise);
    void showNextPart();
    // The line again with what has been typed standing before the cursor.
    void reshow();
    // Forgets the line: nothing is being asked.
    void clearLine();
    bool asking() const { return gapCount > 0; }

    // Rows beyond the tenth do not exist; colouring them does nothing.
    void setRowColour(int row, Colour colour);

    // The three rows a long text is wrapped into: words end with their blank,
    // and a row takes words while it stays within pieceLength.
    static std::array<std::string, 3> wrap(const std::string &text);
    static std::string withoutPlaceholders(const std::string &text);

private:
    ScreenModel &m_screen;
};

} // namespace calventa
