/*
 * Lists the logged calculations by period, totals them by rate, and copies, exports, prints or
 * saves them as a PDF. A changed log or period leads to Refill, which gives the model its span and
 * then calls ShowTotals; a hidden window only marks itself stale. Totals, CSV and report take
 * their rows from ReportRows and so agree on them. Those are rows of the sorted proxy, to be
 * mapped to the source before the model is asked for an entry. Printing searches, sends and
 * follows on threads whose finished signals bring the results back to the window.
 */
#include "ui/history/HistoryBox.h"

#include "core/Modules.h"
#include "core/Version.h"
#include "core/history/Tape.h"
#include "core/history/TapeCsv.h"
#include "ui/app/Dialogs.h"
#include "ui/app/DesktopIdentity.h"
#include "ui/history/TapeDates.h"
#include "ui/history/TapeModel.h"
#include "ui/history/TapeOutput.h"
#include "ui/history/TapePlace.h"
#include "ui/history/TapeReport.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/TitleStrip.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QBuffer>
#include <QPdfWriter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QElapsedTimer>
#include <QPagedPaintDevice>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using corvelle::HistoryEntry;

// The controls and models are children of the dialog, which deletes them as a QObject parent does.
// The destructor therefore frees this struct and none of the objects it points to.
struct HistoryBox::Widgets
{
    TapeModel *model = nullptr;
    QSortFilterProxyModel *sorted = nullptr;
    QComboBox *PeriodBox = nullptr;
    QDateEdit *FromDate = nullptr;
    QDateEdit *ToDate = nullptr;
    QTableView *TapeTable = nullptr;
    QTableWidget *TotalsTable = nullptr;
    QLabel *TotalsCaption = nullptr;
    QLabel *RoundingNote = nullptr;
    QPushButton *CopyButton = nullptr;
    QPushButton *ExportButton = nullptr;
    QCheckBox *ExportTotals = nullptr;
    QPushButton *PrintButton = nullptr;
    QPushButton *PdfButton = nullptr;
    QPushButton *NewTapeButton = nullptr;
    QPushButton *ClearButton = nullptr;
    QPushButton *CloseButton = nullptr;
    QLabel *PrintStatus = nullptr;
    QBoxLayout *ButtonRows = nullptr;
};

namespace {

// What a window manager's frame may add to a window: a title bar and borders.
constexpr int kTitleAllowance = 48;
// The width of one border. Its users double it for the two sides, so a frame is taken to add 8
// pixels across.
constexpr int kFrameBorder = 4;

// How long Print... waits for the print queues before it says the server
// does not answer.
constexpr int kPrinterSearchBound = 2000;
// A printed job is asked after every second, for a minute at most.
constexpr int kJobPollMs = 1000;
// Looked at only after an answer from the queue, so following a job can last past the minute by
// about one pause and one question.
constexpr int kJobPatienceMs = 60000;

// The columns of TotalsTable from left to right; the header texts in CreateControls must stand in
// the same order. TotalColumns comes last and so is their number, which the table and the loops in
// Report use.
enum TotalsColumn { TotalRate, TotalCount, TotalNet, TotalTax, TotalOnce, TotalGross, TotalColumns };

} // namespace

// Builds the controls from the kept view before it listens to the log, since Refill works on those
// controls. m_closing is held by a shared pointer because the threads that follow print jobs read
// the flag too, and may do so after this object has let go of it.
HistoryBox::HistoryBox(corvelle::HistoryLog &log, const corvelle::TapeView &view, QWidget *parent)
    : QDialog(parent), m_log(log), m_view(view), m_w(new Widgets),
      m_closing(std::make_shared<std::atomic<bool>>(false))
{
    setObjectName(QStringLiteral("HistoryBox"));
    setWindowTitle(tr("History"));
    // A window of its own with its place kept, not a box that closes on Esc
    // alone: it stays open beside the calculator.
    const Qt::WindowFlags onTop = parent && parent->windowFlags().testFlag(Qt::WindowStaysOnTopHint)
                                      ? Qt::WindowStaysOnTopHint
                                      : Qt::WindowFlags();
    // Where the program draws the title bars, it draws this one too, with a
    // close of its own and none of the toolkit's buttons.
    if (corvelle::ProgramDrawsTitleBars())
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint | onTop);
    else
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint | onTop);
    CreateControls();
    // A width or height of zero or less means that no size was kept, and each then falls back on
    // its own: 0 by 500 opens as 720 by 500.
    resize(m_view.width > 0 ? m_view.width : 720, m_view.height > 0 ? m_view.height : 440);
    corvelle::TitleStrip::AddWhereTheDesktopDrawsNone(this);

    // A hidden window lists the log again only when it is shown.
    connect(&m_log, &corvelle::HistoryLog::changed, this, [this] {
        // Set even while the window is visible, because Refill clears it again. When hidden it
        // stays set until showEvent sees it.
        m_stale = true;
        if (isVisible())
            Refill();
    });
}

HistoryBox::~HistoryBox()
{
    // Tells the job followers to stop at their next look at the flag; they look once in each
    // round, between two questions to the queue.
    m_closing->store(true);
    delete m_w;
}

