#include "ui/panels/EntryPanel.h"

#include "core/calc/EntryRules.h"
#include "ui/app/Fonts.h"
#include "ui/mainwindow/PartNames.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/FlatButton.h"
#include "ui/widgets/RunHandler.h"
#include "ui/widgets/WidgetHelpers.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

#include <algorithm>
#include <array>

namespace {

using Field = EntryPanel::Field;

// A field: its place, its hint, the caption of its own row (price mode's
// fields have one) and the modes it is shown in.
struct FieldLayout
{
    Field field;
    QLatin1String name;
    QRect box;
    int pixels;
    const char *hint;
    std::array<bool, CalcModeCount> shownIn;
    QLatin1String captionName = QLatin1String();
    const char *caption = nullptr;
    // The translation context of the hint and caption.
    const char *context = "EntryPanel";
};

// Price mode's fields, one under the other below the rate, each with its
// caption to its left.
constexpr int PriceFieldLeft = 336;
constexpr int PriceFieldWidth = 96;
constexpr int PriceFieldHeight = 21;
constexpr int PriceCaptionLeft = 150;
constexpr int PriceCaptionPixels = 13;
constexpr int PriceFieldPixels = 14;

// In tab order; the fields lie above the captions and result rows they overlap.
const FieldLayout Fields[] = {
    {
        .field = Field::Amount,
        .name = corvelle::parts::amountField,
        .box = {328, 56, 104, 25},
        .pixels = 16,
        .hint = QT_TRANSLATE_NOOP("EntryPanel", "Enter Total Amount Here"),
        .shownIn = {true, true, false},
    },
    {
        .field = Field::TaxPaid,
        .name = corvelle::parts::taxPaidField,
        .box = {328, 96, 104, 25},
        .pixels = 16,
        .hint = QT_TRANSLATE_NOOP("EntryPanel", "Enter Tax Paid Here"),
        .shownIn = {false, true, false},
    },
    {
        .field = Field::Cost,
        .name = corvelle::parts::costField,
        .box = {PriceFieldLeft, 43, PriceFieldWidth, PriceFieldHeight},
        .pixels = PriceFieldPixels,
        .hint = QT_TRANSLATE_NOOP("PricePanel", "Enter what the item cost you"),
        .shownIn = {false, false, true},
        .captionName = corvelle::parts::costCaption,
        .caption = QT_TRANSLATE_NOOP("PricePanel", "Cost"),
        .context = "PricePanel",
    },
    {
        .field = Field::Share,
        .name = corvelle::parts::shareField,
        .box = {PriceFieldLeft, 65, PriceFieldWidth, PriceFieldHeight},
        .pixels = PriceFieldPixels,
        // The hint follows the switch (ShowShare).
        .hint = nullptr,
        .shownIn = {false, false, true},
        .context = "PricePanel",
    },
    {
        .field = Field::NetPrice,
        .name = corvelle::parts::netPriceField,
        .box = {PriceFieldLeft, 87, PriceFieldWidth, PriceFieldHeight},
        .pixels = PriceFieldPixels,
        .hint = QT_TRANSLATE_NOOP("PricePanel", "Enter the selling price before tax"),
        .shownIn = {false, false, true},
        .captionName = corvelle::parts::netPriceCaption,
        .caption = QT_TRANSLATE_NOOP("PricePanel", "Net selling price"),
        .context = "PricePanel",
    },
    {
        .field = Field::GrossPrice,
        .name = corvelle::parts::grossPriceField,
        .box = {PriceFieldLeft, 109, PriceFieldWidth, PriceFieldHeight},
        .pixels = PriceFieldPixels,
        .hint = QT_TRANSLATE_NOOP("PricePanel", "Enter the shelf price with tax"),
        .shownIn = {false, false, true},
        .captionName = corvelle::parts::grossPriceCaption,
        .caption = QT_TRANSLATE_NOOP("PricePanel", "Gross shelf price"),
        .context = "PricePanel",
    },
};
constexpr std::size_t FieldCount = std::size(Fields);

// The amount's caption in each mode (none is shown in price mode).
const std::array<const char *, CalcModeCount> AmountCaptions = {
    QT_TRANSLATE_NOOP("EntryPanel", "Amount"),
    QT_TRANSLATE_NOOP("EntryPanel", "Amount paid with Vat"),
    QT_TRANSLATE_NOOP("EntryPanel", "Amount"),
};

// The share switch's caption, hint and tooltip for each share, margin first.
struct ShareLook
{
    const char *caption;
    const char *hint;
    const char *tooltip;
};
const std::array<ShareLook, 2> ShareLooks = {{
    {QT_TRANSLATE_NOOP("PricePanel", "Mar&gin % of the price"),
     QT_TRANSLATE_NOOP("PricePanel", "Profit per cent of the price"),
     QT_TRANSLATE_NOOP("PricePanel",
                       "Margin: the profit as a percentage of the net selling price. Click "
                       "for mark-up.")},
    {QT_TRANSLATE_NOOP("PricePanel", "Mark-&up % on the cost"),
     QT_TRANSLATE_NOOP("PricePanel", "Profit per cent of the cost"),
     QT_TRANSLATE_NOOP("PricePanel",
                       "Mark-up: the profit as a percentage of the cost. Click for margin.")},
}};

FilterEdit *MakeAmountField(const FieldLayout &layout, QWidget *face)
{
    auto *field = new FilterEdit(layout.name, 10, face);
    field->setGeometry(layout.box);
    field->setFont(corvelle::UiFont(layout.pixels));
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    field->setPalette(palette);
    if (layout.hint) {
        const QString hint = QCoreApplication::translate(layout.context, layout.hint);
        field->setStatusTip(hint);
        field->setAccessibleDescription(hint);
    }
    field->setFocusPolicy(Qt::StrongFocus);
    if (!layout.shownIn[ModeIndex(CalcMode::Standard)])
        field->hide();
    return field;
}

} // namespace

