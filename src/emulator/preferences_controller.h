#pragma once
// The preferences window: builds it from PreferencesWindow.ui, fills the
// pop-ups with their items and binds every control to its settings key.
// Behaviour beyond the binding is attached by the controllers that own it:
// the emulator control works on the whole form; the history and web-site
// controllers get the few controls they use through typed accessors.

#include <QObject>
#include <QPointer>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;
class QPushButton;

namespace Ui { class PreferencesWindow; }

namespace vorlane {

class ColorWell;
class SettingsStore;

// Fills a pop-up with `items`; an empty title becomes a separator line, so
// item positions match the list.
void fillPopUp(QComboBox* pop, const QStringList& items);

// Binds checkboxMaximize to "Maximize" with its third, mixed state.
void bindMaximizeCheckBox(QCheckBox* box, SettingsStore& store);

class PreferencesController : public QObject {
    Q_OBJECT
public:
    explicit PreferencesController(SettingsStore& settings, QObject* parent = nullptr);
    ~PreferencesController() override;

    QWidget* window() const { return m_window; }
    // The whole form, for the emulator control that owns this window.
    Ui::PreferencesWindow& ui() { return *m_ui; }

    // The controls other windows' controllers work with.
    QTabWidget* preferencesTab() const;
    // The appearance page's own pages (windows, tables, log).
    QTabWidget* preferencesTab2() const;
    // The well of the borderless window's rounded body ("WindowColor").
    ColorWell* backgroundColorWell() const;
    QLineEdit* historyPathField() const;
    QLineEdit* mameinfoPathField() const;
    QLineEdit* urlField() const;
    QPushButton* visitUrlButton() const;
    QComboBox* informationSitePopUp() const;
    QLineEdit* informationSiteField() const;
    QPushButton* visitInformationSiteButton() const;
    QComboBox* downloadSitePopUp() const;
    // The download template fields by screen-folder position (0 snapshots,
    // 1 title screens, 2 flyers); null for any other position.
    QLineEdit* downloadTemplateField(int position) const;

    // Selects the tab whose object name is `identifier` ("general", "video",
    // "effect", "av", "ioport", "misc", "support", "appearance").
    bool showPage(const QString& identifier);

private:
    void fillPopUps();
    void bindControls();

    SettingsStore& m_settings;
    QPointer<QWidget> m_window;
    Ui::PreferencesWindow* m_ui;
};

}  // namespace vorlane