// Works in three steps whose order matters: the controls are made, then set from m_view, and only
// then connected. Connected earlier, setting the kept period, dates or sort order would run
// PeriodChanged and NoteView, which read all the controls and would take a half-restored window
// for the user's choice.
void HistoryBox::CreateControls()
{
    Widgets &w = *m_w;
    w.model = new TapeModel(m_log, this);
    w.sorted = new QSortFilterProxyModel(this);
    w.sorted->setSourceModel(w.model);
    // Sorting goes by what the model gives for UserRole and not by the text shown, since as text
    // "10.00" would come before "9.00".
    w.sorted->setSortRole(Qt::UserRole);

    w.PeriodBox = new QComboBox(this);
    w.PeriodBox->setObjectName(QStringLiteral("PeriodBox"));
    const QList<std::pair<corvelle::TapePeriod, QString>> periods = {
        {corvelle::TapePeriod::Today, tr("Today")},
        {corvelle::TapePeriod::ThisWeek, tr("This week")},
        {corvelle::TapePeriod::ThisMonth, tr("This month")},
        {corvelle::TapePeriod::ThisQuarter, tr("This quarter")},
        {corvelle::TapePeriod::ThisYear, tr("This year")},
        {corvelle::TapePeriod::All, tr("All")},
        {corvelle::TapePeriod::SinceNewTape, tr("Since the last new tape")},
        {corvelle::TapePeriod::Range, tr("From a date to a date")},
    };
    // Each item carries its period as a number. The rest of the class finds and reads periods by
    // that number and not by position, so the list can be reordered or translated without changing
    // what m_view.period means.
    for (const auto &[period, text] : periods)
        w.PeriodBox->addItem(text, int(period));
    auto *periodLabel = new QLabel(tr("Peri&od:"), this);
    // The label's Alt+O goes to its buddy, the period box.
    periodLabel->setBuddy(w.PeriodBox);
    const auto makeDate = [this](const QString &name, const QString &iso) {
        auto *edit = new QDateEdit(this);
        edit->setObjectName(name);
        edit->setCalendarPopup(true);
        // An empty or unreadable kept date gives an invalid QDate, and today stands in for it.
        const QDate date = QDate::fromString(iso, Qt::ISODate);
        edit->setDate(date.isValid() ? date : QDate::currentDate());
        return edit;
    };
    w.FromDate = makeDate(QStringLiteral("FromDate"), m_view.rangeFrom);
    w.ToDate = makeDate(QStringLiteral("ToDate"), m_view.rangeTo);
    w.FromDate->setAccessibleName(tr("From"));
    w.ToDate->setAccessibleName(tr("To"));

    w.TapeTable = new QTableView(this);
    w.TapeTable->setObjectName(QStringLiteral("TapeTable"));
    w.TapeTable->setAccessibleName(tr("Calculations"));
    w.TapeTable->setModel(w.sorted);
    w.TapeTable->setSortingEnabled(true);
    w.TapeTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    w.TapeTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    w.TapeTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    w.TapeTable->setWordWrap(false);
    w.TapeTable->verticalHeader()->hide();
    w.TapeTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    w.TapeTable->horizontalHeader()->setStretchLastSection(false);
    w.TapeTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Columns sized from the first rows: their texts have one form, and a
    // thousand rows measured would hold up every opening.
    w.TapeTable->horizontalHeader()->setResizeContentsPrecision(40);
    // Lets eventFilter see the copy keys before the table handles them itself.
    w.TapeTable->installEventFilter(this);

    w.TotalsCaption = new QLabel(this);
    w.TotalsCaption->setObjectName(QStringLiteral("TotalsCaption"));
    // Long when it names the rows it leaves out.
    w.TotalsCaption->setWordWrap(true);
    w.TotalsTable = new QTableWidget(0, TotalColumns, this);
    w.TotalsTable->setObjectName(QStringLiteral("TotalsTable"));
    w.TotalsTable->setAccessibleName(tr("Totals"));
    w.TotalsTable->setHorizontalHeaderLabels(
        {tr("Rate"), tr("Sums"), tr("Net"), tr("Tax"), tr("Tax on total net"), tr("Gross")});
    w.TotalsTable->verticalHeader()->hide();
    w.TotalsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    w.TotalsTable->setSelectionMode(QAbstractItemView::NoSelection);
    // Nothing can be selected here, so a click leaves the focus where it was, while Tab still
    // reaches the table for reading by keyboard.
    w.TotalsTable->setFocusPolicy(Qt::TabFocus);
    w.TotalsTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    w.TotalsTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    w.RoundingNote = new QLabel(this);
    w.RoundingNote->setObjectName(QStringLiteral("RoundingNote"));
    w.RoundingNote->setWordWrap(true);

    auto makeButton = [this](const QString &name, const QString &caption) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(name);
        // In a QDialog a push button is auto-default unless told otherwise, and Enter would then
        // press one of them. Enter is wanted for the current row of the table.
        button->setAutoDefault(false);
        return button;
    };
    w.CopyButton = makeButton(QStringLiteral("CopyButton"), tr("&Copy"));
    w.ExportButton = makeButton(QStringLiteral("ExportButton"), tr("&Export to CSV..."));
    w.ExportTotals = new QCheckBox(tr("With &totals"), this);
    w.ExportTotals->setObjectName(QStringLiteral("ExportTotals"));
    w.ExportTotals->setChecked(m_view.exportTotals);
    w.PrintButton = makeButton(QStringLiteral("PrintButton"), tr("&Print..."));
    w.PdfButton = makeButton(QStringLiteral("PdfButton"), tr("Save as P&DF..."));
    w.NewTapeButton = makeButton(QStringLiteral("NewTapeButton"), tr("&New Tape"));
    w.ClearButton = makeButton(QStringLiteral("ClearButton"), tr("C&lear..."));
    w.CloseButton = makeButton(QStringLiteral("CloseButton"), tr("Close"));
    w.PrintStatus = new QLabel(this);
    w.PrintStatus->setObjectName(QStringLiteral("PrintStatus"));
    w.PrintStatus->setWordWrap(true);
    // Stays out of the layout until FollowJob has a sent job to report.
    w.PrintStatus->hide();

    auto *top = new QHBoxLayout;
    top->addWidget(periodLabel);
    top->addWidget(w.PeriodBox);
    top->addWidget(w.FromDate);
    top->addWidget(w.ToDate);
    top->addStretch(1);
    top->addWidget(w.NewTapeButton);
    // The buttons in one row, or in two on a screen too narrow for one.
    auto *outputs = new QHBoxLayout;
    outputs->addWidget(w.CopyButton);
    outputs->addWidget(w.ExportButton);
    outputs->addWidget(w.ExportTotals);
    outputs->addWidget(w.PrintButton);
    outputs->addWidget(w.PdfButton);
    auto *ends = new QHBoxLayout;
    ends->addWidget(w.ClearButton);
    ends->addStretch(1);
    ends->addWidget(w.CloseButton);
    // A plain box layout whose direction Open can turn to top-to-bottom, which puts the outputs
    // above Clear and Close.
    auto *buttons = new QBoxLayout(QBoxLayout::LeftToRight);
    buttons->addLayout(outputs);
    buttons->addLayout(ends, 1);
    w.ButtonRows = buttons;
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(w.TapeTable, 3);
    layout->addWidget(w.TotalsCaption);
    layout->addWidget(w.TotalsTable, 1);
    layout->addWidget(w.RoundingNote);
    layout->addLayout(buttons);
    layout->addWidget(w.PrintStatus);

    // findData gives -1 for a number that is no period in the list, and the box then shows All
    // instead of nothing.
    const int periodIndex = w.PeriodBox->findData(m_view.period);
    w.PeriodBox->setCurrentIndex(periodIndex >= 0 ? periodIndex
                                                  : w.PeriodBox->findData(int(corvelle::TapePeriod::All)));
    // Sets the sort indicator as well as the order; NoteView later reads column and direction back
    // from that indicator.
    w.TapeTable->sortByColumn(m_view.sortColumn,
                              m_view.newestFirst ? Qt::DescendingOrder : Qt::AscendingOrder);

    connect(w.PeriodBox, &QComboBox::currentIndexChanged, this, &HistoryBox::PeriodChanged);
    connect(w.FromDate, &QDateEdit::dateChanged, this, &HistoryBox::PeriodChanged);
    connect(w.ToDate, &QDateEdit::dateChanged, this, &HistoryBox::PeriodChanged);
    connect(w.TapeTable->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &HistoryBox::NoteView);
    // The selection model is asked for only now because setModel gives the view a new one; a
    // connection made before setModel would listen to the old one.
    connect(w.TapeTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &HistoryBox::ShowTotals);
    connect(w.ExportTotals, &QCheckBox::toggled, this, &HistoryBox::NoteView);
    connect(w.CopyButton, &QPushButton::clicked, this, &HistoryBox::CopySelected);
    connect(w.ExportButton, &QPushButton::clicked, this, &HistoryBox::ExportClick);
    connect(w.PrintButton, &QPushButton::clicked, this, &HistoryBox::PrintClick);
    connect(w.PdfButton, &QPushButton::clicked, this, &HistoryBox::SavePdfClick);
    connect(w.NewTapeButton, &QPushButton::clicked, this, &HistoryBox::NewTapeClick);
    connect(w.ClearButton, &QPushButton::clicked, this, &HistoryBox::ClearClick);
    connect(w.CloseButton, &QPushButton::clicked, this, &QDialog::close);
    connect(w.TapeTable, &QTableView::activated, this, &HistoryBox::ChooseCurrent);
}

