#include "ui/panels/EntryPanel.h"

#include "core/calc/EntryRules.h"
#include "ui/app/Fonts.h"
#include "ui/mainwindow/PartNames.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/RunHandler.h"
#include "ui/widgets/WidgetHelpers.h"

#include <QLabel>

#include <algorithm>
#include <array>

namespace {

using Field = EntryPanel::Field;

// A field: its place, its hint, and the modes it is shown in.
struct FieldSpec
{
    Field field;
    QLatin1String name;
    QRect box;
    const char *hint;
    std::array<bool, CalcModeCount> shownIn;
};

// In tab order; the fields lie above the captions and result rows they overlap.
const FieldSpec Fields[] = {
    {
        .field = Field::Amount,
        .name = corvelle::parts::amountField,
        .box = {328, 56, 104, 25},
        .hint = QT_TRANSLATE_NOOP("EntryPanel", "Enter Total Amount Here"),
        .shownIn = {true, true},
    },
    {
        .field = Field::TaxPaid,
        .name = corvelle::parts::taxPaidField,
        .box = {328, 96, 104, 25},
        .hint = QT_TRANSLATE_NOOP("EntryPanel", "Enter Tax Paid Here"),
        .shownIn = {false, true},
    },
};
constexpr std::size_t FieldCount = std::size(Fields);

// The amount's caption in each mode.
const std::array<const char *, CalcModeCount> AmountCaptions = {
    QT_TRANSLATE_NOOP("EntryPanel", "Amount"),
    QT_TRANSLATE_NOOP("EntryPanel", "Amount paid with Vat"),
};

FilterEdit *MakeAmountField(const FieldSpec &spec, QWidget *face)
{
    auto *field = new FilterEdit(spec.name, 10, face);
    field->setGeometry(spec.box);
    field->setFont(corvelle::UiFont(16));
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    field->setPalette(palette);
    const QString hint = EntryPanel::tr(spec.hint);
    field->setStatusTip(hint);
    field->setAccessibleDescription(hint);
    field->setFocusPolicy(Qt::StrongFocus);
    if (!spec.shownIn[ModeIndex(CalcMode::Standard)])
        field->hide();
    return field;
}

} // namespace

struct EntryPanel::Controls
{
    QLabel *amountCaption = nullptr;
    // By their place in the table of fields.
    std::array<FilterEdit *, FieldCount> fields = {};
};

EntryPanel::EntryPanel(QWidget *face, QObject *parent)
    : QObject(parent), m_controls(std::make_unique<Controls>())
{
    Controls &c = *m_controls;
    // The first start's caption, until a mode or a calculation gives another.
    c.amountCaption = corvelle::MakePlainLabel(corvelle::parts::amountCaption, tr("Sub Total"),
                                               {150, 58, 68, 20}, corvelle::UiFont(16), face);
    c.amountCaption->adjustSize();
    for (std::size_t i = 0; i < FieldCount; ++i) {
        c.fields[i] = MakeAmountField(Fields[i], face);
        // Tab order: the amount field, then the others as they are shown.
        if (i > 0)
            QWidget::setTabOrder(c.fields[i - 1], c.fields[i]);
    }
    // The field is named by the caption of its row, whatever that reads.
    c.amountCaption->setBuddy(FieldWidget(Field::Amount));

    for (const FieldSpec &spec : Fields) {
        const Field field = spec.field;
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
        connect(edit, &FilterEdit::pasteRefused, this, &EntryPanel::pasteRefused);
    }
}

EntryPanel::~EntryPanel() = default;

FilterEdit *EntryPanel::FieldWidget(Field field) const
{
    for (std::size_t i = 0; i < FieldCount; ++i)
        if (Fields[i].field == field)
            return m_controls->fields[i];
    Q_UNREACHABLE();
}

void EntryPanel::SetPoints(QChar decimalSeparator, QChar fieldPoint)
{
    m_decimalSeparator = decimalSeparator;
    m_point = fieldPoint;
}

void EntryPanel::ShowMode(CalcMode mode)
{
    m_mode = mode;
    SetCaption(tr(AmountCaptions[ModeIndex(mode)]));
    for (std::size_t i = 0; i < FieldCount; ++i) {
        // Only a field whose showing changes is shown or hidden.
        const bool shown = Fields[i].shownIn[ModeIndex(mode)];
        if (m_controls->fields[i]->isHidden() == shown)
            m_controls->fields[i]->setVisible(shown);
    }
}

void EntryPanel::SetCaption(const QString &caption)
{
    m_controls->amountCaption->setText(caption);
    m_controls->amountCaption->adjustSize();
}

void EntryPanel::ResetCaption()
{
    SetCaption(tr(AmountCaptions[ModeIndex(CalcMode::Standard)]));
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
    for (std::size_t i = 0; i < FieldCount; ++i)
        if (m_controls->fields[i] == field)
            return Fields[i].field;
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
    FilterEdit *amount = FieldWidget(Field::Amount);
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
    if (!FieldWidget(Field::Amount)->text().contains(m_point))
        InsertAmountChar(m_point);
}

void EntryPanel::DeleteLast()
{
    FilterEdit *amount = FieldWidget(Field::Amount);
    const int caret = amount->cursorPosition();
    QString text = amount->text();
    text.chop(1);
    SetText(Field::Amount, text);
    amount->setCursorPosition(std::min(caret + 1, int(amount->text().size())));
}

void EntryPanel::FocusAmount()
{
    FieldWidget(Field::Amount)->setFocus();
}
