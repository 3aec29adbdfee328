#include "settings/settings_binding.h"
#include "settings/color_well.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <cmath>
#include <memory>

namespace vorlane {

namespace {

// Calls `show` now and whenever `key` changes in the store.
template <typename Widget, typename Show> void follow(Widget* w, SettingsStore& store, SettingsKey key, Show show) {
    show();
    QObject::connect(&store, &SettingsStore::valueChanged, w, [key, show](const QString& changed) {
        if (changed == key) show();
    });
}

}  // namespace

void bindCheckBox(QCheckBox* box, SettingsStore& store, SettingsKey key) {
    follow(box, store, key, [box, &store, key] {
        QSignalBlocker b(box);
        box->setChecked(store.boolOrInitial(key));
    });
    QObject::connect(box, &QCheckBox::toggled, box, [&store, key](bool on) { store.setBool(key, on); });
}

void bindComboBox(QComboBox* combo, SettingsStore& store, SettingsKey key) {
    follow(combo, store, key, [combo, &store, key] {
        QSignalBlocker b(combo);
        int i = store.indexOrInitial(key);
        // A stored position outside the item list selects nothing.
        combo->setCurrentIndex(i >= 0 && i < combo->count() ? i : -1);
    });
    QObject::connect(combo, &QComboBox::activated, combo, [&store, key](int i) { store.setFloat(key, double(i)); });
}

void bindButtonGroup(QButtonGroup* group, SettingsStore& store, SettingsKey key) {
    follow(group, store, key, [group, &store, key] {
        QAbstractButton* b = group->button(store.indexOrInitial(key));
        if (b) {
            QSignalBlocker bl(b);
            b->setChecked(true);
        }
    });
    QObject::connect(group, &QButtonGroup::idClicked, group,
                     [&store, key](int id) { store.setFloat(key, double(id)); });
}

void bindLineEdit(QLineEdit* edit, SettingsStore& store, SettingsKey key, bool asReal) {
    // While the field stores what the user typed, the value coming back
    // leaves the text alone: it is the user's ("0." on its way to "0.5").
    auto storing = std::make_shared<bool>(false);
    auto show = [edit, &store, key, asReal] {
        QSignalBlocker b(edit);
        const QVariant v = store.valueOrInitial(key);
        const QString text = asReal && v.isValid() ? QString::number(v.toDouble()) : v.toString();
        // setText() puts the cursor at the end even for the same text, which
        // would throw a user editing the middle of a path to its end.
        if (edit->text() != text) edit->setText(text);
    };
    follow(edit, store, key, [show, storing] {
        if (!*storing) show();
    });
    QObject::connect(edit, &QLineEdit::textEdited, edit, [&store, key, asReal, storing](const QString& t) {
        double number = 0;
        if (asReal) {
            // An empty or partial number ("", "-", "1e") is an edit in
            // progress: stored once it parses. "inf", "nan" and numbers
            // beyond the double range parse but name no number the
            // emulator takes: never stored.
            bool ok = false;
            number = t.trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(number)) return;
        }
        *storing = true;
        if (asReal) store.setFloat(key, number);
        else store.setString(key, t);
        *storing = false;
    });
    if (asReal) {
        // Leaving a field that does not hold a number shows the stored value.
        QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit, show] {
            bool ok = false;
            const double number = edit->text().trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(number)) show();
        });
    }
}

void bindSpinBox(QSpinBox* spin, SettingsStore& store, SettingsKey key) {
    follow(spin, store, key, [spin, &store, key] {
        QSignalBlocker b(spin);
        spin->setValue(int(store.realOrInitial(key)));
    });
    QObject::connect(spin, &QSpinBox::valueChanged, spin, [&store, key](int v) { store.setFloat(key, double(v)); });
}

void bindDoubleSpinBox(QDoubleSpinBox* spin, SettingsStore& store, SettingsKey key) {
    follow(spin, store, key, [spin, &store, key] {
        QSignalBlocker b(spin);
        spin->setValue(store.realOrInitial(key));
    });
    QObject::connect(spin, &QDoubleSpinBox::valueChanged, spin, [&store, key](double v) { store.setFloat(key, v); });
}

void bindColorWell(ColorWell* well, SettingsStore& store, SettingsKey key) {
    follow(well, store, key, [well, &store, key] {
        if (auto c = store.colorOrInitial(key)) well->setColor(*c);
    });
    QObject::connect(well, &ColorWell::colorChanged, well,
                     [&store, key](const SettingsColor& c) { store.setColor(key, c); });
}

}  // namespace vorlane
