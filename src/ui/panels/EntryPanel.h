#pragma once

#include "ui/mainwindow/CalcMode.h"
#include "ui/widgets/PasteReader.h"

#include <QChar>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class FilterEdit;
class QWidget;

// The amount fields: the amount with its caption, and in find-rate mode the
// tax paid on it. The panel keeps their rules (the characters they take, no
// leading zero) and puts keypad presses into the amount field; a text pasted
// or dropped is offered to the window, which reads the number in it. The
// fields and the modes they are shown in are a table in the panel's source:
// a mode with other fields adds its fields there.
class EntryPanel : public QObject
{
    Q_OBJECT
public:
    enum class Field { Amount, TaxPaid };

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

    // The keypad's presses, into the amount field at its caret.
    void TypeDigit(int digit);
    void TypePoint();
    void DeleteLast();
    void FocusAmount();

signals:
    // Either field's text changed, by the user or the program.
    void changed();
    // A text given to a field whole (see FilterEdit::textOffered).
    void textOffered(EntryPanel::Field field, const QString &text);
    // A paste that brought no text (see FilterEdit::pasteRefused).
    void pasteRefused(PasteReader::Refusal why, const QString &start);
    // Enter in a field in find-rate mode, which works the rate out.
    void findRateRequested();

private:
    FilterEdit *FieldWidget(Field field) const;
    void Changed(Field field);
    void KeyTyped(FilterEdit *field, QChar &key);
    void DropLeadingZero(Field field);
    void InsertAmountChar(QChar ch);

    struct Controls;
    std::unique_ptr<Controls> m_controls;
    CalcMode m_mode = CalcMode::Standard;
    QChar m_decimalSeparator = QLatin1Char('.');
    QChar m_point = QLatin1Char('.');
};
