#include "core/flow/engine.h"

#include "core/content/linereader.h"
#include "core/content/rtfreader.h"

namespace calventa {

Engine::Engine(CoursePaths coursePaths, Effects &effects)
    : paths(std::move(coursePaths)), rows(screen), judge(rows, screen, notes, effects),
      cycle(exercise, rows, judge, effects), m_effects(effects)
{
    cycle.nextExercise = [this] { nextExercise(); };
}

void Engine::start()
{
    exercise.clearLines();
    navigation.chapter = 1;
    navigation.exerciseCount = Navigation::exercisesIn(1);
    cycle.answerPending = false;
    cycle.answerShown = false;
    cycle.pageDone = false;
    screen.firstMark = screen.secondMark = screen.tick = false;

    m_effects.openCue(Player::Right, paths.path(CoursePaths::soundFile("right.MP3")));
    m_effects.openCue(Player::Wrong, paths.path(CoursePaths::soundFile("wrong.MP3")));
    m_effects.openCue(Player::Page, paths.path(CoursePaths::soundFile("pagina.wav")));
    m_effects.openCue(Player::Voice, paths.path(CoursePaths::soundFile("welcome.wav")));
    m_effects.playCue(Player::Voice);
    navigation.welcomePlaying = true;
    notes.count = 0;

    loadNotes();
    readTableList();
    navigation.exercise = 1;
    enterExercise();
    askQuestion();
}

void Engine::chooseChapter(int chapter)
{
    if (chapter < 1 || chapter > Navigation::chapterCount)
        return;
    navigation.chapter = chapter;
    enterChapter();
    navigation.exerciseCount = Navigation::exercisesIn(chapter);
    enterExercise();
    askQuestion();
}

// "CAP +" and "CAP -" stop at the last and the first chapter; the buttons give
// up the keyboard focus on the way, which the window's buttons never take.
void Engine::nextChapter()
{
    if (navigation.chapter < Navigation::chapterCount)
        chooseChapter(navigation.chapter + 1);
}

void Engine::previousChapter()
{
    if (navigation.chapter > 1)
        chooseChapter(navigation.chapter - 1);
}

void Engine::chooseExercise(int number)
{
    if (number < 1 || number > navigation.exerciseCount)
        return;
    navigation.exercise = number;
    enterExercise();
    askQuestion();
}

void Engine::skipLine() { cycle.skipLine(); }

void Engine::showTables() { tables.showAll(paths, m_effects); }

void Engine::keyDown(int key)
{
    if (cycle.waitingKey() || !rows.asking())
        return;
    switch (keys.keyDown(key, rows.typed)) {
    case KeyEntry::Outcome::Submit: judgeAnswer(); break;
    case KeyEntry::Outcome::Reshow: rows.reshow(); break;
    case KeyEntry::Outcome::Nothing: break;
    }
}

void Engine::showPage(const std::string &page)
{
    const std::string path = paths.find(CoursePaths::pageFile(page));
    if (!path.empty())
        m_effects.showPage(path);
}

void Engine::enterChapter()
{
    navigation.exercise = 1;
    const std::string path = paths.find(CoursePaths::exerciseFile(navigation.chapter, 1));
    if (path.empty())
        return;
    // The chapter's headline is the headline line of its first exercise, taken as it stands.
    const std::vector<std::string> lines = LineReader::readLines(path);
    const std::string second = lines.size() >= 2 ? lines[1] : std::string();
    screen.headline = second.empty() ? std::string() : second.substr(1);
    readTableList();
}

void Engine::enterExercise()
{
    exercise.clearLines();
    exercise.linePos = 1;
    exercise.answerPos = 1;
    rows.clearLine();
    cycle.answerShown = false;
    exercise.loadExercise(paths, navigation.chapter, navigation.exercise);
    if (exercise.headlineGiven)
        screen.headline = exercise.headline;
    exercise.loadSolutions(paths, navigation.chapter, navigation.exercise);
    rows.enableExerciseButtons(navigation.exerciseCount);
    screen.margin.clear();
    loadMarginNote();
    rows.clearRows();
    cycle.pageDone = false;
    cycle.firstQuestion = true;
    screen.subheader = "Exercitium " + std::to_string(navigation.exercise);
    if (navigation.welcomePlaying) {
        // The welcome sound plays to its end.
        navigation.welcomePlaying = false;
        return;
    }
    const std::string voice = paths.find(navigation.voiceName());
    if (!voice.empty()) {
        m_effects.openCue(Player::Voice, voice);
        m_effects.playCue(Player::Voice);
    }
}

void Engine::nextExercise()
{
    if (navigation.stepExercise()) {
        enterChapter();
        navigation.exerciseCount = Navigation::exercisesIn(navigation.chapter);
    }
    enterExercise();
    askQuestion();
}

void Engine::askQuestion() { cycle.askQuestion(); }

void Engine::judgeAnswer()
{
    if (judge.judgeAnswer())
        askQuestion();
}

void Engine::readTableList() { tables.load(paths, navigation.chapter, screen); }

void Engine::loadNotes() { notes.load(paths); }

void Engine::loadMarginNote()
{
    const std::string path = paths.find(CoursePaths::marginFile(navigation.chapter, navigation.exercise));
    if (!path.empty())
        screen.margin = RtfReader::readFile(path);
}

} // namespace calventa
