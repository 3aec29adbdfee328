/*
 * Runs the software window: reads the lists on a worker thread, shows those of a chosen list or
 * machine, has them checked, and asks for a launch by signal. The state goes from NotRead through
 * Reading to Read, where takeLists() brings in the result. From there choose() sets the source,
 * applySource() builds the rows, applyFilter() picks those to show, and the table's current row
 * drives showDetails(). Rows are positions in m_lists, so new lists must be followed by
 * applySource(). A choice made before the lists are there waits in m_pending.
 */
#include "software/software_window_controller.h"

#include "appearance/window_system.h"
#include "media/aspect_view.h"
#include "media/picture_rule.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "software/software_launch.h"
#include "software/software_table_model.h"
#include "ui_SoftwareWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

namespace vorlane {

namespace {

// Return or Enter in the table launches the selected item.
class ReturnLaunches : public QObject {
public:
    ReturnLaunches(SoftwareWindowController* controller, QObject* parent) : QObject(parent), m_controller(controller) {}

protected:
    // Returning true keeps the key from the table itself, which would otherwise handle it after
    // this filter.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_controller->launchSelected();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    SoftwareWindowController* m_controller;
};

// "SoftwareSystems" holds one "list<TAB>system" a line.
QStringList systemLines(const SettingsStore& settings) {
    return settings.storedString(Key::softwareSystems).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

// Builds and connects the window but reads no lists: that waits for ensureRead(), at the first
// show or launch.
SoftwareWindowController::SoftwareWindowController(SettingsStore& settings, OptionTranslator& translator,
                                                   PictureLoader& pictures, ZipShelf& archives,
                                                   const QString& dataFolder, QObject* parent)
    : QObject(parent), m_settings(settings), m_translator(translator), m_dataFolder(dataFolder),
      m_ui(std::make_unique<Ui::SoftwareWindow>()), m_window(std::make_unique<QWidget>()), m_pictures(archives) {
    m_ui->setupUi(m_window.get());
    m_picture = new AspectView(m_ui->softwarePictureBox);
    m_picture->setObjectName(QStringLiteral("softwarePicture"));
    m_picture->setSettings(&m_settings);
    m_picture->setLoader(&pictures);
    m_ui->softwarePictureBox->layout()->addWidget(m_picture);
    m_ui->softwareSplitter->setStretchFactor(0, 3);
    m_ui->softwareSplitter->setStretchFactor(1, 1);

    m_model = new SoftwareTableModel(this);
    // The model keeps the addresses of these members, which stay the same when their contents are
    // replaced; each later change of the rows is told to it by another setSource().
    m_model->setSource(&m_lists, &m_search.rows(), &m_present);
    QTableView* table = m_ui->softwareTable;
    table->setModel(m_model);
    // Fixed row heights: a reset of a hundred thousand rows measures none.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->horizontalHeader()->setStretchLastSection(true);
    // Widths for the seven columns from Name to Present; the eighth, List, takes the space that is
    // left.
    const int widths[] = {100, 320, 180, 50, 150, 75, 65};
    for (int c = 0; c < int(std::size(widths)); ++c) table->setColumnWidth(c, widths[c]);
    table->installEventFilter(new ReturnLaunches(this, this));
    m_ui->verifyProgress->hide();
    say(QString());

    m_systemMenu = new QMenu(m_window.get());
    m_systemMenu->setObjectName(QStringLiteral("softwareSystemMenu"));

    m_showWindow = new QAction(tr("Software Lists"), this);
    m_showWindow->setObjectName(QStringLiteral("showSoftwareWindow"));
    connect(m_showWindow, &QAction::triggered, this, &SoftwareWindowController::showWindow);

    // Qt emits activated only for a choice by the user, so the setCurrentIndex() calls in choose()
    // do not start another choose(). A list and a system exclude each other: choosing one empties
    // the other.
    connect(m_ui->softwareListPopUp, &QComboBox::activated, this, [this](int index) {
        choose({m_ui->softwareListPopUp->itemData(index).toString(), {}});
    });
    connect(m_ui->softwareSystemPopUp, &QComboBox::activated, this, [this](int index) {
        const QString system = m_ui->softwareSystemPopUp->itemData(index).toString();
        // "Any system" goes back to the list of the system's first row.
        if (system.isEmpty()) choose({currentList(), {}});
        else choose({{}, system});
    });
    connect(m_ui->softwareFilterField, &QLineEdit::textChanged, this, &SoftwareWindowController::applyFilter);
    connect(m_ui->availableOnlyBox, &QCheckBox::toggled, this, &SoftwareWindowController::applyFilter);
    connect(table, &QTableView::doubleClicked, this, &SoftwareWindowController::launchSelected);
    connect(m_ui->runSoftwareButton, &QPushButton::clicked, this, &SoftwareWindowController::launchSelected);
    connect(m_ui->runOnButton, &QPushButton::clicked, this, &SoftwareWindowController::chooseAndLaunch);
    connect(m_ui->verifyButton, &QPushButton::clicked, this, &SoftwareWindowController::verifyCurrentList);
    connect(m_ui->cancelVerifyButton, &QPushButton::clicked, this, &SoftwareWindowController::cancelVerify);
    // The signal also comes when applyFilter() selects the same item again after a model reset, so
    // showDetails(false) checks for itself whether the item has changed.
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { showDetails(false); });

    connect(&m_listsReader, &QFutureWatcher<SoftwareLists>::finished, this, &SoftwareWindowController::takeLists);
    connect(&m_historyReader, &QFutureWatcher<SoftwareHistory>::finished, this, [this] {
        m_history = m_historyReader.future().takeResult();
        showDetails(true);
    });

    connect(&m_audit, &SoftwareAudit::progressChanged, this, [this](int done, int total) {
        // The maximum is at least 1, because a QProgressBar with minimum and maximum 0 shows a
        // busy bar. The value is held within the maximum, because Qt ignores one out of range: 12
        // done of 10 shows 10.
        m_ui->verifyProgress->setMaximum(std::max(total, 1));
        m_ui->verifyProgress->setValue(std::min(done, std::max(total, 1)));
    });
    connect(&m_audit, &SoftwareAudit::finished, this, [this](const QString& list, const ListAudit& result) {
        // With nothing kept yet, a new set is made for the same emulator version and ROM folder
        // that loadSoftwareAudits() is asked with.
        if (!m_audits) m_audits = SoftwareAudits{m_paths.emulatorVersion, m_paths.auditRomFolder, {}};
        m_audits->lists.insert(list, result);
        QString error;
        if (!saveSoftwareAudits(m_dataFolder, *m_audits, &error)) say(error);
        else if (const SoftwareList* l = m_lists.find(list)) say(tr("%1: %2").arg(list, availabilityText(*l, result)));
        // The buttons are put back first; applyFilter() then shows the new result, which can
        // change what the box for available items lets through. verifyEnded comes last, when the
        // window is up to date.
        endVerify();
        applyFilter();
        emit verifyEnded(list);
    });
    connect(&m_audit, &SoftwareAudit::failed, this, [this](const QString& list, const QString& why) {
        say(why);
        endVerify();
        emit verifyEnded(list);
    });
    connect(&m_audit, &SoftwareAudit::cancelled, this, [this](const QString& list) {
        say(tr("The check of %1 was cancelled.").arg(list));
        endVerify();
        emit verifyEnded(list);
    });
    connect(&m_settings, &SettingsStore::valueChanged, this, &SoftwareWindowController::settingChanged);
}

SoftwareWindowController::~SoftwareWindowController() {
    // A read still running ends before what it reports to goes.
    for (QFutureWatcherBase* reader :
         {static_cast<QFutureWatcherBase*>(&m_listsReader), static_cast<QFutureWatcherBase*>(&m_historyReader)})
        if (reader->isRunning()) reader->waitForFinished();
}

QComboBox* SoftwareWindowController::listPopUp() const { return m_ui->softwareListPopUp; }
QComboBox* SoftwareWindowController::systemPopUp() const { return m_ui->softwareSystemPopUp; }
QLineEdit* SoftwareWindowController::filterField() const { return m_ui->softwareFilterField; }
QCheckBox* SoftwareWindowController::availableOnlyBox() const { return m_ui->availableOnlyBox; }
QTableView* SoftwareWindowController::table() const { return m_ui->softwareTable; }
QPlainTextEdit* SoftwareWindowController::infoText() const { return m_ui->softwareInfoText; }
QLabel* SoftwareWindowController::countLabel() const { return m_ui->softwareCountLabel; }
QLabel* SoftwareWindowController::messageLabel() const { return m_ui->softwareMessageLabel; }
QProgressBar* SoftwareWindowController::verifyProgress() const { return m_ui->verifyProgress; }
QPushButton* SoftwareWindowController::verifyButton() const { return m_ui->verifyButton; }
QPushButton* SoftwareWindowController::cancelVerifyButton() const { return m_ui->cancelVerifyButton; }

// --- reading ---------------------------------------------------------------

void SoftwareWindowController::setMachineFacts(const MachineFactsTable* facts) {
    // Only the pointer is kept, so the table must live until another is set. Before the lists are
    // read there is nothing to refresh: takeLists() fills the menus from m_systems later.
    m_facts = facts;
    m_systems = facts ? SoftwareSystems(*facts) : SoftwareSystems();
    if (m_state != State::Read) return;
    fillListPopUp();
    fillSystemPopUp();
    // The rows of a list do not depend on the facts; those of a system do, through its lists and
    // their filters.
    if (!m_source.system.isEmpty()) applySource();
}

void SoftwareWindowController::ensureRead() {
    if (m_state != State::NotRead) return;
    m_state = State::Reading;
    m_paths = softwarePaths(m_settings, m_translator);
    say(m_paths.problem.isEmpty() ? tr("Reading the software lists…") : m_paths.problem);
    // The folders are captured by copy, as the function runs on another thread while m_paths can
    // change. Without folders it gives empty lists, so that takeLists() still runs and reports the
    // problem.
    m_listsReader.setFuture(QtConcurrent::run([folders = m_paths.hashFolders] {
        return folders.isEmpty() ? SoftwareLists() : SoftwareLists::read(folders);
    }));
    loadPictureLibrary(m_pictures, m_settings);
    readHistory();
}

void SoftwareWindowController::readHistory() {
    const QString path = m_settings.storedString(Key::historyPath);
    // ensureRead() calls this at each new read of the lists; as long as the path is the same, the
    // history already read stays.
    if (path == m_historyPath) return;
    m_historyPath = path;
    m_history = {};
    if (m_historyReader.isRunning()) m_historyReader.waitForFinished();
    if (!path.isEmpty() && isXmlHistoryFile(path))
        m_historyReader.setFuture(QtConcurrent::run([path] { return readSoftwareHistory(path); }));
}

void SoftwareWindowController::takeLists() {
    // Taken already by a launch that waited for the read.
    if (m_state != State::Reading) return;
    // This replaces the lists while the model still holds rows of the old ones, so choose() below
    // must run before control returns to the event loop and the table is painted.
    m_lists = m_listsReader.future().takeResult();
    m_state = State::Read;
    // One slot for each list, by its position in m_lists and marked as not read; presentIn() fills
    // a slot when it is first asked for.
    m_present.assign(m_lists.lists().size(), {});
    m_presentRead.assign(m_lists.lists().size(), false);
    QString error;
    m_audits = loadSoftwareAudits(m_dataFolder, m_paths.emulatorVersion, m_paths.auditRomFolder, &error);
    QStringList problems;
    if (!m_paths.problem.isEmpty()) problems << m_paths.problem;
    problems << m_lists.problems();
    if (!error.isEmpty()) problems << error;
    say(problems.join(QLatin1Char('\n')));
    // Both menus are filled before choose(), which looks for its entries in them.
    fillListPopUp();
    fillSystemPopUp();
    // A choice that waited wins over the source shown before. It is then cleared, so that the next
    // read does not bring it back.
    choose(m_pending.value_or(m_source));
    m_pending.reset();
    emit listsRead();
}

void SoftwareWindowController::settingChanged(const QString& key) {
    if (key == Key::historyPath && m_state != State::NotRead) {
        readHistory();
        showDetails(true);
    }
    const bool paths = key == Key::softwareHashPath || key == Key::romsPath || key == Key::romsPathCheckButton ||
                       key == Key::executionPath;
    if (!paths || m_state != State::Read) return;
    // Read again at the next show, or now when the window is up.
    m_pending = m_source;
    // Set after the source has been saved: ensureRead() works only from NotRead, and takeLists()
    // then goes back to the saved source.
    m_state = State::NotRead;
    if (m_window->isVisible()) ensureRead();
}

void SoftwareWindowController::fillListPopUp() {
    QComboBox* popUp = m_ui->softwareListPopUp;
    popUp->clear();
    popUp->addItem(tr("All lists"), QString());
    for (const SoftwareList& l : m_lists.lists()) popUp->addItem(tr("%1 (%2)").arg(l.description, l.name), l.name);
    // Lists machines name without a file in the hash folders.
    const QStringList missing = m_systems.missingLists(m_lists);
    // A combo box has a QStandardItemModel unless it is given another; through it the entries
    // without a file are shown but cannot be chosen.
    auto* items = qobject_cast<QStandardItemModel*>(popUp->model());
    for (const QString& name : missing) {
        popUp->addItem(tr("%1 (no file in the hash folders)").arg(name), name);
        if (items) items->item(popUp->count() - 1)->setEnabled(false);
    }
    // findData() gives -1 for a list that is gone, and max() turns that into entry 0, "All lists".
    popUp->setCurrentIndex(std::max(0, popUp->findData(m_source.list)));
}

void SoftwareWindowController::fillSystemPopUp() {
    QComboBox* popUp = m_ui->softwareSystemPopUp;
    popUp->clear();
    popUp->addItem(tr("Any system"), QString());
    if (!m_facts) return;
    QStringList systems;
    // The same three tests as in the constructor of SoftwareSystems. They must stay in step, or
    // the menu could offer a machine that systemsForList() never returns.
    for (const MachineFacts& m : m_facts->machines())
        if (!m.softwareLists.isEmpty() && !m.isDevice && m.runnable) systems << m.name;
    systems.sort();
    for (const QString& s : std::as_const(systems)) popUp->addItem(s, s);
    popUp->setCurrentIndex(std::max(0, popUp->findData(m_source.system)));
}

// --- the source and the filter ---------------------------------------------

void SoftwareWindowController::showWindow() {
    ensureRead();
    bringToFront(m_window.get());
}

void SoftwareWindowController::showList(const QString& list) {
    if (m_state == State::Read) choose({list, {}});
    else m_pending = Source{list, {}};
    showWindow();
}

void SoftwareWindowController::showSystem(const QString& system) {
    if (m_state == State::Read) choose({{}, system});
    else m_pending = Source{{}, system};
    showWindow();
}

// Makes `source` the current one and brings both menus into line with it before the rows are
// built; an empty or unknown name selects entry 0.
void SoftwareWindowController::choose(const Source& source) {
    m_source = source;
    m_ui->softwareListPopUp->setCurrentIndex(std::max(0, m_ui->softwareListPopUp->findData(source.list)));
    m_ui->softwareSystemPopUp->setCurrentIndex(std::max(0, m_ui->softwareSystemPopUp->findData(source.system)));
    applySource();
}

// Looks through the ROM folders for a list on first use and keeps the names found until
// takeLists() empties the slots. The index must be a position in m_lists. The reference stays good
// until then, as the vector is not resized in between.
const QSet<QString>& SoftwareWindowController::presentIn(int listIndex) {
    const auto i = size_t(listIndex);
    if (!m_presentRead[i]) {
        m_present[i] = presentSoftware(m_paths.romFolders, m_lists.lists()[i].name);
        m_presentRead[i] = true;
    }
    return m_present[i];
}

void SoftwareWindowController::applySource() {
    std::vector<SoftwareRow> rows;
    // A system wins over a list, and neither means all lists. A system the facts do not know
    // leaves the table empty.
    if (!m_source.system.isEmpty()) {
        if (const MachineFacts* machine = m_facts ? m_facts->find(m_source.system) : nullptr)
            rows = rowsForSystem(m_lists, *machine);
    } else if (!m_source.list.isEmpty()) {
        rows = rowsForList(m_lists, m_source.list);
    } else {
        rows = rowsForAll(m_lists);
    }
    // One folder listing per list of the rows; then the items with files.
    m_presentCount = 0;
    int last = -1;
    const QSet<QString>* present = nullptr;
    for (const SoftwareRow& r : rows) {
        // The names are looked up only when the list changes from one row to the next; -1 is no
        // list's position, so the first row always does it.
        if (r.list != last) {
            last = r.list;
            present = &presentIn(r.list);
        }
        if (!present->isEmpty() && isSoftwarePresent(*present, m_lists.lists()[size_t(r.list)].items[size_t(r.item)]))
            ++m_presentCount;
    }
    m_search.setRows(m_lists, std::move(rows));
    // Positions in the old rows mean nothing now. Without this, an item at the same position would
    // be taken for the one whose details are on show, and its own details would be skipped.
    m_detailsOf = -1;
    m_model->setSource(&m_lists, &m_search.rows(), &m_present);
    applyFilter();
}

void SoftwareWindowController::applyFilter() {
    // The text can change while the lists are being read; takeLists() applies it afterwards
    // through choose().
    if (m_state != State::Read) return;
    // The selected item, as its position in the search's rows.
    const int current = m_ui->softwareTable->currentIndex().row();
    // Taken before setShown(), whose reset clears the current index. An item's position in the
    // search's rows is the same whatever the filter, while its table row is not.
    const int kept = current >= 0 && current < int(m_model->shown().size()) ? m_model->shown()[size_t(current)] : -1;

    const std::vector<int>& matches = m_search.filter(m_ui->softwareFilterField->text());
    // Available means what the emulator's last kept check said, not that files are there: the
    // items of a list without a kept check are left out.
    if (m_ui->availableOnlyBox->isChecked()) {
        std::vector<int> shown;
        for (int i : matches) {
            const SoftwareRow& r = m_search.rows()[size_t(i)];
            const SoftwareList& l = m_lists.lists()[size_t(r.list)];
            const ListAudit* audit = auditOf(l.name);
            if (audit && audit->available.contains(l.items[size_t(r.item)].name)) shown.push_back(i);
        }
        m_model->setShown(std::move(shown));
    } else {
        m_model->setShown(matches);
    }
    // The selected item stays selected while it is shown (the rows shown
    // are in the search's order); else the first row.
    const std::vector<int>& shown = m_model->shown();
    // With shown {2, 5, 9}, a kept 5 is found at table row 1; a kept 6 lands on 9, which differs,
    // so row 0 is taken. A kept -1 never matches, as positions start at 0.
    const auto at = std::lower_bound(shown.begin(), shown.end(), kept);
    const int row = at != shown.end() && *at == kept ? int(at - shown.begin()) : 0;
    // An empty table has no row to select, so no signal would come to clear the details.
    if (m_model->rowCount() > 0) m_ui->softwareTable->setCurrentIndex(m_model->index(row, 0));
    else showDetails(true);
    // Needed although showDetails() updates the count too, because that returns early when the
    // item has stayed the same.
    updateCount();
}

const ListAudit* SoftwareWindowController::auditOf(const QString& list) const {
    if (!m_audits) return nullptr;
    const auto found = m_audits->lists.constFind(list);
    return found == m_audits->lists.constEnd() ? nullptr : &*found;
}

// The chosen list, or, for a system or all lists, that of the selected row, so the answer can
// change as the selection moves. It is empty when neither is there.
QString SoftwareWindowController::currentList() const {
    if (!m_source.list.isEmpty()) return m_source.list;
    const SoftwareList* list = m_model->listAt(m_ui->softwareTable->currentIndex().row());
    return list ? list->name : QString();
}

void SoftwareWindowController::updateCount() {
    QStringList parts;
    parts << tr("%1 of %2 shown").arg(m_model->rowCount()).arg(m_search.rows().size());
    // Counted in applySource() over all rows of the source, so the filter does not change it.
    parts << tr("%1 with files").arg(m_presentCount);
    const QString list = currentList();
    if (const SoftwareList* l = m_lists.find(list)) {
        const ListAudit* audit = auditOf(list);
        parts << (audit ? tr("%1: %2").arg(list, availabilityText(*l, *audit)) : tr("%1: not checked").arg(list));
    }
    m_ui->softwareCountLabel->setText(parts.join(QStringLiteral("  ·  ")));
    // The button is off without a list to check and during a check; endVerify() comes here to have
    // it set again.
    m_ui->verifyButton->setEnabled(!list.isEmpty() && !m_audit.isRunning());
}

void SoftwareWindowController::say(const QString& message) {
    m_ui->softwareMessageLabel->setText(message);
    m_ui->softwareMessageLabel->setVisible(!message.isEmpty());
}

// --- the details -----------------------------------------------------------

void SoftwareWindowController::showDetails(bool again) {
    const int row = m_ui->softwareTable->currentIndex().row();
    const SoftwareList* list = m_model->listAt(row);
    const SoftwareItem* item = m_model->itemAt(row);
    // Typing in the filter keeps the selected item: its details stay.
    const int shownItem = list ? m_model->shown()[size_t(row)] : -1;
    // `again` is for a changed history, where the same item needs new text. The case of no item,
    // -1, always goes on, even when m_detailsOf is -1 as well.
    if (!again && shownItem == m_detailsOf && shownItem >= 0) return;
    m_detailsOf = shownItem;
    if (!list || !item) {
        m_picture->setPicturePath(placeholderPath());
        m_ui->softwareInfoText->clear();
        emit detailsShown();
        return;
    }
    QString kind = pictureFolderKind(m_settings.indexOrInitial(Key::screenfolder));
    if (kind.isEmpty()) kind = QStringLiteral("snap");
    const QString picture = m_pictures.find(kind, PictureSubject::software(list->name, item->name, item->cloneOf),
                                            m_settings.boolOrInitial(Key::suppressPS));
    m_picture->setPicturePath(picture.isEmpty() ? placeholderPath() : picture);

    QStringList text;
    text << tr("%1\n%2:%3").arg(item->description, list->name, item->name);
    if (!item->cloneOf.isEmpty()) text << tr("Clone of %1").arg(item->cloneOf);
    if (item->parts.size() > 1) {
        QStringList parts;
        for (const SoftwarePart& p : item->parts) {
            const QString id = p.feature(u"part_id");
            parts << (id.isEmpty() ? p.name : tr("%1 (%2)").arg(p.name, id));
        }
        text << tr("Parts: %1").arg(parts.join(QStringLiteral(", ")));
    }
    if (!item->usage.isEmpty()) text << tr("Usage: %1").arg(item->usage);
    switch (m_history.status) {
    case DatLookup::Found: {
        QString entry = m_history.text(list->name, item->name);
        // A clone without an entry of its own gets the one of the item it is a clone of.
        if (entry.isEmpty() && !item->cloneOf.isEmpty()) entry = m_history.text(list->name, item->cloneOf);
        text << (entry.isEmpty() ? tr("No history entry.")
                                 : entry.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        break;
    }
    case DatLookup::Unreadable: text << m_history.detail; break;
    case DatLookup::NoEntry:
    case DatLookup::FileMissing: break;
    }
    m_ui->softwareInfoText->setPlainText(text.join(QStringLiteral("\n\n")));
    // The selected row can belong to another list than before, and the count line and the check
    // button speak of that list.
    updateCount();
    emit detailsShown();
}

// --- launching -------------------------------------------------------------

QString SoftwareWindowController::rememberedSystem(const QString& list) const {
    // The tab is part of the prefix, so that the list "abc" does not match a line for "abcd". What
    // follows it on the line is the machine.
    const QString prefix = list + QLatin1Char('\t');
    for (const QString& line : systemLines(m_settings))
        if (line.startsWith(prefix)) return line.mid(prefix.size());
    return {};
}

void SoftwareWindowController::rememberSystem(const QString& list, const QString& system) {
    const QString prefix = list + QLatin1Char('\t');
    QStringList lines = systemLines(m_settings);
    // The old line goes first, so that each list keeps one line; sorting makes the stored text the
    // same whatever the order of the choices.
    lines.removeIf([&prefix](const QString& line) { return line.startsWith(prefix); });
    lines << prefix + system;
    lines.sort();
    m_settings.setString(Key::softwareSystems, lines.join(QLatin1Char('\n')));
}

// Takes "LIST:SOFTWARE" without a part, or the path of an item in a ROM folder. False means that
// no known item was meant and nothing was launched. True means that the item was found and dealt
// with, even if launchOn() then only reports a problem.
bool SoftwareWindowController::launchDocument(const QString& document) {
    // The paths alone decide whether it can be software; the lists are read
    // only then.
    if (m_state == State::NotRead) m_paths = softwarePaths(m_settings, m_translator);
    QString list, item;
    SoftwareName name;
    if (!QDir::isAbsolutePath(document) && parseSoftwareName(document, name) && name.part.isEmpty()) {
        list = name.list;
        item = name.software;
    } else if (QDir::isAbsolutePath(document)) {
        // "<ROM folder>/<list>/<software>.zip", ".7z" or a folder.
        const QFileInfo file(document);
        // For "/roms/abc/one.two.zip" the folder is "/roms/abc", the root "/roms", the list "abc"
        // and the software "one.two", as completeBaseName() drops the last suffix only. The root
        // must be one of the ROM folders, compared as text with links left unresolved.
        const QString folder = file.absolutePath();
        const QString root = QFileInfo(folder).absolutePath();
        const bool inRomFolder = std::any_of(m_paths.romFolders.begin(), m_paths.romFolders.end(),
                                             [&root](const QString& f) { return QDir(f).absolutePath() == root; });
        if (!inRomFolder) return false;
        list = QFileInfo(folder).fileName();
        const QString suffix = file.suffix().toLower();
        item =
            suffix == QLatin1String("zip") || suffix == QLatin1String("7z") ? file.completeBaseName() : file.fileName();
    } else {
        return false;
    }
    ensureRead();
    // The finished signal needs the event loop, so after the wait takeLists() is called directly;
    // the signal that follows finds the state Read and does nothing.
    if (m_state == State::Reading) {
        m_listsReader.waitForFinished();
        takeLists();
    }
    const SoftwareList* l = m_lists.find(list);
    const SoftwareItem* software = l ? l->find(item) : nullptr;
    if (!software) return false;
    const QList<SoftwareSystem> systems = m_systems.systemsForItem(list, *software);
    const QString remembered = rememberedSystem(list);
    // The remembered machine counts only if it can run this very item, since its filter may refuse
    // some items of the list.
    const bool known = std::any_of(systems.begin(), systems.end(),
                                   [&remembered](const SoftwareSystem& s) { return s.machine == remembered; });
    if (known) launchOn(remembered, list, item);
    else if (systems.size() == 1) launchOn(systems.first().machine, list, item);
    else {
        // The window shows the item and says why it is not launched, or
        // lets the user choose its machine.
        showList(list);
        if (const int row = m_model->rowOf(list, item); row >= 0)
            m_ui->softwareTable->setCurrentIndex(m_model->index(row, 0));
        launch(true);
    }
    return true;
}

void SoftwareWindowController::launchSelected() { launch(false); }

void SoftwareWindowController::chooseAndLaunch() { launch(true); }

// Launches the selected item. The machine is, in this order, the chosen system, the remembered one
// or the only one possible; the menu is for the rest. `ask` skips all three, so the menu comes up
// even for a single machine.
void SoftwareWindowController::launch(bool ask) {
    const int row = m_ui->softwareTable->currentIndex().row();
    const SoftwareList* list = m_model->listAt(row);
    const SoftwareItem* item = m_model->itemAt(row);
    if (!list || !item) return;
    // No look at systemsForItem() here: the rows of a system have already been through its filter.
    if (!m_source.system.isEmpty() && !ask) {
        launchOn(m_source.system, list->name, item->name);
        return;
    }
    const QList<SoftwareSystem> systems = m_systems.systemsForItem(list->name, *item);
    if (systems.isEmpty()) {
        say(tr("No machine of the catalogue runs %1:%2. Import the catalogue in the utility window so that the "
               "machines and their software lists are known.")
                .arg(list->name, item->name));
        return;
    }
    if (!ask) {
        const QString remembered = rememberedSystem(list->name);
        const bool known = std::any_of(systems.begin(), systems.end(),
                                       [&remembered](const SoftwareSystem& s) { return s.machine == remembered; });
        if (known) return launchOn(remembered, list->name, item->name);
        if (systems.size() == 1) return launchOn(systems.first().machine, list->name, item->name);
    }
    askForSystem(systems, list->name, item->name);
}

void SoftwareWindowController::askForSystem(const QList<SoftwareSystem>& systems, const QString& list,
                                            const QString& item) {
    m_systemMenu->clear();
    const QString remembered = rememberedSystem(list);
    QAction* active = nullptr;
    QString section;
    for (const SoftwareSystem& s : systems) {
        const bool compatible = s.status == QLatin1String("compatible");
        const QString title = compatible ? tr("Compatible") : tr("Original");
        // The systems come with the originals first, so each title starts its section just once.
        if (title != section) m_systemMenu->addSection(section = title);
        QAction* a = m_systemMenu->addAction(s.machine);
        a->setData(s.machine);
        a->setCheckable(true);
        a->setChecked(s.machine == remembered);
        if (a->isChecked()) active = a;
        // popup() returns at once and the choice comes later, so the names are captured by copy.
        // The choice is remembered before the launch, whether or not that succeeds.
        connect(a, &QAction::triggered, this, [this, list, item, machine = s.machine] {
            rememberSystem(list, machine);
            launchOn(machine, list, item);
        });
    }
    m_systemMenu->setActiveAction(active);
    QTableView* table = m_ui->softwareTable;
    const QRect cell = table->visualRect(table->currentIndex());
    const QPoint at = cell.isValid() ? table->viewport()->mapToGlobal(cell.bottomLeft()) : QCursor::pos();
    m_systemMenu->popup(at, active);
}

// Looks everything up again by name, as a choice from the menu can come after the lists or facts
// have changed. The launch itself is left to the receiver of launchRequested.
void SoftwareWindowController::launchOn(const QString& system, const QString& list, const QString& item) {
    const MachineFacts* machine = m_facts ? m_facts->find(system) : nullptr;
    const SoftwareList* l = m_lists.find(list);
    const SoftwareItem* software = l ? l->find(item) : nullptr;
    if (!software) return;
    if (!machine) {
        say(tr("The catalogue does not know the machine %1.").arg(system));
        return;
    }
    const SoftwareMedia media = planSoftwareMedia(*machine, list, *software);
    if (!media.ok()) {
        say(tr("Not launched: %1").arg(media.error));
        return;
    }
    // Parts without a device do not stop the launch, they are only reported; with none, the empty
    // text clears an older message.
    say(media.otherParts.isEmpty() ? QString()
                                   : tr("%1 has no free device for the other parts of %2: %3")
                                         .arg(system, media.identity, media.otherParts.join(QStringLiteral(", "))));
    emit launchRequested(softwareLaunchTarget(*machine, list, *software, media, m_paths.romFolders));
}

// --- the check -------------------------------------------------------------

void SoftwareWindowController::verifyCurrentList() {
    const QString list = currentList();
    const SoftwareList* l = m_lists.find(list);
    if (!l || m_audit.isRunning()) return;
    // The items reported are those with files: the progress counts them.
    const QSet<QString>& files = presentIn(int(l - m_lists.lists().data()));
    qsizetype expected = 0;
    for (const SoftwareItem& item : l->items)
        if (files.contains(item.name)) ++expected;
    m_ui->verifyProgress->setValue(0);
    m_ui->verifyProgress->show();
    m_ui->verifyButton->setEnabled(false);
    m_ui->cancelVerifyButton->setEnabled(true);
    say(tr("Checking the files of %1…").arg(list));
    m_audit.start(m_paths.program, list, m_paths.auditRomFolder, int(expected));
}

// Only asks the audit to stop; the window is put back when its cancelled signal arrives.
void SoftwareWindowController::cancelVerify() { m_audit.cancel(); }

void SoftwareWindowController::endVerify() {
    m_ui->verifyProgress->hide();
    m_ui->cancelVerifyButton->setEnabled(false);
    updateCount();
}

}  // namespace vorlane
