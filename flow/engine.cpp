#include "flow/engine.h"

#include "content/rtfreader.h"

const std::array<int, 36> Engine::pensumtable = {0,  11, 13, 10, 11, 11, 12, 11, 15, 11, 11, 13,
                                                 20, 13, 11, 10, 12, 12, 16, 12, 11, 14, 10, 13,
                                                 10, 11, 11, 12, 12, 11, 13, 12, 13, 14, 11, 3};

Engine::Engine(CoursePaths coursePaths, Effects &effects) : paths(std::move(coursePaths)), m_effects(effects) {}

void Engine::start()
{
    exercise.clearLines();
    curchapter = 1;
    pensumcount = pensumtable[1];
    answerpending = false;
    answershown = false;
    pagedone = false;
    screen.eval1Visible = screen.eval2Visible = screen.eval3Visible = false;

    m_effects.openCue(Media::MediaRight, paths.path(CoursePaths::soundFile("right.MP3")));
    m_effects.openCue(Media::MediaWrong, paths.path(CoursePaths::soundFile("wrong.MP3")));
    m_effects.openCue(Media::MediaPagina, paths.path(CoursePaths::soundFile("pagina.wav")));
    m_effects.openCue(Media::MediaVox, paths.path(CoursePaths::soundFile("welcome.wav")));
    m_effects.playCue(Media::MediaVox);
    welcomeplaying = true;
    notes.notaecount = 0;

    loadnotae();
    checktables();
    curpensum = 1;
    changepensum();
    askquestion();
}

void Engine::chapterItemClick(int chapter)
{
    curchapter = chapter;
    changechapter();
    pensumcount = pensumtable[static_cast<size_t>(curchapter)];
    changepensum();
    askquestion();
}

void Engine::Button2Click()
{
    if (curchapter < 35)
        chapterItemClick(curchapter + 1);
}

void Engine::Button3Click()
{
    if (curchapter > 1)
        chapterItemClick(curchapter - 1);
}

void Engine::pensumButtonClick(int pensum)
{
    curpensum = pensum;
    changepensum();
    askquestion();
}

void Engine::Button1Click() {}

void Engine::BtabClick() { tables.DoTable(paths, m_effects); }

void Engine::FormKeyDown(int) {}

void Engine::loadpages(const std::string &page)
{
    const std::string path = paths.find(CoursePaths::pageFile(page));
    if (!path.empty())
        m_effects.showPage(path);
}

void Engine::changechapter()
{
    curpensum = 1;
    checktables();
}

void Engine::changepensum()
{
    exercise.clearLines();
    exercise.questionpos = 1;
    exercise.solutionpos = 1;
    answershown = false;
    exercise.loadexc(paths, curchapter, curpensum, screen);
    exercise.loadsol(paths, curchapter, curpensum);
    screen.enabledPensumButtons = pensumcount;
    screen.margin.clear();
    loadgfx();
    for (auto &row : screen.rows)
        row = {};
    pagedone = false;
    firstquestion = true;
    screen.subheader = "Exercitium " + std::to_string(curpensum);
    welcomeplaying = false;
}

void Engine::askquestion() {}

void Engine::checktables() { tables.checktables(paths, curchapter, screen); }

void Engine::loadnotae() { notes.loadnotae(paths); }

void Engine::loadgfx()
{
    const std::string path = paths.find(CoursePaths::marginFile(curchapter, curpensum));
    if (!path.empty())
        screen.margin = RtfReader::readFile(path);
}
