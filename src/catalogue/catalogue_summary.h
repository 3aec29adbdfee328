#pragma once
// What the main window's status line and the language pop-up's tooltip say
// about the catalogue: games shown and in all, the emulator's name and
// version, how many can really run, and whether there are Japanese titles.

#include "catalogue/game_record.h"

#include <QString>
#include <vector>

namespace vorlane {

// Whether any record has a Japanese title of its own (titlejp differs from
// title). A catalogue built without a mame32jp.lst has none.
bool hasJapaneseTitles(const std::vector<GameRecord>& records);

// "MAME 0.251" from the first line of the emulator's -help ("MAME v0.251
// (unknown)"); the line itself when it does not look like that; "" for "".
QString emulatorDisplayName(const QString& versionLine);

struct CatalogueSummary {
    int shown = 0;      // rows after the filter
    int total = 0;      // records in the catalogue
    QString emulator;   // emulatorDisplayName(); "" = not known
    int playable = -1;  // sets that can run; -1 = not checked yet
    bool japaneseTitles = true;
    QString view;  // the filter's view ("" without a filter)
};

// "MAME 0.251 • 39,446 games • 197 playable"; with a filter
// "MAME 0.251 • 12 of 39,446 games • 197 playable", with a view
// "MAME 0.251 • Recently added • 12 of 39,446 games"; the parts that are not
// known are left out, and a catalogue without Japanese titles says so.
QString statusLineText(const CatalogueSummary& s);

// The language pop-up's tooltip.
QString languageToolTip(bool japaneseTitles);

}  // namespace vorlane