void HistoryBox::SetMoneyForm(const corvelle::NumberFormat &format, const QString &symbol)
{
    // The totals table holds finished texts and not values, so a visible window has to write them
    // again in the new form.
    m_w->model->SetMoneyForm(format, symbol);
    if (isVisible())
        ShowTotals();
}

void HistoryBox::SetRateNames(const QMap<corvelle::Rate, QString> &names)
{
    m_rateNames = names;
    m_w->model->SetRateNames(names);
    if (isVisible())
        ShowTotals();
}

// Places the window the first time only; later calls find it where it was left and just bring it
// to the front. A kept place counts when its width and height are above zero, otherwise TapePlace
// chooses one from the calculator's frame and the keypad's. An invalid keypad rectangle stands for
// no keypad, and the calculator's frame is used in its stead.
void HistoryBox::Open(const QRect &keypad)
{
    if (!m_placed) {
        m_placed = true;
        QWidget *main = parentWidget();
        if (m_view.width > 0 && m_view.height > 0) {
            move(m_view.x, m_view.y);
        } else if (main) {
            const QScreen *screen = main->screen();
            const QRect frame = main->frameGeometry();
            // Not shown yet, this window has no frame: take the calculator's,
            // or allow for a title bar and borders where it has none yet.
            QSize frameExtra = frame.size() - main->geometry().size();
            // With no frame yet, the frame and the inner geometry are the same size and their
            // difference is 0 by 0. The allowance then is 8 by 48.
            if (frameExtra.height() <= 0)
                frameExtra = QSize(2 * kFrameBorder, kTitleAllowance);
            // Without a screen this is an invalid rectangle, which leaves the buttons in one row
            // and turns KeepOnScreen off.
            const QRect room = screen ? screen->availableGeometry() : QRect();
            if (room.isValid() && minimumSizeHint().width() + frameExtra.width() > room.width())
                m_w->ButtonRows->setDirection(QBoxLayout::TopToBottom);
            // A window manager may move a window placed before it is shown
            // by its frame once more (openbox does), and frame a resizable
            // window with a grip the calculator lacks: that much room is
            // kept at the right and the bottom.
            const QSize margin = frameExtra + QSize(2 * kFrameBorder, 2 * kFrameBorder);
            // TapePlace is given outer sizes, frame included, and a room made smaller at the right
            // and the bottom. With an allowance of 8 by 48 the margin is 16 by 56, so a screen
            // area of 1920 by 1040 is offered as 1904 by 984.
            const QRect place =
                TapePlace(frame, keypad.isValid() ? keypad : frame, size() + frameExtra,
                          room.adjusted(0, 0, -margin.width(), -margin.height()));
            // The place is that of the whole frame. resize sets the inside of a window, so the
            // frame is taken off again, while move sets the corner of the frame and needs no such
            // change.
            resize(place.size() - frameExtra);
            move(place.topLeft());
            // The frame the window manager gives may be larger than the
            // calculator's (a resize grip): once known, it is kept on the
            // screen too.
            m_openedRoom = room;
            m_opened.start();
        }
    }
    // On a window already open, show does nothing and the next two calls bring it forward with the
    // keyboard focus.
    show();
    raise();
    activateWindow();
}

void HistoryBox::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    KeepOnScreen();
}

void HistoryBox::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    KeepOnScreen();
}

// Pushes a newly placed window back into the screen area during the first three seconds.
// m_openedRoom is set only where Open worked out the place itself, so a restored place is left
// alone. The move made here comes back through moveEvent; it does not go round for ever, because
// the second pass finds the frame inside the area or its corner already where it should be.
void HistoryBox::KeepOnScreen()
{
    // Only while the window manager frames a window just placed: later
    // moves are the user's.
    if (!m_openedRoom.isValid() || !m_opened.isValid() || m_opened.elapsed() > 3000)
        return;
    const QRect frame = frameGeometry();
    if (m_openedRoom.contains(frame))
        return;
    // The largest x is the one that puts the right edge on the area's right edge. QRect::right()
    // is left plus width minus 1, hence the 1: an area from 0 to 1919 and a frame 728 wide give
    // 1192, so x 1300 becomes 1192. The inner max keeps the upper limit from falling below the
    // lower when the frame is wider than the area, which std::clamp does not allow; such a frame
    // is put at the left or top edge.
    const QPoint inside(
        std::clamp(frame.x(), m_openedRoom.left(), std::max(m_openedRoom.left(), m_openedRoom.right() + 1 - frame.width())),
        std::clamp(frame.y(), m_openedRoom.top(), std::max(m_openedRoom.top(), m_openedRoom.bottom() + 1 - frame.height())));
    if (inside != frame.topLeft())
        move(inside);
}

void HistoryBox::SetPrinterSearch(PrinterSearch search)
{
    // Replaces only the finding of printers in PrintClick; choosing one, sending and following
    // still go through Queues(). An empty function leaves the search to the module.
    m_printerSearch = std::move(search);
}

