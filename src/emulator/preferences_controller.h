#pragma once
// The preferences window: builds it from PreferencesWindow.ui, fills the
// pop-ups with their items and binds every control to its settings key.
// Behaviour beyond the binding (pickers, launch-using choice, the web-site
// fields) is attached by the controllers that own it, which find controls by
// their object names.

#include <QObject>
#include <QPointer>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace Ui { class PreferencesWindow; }

namespace vorlane {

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
    Ui::PreferencesWindow& ui() { return *m_ui; }

    template <typename T> T* control(const QString& name) const {
        return m_window ? m_window->findChild<T*>(name) : nullptr;
    }
    QLineEdit* field(const QString& name) const;
    QComboBox* pop(const QString& name) const;
    QPushButton* button(const QString& name) const;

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
