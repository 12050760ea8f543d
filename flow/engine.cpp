/*
 * The engine joins the course state behind the main window: screen model, rows, evaluation,
 * question cycle, navigation, table list and notes. Window events and keys come in here, and
 * sounds, pages and tables go out through Effects. Members passed by reference to later members
 * must be constructed first, which depends on their order in the class declaration. start must run
 * before any event. Every change of chapter or exercise follows the same order: changechapter,
 * then pensumcount, then changepensum, then askquestion.
 */
#include "flow/engine.h"

#include "content/linereader.h"
#include "content/rtfreader.h"

Engine::Engine(CoursePaths coursePaths, Effects &effects)
    : paths(std::move(coursePaths)), rows(screen), evaluation(rows, screen, notes, effects),
      cycle(exercise, rows, evaluation, effects), m_effects(effects)
{
    // The cycle calls back here when an exercise is finished. The lambda captures this, so it
    // always calls this Engine.
    cycle.nextpensum = [this] { nextpensum(); };
}

void Engine::start()
{
    exercise.clearLines();
    navigation.curchapter = 1;
    navigation.pensumcount = Navigation::pensumsOf(1);
    cycle.answerpending = false;
    cycle.answershown = false;
    cycle.pagedone = false;
    screen.eval1Visible = screen.eval2Visible = screen.eval3Visible = false;

    // All four players are loaded before the welcome sound starts.
    m_effects.openCue(Media::MediaRight, paths.path(CoursePaths::soundFile("right.MP3")));
    m_effects.openCue(Media::MediaWrong, paths.path(CoursePaths::soundFile("wrong.MP3")));
    m_effects.openCue(Media::MediaPagina, paths.path(CoursePaths::soundFile("pagina.wav")));
    m_effects.openCue(Media::MediaVox, paths.path(CoursePaths::soundFile("welcome.wav")));
    m_effects.playCue(Media::MediaVox);
    // This flag makes the first changepensum skip its voice cue, so the welcome sound is not
    // replaced.
    navigation.welcomeplaying = true;
    notes.notaecount = 0;

    // Notes and the table list load before the first exercise opens.
    loadnotae();
    checktables();
    navigation.curpensum = 1;
    changepensum();
    askquestion();
}

void Engine::chapterItemClick(int chapter)
{
    // Chapter numbers out of range are ignored.
    if (chapter < 1 || chapter > Navigation::chapterCount)
        return;
    navigation.curchapter = chapter;
    changechapter();
    // pensumcount is set after changechapter, which has already reset curpensum to 1.
    navigation.pensumcount = Navigation::pensumsOf(chapter);
    changepensum();
    askquestion();
}

// "CAP +" and "CAP -" stop at the last and the first chapter; the buttons give
// up the keyboard focus on the way, which the window's buttons never take.
void Engine::Button2Click()
{
    if (navigation.curchapter < Navigation::chapterCount)
        chapterItemClick(navigation.curchapter + 1);
}

void Engine::Button3Click()
{
    if (navigation.curchapter > 1)
        chapterItemClick(navigation.curchapter - 1);
}

void Engine::pensumButtonClick(int pensum)
{
    // The pensum number is checked against the current chapter's pensumcount.
    if (pensum < 1 || pensum > navigation.pensumcount)
        return;
    navigation.curpensum = pensum;
    changepensum();
    askquestion();
}

void Engine::Button1Click() { cycle.Button1Click(); }

void Engine::BtabClick() { tables.DoTable(paths, m_effects); }

void Engine::FormKeyDown(int key)
{
    // Keys are ignored while the cycle waits for a key or while no question is open.
    if (cycle.waitingKey() || !rows.asking())
        return;
    switch (keys.FormKeyDown(key, rows.answertext)) {
    case KeyEntry::Outcome::Submit: myevaluation(); break;
    case KeyEntry::Outcome::Reshow: rows.reshow(); break;
    case KeyEntry::Outcome::Nothing: break;
    }
}

void Engine::loadpages(const std::string &page)
{
    // An empty path means the page was not found, and nothing is shown.
    const std::string path = paths.find(CoursePaths::pageFile(page));
    if (!path.empty())
        m_effects.showPage(path);
}

void Engine::changechapter()
{
    navigation.curpensum = 1;
    const std::string path = paths.find(CoursePaths::exerciseFile(navigation.curchapter, 1));
    // If the first exercise is missing, the headline and table list stay as they were for the
    // previous chapter.
    if (path.empty())
        return;
    // The chapter's headline is the headline line of its first exercise, taken as it stands.
    const std::vector<std::string> lines = LineReader::readLines(path);
    const std::string second = lines.size() >= 2 ? lines[1] : std::string();
    screen.headline = second.empty() ? std::string() : second.substr(1);
    checktables();
}

void Engine::changepensum()
{
    exercise.clearLines();
    exercise.questionpos = 1;
    exercise.solutionpos = 1;
    rows.clearline();
    cycle.answershown = false;
    // The exercise file is read before the solutions, and the margin is loaded before the rows are
    // cleared.
    exercise.loadexc(paths, navigation.curchapter, navigation.curpensum, screen);
    exercise.loadsol(paths, navigation.curchapter, navigation.curpensum);
    rows.resetradiobuttons(navigation.pensumcount);
    screen.margin.clear();
    loadgfx();
    rows.cls();
    cycle.pagedone = false;
    cycle.firstquestion = true;
    screen.subheader = "Exercitium " + std::to_string(navigation.curpensum);
    if (navigation.welcomeplaying) {
        // The welcome sound plays to its end.
        navigation.welcomeplaying = false;
        return;
    }
    const std::string voice = paths.find(navigation.voiceName());
    if (!voice.empty()) {
        m_effects.openCue(Media::MediaVox, voice);
        m_effects.playCue(Media::MediaVox);
    }
}

void Engine::nextpensum()
{
    // When stepPensum returns true, the chapter's headline, tables and pensumcount are reloaded
    // before the new exercise opens.
    if (navigation.stepPensum()) {
        changechapter();
        navigation.pensumcount = Navigation::pensumsOf(navigation.curchapter);
    }
    changepensum();
    askquestion();
}

void Engine::askquestion() { cycle.askquestion(); }

void Engine::myevaluation()
{
    // The next question is asked only when the evaluation returns true.
    if (evaluation.myevaluation())
        askquestion();
}

void Engine::checktables() { tables.checktables(paths, navigation.curchapter, screen); }

void Engine::loadnotae() { notes.loadnotae(paths); }

void Engine::loadgfx()
{
    const std::string path = paths.find(CoursePaths::marginFile(navigation.curchapter, navigation.curpensum));
    // changepensum clears the margin first, so a missing margin file leaves it empty.
    if (!path.empty())
        screen.margin = RtfReader::readFile(path);
}