struct EntryPanel::Controls
{
    QLabel *amountCaption = nullptr;
    // By their place in the table of fields.
    std::array<FilterEdit *, FieldCount> fields = {};
    // The captions of the fields that have a row of their own, by place.
    std::array<QLabel *, FieldCount> captions = {};
    // The share field's caption: pressed, it switches margin and mark-up.
    FlatButton *shareSwitch = nullptr;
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
        if (Fields[i].caption) {
            const QRect box = Fields[i].box;
            c.captions[i] = corvelle::MakePlainLabel(
                Fields[i].captionName,
                QCoreApplication::translate(Fields[i].context, Fields[i].caption),
                {PriceCaptionLeft, box.y() + 2, box.x() - PriceCaptionLeft - 4, box.height() - 2},
                corvelle::UiFont(PriceCaptionPixels), face);
            c.captions[i]->adjustSize();
            c.captions[i]->setBuddy(c.fields[i]);
            c.captions[i]->hide();
        }
        c.fields[i]->installEventFilter(this);
        // Tab order: the amount field, then the others as they are shown.
        if (i > 0)
            QWidget::setTabOrder(c.fields[i - 1], c.fields[i]);
    }
    // The field is named by the caption of its row, whatever that reads.
    c.amountCaption->setBuddy(FieldWidget(Field::Amount));
    const QRect shareBox = FieldWidget(Field::Share)->geometry();
    c.shareSwitch = FlatButton::Make(
        corvelle::parts::shareSwitch,
        {PriceCaptionLeft - 4, shareBox.y(), shareBox.x() - PriceCaptionLeft, shareBox.height()},
        QString(), QString(), corvelle::UiFont(PriceCaptionPixels), face);
    c.shareSwitch->setToolButtonStyle(Qt::ToolButtonTextOnly);
    c.shareSwitch->hide();
    connect(c.shareSwitch, &QAbstractButton::clicked, this, &EntryPanel::shareSwitchPressed);
    ShowShare(corvelle::PriceShare::Margin);

    for (const FieldLayout &layout : Fields) {
        const Field field = layout.field;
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
    Controls &c = *m_controls;
    m_mode = mode;
    SetCaption(tr(AmountCaptions[ModeIndex(mode)]));
    for (std::size_t i = 0; i < FieldCount; ++i) {
        // Only a field whose showing changes is shown or hidden.
        const bool shown = Fields[i].shownIn[ModeIndex(mode)];
        if (c.fields[i]->isHidden() == shown)
            c.fields[i]->setVisible(shown);
        if (c.captions[i] && c.captions[i]->isHidden() == shown)
            c.captions[i]->setVisible(shown);
    }
    const bool priced = mode == CalcMode::Price;
    if (c.amountCaption->isHidden() == !priced)
        c.amountCaption->setVisible(!priced);
    if (c.shareSwitch->isHidden() == priced)
        c.shareSwitch->setVisible(priced);
}

