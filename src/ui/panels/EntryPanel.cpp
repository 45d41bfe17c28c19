#include "ui/panels/EntryPanel.h"

#include "core/calc/EntryRules.h"
#include "ui/app/Fonts.h"
#include "ui/mainwindow/PartNames.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/RunHandler.h"
#include "ui/widgets/WidgetHelpers.h"

#include <QLabel>

#include <algorithm>

struct EntryPanel::Controls
{
    QLabel *amountCaption = nullptr;
    FilterEdit *amount = nullptr;
    FilterEdit *taxPaid = nullptr;
};

namespace {

FilterEdit *MakeAmountField(QLatin1String name, const QRect &box, const QString &hint,
                            QWidget *face)
{
    auto *field = new FilterEdit(name, 10, face);
    field->setGeometry(box);
    field->setFont(corvelle::UiFont(16));
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    field->setPalette(palette);
    field->setStatusTip(hint);
    field->setAccessibleDescription(hint);
    field->setFocusPolicy(Qt::StrongFocus);
    return field;
}

} // namespace

EntryPanel::EntryPanel(QWidget *face, QObject *parent)
    : QObject(parent), m_controls(std::make_unique<Controls>())
{
    namespace parts = corvelle::parts;
    Controls &c = *m_controls;
    c.amountCaption = corvelle::MakePlainLabel(parts::amountCaption, tr("Sub Total"),
                                               {150, 58, 68, 20}, corvelle::UiFont(16), face);
    c.amountCaption->adjustSize();
    // The fields lie above the captions and result rows they overlap.
    c.amount = MakeAmountField(parts::amountField, {328, 56, 104, 25},
                               tr("Enter Total Amount Here"), face);
    c.taxPaid =
        MakeAmountField(parts::taxPaidField, {328, 96, 104, 25}, tr("Enter Tax Paid Here"), face);
    c.taxPaid->hide();
    // Tab order: the amount field, then the tax-paid field when it is shown.
    QWidget::setTabOrder(c.amount, c.taxPaid);
    // The field is named by the caption of its row, whatever that reads.
    c.amountCaption->setBuddy(c.amount);

    for (const Field field : {Field::Amount, Field::TaxPaid}) {
        FilterEdit *edit = FieldWidget(field);
        // Directly: the filter changes the typed character in place.
        connect(
            edit, &FilterEdit::keyTyped, this, [this, edit](QChar &key) { KeyTyped(edit, key); },
            Qt::DirectConnection);
        // Text changed by the user; text set by the program runs its change
        // handling through SetText instead.
        connect(edit, &QLineEdit::textChanged, this,
                [this, field] { corvelle::RunHandler([this, field] { Changed(field); }); });
        connect(edit, &FilterEdit::textOffered, this,
                [this, field](const QString &text) { emit textOffered(field, text); });
    }
}

EntryPanel::~EntryPanel() = default;

FilterEdit *EntryPanel::FieldWidget(Field field) const
{
    return field == Field::Amount ? m_controls->amount : m_controls->taxPaid;
}

void EntryPanel::SetPoints(QChar decimalSeparator, QChar fieldPoint)
{
    m_decimalSeparator = decimalSeparator;
    m_point = fieldPoint;
}

void EntryPanel::ShowMode(CalcMode mode)
{
    m_mode = mode;
    if (mode == CalcMode::FindRate) {
        SetCaption(tr("Amount paid with Vat"));
        m_controls->taxPaid->show();
    } else {
        ResetCaption();
        m_controls->taxPaid->hide();
    }
}

void EntryPanel::SetCaption(const QString &caption)
{
    m_controls->amountCaption->setText(caption);
    m_controls->amountCaption->adjustSize();
}

void EntryPanel::ResetCaption()
{
    SetCaption(tr("Amount"));
}

QString EntryPanel::Text(Field field) const
{
    return FieldWidget(field)->text();
}

int EntryPanel::Limit(Field field) const
{
    return FieldWidget(field)->Limit();
}

std::optional<EntryPanel::Field> EntryPanel::FieldOf(const FilterEdit *field) const
{
    if (field == m_controls->amount)
        return Field::Amount;
    if (field == m_controls->taxPaid)
        return Field::TaxPaid;
    return std::nullopt;
}

void EntryPanel::SetText(Field field, const QString &text)
{
    FilterEdit *edit = FieldWidget(field);
    if (edit->text() == text)
        return;
    edit->SetProgramText(text);
    Changed(field);
}

void EntryPanel::PutNumber(Field field, const QString &text)
{
    SetText(field, text);
    FilterEdit *edit = FieldWidget(field);
    edit->deselect();
    edit->setCursorPosition(int(edit->text().size()));
}

void EntryPanel::Changed(Field field)
{
    emit changed();
    DropLeadingZero(field);
}

// The key filter of both fields. The user's decimal separator and "." both
// type the field's decimal point; in find-rate mode Enter works out the
// rate, as the wide button does.
void EntryPanel::KeyTyped(FilterEdit *field, QChar &key)
{
    key = corvelle::TypedDecimalPoint(key, m_decimalSeparator, m_point);
    if (key == QChar(13) && m_mode == CalcMode::FindRate) {
        key = QChar();
        emit findRateRequested();
        return;
    }
    if (!corvelle::AmountCharPasses(key, field->text(), m_point))
        key = QChar();
}

// Leading-zero rule. Setting the shortened text is itself a change, so the
// rule runs again, nested, until the text no longer starts with a zero; the
// outermost run places the caret last.
void EntryPanel::DropLeadingZero(Field field)
{
    FilterEdit *edit = FieldWidget(field);
    const QString text = edit->text();
    if (text.size() > 1 && text.front() == QLatin1Char('0')) {
        const int caret = edit->cursorPosition();
        SetText(field, text.mid(1));
        edit->setCursorPosition(std::max(caret - 1, 0));
    }
}

void EntryPanel::InsertAmountChar(QChar ch)
{
    FilterEdit *amount = m_controls->amount;
    const QString text = amount->text();
    const int start =
        amount->hasSelectedText() ? amount->selectionStart() : amount->cursorPosition();
    const int length = int(amount->selectedText().size());
    if (text.size() >= 10)
        return;
    QString result = text;
    result.remove(start, length);
    result.insert(start, ch);
    SetText(Field::Amount, result);
    amount->setCursorPosition(std::min(start + 1, int(amount->text().size())));
}

void EntryPanel::TypeDigit(int digit)
{
    InsertAmountChar(QChar(u'0' + digit));
}

void EntryPanel::TypePoint()
{
    if (!m_controls->amount->text().contains(m_point))
        InsertAmountChar(m_point);
}

void EntryPanel::DeleteLast()
{
    FilterEdit *amount = m_controls->amount;
    const int caret = amount->cursorPosition();
    QString text = amount->text();
    text.chop(1);
    SetText(Field::Amount, text);
    amount->setCursorPosition(std::min(caret + 1, int(amount->text().size())));
}

void EntryPanel::FocusAmount()
{
    m_controls->amount->setFocus();
}
