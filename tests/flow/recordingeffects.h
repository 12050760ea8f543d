#pragma once

#include "flow/effects.h"

#include <string>
#include <vector>

// Records what the core asked of the world, as short readable lines:
// "open Vox cap1.wav", "play Pagina", "table 3 tab7.txt", "page gr3.bmp".
class RecordingEffects : public Effects
{
public:
    std::vector<std::string> log;

    void openCue(Media player, const std::string &path) override { log.push_back("open " + name(player) + " " + file(path)); }
    void playCue(Media player) override { log.push_back("play " + name(player)); }
    void showTable(int tabletype, const std::string &path) override
    {
        log.push_back("table " + std::to_string(tabletype) + " " + file(path));
    }
    void showPage(const std::string &path) override { log.push_back("page " + file(path)); }

    // What was recorded since the last call.
    std::vector<std::string> take()
    {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }

    static std::string name(Media player)
    {
        switch (player) {
        case Media::MediaRight: return "Right";
        case Media::MediaWrong: return "Wrong";
        case Media::MediaVox: return "Vox";
        case Media::MediaPagina: return "Pagina";
        }
        return "?";
    }

private:
    static std::string file(const std::string &path)
    {
        const size_t slash = path.find_last_of("/\\");
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }
};