void EntryPanel::ShowShare(corvelle::PriceShare share)
{
    Controls &c = *m_controls;
    const ShareLook &look = ShareLooks[share == corvelle::PriceShare::Markup ? 1 : 0];
    const QString hint = QCoreApplication::translate("PricePanel", look.hint);
    const QString tooltip = QCoreApplication::translate("PricePanel", look.tooltip);
    c.shareSwitch->SetCaption(QCoreApplication::translate("PricePanel", look.caption));
    // As wide as its caption, which so starts where the other rows' captions do.
    c.shareSwitch->resize(std::min(c.shareSwitch->sizeHint().width(),
                                   FieldWidget(Field::Share)->x() - c.shareSwitch->x()),
                          c.shareSwitch->height());
    c.shareSwitch->setToolTip(tooltip);
    c.shareSwitch->setStatusTip(hint);
    c.shareSwitch->setAccessibleDescription(tooltip);
    FilterEdit *field = FieldWidget(Field::Share);
    field->setToolTip(tooltip);
    field->setStatusTip(hint);
    field->setAccessibleName(QCoreApplication::translate("PricePanel", look.caption));
    field->setAccessibleDescription(tooltip);
}

void EntryPanel::ClearFields()
{
    for (const FieldLayout &layout : Fields)
        SetText(layout.field, QString());
}

bool EntryPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (const std::optional<Field> field = FieldOf(qobject_cast<FilterEdit *>(watched));
            field && *field != Field::Amount && *field != Field::TaxPaid)
            m_priceTyping = *field;
    }
    return QObject::eventFilter(watched, event);
}

QAbstractButton *EntryPanel::AcceleratorTarget(QChar ch) const
{
    return corvelle::MarkedButton({m_controls->shareSwitch}, ch);
}

EntryPanel::Field EntryPanel::TypingField() const
{
    return m_mode == CalcMode::Price ? m_priceTyping : Field::Amount;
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
    emit fieldChanged(field);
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
    if (key == QChar(13) && m_mode == CalcMode::Price) {
        key = QChar();
        emit priceRequested();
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

void EntryPanel::InsertTypedChar(QChar ch)
{
    const Field typing = TypingField();
    FilterEdit *field = FieldWidget(typing);
    const QString text = field->text();
    const int start = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
    const int length = int(field->selectedText().size());
    if (text.size() >= 10)
        return;
    QString result = text;
    result.remove(start, length);
    result.insert(start, ch);
    SetText(typing, result);
    field->setCursorPosition(std::min(start + 1, int(field->text().size())));
}

void EntryPanel::TypeDigit(int digit)
{
    InsertTypedChar(QChar(u'0' + digit));
}

void EntryPanel::TypePoint()
{
    if (!FieldWidget(TypingField())->text().contains(m_point))
        InsertTypedChar(m_point);
}

void EntryPanel::DeleteLast()
{
    const Field typing = TypingField();
    FilterEdit *field = FieldWidget(typing);
    const int caret = field->cursorPosition();
    QString text = field->text();
    text.chop(1);
    SetText(typing, text);
    field->setCursorPosition(std::min(caret + 1, int(field->text().size())));
}

void EntryPanel::FocusAmount()
{
    FieldWidget(TypingField())->setFocus();
}
