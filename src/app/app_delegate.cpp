#include "app/app_delegate.h"

#include <QMainWindow>

namespace vorlane {

Vorlane_AppDelegate::Vorlane_AppDelegate(SettingsStore& settings, QObject* parent)
    : QObject(parent), m_settings(settings) {
    m_window = new QMainWindow;
    m_window->setWindowTitle(QStringLiteral("Vorlane"));
}

Vorlane_AppDelegate::~Vorlane_AppDelegate() { delete m_window; }

QString Vorlane_AppDelegate::tableViewSelectionROM() const { return {}; }
QString Vorlane_AppDelegate::tableViewSelectionParentROM() const { return {}; }
QString Vorlane_AppDelegate::tableViewSelectionTitleE() const { return {}; }
QString Vorlane_AppDelegate::tableViewSelectionTitleJ() const { return {}; }

void Vorlane_AppDelegate::awakeFromNib() {}
void Vorlane_AppDelegate::applicationDidFinishLaunching() {}
bool Vorlane_AppDelegate::applicationShouldTerminate() { return true; }

}  // namespace vorlane
