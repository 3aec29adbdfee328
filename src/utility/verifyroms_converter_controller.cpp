/*
 * Connects the verifyroms tab to the converter. The constructor ties each category's check box and
 * the path field to their settings; a click on the convert button then runs the whole job in one
 * call: read the ticks, convert, ask for a target, save, show the status.
 */
#include "utility/verifyroms_converter_controller.h"

#include "platform/platform.h"
#include "settings/settings_binding.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "utility/utility_tool_frame.h"
#include "utility/verifyroms_converter.h"

#include "ui_UtilityWindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QSet>

namespace vorlane {

VerifyromsConverterController::VerifyromsConverterController(Ui::UtilityWindow& form, UtilityToolFrame& frame,
                                                             QObject* parent)
    : QObject(parent), m_ui(form), m_frame(frame) {
    // Boxes are looked up by the names in the category table, and a name without a box in the form
    // is skipped, so that category then has just its stored or initial value.
    SettingsStore& s = m_frame.settings();
    // One check box per result category, each bound to its key.
    for (const VerifyromsCategory& c : kVerifyromsCategories)
        if (auto* box = m_ui.tabVerify->findChild<QCheckBox*>(QString::fromLatin1(c.checkBox)))
            bindCheckBox(box, s, c.settingsKey);
    m_frame.bindPathField(this, m_ui.verifyromsTextField, m_ui.button_verify, Key::verifyromsText, true, false);
    connect(m_ui.button_convert2, &QPushButton::clicked, this, &VerifyromsConverterController::convert);
}

void VerifyromsConverterController::clearStatus() { m_ui.infoTextField4->setText(QString()); }

void VerifyromsConverterController::convert() {
    QLabel* status = m_ui.infoTextField4;
    status->setText(QCoreApplication::translate("vorlane::UtilityText", VerifyromsText::kExtracting));
    // The ticks come from the settings, not from the boxes, with the same rule as
    // storedVerifyromsCategories.
    QSet<QString> ticked;
    for (const VerifyromsCategory& c : kVerifyromsCategories)
        if (m_frame.settings().boolOrInitial(c.settingsKey)) ticked.insert(c.settingsKey.toString());
    // Both ways out of this method, the early return and the end, must stop the indicator started
    // here.
    m_frame.startIndicator();
    VerifyromsResult r = convertVerifyroms(m_ui.verifyromsTextField->text(), ticked);
    if (!r.ok) {
        m_frame.reportFailure(status, r.statusText, r.shouldBeep());
        m_frame.stopIndicator();
        return;
    }
    const QString path = m_frame.platform().runSavePanel(
        {.title = tr("Save Verifyroms text"), .defaultFileName = QStringLiteral("verifyroms_convert.txt")});
    if (path.isEmpty()) {
        status->setText(QCoreApplication::translate("vorlane::UtilityText", VerifyromsText::kCancel));
    } else {
        QString text;
        const bool saved = saveVerifyroms(path, r.output, &text);
        // The status shows the saved text or the write error; the finishing sound is kept for a
        // successful save.
        status->setText(text);
        if (saved) m_frame.playFinishedSound();
    }
    m_frame.stopIndicator();
}

}  // namespace vorlane
