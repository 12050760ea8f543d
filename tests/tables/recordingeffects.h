/*
 * A test double for Effects that keeps, in call order, every cue played and every table asked for,
 * and does nothing when a cue is opened or a page shown.
 */
#pragma once

#include "flow/effects.h"

#include <string>
#include <utility>
#include <vector>

// Effects that only remember what the core asked for.
class RecordingEffects : public Effects
{
public:
    std::vector<Media> cues;
    std::vector<std::pair<int, std::string>> tables;

    void openCue(Media, const std::string &) override {}
    void playCue(Media player) override { cues.push_back(player); }
    void showTable(int tabletype, const std::string &path) override { tables.emplace_back(tabletype, path); }
    void showPage(const std::string &) override {}
};