corvelle::PrintQueues *HistoryBox::Queues()
{
    // The flag is set before the attempt, so the module is looked for once in the window's life
    // whether or not it is found. Without the module, or without its entry, the result is null on
    // this and every later call, and callers must check for it.
    if (!std::exchange(m_queuesLoaded, true)) {
        const auto create = reinterpret_cast<corvelle::CreatePrintQueuesFunction>(
            corvelle::ModuleEntry(QStringLiteral("corvelle_print"), corvelle::CreatePrintQueuesName));
        m_queues.reset(create ? create() : nullptr);
    }
    return m_queues.get();
}

void HistoryBox::showEvent(QShowEvent *event)
{
    // Refilled before the window appears, so that it does not first show the rows from before the
    // log changed.
    if (m_stale)
        Refill();
    // The table has the keys at once: arrows, Enter and Ctrl+C, and a screen
    // reader starts reading at the first row.
    m_w->TapeTable->setFocus(Qt::ActiveWindowFocusReason);
    QDialog::showEvent(event);
}

void HistoryBox::hideEvent(QHideEvent *event)
{
    // The place as the window leaves it, kept for the next opening.
    NoteView(true);
    QDialog::hideEvent(event);
}

void HistoryBox::NoteView(bool place)
{
    const Widgets &w = *m_w;
    // Starts from the kept view, so that fields no control stands for, such as plainCsv, and a
    // place not asked for pass through unchanged.
    corvelle::TapeView view = m_view;
    view.period = w.PeriodBox->currentData().toInt();
    view.rangeFrom = w.FromDate->date().toString(Qt::ISODate);
    view.rangeTo = w.ToDate->date().toString(Qt::ISODate);
    view.sortColumn = w.TapeTable->horizontalHeader()->sortIndicatorSection();
    view.newestFirst = w.TapeTable->horizontalHeader()->sortIndicatorOrder() == Qt::DescendingOrder;
    view.exportTotals = w.ExportTotals->isChecked();
    if (place) {
        view.x = pos().x();
        view.y = pos().y();
        view.width = width();
        view.height = height();
    }
    // An unchanged view sends no signal; many calls come here without a change, for instance from
    // hiding a window nobody touched.
    if (view == m_view)
        return;
    m_view = view;
    emit viewChanged(view);
}

QString HistoryBox::EntryLine(const HistoryEntry &entry) const
{
    return m_w->model->EntryLine(entry);
}

// Shared by the period box and both date fields. The list is made again first, and the choice
// noted after it.
void HistoryBox::PeriodChanged()
{
    const bool range = m_w->PeriodBox->currentData().toInt() == int(corvelle::TapePeriod::Range);
    m_w->FromDate->setVisible(range);
    m_w->ToDate->setVisible(range);
    Refill();
    NoteView();
}

// Makes the list, the buttons and the totals anew from the log and the chosen period. It runs on a
// change of the log or the period and on showing a stale window, and clears the stale mark for all
// of them.
void HistoryBox::Refill()
{
    m_stale = false;
    Widgets &w = *m_w;
    const auto period = static_cast<corvelle::TapePeriod>(w.PeriodBox->currentData().toInt());
    const bool range = period == corvelle::TapePeriod::Range;
    // Repeated from PeriodChanged because a first showing can come here without any change of the
    // period box.
    w.FromDate->setVisible(range);
    w.ToDate->setVisible(range);
    // A new tape lists the sums after its marker.
    const QList<HistoryEntry> &entries = m_log.Entries();
    // The position of the first log entry to list. Searching from the end finds the newest marker:
    // with markers at 1 and 3 in a log of five, first is 4. Without a marker it stays 0 and the
    // whole log counts; with the marker as the last entry it equals the log's size and nothing is
    // left to list.
    qsizetype first = 0;
    if (period == corvelle::TapePeriod::SinceNewTape) {
        for (qsizetype i = entries.size() - 1; i >= 0; --i) {
            if (entries[i].operation == HistoryEntry::Operation::NewTape) {
                first = i + 1;
                break;
            }
        }
    }
    // Taken afresh on each refill, so that "today" and the like move on in a window left open
    // overnight once it is refilled.
    const QDateTime now = QDateTime::currentDateTime();
    w.model->SetSpan(corvelle::PeriodSpan(period, now, QLocale().firstDayOfWeek(),
                                          w.FromDate->date(), w.ToDate->date()),
                     first);
    // Every row's text is one line: the table is as tall as its rows.
    // The first row current, none selected: the totals stay the period's.
    if (w.sorted->rowCount() > 0)
        w.TapeTable->selectionModel()->setCurrentIndex(w.sorted->index(0, 0),
                                                       QItemSelectionModel::NoUpdate);
    // Clear empties the whole log and so depends on the log, while the other buttons work on the
    // listed rows and go grey when the period has none.
    const bool any = !entries.isEmpty();
    const bool listed = w.sorted->rowCount() > 0;
    w.CopyButton->setEnabled(listed);
    w.ExportButton->setEnabled(listed);
    w.PrintButton->setEnabled(listed);
    w.PdfButton->setEnabled(listed);
    w.ClearButton->setEnabled(any);
    // Last, because the totals are added up from the rows the model has just been given.
    ShowTotals();
}

