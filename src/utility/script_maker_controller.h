#pragma once
// The utility window's script tab: a launch script for the selected game in
// one of three formats, for one of the three emulators.

#include <QObject>

namespace Ui {
class UtilityWindow;
}

namespace vorlane {

class CurrentSelection;
class OptionTranslator;
class UtilityToolFrame;

class ScriptMakerController : public QObject {
    Q_OBJECT
public:
    // The script is for `selection`'s game, with the options `translator`
    // fits to the program.
    ScriptMakerController(Ui::UtilityWindow& form, UtilityToolFrame& frame, const CurrentSelection& selection,
                          OptionTranslator& translator, QObject* parent = nullptr);

    // The picture of the chosen format.
    void showFormatPicture();
    void makeScript();
    void clearStatus();

private:
    void fillEmulatorFields();

    Ui::UtilityWindow& m_ui;
    UtilityToolFrame& m_frame;
    const CurrentSelection& m_selection;
    OptionTranslator& m_translator;
};

}  // namespace vorlane
