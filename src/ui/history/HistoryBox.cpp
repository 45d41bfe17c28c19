#include "ui/history/HistoryBox.h"

#include "core/Version.h"
#include "core/history/Tape.h"
#include "ui/app/Dialogs.h"
#include "ui/history/TapeModel.h"
#include "ui/history/TapeReport.h"
#include "ui/widgets/FileDialog.h"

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
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using corvelle::HistoryEntry;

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
};

namespace {

// What a window manager's frame may add to a window: a title bar and borders.
constexpr int kTitleAllowance = 48;
constexpr int kFrameBorder = 4;

enum TotalsColumn { TotalRate, TotalCount, TotalNet, TotalTax, TotalOnce, TotalGross, TotalColumns };

} // namespace

HistoryBox::HistoryBox(corvelle::HistoryLog &log, const corvelle::TapeView &view, QWidget *parent)
    : QDialog(parent), m_log(log), m_view(view), m_w(new Widgets)
{
    setObjectName(QStringLiteral("HistoryBox"));
    setWindowTitle(tr("History"));
    // A window of its own with its place kept, not a box that closes on Esc
    // alone: it stays open beside the calculator.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint |
                   (parent && parent->windowFlags().testFlag(Qt::WindowStaysOnTopHint)
                        ? Qt::WindowStaysOnTopHint
                        : Qt::WindowFlags()));
    CreateControls();
    resize(m_view.width > 0 ? m_view.width : 720, m_view.height > 0 ? m_view.height : 440);

    // A hidden window lists the log again only when it is shown.
    connect(&m_log, &corvelle::HistoryLog::changed, this, [this] {
        m_stale = true;
        if (isVisible())
            Refill();
    });
}

HistoryBox::~HistoryBox()
{
    delete m_w;
}