// Chooses the rows that totals, CSV and report are made of, as row numbers of the sorted proxy.
// Rows 4 and 1 selected give 1 and 4; a single selected row, or none, in a list of five gives 0 to
// 4.
QList<int> HistoryBox::ReportRows() const
{
    // In the table's order, whatever order they were picked in. One row
    // selected is where the keys stand, not a choice of sums.
    QList<int> rows;
    for (const QModelIndex &index : m_w->TapeTable->selectionModel()->selectedRows())
        rows << index.row();
    if (rows.size() < 2) {
        rows.clear();
        for (int row = 0; row < m_w->sorted->rowCount(); ++row)
            rows << row;
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

QString HistoryBox::RateCaption(const corvelle::Rate &rate) const
{
    const QString shown = m_w->model->RateText(rate.Canonical());
    const auto named = m_rateNames.constFind(rate);
    // Both texts go in with one call of arg, which fills the two places in a single pass. With two
    // chained calls a "%2" inside a rate's name would be taken for the place of the rate itself.
    return named == m_rateNames.cend() ? shown : tr("%1: %2").arg(named.value(), shown);
}

// Writes the caption, the totals table and the rounding note from the rows of ReportRows. Report
// later copies the texts out of these controls, so what is printed is what was last written here.
void HistoryBox::ShowTotals()
{
    Widgets &w = *m_w;
    const QList<int> rows = ReportRows();
    QList<const HistoryEntry *> entries;
    // These point at the model's own entries and are good only as long as the log stays as it is;
    // they are used up within this call.
    for (const int row : rows)
        entries << &w.model->Entry(w.sorted->mapToSource(w.sorted->index(row, 0)).row());
    const corvelle::TapeTotals totals = corvelle::TotalTape(entries);
    // Must keep the same limit as ReportRows, which turns to all rows below two selected.
    // Otherwise the caption would speak of a selection the totals do not follow.
    const bool selected = w.TapeTable->selectionModel()->selectedRows().size() > 1;
    const QString findRateRows = QLocale().toString(totals.findRateRows);
    if (totals.findRateRows == 0)
        w.TotalsCaption->setText(selected ? tr("Totals of the selected sums")
                                          : tr("Totals of the period"));
    else
        w.TotalsCaption->setText(
            selected ? tr("Totals of the selected sums, without their find-rate rows (%1): a "
                          "found rate adds no money.")
                           .arg(findRateRows)
                     : tr("Totals of the period, without its find-rate rows (%1): a found rate "
                          "adds no money.")
                           .arg(findRateRows));

    const TapeModel &model = *w.model;
    // One row for each rate and one more for all rates together.
    w.TotalsTable->setRowCount(int(totals.rates.size()) + 1);
    const auto put = [&](int row, int column, const QString &text) {
        auto *item = new QTableWidgetItem(text);
        if (column != TotalRate)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The table takes ownership of the item and deletes the one that stood there before.
        w.TotalsTable->setItem(row, column, item);
    };
    int row = 0;
    for (const corvelle::RateTotal &rate : totals.rates) {
        put(row, TotalRate, RateCaption(rate.rate));
        put(row, TotalCount, QLocale().toString(rate.count));
        put(row, TotalNet, model.Money(rate.net));
        put(row, TotalTax, model.Money(rate.tax));
        // A rate may come without this figure. The empty text still makes an item in the cell,
        // which Report needs.
        put(row, TotalOnce, rate.taxOnTotalNet ? model.Money(*rate.taxOnTotalNet) : QString());
        put(row, TotalGross, model.Money(rate.gross));
        ++row;
    }
    put(row, TotalRate, tr("All rates"));
    put(row, TotalCount, QLocale().toString(totals.count));
    put(row, TotalNet, model.Money(totals.net));
    put(row, TotalTax, model.Money(totals.tax));
    // There is no such figure for all rates together, but the cell must have an item: Report reads
    // the text of each cell in a shown column without asking whether there is one.
    put(row, TotalOnce, QString());
    put(row, TotalGross, model.Money(totals.gross));
    const bool differs = totals.RoundingDiffers();
    // The column appears only where rounding makes a difference. Three sums of 0.10 net at 17.5 %
    // each have a tax of 0.0175, shown as 0.02, and add up to 0.06, while the total net of 0.30
    // taxed once gives 0.0525, shown as 0.05.
    w.TotalsTable->setColumnHidden(TotalOnce, !differs);
    // Every rate and the grand total in view, never behind a scroll bar.
    const QScrollBar *across = w.TotalsTable->horizontalScrollBar();
    // Adds up all rows, the header, the frame at top and bottom and, where the columns do not fit,
    // the scroll bar below. Three rows of 22 pixels, a header of 24 and a frame of 1 need 66 + 24
    // + 2 = 92.
    w.TotalsTable->setMinimumHeight(
        w.TotalsTable->verticalHeader()->length() +
        w.TotalsTable->horizontalHeader()->sizeHint().height() + 2 * w.TotalsTable->frameWidth() +
        (across->maximum() > 0 ? across->sizeHint().height() : 0));
    w.RoundingNote->setVisible(differs);
    w.RoundingNote->setText(
        differs ? tr("Tax adds the taxes of the sums as they were shown; tax on total net is "
                     "each rate's total net taxed once, rounded once.")
                : QString());
}

// Gathers everything to be printed as plain texts, so that painting needs no control of the window
// and can happen on another thread. Gathering itself reads the controls and belongs on the
// window's thread.
TapeReport HistoryBox::Report() const
{
    const Widgets &w = *m_w;
    TapeReport report;
    report.periodName = PeriodText();
    const auto [first, last] = ReportDays();
    // With no rows listed and a period without bounds there are no days, and the report goes
    // without dates.
    if (first.isValid())
        report.periodDates = TapeDays(first, last);
    report.made = QDateTime::currentDateTime();
    for (int column = 0; column < TapeModel::ColumnCount; ++column)
        report.headers << w.model->headerData(column, Qt::Horizontal).toString();
    for (const int row : ReportRows()) {
        QStringList cells;
        for (int column = 0; column < TapeModel::ColumnCount; ++column)
            cells << w.sorted->index(row, column).data().toString();
        report.rows << cells;
    }
    report.totalsTitle = w.TotalsCaption->text();
    for (int column = 0; column < TotalColumns; ++column) {
        // The same test as for the cells below, so that headers and cells stay in step when the
        // rounding column is hidden.
        if (!w.TotalsTable->isColumnHidden(column))
            report.totalHeaders << w.TotalsTable->horizontalHeaderItem(column)->text();
    }
    for (int row = 0; row < w.TotalsTable->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < TotalColumns; ++column) {
            if (!w.TotalsTable->isColumnHidden(column))
                cells << w.TotalsTable->item(row, column)->text();
        }
        report.totals << cells;
    }
    // isVisible() is false for a label in a hidden window, so the text decides as well; ShowTotals
    // empties it when there is nothing to note.
    if (w.RoundingNote->isVisible() || !w.RoundingNote->text().isEmpty())
        report.notes << w.RoundingNote->text();
    return report;
}

// Gives the first and last day the report covers, both included and both in local time. Two or
// more selected rows count by their own days alone; otherwise a bound of the period replaces the
// day found from the rows, and a side without a bound keeps that day.
std::pair<QDate, QDate> HistoryBox::ReportDays() const
{
    const Widgets &w = *m_w;
    // The days of the sums listed, stretched to the period's own bounds
    // where it has them: "this week" is the whole week.
    QDate first;
    QDate last;
    for (const int row : ReportRows()) {
        // Turned to local time before the date is taken, as a sum made shortly after midnight may
        // still belong to the day before in UTC.
        const QDate day =
            w.model->Entry(w.sorted->mapToSource(w.sorted->index(row, 0)).row()).time.toLocalTime().date();
        if (!first.isValid() || day < first)
            first = day;
        if (!last.isValid() || day > last)
            last = day;
    }
    if (w.TapeTable->selectionModel()->selectedRows().size() > 1)
        return {first, last};
    const auto period = static_cast<corvelle::TapePeriod>(w.PeriodBox->currentData().toInt());
    const corvelle::TimeSpan span =
        corvelle::PeriodSpan(period, QDateTime::currentDateTime(), QLocale().firstDayOfWeek(),
                             w.FromDate->date(), w.ToDate->date());
    if (span.from.isValid())
        first = span.from.toLocalTime().date();
    // The end of the span is treated as the first moment after it, so one millisecond is taken
    // off: an end at midnight as the 8th begins gives the 7th as the last day.
    if (span.to.isValid())
        last = span.to.addMSecs(-1).toLocalTime().date();
    return {first, last};
}

QString HistoryBox::PeriodText() const
{
    const Widgets &w = *m_w;
    // The same limit of two rows as in ReportRows, so the name tells of a selection just when the
    // report is made from one.
    if (w.TapeTable->selectionModel()->selectedRows().size() > 1)
        return tr("%1, the selected sums").arg(w.PeriodBox->currentText());
    return w.PeriodBox->currentText();
}

QString HistoryBox::SuggestedFile(const QString &suffix) const
{
    // Tries the folder used last, then the documents folder, then the home folder. The first two
    // are checked because either may have gone or never have existed.
    QString folder = m_lastFolder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!QFileInfo(folder).isDir())
            folder = QDir::homePath();
    }
    // Named for its dates: the range chosen, else the day it is made.
    QDate first = QDate::currentDate();
    QDate last = first;
    if (m_w->PeriodBox->currentData().toInt() == int(corvelle::TapePeriod::Range)) {
        // The two dates can be set in either order; from the 31st to the 1st is named from the 1st
        // to the 31st.
        first = std::min(m_w->FromDate->date(), m_w->ToDate->date());
        last = std::max(m_w->FromDate->date(), m_w->ToDate->date());
    }
    return QDir(folder).filePath(TapeOutput::FileName(first, last, suffix));
}

