#pragma once

#include "core/calc/PriceMath.h"
#include "ui/mainwindow/CalcMode.h"
#include "ui/widgets/PasteReader.h"

#include <QChar>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class FilterEdit;
class QAbstractButton;
class QWidget;

// The amount fields: the amount with its caption, and in find-rate mode the
// tax paid on it; in price mode the cost, the margin or mark-up (with the
// switch between the two), the net and the gross selling price. The panel
// keeps their rules (the characters they take, no leading zero) and puts
// keypad presses into the field last typed in; a text pasted
// or dropped is offered to the window, which reads the number in it. The
// fields and the modes they are shown in are a table in the panel's source:
// a mode with other fields adds its fields there.
class EntryPanel : public QObject
{
    Q_OBJECT
public:
    enum class Field { Amount, TaxPaid, Cost, Share, NetPrice, GrossPrice };

    EntryPanel(QWidget *face, QObject *parent);
    ~EntryPanel() override;

    // The user's decimal separator, which types the fields' point as "."
    // does, and that point.
    void SetPoints(QChar decimalSeparator, QChar fieldPoint);
    // The tax-paid field and the amount's caption follow the mode.
    void ShowMode(CalcMode mode);
    void SetCaption(const QString &caption);
    // The caption of the standard mode, "Amount".
    void ResetCaption();

    // The share the share field holds: its switch's caption and hints.
    void ShowShare(corvelle::PriceShare share);
    // Empties every field.
    void ClearFields();
    // The share switch when its caption marks this character for Alt and
    // it is shown, or none.
    QAbstractButton *AcceleratorTarget(QChar ch) const;

    QString Text(Field field) const;
    // The number of characters the user can type into the field.
    int Limit(Field field) const;
    // Which of the panel's fields this is, if it is one.
    std::optional<Field> FieldOf(const FilterEdit *field) const;
    // Sets a field's text as the program does: when the text really changes,
    // the field's change handling runs at once, before this returns.
    void SetText(Field field, const QString &text);
    // A number read from a paste: set, with the caret after it.
    void PutNumber(Field field, const QString &text);

    // The keypad's presses, into the field last typed in of the mode (the
    // amount field, or the cost field first in price mode), at its caret.
    void TypeDigit(int digit);
    void TypePoint();
    void DeleteLast();
    void FocusAmount();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // Either field's text changed, by the user or the program.
    void changed();
    // A text given to a field whole (see FilterEdit::textOffered).
    void textOffered(EntryPanel::Field field, const QString &text);
    // A paste that brought no text (see FilterEdit::pasteRefused).
    void pasteRefused(PasteReader::Refusal why, const QString &start);
    // Enter in a field in find-rate mode, which works the rate out.
    void findRateRequested();
    // Enter in a field in price mode, which works the price out.
    void priceRequested();
    // The margin / mark-up switch was pressed.
    void shareSwitchPressed();
    // A field's text changed, by the user or the program.
    void fieldChanged(EntryPanel::Field field);

private:
    FilterEdit *FieldWidget(Field field) const;
    void Changed(Field field);
    void KeyTyped(FilterEdit *field, QChar &key);
    void DropLeadingZero(Field field);
    void InsertTypedChar(QChar ch);
    // The field the keypad types into.
    Field TypingField() const;

    struct Controls;
    std::unique_ptr<Controls> m_controls;
    CalcMode m_mode = CalcMode::Standard;
    // The price field last given the focus, which the keypad types into.
    Field m_priceTyping = Field::Cost;
    QChar m_decimalSeparator = QLatin1Char('.');
    QChar m_point = QLatin1Char('.');
};
