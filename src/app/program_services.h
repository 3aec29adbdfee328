#pragma once
// The services the program makes once, at its start, and hands to every part
// that uses them: the translator that fits emulator options to the installed
// program (with its cache file), the picture archives kept open, and the
// picture decoder over them. The windows' main and vorlane-tool's make their
// own; nothing reaches them any other way.

#include "emulator/option_translation.h"
#include "media/picture_loader.h"
#include "media/zip_archive.h"

namespace vorlane {

struct ProgramServices {
    OptionTranslator translator;  // over OptionTranslator::defaultCacheFile()
    ZipShelf archives;
    PictureLoader pictures{archives};
};

}  // namespace vorlane
