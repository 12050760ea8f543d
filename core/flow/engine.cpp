// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/flow/engine.h"

#include "core/content/linereader.h"
#include "core/content/rtfreader.h"

#include <algorithm>

namespace calventa {

Engine::Engine(CoursePaths coursePaths, Effects &effects)
    : m_paths(std::move(coursePaths)), m_rows(m_screen), m_line(m_rows), m_judge(m_line, m_screen, m_notes, effects),
      m_cycle(m_exercise, m_rows, m_line, effects), m_effects(effects)
{
}

void Engine::start()
{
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
    m_navigation.exerciseCount = Navigation::exercisesIn(chapter);
    enterExercise();
    follow(m_cycle.askQuestion());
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

void Engine::skipLine() { follow(m_cycle.skipLine()); }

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

void Engine::showPage(const std::string &page)
{
    const std::string path = m_paths.find(CoursePaths::pageFile(page));
    if (!path.empty())
        m_effects.showPage(path);
}

void Engine::enterChapter()
{
    m_navigation.exercise = 1;
    const std::string path = m_paths.find(CoursePaths::exerciseFile(m_navigation.chapter, 1));
    if (path.empty())
        return;
    // The chapter's headline is the headline line of its first exercise, taken as it stands.
    const std::vector<std::string> lines = LineReader::readLines(path);
    const std::string second = lines.size() >= 2 ? lines[1] : std::string();
    m_screen.headline = second.empty() ? std::string() : second.substr(1);
    readTableList();
}

void Engine::enterExercise()
{
    m_cycle.leaveExercise();
    m_exercise.loadExercise(m_paths, m_navigation.chapter, m_navigation.exercise);
    if (m_exercise.headlineGiven)
        m_screen.headline = m_exercise.headline;
    m_exercise.loadSolutions(m_paths, m_navigation.chapter, m_navigation.exercise);
    // Disabling and enabling the buttons again took the keyboard focus off them;
    // the window's buttons never take it.
    m_screen.enabledExerciseButtons = std::clamp(m_navigation.exerciseCount, 0, Navigation::maxExercises);
    m_screen.margin.clear();
    loadMarginNote();
    m_cycle.beginExercise();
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
        m_navigation.exerciseCount = Navigation::exercisesIn(m_navigation.chapter);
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