void HistoryBox::CreateControls()
{
    Widgets &w = *m_w;
    w.model = new TapeModel(m_log, this);
    w.sorted = new QSortFilterProxyModel(this);
    w.sorted->setSourceModel(w.model);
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
    for (const auto &[period, text] : periods)
        w.PeriodBox->addItem(text, int(period));
    auto *periodLabel = new QLabel(tr("Peri&od:"), this);
    periodLabel->setBuddy(w.PeriodBox);
    const auto makeDate = [this](const QString &name, const QString &iso) {
        auto *edit = new QDateEdit(this);
        edit->setObjectName(name);
        edit->setCalendarPopup(true);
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
    w.TapeTable->installEventFilter(this);

    w.TotalsCaption = new QLabel(this);
    w.TotalsCaption->setObjectName(QStringLiteral("TotalsCaption"));
    w.TotalsTable = new QTableWidget(0, TotalColumns, this);
    w.TotalsTable->setObjectName(QStringLiteral("TotalsTable"));
    w.TotalsTable->setAccessibleName(tr("Totals"));
    w.TotalsTable->setHorizontalHeaderLabels(
        {tr("Rate"), tr("Sums"), tr("Net"), tr("Tax"), tr("Tax on total net"), tr("Gross")});
    w.TotalsTable->verticalHeader()->hide();
    w.TotalsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    w.TotalsTable->setSelectionMode(QAbstractItemView::NoSelection);
    w.TotalsTable->setFocusPolicy(Qt::TabFocus);
    w.TotalsTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    w.TotalsTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    w.RoundingNote = new QLabel(this);
    w.RoundingNote->setObjectName(QStringLiteral("RoundingNote"));
    w.RoundingNote->setWordWrap(true);

    auto makeButton = [this](const QString &name, const QString &caption) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(name);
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

    auto *top = new QHBoxLayout;
    top->addWidget(periodLabel);
    top->addWidget(w.PeriodBox);
    top->addWidget(w.FromDate);
    top->addWidget(w.ToDate);
    top->addStretch(1);
    top->addWidget(w.NewTapeButton);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(w.CopyButton);
    buttons->addWidget(w.ExportButton);
    buttons->addWidget(w.ExportTotals);
    buttons->addWidget(w.PrintButton);
    buttons->addWidget(w.PdfButton);
    buttons->addWidget(w.ClearButton);
    buttons->addStretch(1);
    buttons->addWidget(w.CloseButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(w.TapeTable, 3);
    layout->addWidget(w.TotalsCaption);
    layout->addWidget(w.TotalsTable, 1);
    layout->addWidget(w.RoundingNote);
    layout->addLayout(buttons);

    const int periodIndex = w.PeriodBox->findData(m_view.period);
    w.PeriodBox->setCurrentIndex(periodIndex >= 0 ? periodIndex
                                                  : w.PeriodBox->findData(int(corvelle::TapePeriod::All)));
    w.TapeTable->sortByColumn(m_view.sortColumn,
                              m_view.newestFirst ? Qt::DescendingOrder : Qt::AscendingOrder);

    connect(w.PeriodBox, &QComboBox::currentIndexChanged, this, &HistoryBox::PeriodChanged);
    connect(w.FromDate, &QDateEdit::dateChanged, this, &HistoryBox::PeriodChanged);
    connect(w.ToDate, &QDateEdit::dateChanged, this, &HistoryBox::PeriodChanged);
    connect(w.TapeTable->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &HistoryBox::NoteView);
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
    m_w->model->SetMoneyForm(format, symbol);
    if (isVisible())
        ShowTotals();
}

void HistoryBox::SetRateNames(const QMap<QString, QString> &names)
{
    m_rateNames = names;
    m_w->model->SetRateNames(names);
    if (isVisible())
        ShowTotals();
}

void HistoryBox::Open()
{
    if (!m_placed) {
        m_placed = true;
        QWidget *main = parentWidget();
        if (m_view.width > 0 && m_view.height > 0) {
            move(m_view.x, m_view.y);
        } else if (main) {
            // Beside the calculator where the screen has room: right of it,
            // else left of it, else below it; on the screen in any case.
            const QScreen *screen = main->screen();
            const QRect room = screen ? screen->availableGeometry() : QRect();
            const QRect frame = main->frameGeometry();
            // Not shown yet, this window has no frame: allow for a title bar
            // and borders at least as large as the calculator's.
            const QSize frameExtra = frame.size() - main->geometry().size();
            const QSize size =
                this->size() + frameExtra.expandedTo(QSize(2 * kFrameBorder, kTitleAllowance));
            QPoint place(frame.right() + 1, frame.top());
            if (room.isValid() && place.x() + size.width() > room.right() + 1)
                place.setX(frame.left() - size.width());
            if (room.isValid() && place.x() < room.left())
                place = QPoint(frame.left(), frame.bottom() + 1);
            if (room.isValid()) {
                place.setX(std::clamp(place.x(), room.left(),
                                      std::max(room.left(), room.right() + 1 - size.width())));
                place.setY(std::clamp(place.y(), room.top(),
                                      std::max(room.top(), room.bottom() + 1 - size.height())));
            }
            move(place);
        }
    }
    show();
    raise();
    activateWindow();
}

void HistoryBox::showEvent(QShowEvent *event)
{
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
    if (view == m_view)
        return;
    m_view = view;
    emit viewChanged(view);
}

QString HistoryBox::EntryLine(const HistoryEntry &entry) const
{
    return m_w->model->EntryLine(entry);
}

void HistoryBox::PeriodChanged()
{
    const bool range = m_w->PeriodBox->currentData().toInt() == int(corvelle::TapePeriod::Range);
    m_w->FromDate->setVisible(range);
    m_w->ToDate->setVisible(range);
    Refill();
    NoteView();
}

void HistoryBox::Refill()
{
    m_stale = false;
    Widgets &w = *m_w;
    const auto period = static_cast<corvelle::TapePeriod>(w.PeriodBox->currentData().toInt());
    const bool range = period == corvelle::TapePeriod::Range;
    w.FromDate->setVisible(range);
    w.ToDate->setVisible(range);
    // A new tape lists the sums after its marker.
    const QList<HistoryEntry> &entries = m_log.Entries();
    qsizetype first = 0;
    if (period == corvelle::TapePeriod::SinceNewTape) {
        for (qsizetype i = entries.size() - 1; i >= 0; --i) {
            if (entries[i].operation == HistoryEntry::Operation::NewTape) {
                first = i + 1;
                break;
            }
        }
    }
    const QDateTime now = QDateTime::currentDateTime();
    w.model->SetSpan(corvelle::PeriodSpan(period, now, QLocale().firstDayOfWeek(),
                                          w.FromDate->date(), w.ToDate->date()),
                     first);
    // Every row's text is one line: the table is as tall as its rows.
    // The first row current, none selected: the totals stay the period's.
    if (w.sorted->rowCount() > 0)
        w.TapeTable->selectionModel()->setCurrentIndex(w.sorted->index(0, 0),
                                                       QItemSelectionModel::NoUpdate);
    const bool any = !entries.isEmpty();
    const bool listed = w.sorted->rowCount() > 0;
    w.CopyButton->setEnabled(listed);
    w.ExportButton->setEnabled(listed);
    w.PrintButton->setEnabled(listed);
    w.PdfButton->setEnabled(listed);
    w.ClearButton->setEnabled(any);
    ShowTotals();
}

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

QString HistoryBox::RateCaption(const QString &rate) const
{
    const QString shown = m_w->model->RateText(rate);
    for (auto it = m_rateNames.cbegin(); it != m_rateNames.cend(); ++it) {
        if (corvelle::CanonicalRate(it.key()) == rate)
            return tr("%1: %2").arg(it.value(), shown);
    }
    return shown;
}

void HistoryBox::ShowTotals()
{
    Widgets &w = *m_w;
    const QList<int> rows = ReportRows();
    QList<const HistoryEntry *> entries;
    for (const int row : rows)
        entries << &w.model->Entry(w.sorted->mapToSource(w.sorted->index(row, 0)).row());
    const corvelle::TapeTotals totals = corvelle::TotalTape(entries);
    const bool selected = w.TapeTable->selectionModel()->selectedRows().size() > 1;
    w.TotalsCaption->setText(selected ? tr("Totals of the selected sums")
                                      : tr("Totals of the period"));

    const TapeModel &model = *w.model;
    w.TotalsTable->setRowCount(int(totals.rates.size()) + 1);
    const auto put = [&](int row, int column, const QString &text) {
        auto *item = new QTableWidgetItem(text);
        if (column != TotalRate)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        w.TotalsTable->setItem(row, column, item);
    };
    int row = 0;
    for (const corvelle::RateTotal &rate : totals.rates) {
        put(row, TotalRate, RateCaption(rate.rate));
        put(row, TotalCount, QLocale().toString(rate.count));
        put(row, TotalNet, model.Money(rate.net));
        put(row, TotalTax, model.Money(rate.tax));
        put(row, TotalOnce, rate.taxOnTotalNet ? model.Money(*rate.taxOnTotalNet) : QString());
        put(row, TotalGross, model.Money(rate.gross));
        ++row;
    }
    put(row, TotalRate, tr("Together"));
    put(row, TotalCount, QLocale().toString(totals.count));
    put(row, TotalNet, model.Money(totals.net));
    put(row, TotalTax, model.Money(totals.tax));
    put(row, TotalOnce, QString());
    put(row, TotalGross, model.Money(totals.gross));
    const bool differs = totals.RoundingDiffers();
    w.TotalsTable->setColumnHidden(TotalOnce, !differs);
    w.RoundingNote->setVisible(differs);
    w.RoundingNote->setText(
        differs ? tr("Tax adds the taxes of the sums as they were shown; tax on total net is "
                     "each rate's total net taxed once, rounded once.")
                : QString());
}

TapeReport HistoryBox::Report() const
{
    const Widgets &w = *m_w;
    TapeReport report;
    report.title = corvelle::ProgramTitle();
    report.period = PeriodText();
    report.made = QDateTime::currentDateTime();
    for (int column = 0; column < TapeModel::ColumnCount; ++column)
        report.headers << w.model->headerData(column, Qt::Horizontal).toString();
    for (const int row : ReportRows()) {
        QStringList cells;
        for (int column = 0; column < TapeModel::ColumnCount; ++column)
            cells << w.sorted->index(row, column).data().toString();
        report.rows << cells;
    }
    for (int column = 0; column < TotalColumns; ++column) {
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
    if (w.RoundingNote->isVisible() || !w.RoundingNote->text().isEmpty())
        report.notes << w.RoundingNote->text();
    return report;
}

QString HistoryBox::PeriodText() const
{
    const Widgets &w = *m_w;
    if (w.TapeTable->selectionModel()->selectedRows().size() > 1)
        return tr("%1, the selected sums").arg(w.PeriodBox->currentText());
    if (w.PeriodBox->currentData().toInt() == int(corvelle::TapePeriod::Range))
        return tr("From %1 to %2")
            .arg(QLocale().toString(std::min(w.FromDate->date(), w.ToDate->date()),
                                    QLocale::ShortFormat),
                 QLocale().toString(std::max(w.FromDate->date(), w.ToDate->date()),
                                    QLocale::ShortFormat));
    return w.PeriodBox->currentText();
}

void HistoryBox::CopySelected()
{
    // The selected rows (or the current one) in the table's order, a line
    // each, tab-separated as a spreadsheet pastes them.
    const Widgets &w = *m_w;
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
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(tr("history.csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    ExportTo(dialog.selectedFiles().constFirst());
}

bool HistoryBox::ExportTo(const QString &path)
{
    const Widgets &w = *m_w;
    QList<HistoryEntry> listed;
    QList<const HistoryEntry *> counted;
    for (const int row : ReportRows()) {
        const HistoryEntry &e = w.model->Entry(w.sorted->mapToSource(w.sorted->index(row, 0)).row());
        counted << &e;
    }
    // The export lists the rows oldest first in the file's own order.
    std::vector<const HistoryEntry *> ordered(counted.cbegin(), counted.cend());
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const HistoryEntry *a, const HistoryEntry *b) { return a->time < b->time; });
    for (const HistoryEntry *e : ordered)
        listed << *e;
    QByteArray csv = corvelle::HistoryCsv(listed);
    if (w.ExportTotals->isChecked())
        csv += corvelle::TapeTotalsCsv(corvelle::TotalTape(counted));
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size() && file.commit())
        return true;
    corvelle::MessageDlg(
        tr("The history could not be written to %1.").arg(QDir::toNativeSeparators(path)),
        corvelle::MessageKind::Error);
    return false;
}

void HistoryBox::PrintClick()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tr("Corvelle tape"));
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    dialog.setWindowTitle(tr("Print the Tape"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrintTape(Report(), printer);
}

void HistoryBox::SavePdfClick()
{
    corvelle::FileDialog dialog(this, tr("Save the Tape as PDF"));
    dialog.setObjectName(QStringLiteral("PdfDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(tr("PDF files (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(tr("tape.pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    SavePdfTo(dialog.selectedFiles().constFirst());
}

bool HistoryBox::SavePdfTo(const QString &path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(UsesLetterPaper() ? QPageSize::Letter : QPageSize::A4));
    printer.setDocName(tr("Corvelle tape"));
    // Written beside the file, then moved over it: a failed write leaves an
    // earlier file whole.
    const QString partial = path + QStringLiteral(".part");
    printer.setOutputFileName(partial);
    PrintTape(Report(), printer);
    QFile::remove(path);
    if (QFileInfo(partial).size() > 0 && QFile::rename(partial, path))
        return true;
    QFile::remove(partial);
    corvelle::MessageDlg(
        tr("The tape could not be written to %1.").arg(QDir::toNativeSeparators(path)),
        corvelle::MessageKind::Error);
    return false;
}

void HistoryBox::NewTapeClick()
{
    m_log.AppendNewTape(QDateTime::currentDateTimeUtc());
    const int since = m_w->PeriodBox->findData(int(corvelle::TapePeriod::SinceNewTape));
    m_w->PeriodBox->setCurrentIndex(since);
}

void HistoryBox::ClearClick()
{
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
    const HistoryEntry &entry = w.model->Entry(w.sorted->mapToSource(current).row());
    if (entry.operation == HistoryEntry::Operation::NewTape)
        return;
    // A copy: what the main window does with it may change the log.
    const HistoryEntry chosen = entry;
    emit entryChosen(chosen);
}

bool HistoryBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_w->TapeTable && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Copy)) {
            CopySelected();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
