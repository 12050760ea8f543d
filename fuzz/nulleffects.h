#pragma once

#include "flow/effects.h"

// Effects that do nothing: no sound, no window. Tables shown are loaded, as the
// table window would, so their files are read on the way.
class NullEffects : public Effects
{
public:
    void openCue(Media, const std::string &) override {}
    void playCue(Media) override {}
    void showTable(int tabletype, const std::string &path) override;
    void showPage(const std::string &) override {}
};