void HistoryBox::TellWriteFailure(const QString &message, const QString &path,
                                  const corvelle::WriteOutcome &outcome)
{
    corvelle::MessageDlg(message + QStringLiteral("\n\n") + TapeOutput::WriteFailure(path, outcome),
                         corvelle::MessageKind::Error);
}

void HistoryBox::CopySelected()
{
    // The selected rows (or the current one) in the table's order, a line
    // each, tab-separated as a spreadsheet pastes them.
    const Widgets &w = *m_w;
    // ReportRows is not used here because its rule differs: a single selected row is copied alone,
    // where a report would take the whole list.
    QList<int> rows;
    for (const QModelIndex &index : w.TapeTable->selectionModel()->selectedRows())
        rows << index.row();
    if (rows.isEmpty() && w.TapeTable->currentIndex().isValid())
        rows << w.TapeTable->currentIndex().row();
    std::sort(rows.begin(), rows.end());
    QStringList lines;
    for (const int row : rows) {
        QStringList cells;
        for (int column = 0; column < TapeModel::ColumnCount; ++column)
            cells << w.sorted->index(row, column).data().toString();
        lines << cells.join(u'\t');
    }
    // With no row to copy the clipboard keeps what it had.
    if (!lines.isEmpty())
        QGuiApplication::clipboard()->setText(lines.join(u'\n') + u'\n');
}

