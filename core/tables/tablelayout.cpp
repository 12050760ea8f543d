// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/tables/tablelayout.h"

#include <algorithm>

namespace calventa {

namespace {

// The value 24 is also the step between rows in caseRows1 to caseRows3 and in degreeRows. Stacked
// stems in one column therefore meet without overlapping.
constexpr int stemHeight = 24;  // one line of the 19-pixel course font

// Cells or stems column by column, rows top to bottom within each column.
std::vector<TableRect> grid(const std::vector<int> &lefts, const std::vector<int> &tops, int width, int height)
{
    // Rectangles run column by column, and cell n is rectangle n-1, so this loop order sets which
    // solution entry each cell reads. For example, with lefts {112, 208} and caseRows1, rectangle
    // 1 is at (112, 152), rectangle 5 at (112, 248) and rectangle 6 at (208, 152).
    std::vector<TableRect> rects;
    for (int left : lefts) {
        for (int top : tops)
            rects.push_back({left, top, width, height});
    }
    return rects;
}

// lefts must hold at least as many values as texts, because lefts[i] is indexed without a check.
std::vector<TableCaption> captionsAt(const std::vector<int> &lefts, int top, const std::vector<std::string> &texts)
{
    std::vector<TableCaption> captions;
    for (size_t i = 0; i < texts.size(); ++i)
        captions.push_back({lefts[i], top, texts[i]});
    return captions;
}

// tops must hold at least as many values as texts, for the same reason.
std::vector<TableCaption> rowCaptions(int left, const std::vector<int> &tops, const std::vector<std::string> &texts)
{
    std::vector<TableCaption> captions;
    for (size_t i = 0; i < texts.size(); ++i)
        captions.push_back({left, tops[i], texts[i]});
    return captions;
}

// a is taken by value, so it is copied, or moved when it is a temporary, and then extended. This
// lets each maker join its caption lists with +.
std::vector<TableCaption> operator+(std::vector<TableCaption> a, const std::vector<TableCaption> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// For example, numbered("Label", 13, 20) gives Label13 through Label32.
std::vector<std::string> numbered(const std::string &prefix, int first, int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(prefix + std::to_string(first + i));
    return names;
}

// Row tops for each layout. The case and degree lists step by 24 pixels.
const std::vector<int> caseRows1 = {152, 176, 200, 224, 248};
const std::vector<int> caseRows2 = {136, 160, 184, 208, 232};
const std::vector<int> caseRows3 = {120, 144, 168, 192, 216};
const std::vector<int> degreeRows = {144, 168, 192};
const std::vector<int> personRows6 = {144, 168, 192};
// This list steps by 32 pixels, which leaves room for the two boxes per person.
const std::vector<int> personRows7 = {128, 160, 192};
// The \x escapes are Latin-1 bytes, which keeps the source in plain ASCII.
const std::vector<std::string> cases = {"N\xF6m", "Acc", "Gen", "Dat", "Abl"};
const std::vector<std::string> persons = {"Pers. 1", "Pers. 2", "Pers. 3"};

TableLayout makeGenders()
{
    TableLayout l;
    l.objectName = "FormTab1";
    l.width = 730;
    l.height = 387;
    l.headlineName = "Lexemplum";
    l.headline = {16, 24, 697, 33};
    l.captions =
        captionsAt({176, 504}, 80, {"Singul\xE4ris", "Pl\xFCr\xE4lis"}) +
        captionsAt({88, 192, 296, 408, 520, 624}, 120, {"Masc", "F\xEBm", "Neutr", "Masc", "F\xEBm", "Neutr"}) +
        rowCaptions(16, caseRows1, cases);
    // Six columns of five rows give 30 stems and 30 cells, matching the 30 names. Because
    // sharedStem is set, the file holds one stem line and all 30 labels show it.
    l.stems = grid({64, 160, 264, 376, 488, 600}, caseRows1, 41, stemHeight);
    l.stemNames = numbered("Stem", 1, 30);
    l.cells = grid({112, 208, 312, 424, 536, 648}, caseRows1, 45, 29);
    l.cellNames = numbered("Edit", 1, 30);
    l.exitButton = {328, 312, 75, 25};
    l.sharedStem = true;
    // There are no two-answer cells, so there is one entry per cell. The file then has 3 + 1 + 30
    // - 1 = 33 lines.
    l.solutionCount = 30;
    return l;
}

TableLayout makeSharedGender()
{
    TableLayout l;
    l.objectName = "FormTab2";
    l.width = 728;
    l.height = 361;
    l.headlineName = "Lexemplum";
    l.headline = {8, 24, 705, 21};
    l.captions = captionsAt({200, 464}, 64, {"Sing", "Plur"}) +
                 captionsAt({96, 296, 416, 608}, 104, {"Masc / F\xEBm", "Neutr", "Masc / F\xEBm", "Neutr"}) +
                 rowCaptions(8, caseRows2, cases);
    l.stems = grid({48, 216, 384, 552}, caseRows2, 73, stemHeight);
    l.stemNames = numbered("Label", 13, 20);
    l.cells = grid({128, 296, 464, 632}, caseRows2, 70, 29);
    l.cellNames = numbered("Edit", 1, 20);
    l.exitButton = {320, 288, 75, 25};
    l.solutionCount = 22;
    l.twoAnswerCells = {5, 10};
    // Because of the column-first order, cells 1 and 2 are the top two rows of the first column,
    // and cells 6 and 7 are the top two rows of the second column.
    l.preMarkedCells = {1, 2, 6, 7};  // nominative and accusative singular
    l.preMarkColour = Colours::green;
    return l;
}

TableLayout makeNoun()
{
    TableLayout l;
    l.objectName = "FormTab3";
    l.width = 352;
    l.height = 293;
    l.clientSize = true;
    l.headlineName = "lexemplum";
    l.headline = {8, 8, 313, 57};
    l.headlineWraps = true;
    l.captions = captionsAt({112, 256}, 88, {"Sing", "Plur"}) + rowCaptions(16, caseRows3, cases);
    l.stems = grid({64, 208}, caseRows3, 60, stemHeight);
    // The names must follow the column-first grid order: the first five are the left column, the
    // next five the right column.
    l.stemNames = {"lns", "las", "lgs", "lds", "labs", "lnp", "lap", "lgp", "ldp", "labp"};
    l.cells = grid({128, 272}, caseRows3, 55, 29);
    l.cellNames = {"ens", "eas", "egs", "eds", "eabs", "enp", "eap", "egp", "edp", "eabp"};
    l.exitButton = {272, 264, 75, 25};
    l.solutionCount = 10;
    l.preMarkedCells = {1, 2};
    l.preMarkColour = Colours::brightGreen;
    return l;
}

TableLayout makeDegrees()
{
    TableLayout l;
    l.objectName = "FormTab4";
    l.width = 518;
    l.height = 321;
    l.headlineName = "Lexemplum";
    l.headline = {0, 0, 505, 65};
    l.headlineWraps = true;
    l.captions = captionsAt({120, 248, 376}, 112, {"Masc", "F\xEBm", "Neutr"}) +
                 rowCaptions(16, degreeRows, {"Pos", "Comp", "Sup"});
    l.stems = grid({80, 208, 336}, degreeRows, 57, stemHeight);
    // The stems are Label8 through Label16, and the 3 by 3 grid gives nine cells.
    l.stemNames = numbered("Label", 8, 9);
    l.cells = grid({144, 272, 400}, degreeRows, 75, 30);
    l.cellNames = numbered("Edit", 1, 9);
    l.exitButton = {232, 240, 75, 25};
    l.sharedStem = true;
    l.solutionCount = 9;
    return l;
}

TableLayout makePersons()
{
    TableLayout l;
    l.objectName = "FormTab6";
    l.width = 452;
    l.height = 318;
    l.headlineName = "Lexemplum";
    l.headline = {8, 8, 425, 65};
    l.headlineWraps = true;
    l.captions = captionsAt({128, 304}, 96, {"Sing", "Pl\xFCr"}) + rowCaptions(32, personRows6, persons);
    l.stems = grid({96, 264}, personRows6, 50, stemHeight);
    l.stemNames = numbered("Label", 7, 6);
    l.cells = grid({152, 320}, personRows6, 90, 29);
    l.cellNames = numbered("Edit", 1, 6);
    l.exitButton = {192, 240, 75, 25};
    l.solutionCount = 6;
    return l;
}

TableLayout makePersonPairs()
{
    TableLayout l;
    l.objectName = "FormTab7";
    l.width = 597;
    l.height = 310;
    l.headlineName = "Lexemplum";
    l.headline = {8, 16, 569, 57};
    l.headlineWraps = true;
    l.captions = captionsAt({184, 424}, 96, {"Sing", "Pl\xFCr"}) + rowCaptions(8, personRows7, persons);
    l.stems = grid({72, 312}, personRows7, 66, stemHeight);
    l.stemNames = numbered("Label", 7, 6);
    // Two boxes per person; the first person singular has the second box only.
    const int p1 = personRows7[0], p2 = personRows7[1], p3 = personRows7[2];
    // The rectangles are listed one by one because 11 boxes do not fill a grid. Cell 1 is the
    // single first-person singular box, cells 2 to 5 are the pairs for persons 2 and 3, and cells
    // 6 to 11 are the plural pairs.
    l.cells = {{216, p1, 70, 29}, {144, p2, 70, 29}, {216, p2, 70, 29}, {144, p3, 70, 29},
               {216, p3, 70, 29}, {384, p1, 70, 29}, {456, p1, 70, 29}, {384, p2, 70, 29},
               {456, p2, 70, 29}, {384, p3, 70, 29}, {456, p3, 70, 29}};
    l.cellNames = numbered("Edit", 1, 11);
    l.exitButton = {256, 240, 75, 25};
    l.solutionCount = 11;
    // Cell 1 is the single box of the first person singular.
    l.preMarkedCells = {1};
    l.preMarkColour = Colours::brightGreen;
    return l;
}

bool contains(const std::vector<int> &list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); }

}  // namespace

bool TableLayout::isTwoAnswer(int cell) const { return contains(twoAnswerCells, cell); }

bool TableLayout::isPreMarked(int cell) const { return contains(preMarkedCells, cell); }

// The function counts the entries taken by all earlier cells, so its cost grows with the cell
// number. For sharedGender, firstEntry(6) = 1 + 4 + 2 = 7.
int TableLayout::firstEntry(int cell) const
{
    int entry = 1;
    for (int n = 1; n < cell; ++n)
        entry += isTwoAnswer(n) ? 2 : 1;
    return entry;
}

const TableLayout &TableLayout::genders()
{
    // The layout is built on first use and kept for the whole program. This is why TableModel can
    // safely hold a reference to it.
    static const TableLayout layout = makeGenders();
    return layout;
}

const TableLayout &TableLayout::sharedGender()
{
    static const TableLayout layout = makeSharedGender();
    return layout;
}

const TableLayout &TableLayout::noun()
{
    static const TableLayout layout = makeNoun();
    return layout;
}

const TableLayout &TableLayout::degrees()
{
    static const TableLayout layout = makeDegrees();
    return layout;
}

const TableLayout &TableLayout::persons()
{
    static const TableLayout layout = makePersons();
    return layout;
}

const TableLayout &TableLayout::personPairs()
{
    static const TableLayout layout = makePersonPairs();
    return layout;
}

// Types 2 and 5 open the same layout. Any other type gives null, and both SilentEffects and
// TableList::showAll then skip the table.
const TableLayout *TableLayout::forType(int tableType)
{
    switch (tableType) {
    case 1: return &genders();
    case 2:
    case 5: return &sharedGender();
    case 3: return &noun();
    case 4: return &degrees();
    case 6: return &persons();
    case 7: return &personPairs();
    default: return nullptr;
    }
}

}  // namespace calventa
