#include "ui/history/HistoryBox.h"

#include "core/calc/NumberText.h"
#include "core/calc/RegionalFormat.h"
#include "ui/app/Dialogs.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

using corvelle::HistoryEntry;

HistoryBox::HistoryBox(corvelle::HistoryLog &log, QWidget *parent)
    : QDialog(parent, Qt::Window), m_log(log)
{
    setObjectName(QStringLiteral("HistoryBox"));
    setWindowTitle(tr("History"));
    resize(560, 340);

    HistoryList = new QListWidget(this);
    HistoryList->setObjectName(QStringLiteral("HistoryList"));
    HistoryList->setAccessibleName(tr("Calculations, newest first"));
    HistoryList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    HistoryList->setUniformItemSizes(true);
    HistoryList->installEventFilter(this);

    auto makeButton = [this](const QString &name, const QString &caption) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(name);
        button->setAutoDefault(false);
        return button;
    };
    CopyButton = makeButton(QStringLiteral("CopyButton"), tr("&Copy"));
    ExportButton = makeButton(QStringLiteral("ExportButton"), tr("&Export to CSV..."));
    ClearButton = makeButton(QStringLiteral("ClearButton"), tr("C&lear..."));
    CloseButton = makeButton(QStringLiteral("CloseButton"), tr("Close"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(CopyButton);
    buttons->addWidget(ExportButton);
    buttons->addWidget(ClearButton);
    buttons->addStretch(1);
    buttons->addWidget(CloseButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(HistoryList, 1);
    layout->addLayout(buttons);

    connect(CopyButton, &QPushButton::clicked, this, &HistoryBox::CopySelected);
    connect(ExportButton, &QPushButton::clicked, this, &HistoryBox::ExportClick);
    connect(ClearButton, &QPushButton::clicked, this, &HistoryBox::ClearClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    connect(HistoryList, &QListWidget::itemActivated, this, &HistoryBox::ChooseCurrent);
    // A hidden window lists the log again only when it is shown.
    connect(&m_log, &corvelle::HistoryLog::changed, this, [this] {
        m_stale = true;
        if (isVisible())
            Refill();
    });
}

void HistoryBox::showEvent(QShowEvent *event)
{
    if (m_stale)
        Refill();
    // The list has the keys at once: arrows, Enter and Ctrl+C, and a screen
    // reader starts reading at the newest entry.
    HistoryList->setFocus(Qt::ActiveWindowFocusReason);
    QDialog::showEvent(event);
}

QString HistoryBox::OperationText(HistoryEntry::Operation operation) const
{
    switch (operation) {
    case HistoryEntry::Operation::AddTax:
        return tr("Add tax");
    case HistoryEntry::Operation::RemoveTax:
        return tr("Remove tax");
    case HistoryEntry::Operation::FindRate:
        break;
    }
    return tr("Find rate");
}

QString HistoryBox::EntryLine(const HistoryEntry &e) const
{
    const QChar decimal = corvelle::CurrentNumberFormat().decimalSeparator;
    const QString time = QLocale().toString(e.time.toLocalTime(), QLocale::ShortFormat);
    const QString amount = corvelle::LocalNumber(e.amount, decimal);
    const QString rate = corvelle::LocalNumber(e.rate, decimal);
    if (e.operation == HistoryEntry::Operation::FindRate)
        return tr("%1  Find rate: %2 with %3 tax paid, rate %4 %")
            .arg(time, amount, corvelle::LocalNumber(e.taxPaid, decimal), rate);
    // The second result is what is left once the tax is taken out, or what
    // it comes to once it is added.
    if (e.operation == HistoryEntry::Operation::RemoveTax)
        return tr("%1  Remove tax: %2 at %3 %, tax %4, net %5")
            .arg(time, amount, rate, e.taxShown.trimmed(), e.totalShown.trimmed());
    return tr("%1  Add tax: %2 at %3 %, tax %4, total %5")
        .arg(time, amount, rate, e.taxShown.trimmed(), e.totalShown.trimmed());
}

QString HistoryBox::EntryCopyLine(const HistoryEntry &e) const
{
    const QChar decimal = corvelle::CurrentNumberFormat().decimalSeparator;
    const QStringList fields = {
        QLocale().toString(e.time.toLocalTime(), QLocale::ShortFormat),
        OperationText(e.operation),
        corvelle::LocalNumber(e.amount, decimal),
        corvelle::LocalNumber(e.taxPaid, decimal),
        corvelle::LocalNumber(e.rate, decimal),
        e.taxShown.trimmed(),
        e.totalShown.trimmed(),
    };
    return fields.join(u'\t');
}

void HistoryBox::Refill()
{
    m_stale = false;
    const QList<HistoryEntry> &entries = m_log.Entries();
    HistoryList->setUpdatesEnabled(false);
    HistoryList->clear();
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        auto *item = new QListWidgetItem(EntryLine(entries[i]));
        item->setData(Qt::UserRole, i);
        HistoryList->addItem(item);
    }
    if (HistoryList->count() > 0)
        HistoryList->setCurrentRow(0);
    HistoryList->setUpdatesEnabled(true);
    CopyButton->setEnabled(!entries.isEmpty());
    ExportButton->setEnabled(!entries.isEmpty());
    ClearButton->setEnabled(!entries.isEmpty());
}

void HistoryBox::CopySelected()
{
    // In the list's order, newest first, whatever order they were picked in.
    QList<int> rows;
    for (const QListWidgetItem *item : HistoryList->selectedItems())
        rows << HistoryList->row(item);
    std::sort(rows.begin(), rows.end());
    QStringList lines;
    const QList<HistoryEntry> &entries = m_log.Entries();
    for (const int row : rows) {
        const qsizetype index = HistoryList->item(row)->data(Qt::UserRole).toLongLong();
        if (index < entries.size())
            lines << EntryCopyLine(entries[index]);
    }
    if (!lines.isEmpty())
        QGuiApplication::clipboard()->setText(lines.join(u'\n') + u'\n');
}

void HistoryBox::ExportClick()
{
    QFileDialog dialog(this, tr("Export the History"));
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
    QSaveFile file(path);
    const QByteArray csv = corvelle::HistoryCsv(m_log.Entries());
    if (file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size() && file.commit())
        return true;
    corvelle::MessageDlg(
        tr("The history could not be written to %1.").arg(QDir::toNativeSeparators(path)),
        corvelle::MessageKind::Error);
    return false;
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
    const QListWidgetItem *item = HistoryList->currentItem();
    const QList<HistoryEntry> &entries = m_log.Entries();
    if (!item)
        return;
    const qsizetype index = item->data(Qt::UserRole).toLongLong();
    if (index >= entries.size())
        return;
    // A copy: what the main window does with it may change the log.
    const HistoryEntry chosen = entries[index];
    emit entryChosen(chosen);
}

bool HistoryBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == HistoryList && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Copy)) {
            CopySelected();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