void HistoryBox::ExportClick()
{
    corvelle::FileDialog dialog(this, tr("Export the History"));
    dialog.setObjectName(QStringLiteral("ExportDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(tr("CSV files (*.csv)"));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    const QString suggested = SuggestedFile(QStringLiteral("csv"));
    dialog.setDirectory(QFileInfo(suggested).path());
    dialog.selectFile(QFileInfo(suggested).fileName());
    // The kind of CSV is asked first, and cancelling it ends the export before the file dialog
    // opens.
    if (!AskCsvForm() || dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString chosen = dialog.selectedFiles().constFirst();
    // Remembered before writing, so the next suggestion starts in this folder even if the write
    // fails.
    m_lastFolder = QFileInfo(chosen).absolutePath();
    ExportTo(chosen);
}

bool HistoryBox::AskCsvForm()
{
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("CsvFormDialog"));
    dialog.setWindowTitle(tr("Export the History"));
    dialog.setLabelText(tr("Which kind of CSV file?"));
    const QStringList forms = {tr("For this computer's spreadsheet"), tr("Plain, for scripts")};
    dialog.setComboBoxItems(forms);
    dialog.setComboBoxEditable(false);
    dialog.setTextValue(forms[m_view.plainCsv ? 1 : 0]);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The answer is recognised by its text, so the two choices must read differently in every
    // translation.
    m_view.plainCsv = dialog.textValue() == forms[1];
    NoteView();
    return true;
}

namespace {

// The CSV's words: the window's language for a spreadsheet, English for a
// script, whatever the language.
corvelle::CsvWords CsvWordsFor(bool translated)
{
    // A text and the context it is translated under. QT_TRANSLATE_NOOP only marks the text for the
    // translation tools and yields it unchanged, so the context has to be given a second time, and
    // the two must be the same for the lookup to succeed.
    struct Word
    {
        const char *context;
        const char *source;
    };
    static constexpr Word headings[] = {
        {"HistoryBox", QT_TRANSLATE_NOOP("HistoryBox", "Date")},
        {"HistoryBox", QT_TRANSLATE_NOOP("HistoryBox", "Time")},
        {"TapeModel", QT_TRANSLATE_NOOP("TapeModel", "Operation")},
        {"TapeModel", QT_TRANSLATE_NOOP("TapeModel", "Amount")},
        {"TapeModel", QT_TRANSLATE_NOOP("TapeModel", "Rate")},
        {"HistoryBox", QT_TRANSLATE_NOOP("HistoryBox", "Rate name")},
        {"TapeModel", QT_TRANSLATE_NOOP("TapeModel", "Net")},
        {"TapeModel", QT_TRANSLATE_NOOP("TapeModel", "Tax")},
        {"TapeModel", QT_TRANSLATE_NOOP("TapeModel", "Gross")},
        {"HistoryBox", QT_TRANSLATE_NOOP("HistoryBox", "Tax paid")}};
    static constexpr Word operations[] = {
        {"TapeModel", QT_TRANSLATE_NOOP("TapeModel", "Add tax")},
        {"TapeModel", QT_TRANSLATE_NOOP("TapeModel", "Remove tax")},
        {"TapeModel", QT_TRANSLATE_NOOP("TapeModel", "Find rate")},
        {"TapeModel", QT_TRANSLATE_NOOP("TapeModel", "New tape")}};
    static constexpr Word totals[] = {
        {"HistoryBox", QT_TRANSLATE_NOOP("HistoryBox", "Rate")},
        {"HistoryBox", QT_TRANSLATE_NOOP("HistoryBox", "Sums")},
        {"HistoryBox", QT_TRANSLATE_NOOP("HistoryBox", "Net")},
        {"HistoryBox", QT_TRANSLATE_NOOP("HistoryBox", "Tax")},
        {"HistoryBox", QT_TRANSLATE_NOOP("HistoryBox", "Tax on total net")},
        {"HistoryBox", QT_TRANSLATE_NOOP("HistoryBox", "Gross")}};
    const auto word = [translated](const Word &w) {
        return translated ? QCoreApplication::translate(w.context, w.source)
                          : QString::fromLatin1(w.source);
    };
    // The words go into plain lists and are known there by position alone, so a new or moved word
    // in the tables above changes what the later ones stand for.
    corvelle::CsvWords words;
    for (const Word &w : headings)
        words.headings << word(w);
    for (const Word &w : operations)
        words.operations << word(w);
    for (const Word &w : totals)
        words.totalsHeadings << word(w);
    words.allRates = word({"HistoryBox", QT_TRANSLATE_NOOP("HistoryBox", "All rates")});
    return words;
}

} // namespace

// Writes the rows of ReportRows to the path and returns whether that succeeded; a failure has
// already been told to the user by then.
bool HistoryBox::ExportTo(const QString &path)
{
    const Widgets &w = *m_w;
    // The rows in the table's order, as the window lists them.
    QList<const HistoryEntry *> listed;
    for (const int row : ReportRows())
        listed << &w.model->Entry(w.sorted->mapToSource(w.sorted->index(row, 0)).row());
    const bool plain = m_view.plainCsv;
    // The spreadsheet form takes the decimal point of the user's locale, such as "," in German,
    // while the plain form does not depend on the locale.
    const corvelle::CsvForm form =
        plain ? corvelle::CsvForm::Plain()
              : corvelle::CsvForm::Spreadsheet(QLocale().decimalPoint().front());
    // The totals are added up from the same entries as the rows above them, so the two agree when
    // only a selection is exported. An unticked box passes no totals.
    const QByteArray csv = corvelle::TapeCsv(
        listed, form, CsvWordsFor(!plain), m_rateNames,
        w.ExportTotals->isChecked() ? std::optional(corvelle::TotalTape(listed)) : std::nullopt);
    const corvelle::WriteOutcome outcome = corvelle::WriteWholeFile(path, csv);
    if (outcome.Written())
        return true;
    TellWriteFailure(tr("The history could not be written to %1.").arg(QDir::toNativeSeparators(path)),
                     path, outcome);
    return false;
}

void HistoryBox::PrintClick()
{
    // Finding the queues may wait on a print server, for ever when it takes
    // the connection and never answers: they are asked for on a thread of
    // their own, and the window waits a bounded while for the answer.
    if (std::exchange(m_searchingPrinters, true))
        return;
    // The greyed button alone would not keep out a second search, since Refill enables it again
    // whenever rows are listed; the flag tested above does.
    m_w->PrintButton->setEnabled(false);
    PrinterSearch find = m_printerSearch;
    if (!find) {
        corvelle::PrintQueues *queues = Queues();
        // Without the module there is nothing to print on.
        find = [queues]() -> std::optional<QStringList> {
            return queues ? queues->Find(kPrinterSearchBound) : QStringList();
        };
    }
    // Held by shared pointers because a search that outlasts its time still writes its result,
    // when the handlers have finished with the question or the window is gone.
    auto found = std::make_shared<std::optional<QStringList>>();
    auto answered = std::make_shared<bool>(false);
    QThread *search = QThread::create([found, find] { *found = find(); });
    auto *bound = new QTimer(this);
    bound->setSingleShot(true);
    // Closes the question for whichever comes first, the answer or the timer, and returns false to
    // the other. Both handlers run on the window's thread, so a plain bool is enough. The timer is
    // deleted later and not at once because this may be running inside its own signal.
    const auto done = [this, answered, bound] {
        if (std::exchange(*answered, true))
            return false;
        bound->deleteLater();
        m_searchingPrinters = false;
        // The list may have changed during the search, so the button follows the rows there are
        // now.
        m_w->PrintButton->setEnabled(m_w->sorted->rowCount() > 0);
        return true;
    };
    connect(search, &QThread::finished, this, [this, done, found] {
        if (!done())
            return;
        // No value means that the server gave no answer; an empty list is an answer and means
        // there are no printers, which PrintOn handles.
        if (*found)
            PrintOn(**found);
        else
            PrintersSilent();
    });
    // A late answer finds the question closed; its thread ends by itself.
    connect(search, &QThread::finished, search, &QObject::deleteLater);
    // When this fires first, the search goes on in its thread, but its result is no longer used.
    connect(bound, &QTimer::timeout, this, [this, done] {
        if (done())
            PrintersSilent();
    });
    search->start();
    bound->start(kPrinterSearchBound);
}

void HistoryBox::PrintersSilent()
{
    if (corvelle::MessageDlg(TapeOutput::ServerSilent(), corvelle::MessageKind::Warning,
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
                             QMessageBox::No) == QMessageBox::Yes)
        SavePdfClick();
}

void HistoryBox::PrintOn(const QStringList &printers)
{
    if (printers.isEmpty()) {
        if (corvelle::MessageDlg(TapeOutput::NoPrinter(), corvelle::MessageKind::Warning,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
                                 QMessageBox::No) == QMessageBox::Yes)
            SavePdfClick();
        return;
    }
    // Can be null even with printers in the list, when they were found by a function given to
    // SetPrinterSearch and the module is not there.
    corvelle::PrintQueues *queues = Queues();
    if (!queues)
        return;
    const std::shared_ptr<corvelle::PrintChoice> choice =
        queues->Choose(this, tr("Corvelle tape"), tr("Print the Tape"));
    // Without a choice nothing is sent and nothing is said.
    if (!choice)
        return;
    // Painted and sent on a thread of its own: the queue may be slow to take
    // the job. The report is the window's as it was when Print was chosen.
    struct Outcome
    {
        corvelle::PrintJob job;
        bool sent = false;
    };
    // Written by the sending thread and read by the handler only after the thread has finished, so
    // it needs no lock.
    auto outcome = std::make_shared<Outcome>();
    // The report is made in this capture, on the window's thread and before the new one starts,
    // because it reads controls. The thread then paints from its own copy, whatever happens to the
    // list meanwhile.
    QThread *sender = QThread::create([queues, choice, outcome, report = Report()] {
        outcome->job = queues->Send(
            *choice, [&report](QPagedPaintDevice &printer) { return PaintTape(report, printer); },
            &outcome->sent);
    });
    connect(sender, &QThread::finished, this, [this, outcome] {
        // An unsent job with a file name failed to write that file; one without was not taken by
        // the printer. A sent job is followed only if it names a printer, so a tape printed to a
        // file ends here without a message.
        const corvelle::PrintJob &job = outcome->job;
        if (!outcome->sent && !job.file.isEmpty())
            corvelle::MessageDlg(
                tr("The tape could not be written to %1.").arg(QDir::toNativeSeparators(job.file)),
                corvelle::MessageKind::Error);
        else if (!outcome->sent)
            corvelle::MessageDlg(TapeOutput::NotSent(job.printer), corvelle::MessageKind::Error);
        else if (!job.printer.isEmpty())
            FollowJob(job);
    });
    connect(sender, &QThread::finished, sender, &QObject::deleteLater);
    sender->start();
}

void HistoryBox::FollowJob(const corvelle::PrintJob &job)
{
    corvelle::PrintQueues *queues = Queues();
    m_w->PrintStatus->setText(TapeOutput::Sent(job.printer));
    m_w->PrintStatus->show();
    // Asked every second on a thread of its own until the queue says how it
    // ended, or a minute has gone.
    auto fate = std::make_shared<corvelle::JobFate>(corvelle::JobFate::Waiting);
    // The flag is captured as a shared pointer of its own, since the loop may look at it after the
    // window's member is gone.
    QThread *follower = QThread::create([queues, job, fate, closing = m_closing] {
        QElapsedTimer waited;
        waited.start();
        while (!closing->load()) {
            *fate = queues->Fate(job, kJobPollMs);
            // When the minute runs out the fate is still Waiting, and that is how ShowJobFate can
            // tell an unfinished job from an ended one.
            if (*fate != corvelle::JobFate::Waiting || waited.elapsed() >= kJobPatienceMs)
                return;
            QThread::msleep(kJobPollMs);
        }
    });
    // Bound to the window, so the call is dropped if the window goes first; the fate is read only
    // once the thread no longer writes it.
    connect(follower, &QThread::finished, this, [this, job, fate] { ShowJobFate(job, *fate); });
    connect(follower, &QThread::finished, follower, &QObject::deleteLater);
    follower->start();
}

void HistoryBox::ShowJobFate(const corvelle::PrintJob &job, corvelle::JobFate fate)
{
    QLabel *status = m_w->PrintStatus;
    // Nothing is known about how the job ended, so the line disappears instead of going on saying
    // that it was sent.
    if (fate == corvelle::JobFate::Unknown) {
        status->hide();
        return;
    }
    // Still waiting here is a job not done within the minute.
    status->setText(TapeOutput::Fate(job.printer, fate));
    status->show();
}

void HistoryBox::SavePdfClick()
{
    corvelle::FileDialog dialog(this, tr("Save the Tape as PDF"));
    dialog.setObjectName(QStringLiteral("PdfDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(tr("PDF files (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    const QString suggested = SuggestedFile(QStringLiteral("pdf"));
    dialog.setDirectory(QFileInfo(suggested).path());
    dialog.selectFile(QFileInfo(suggested).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString chosen = dialog.selectedFiles().constFirst();
    // Shared with the CSV export: either one suggests the folder the other used last.
    m_lastFolder = QFileInfo(chosen).absolutePath();
    SavePdfTo(chosen);
}

// Returns whether the file was written; each failure has shown its message by then.
bool HistoryBox::SavePdfTo(const QString &path)
{
    // Made whole in memory first, then written beside the file and put in
    // its place: a failed write leaves an earlier file as it was.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    bool made = false;
    {
        // The writer lives in a block of its own so that it has finished with the buffer before
        // the buffer is closed and its bytes are checked.
        QPdfWriter writer(&buffer);
        // Painting is measured in dots at this resolution, so the 15 mm margins set below come to
        // about 177 of them.
        writer.setResolution(300);
        writer.setPageSize(QPageSize(UsesLetterPaper() ? QPageSize::Letter : QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setTitle(tr("Corvelle tape"));
        writer.setCreator(corvelle::ProgramTitle());
        made = PaintTape(Report(), writer);
    }
    buffer.close();
    const QString failed =
        tr("The tape could not be written to %1.").arg(QDir::toNativeSeparators(path));
    // A complete PDF ends with this marker, usually with a line break after it, hence the
    // trimming. Without the marker the document was cut short and is not written over an earlier
    // file.
    if (!made || !pdf.trimmed().endsWith("%%EOF")) {
        corvelle::MessageDlg(failed, corvelle::MessageKind::Error);
        return false;
    }
    const corvelle::WriteOutcome outcome = corvelle::WriteWholeFile(path, pdf);
    if (outcome.Written())
        return true;
    TellWriteFailure(failed, path, outcome);
    return false;
}

void HistoryBox::NewTapeClick()
{
    // Stored in UTC like a moment and not a local clock time; ReportDays turns entry times to
    // local days.
    m_log.AppendNewTape(QDateTime::currentDateTimeUtc());
    const int since = m_w->PeriodBox->findData(int(corvelle::TapePeriod::SinceNewTape));
    // Changing the index runs PeriodChanged. Where this period was chosen already there is no
    // change, and the new list has to come from the log's changed signal.
    m_w->PeriodBox->setCurrentIndex(since);
}

void HistoryBox::ClearClick()
{
    // Empties the whole log and not just the period listed. The list is not touched here, as the
    // window hears of the change from the log.
    if (corvelle::MessageDlg(tr("Clear the whole history?"), corvelle::MessageKind::Warning,
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                             QMessageBox::No) == QMessageBox::Yes)
        m_log.Clear();
}

void HistoryBox::ChooseCurrent()
{
    const Widgets &w = *m_w;
    const QModelIndex current = w.TapeTable->currentIndex();
    if (!current.isValid())
        return;
    // The current index belongs to the sorted proxy, while Entry counts rows of the model; without
    // the mapping a sorted table would give another entry. A new-tape marker holds no calculation
    // to put back, so choosing one does nothing.
    const HistoryEntry &entry = w.model->Entry(w.sorted->mapToSource(current).row());
    if (entry.operation == HistoryEntry::Operation::NewTape)
        return;
    // A copy: what the main window does with it may change the log.
    const HistoryEntry chosen = entry;
    emit entryChosen(chosen);
}

bool HistoryBox::eventFilter(QObject *watched, QEvent *event)
{
    // Left to itself, the table would copy the current cell only. Returning true after
    // CopySelected keeps the key from it, or that single cell would replace the copied rows on the
    // clipboard.
    if (watched == m_w->TapeTable && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Copy)) {
            CopySelected();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
