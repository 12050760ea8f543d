#include "app/appeffects.h"

#include "app/soundplayers.h"

void AppEffects::openCue(Media player, const std::string &path) { m_players.open(player, path); }

void AppEffects::playCue(Media player)
{
    m_players.play(player);
    if (cuePlayed)
        cuePlayed(player);
}

void AppEffects::showTable(int tabletype, const std::string &path)
{
    if (tableShower)
        tableShower(tabletype, path);
}

void AppEffects::showPage(const std::string &path)
{
    if (pageShower)
        pageShower(path);
}
