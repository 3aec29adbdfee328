#pragma once
// The application's windows, for the window commands, the layout reset and
// the commands that act on the game of the window in front.

namespace vorlane {

enum class WindowId {
    Main,
    Mini,
    Preferences,
    Log,
    Edit,
    Help,
    History,
    Favorites,
    Utility,
    Software,
};

}  // namespace vorlane
