// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/flow/engine.h"

#include "core/content/courseerror.h"
#include "core/content/linereader.h"
#include "core/content/rtfreader.h"

#include <algorithm>
#include <optional>

namespace calventa {

Engine::Engine(CoursePaths coursePaths, Effects &effects)
    : m_paths(std::move(coursePaths)), m_rows(m_screen), m_line(m_rows), m_judge(m_line, m_screen, m_notes, effects),
      m_cycle(m_exercise, m_rows, m_line, effects), m_effects(effects)
{
}

void Engine::start()
{
    if (!m_paths.isCourseDirectory())
        throw CourseError(m_paths.appdir() +
                          " is not a course directory: it has no exdata folder. Start Calventa in a course directory, "
                          "such as a copy of the course's disc, or start calventa-sample for the sample course.");
    m_exercise.clearLines();
    m_navigation.chapter = 1;
    m_navigation.exerciseCount = Navigation::exercisesIn(1);
    m_cycle.stopWaiting();
    m_screen.firstMark = m_screen.secondMark = m_screen.tick = false;

    m_effects.openCue(Player::Right, m_paths.path(CoursePaths::soundFile("right.MP3")));
    m_effects.openCue(Player::Wrong, m_paths.path(CoursePaths::soundFile("wrong.MP3")));
    m_effects.openCue(Player::Page, m_paths.path(CoursePaths::soundFile("pagina.wav")));
    m_effects.openCue(Player::Voice, m_paths.path(CoursePaths::soundFile("welcome.wav")));
    m_effects.playCue(Player::Voice);
    m_navigation.welcomePlaying = true;
    m_notes.count = 0;

    m_notes.load(m_paths);
    readTableList();
    m_navigation.exercise = 1;
    enterExercise();
    follow(m_cycle.askQuestion());
}

void Engine::chooseChapter(int chapter)
{
    if (chapter < 1 || chapter > Navigation::chapterCount)
        return;
    m_navigation.chapter = chapter;
    enterChapter();
}

// "CAP +" and "CAP -" stop at the last and the first chapter; the buttons give
// up the keyboard focus on the way, which the window's buttons never take.
void Engine::nextChapter()
{
    if (m_navigation.chapter < Navigation::chapterCount)
        chooseChapter(m_navigation.chapter + 1);
}

void Engine::previousChapter()
{
    if (m_navigation.chapter > 1)
        chooseChapter(m_navigation.chapter - 1);
}

void Engine::chooseExercise(int number)
{
    if (number < 1 || number > m_navigation.exerciseCount)
        return;
    m_navigation.exercise = number;
    enterExercise();
    follow(m_cycle.askQuestion());
}

void Engine::skipLine()
{
    // The line left takes its wrong tries and signs with it; a refused ">>" keeps them.
    if (m_cycle.skipGoesOn())
        m_judge.newLine();
    follow(m_cycle.skipLine());
}

void Engine::showTables() { m_tables.showAll(m_paths, m_effects); }

void Engine::keyDown(int key)
{
    if (m_cycle.waiting()) {
        follow(m_cycle.goOn());
        return;
    }
    if (m_judge.keyDown(key) == AnswerJudge::Verdict::LineAnswered)
        follow(m_cycle.askQuestion());
}

// A wrapped question may have its open gap on a row below its first.
int Engine::cursorRow() const
{
    if (!m_line.asking())
        return 0;
    const int first = m_rows.currentRow();
    for (int row = first; row >= 1 && row < first + QuestionRows::wrapRows && row <= QuestionRows::rowCount; ++row) {
        if (m_screen.row(row).text.find(GapLine::cursor) != std::string::npos)
            return row;
    }
    return first;
}

void Engine::showPage(const std::string &page)
{
    const std::string path = m_paths.find(CoursePaths::pageFile(page));
    if (!path.empty())
        m_effects.showPage(path);
}

void Engine::enterChapter()
{
    leaveExercise();
    m_navigation.exercise = 1;
    m_navigation.exerciseCount = Navigation::exercisesIn(m_navigation.chapter);
    std::optional<CourseError> listError;
    const std::string path = m_paths.find(CoursePaths::exerciseFile(m_navigation.chapter, 1));
    if (!path.empty()) {
        // The chapter's headline is the headline line of its first exercise, taken as it stands.
        const std::vector<std::string> lines = LineReader::readLines(path);
        const std::string second = lines.size() >= 2 ? lines[1] : std::string();
        m_screen.headline = second.empty() ? std::string() : second.substr(1);
        // A bad table list must not stop the change half-way: it is reported
        // once the chapter's first exercise is asked.
        try {
            readTableList();
        } catch (const CourseError &e) {
            listError = e;
        }
    }
    enterExercise();
    follow(m_cycle.askQuestion());
    if (listError)
        throw *listError;
}

void Engine::leaveExercise()
{
    m_cycle.leaveExercise();
    m_judge.newLine();
    m_screen.subheader.clear();
    m_screen.margin.clear();
}

void Engine::enterExercise()
{
    // Until the exercise is loaded the screen shows none, so that a file that
    // cannot be read leaves no other exercise standing.
    leaveExercise();
    m_exercise.loadExercise(m_paths, m_navigation.chapter, m_navigation.exercise);
    if (m_exercise.headlineGiven)
        m_screen.headline = m_exercise.headline;
    m_exercise.loadSolutions(m_paths, m_navigation.chapter, m_navigation.exercise);
    // Disabling and enabling the buttons again took the keyboard focus off them;
    // the window's buttons never take it.
    m_screen.enabledExerciseButtons = std::clamp(m_navigation.exerciseCount, 0, Navigation::maxExercises);
    loadMarginNote();
    m_cycle.beginExercise(m_navigation.exercise);
    m_screen.subheader = "Exercitium " + std::to_string(m_navigation.exercise);
    if (m_navigation.welcomePlaying) {
        // The welcome sound plays to its end.
        m_navigation.welcomePlaying = false;
        return;
    }
    const std::string voice = m_paths.find(m_navigation.voiceName());
    if (!voice.empty()) {
        m_effects.openCue(Player::Voice, voice);
        m_effects.playCue(Player::Voice);
    }
}

void Engine::nextExercise()
{
    if (m_navigation.stepExercise()) {
        enterChapter();
        return;
    }
    enterExercise();
    follow(m_cycle.askQuestion());
}

void Engine::follow(QuestionCycle::Progress progress)
{
    if (progress == QuestionCycle::Progress::ExerciseDone)
        nextExercise();
}

void Engine::readTableList() { m_tables.load(m_paths, m_navigation.chapter, m_screen); }

void Engine::loadMarginNote()
{
    const std::string path = m_paths.find(CoursePaths::marginFile(m_navigation.chapter, m_navigation.exercise));
    if (!path.empty())
        m_screen.margin = RtfReader::readFile(path);
}

}  // namespace calventa
