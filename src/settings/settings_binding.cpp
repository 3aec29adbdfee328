#include "settings/settings_binding.h"
#include "settings/color_well.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

namespace vorlane {

namespace {

// Calls `show` now and whenever `key` changes in the store.
template <typename Widget, typename Show>
void follow(Widget* w, SettingsStore& store, SettingsKey key, Show show) {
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
    QObject::connect(combo, &QComboBox::activated, combo,
                     [&store, key](int i) { store.setFloat(key, double(i)); });
}

void bindButtonGroup(QButtonGroup* group, SettingsStore& store, SettingsKey key) {
    follow(group, store, key, [group, &store, key] {
        QAbstractButton* b = group->button(store.indexOrInitial(key));
        if (b) { QSignalBlocker bl(b); b->setChecked(true); }
    });
    QObject::connect(group, &QButtonGroup::idClicked, group,
                     [&store, key](int id) { store.setFloat(key, double(id)); });
}

void bindLineEdit(QLineEdit* edit, SettingsStore& store, SettingsKey key, bool asReal) {
    follow(edit, store, key, [edit, &store, key, asReal] {
        QSignalBlocker b(edit);
        QVariant v = store.valueOrInitial(key);
        // A value typed into the field comes back here: leave the text alone
        // while it says the stored value, so "0." can become "0.5".
        if (asReal && v.isValid() && edit->text().toDouble() == v.toDouble() && !edit->text().isEmpty()) return;
        const QString text = asReal && v.isValid() ? QString::number(v.toDouble()) : v.toString();
        // setText() puts the cursor at the end even for the same text, which
        // would throw a user editing the middle of a path to its end.
        if (edit->text() != text) edit->setText(text);
    });
    QObject::connect(edit, &QLineEdit::textEdited, edit, [&store, key, asReal](const QString& t) {
        if (asReal) store.setFloat(key, t.toDouble());
        else store.setString(key, t);
    });
}

void bindSpinBox(QSpinBox* spin, SettingsStore& store, SettingsKey key) {
    follow(spin, store, key, [spin, &store, key] {
        QSignalBlocker b(spin);
        spin->setValue(int(store.realOrInitial(key)));
    });
    QObject::connect(spin, &QSpinBox::valueChanged, spin,
                     [&store, key](int v) { store.setFloat(key, double(v)); });
}

void bindDoubleSpinBox(QDoubleSpinBox* spin, SettingsStore& store, SettingsKey key) {
    follow(spin, store, key, [spin, &store, key] {
        QSignalBlocker b(spin);
        spin->setValue(store.realOrInitial(key));
    });
    QObject::connect(spin, &QDoubleSpinBox::valueChanged, spin,
                     [&store, key](double v) { store.setFloat(key, v); });
}

void bindColorWell(ColorWell* well, SettingsStore& store, SettingsKey key) {
    follow(well, store, key, [well, &store, key] {
        if (auto c = store.colorOrInitial(key)) well->setColor(*c);
    });
    QObject::connect(well, &ColorWell::colorChanged, well,
                     [&store, key](const SettingsColor& c) { store.setColor(key, c); });
}

}  // namespace vorlane
