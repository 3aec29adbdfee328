// Every control of every window has a name a screen reader can say: the
// application's windows are walked as the accessibility bus sees them.

#include "app/application.h"
#include "app/program_services.h"
#include "app/window_id.h"
#include "app/window_manager.h"
#include "app_fixture.h"
#include "catalogue/catalogue_store.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <memory>

using namespace vorlane;

namespace {

// What a user operates: buttons, check boxes, text fields and views,
// pop-ups, spin boxes, sliders and lists. The parts of a control (a combo
// box's field, a table's header and corner button) belong to it.
bool isControl(const QWidget* w) {
    if (qobject_cast<const QScrollBar*>(w) || qobject_cast<const QHeaderView*>(w)) return false;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

bool insideControl(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (isControl(p)) return true;
    return false;
}

QString accessibleName(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name).trimmed() : QString();
}

// "objectName (class)" of each control of `window` without a name; `walked`
// counts the controls looked at.
QStringList unnamedControls(QWidget* window, int& walked) {
    QStringList unnamed;
    walked = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!isControl(w) || insideControl(w, window)) continue;
        if (w->objectName().startsWith(QLatin1String("qt_"))) continue;  // Qt's own parts
        ++walked;
        if (accessibleName(w).isEmpty())
            unnamed << QStringLiteral("%1 (%2)").arg(w->objectName(),
                                                     QString::fromLatin1(w->metaObject()->className()));
    }
    return unnamed;
}

class AccessibleNamesTest : public AppFixture {
protected:
};

TEST_F(AccessibleNamesTest, EveryControlOfEveryWindowHasAName) {
    app = std::make_unique<Application>(*settings, fake.fake, services);
    app->prepareWindows();
    const struct {
        WindowId id;
        const char* name;
    } windows[] = {
        {WindowId::Main, "main"},       {WindowId::Mini, "mini"},           {WindowId::Preferences, "preferences"},
        {WindowId::Log, "log"},         {WindowId::Edit, "edit"},           {WindowId::Help, "help"},
        {WindowId::History, "history"}, {WindowId::Favorites, "favorites"}, {WindowId::Utility, "utility"},
    };
    for (const auto& w : windows) {
        QWidget* window = app->windows().window(w.id);
        ASSERT_NE(window, nullptr) << w.name;
        int walked = 0;
        const QStringList unnamed = unnamedControls(window, walked);
        EXPECT_GT(walked, 0) << w.name;
        EXPECT_TRUE(unnamed.isEmpty()) << w.name << " window: " << unnamed.join(QStringLiteral(", ")).toStdString();
    }
}

}  // namespace
