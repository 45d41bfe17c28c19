#pragma once

#include "ui/mainwindow/CalcMode.h"
#include "ui/widgets/PasteReader.h"

#include <QChar>
#include <QObject>
#include <QString>

#include <memory>

class FilterEdit;
class QAbstractButton;
class QWidget;

// The rate box: its caption, the rate field and the button that lies over
// the field showing the rate ("20 %"); a click on it uncovers the field,
// Enter covers it again. In find-rate mode the box shows only the mode's
// caption.
class RatePanel : public QObject
{
    Q_OBJECT
public:
    RatePanel(QWidget *face, QObject *parent);
    ~RatePanel() override;

    // The user's decimal separator, which types the field's point as "."
    // does, and that point.
    void SetPoints(QChar decimalSeparator, QChar fieldPoint);
    void ShowMode(CalcMode mode);

    QString Text() const;
    // The number of characters the user can type into the field.
    int Limit() const;
    bool Holds(const FilterEdit *field) const;
    // Sets the field's text as the program does; whether the text changed
    // (the caller then runs what follows a change of the rate).
    bool SetText(const QString &text);
    // The caret after the text, nothing selected, as after a paste.
    void CaretToEnd();
    // The cover, whose caption marks its Alt letter, or none.
    QAbstractButton *AcceleratorTarget(QChar ch) const;

signals:
    // The user changed the rate.
    void edited();
    // Enter in the field: the rate is covered again.
    void rateEntered();
    // A text given to the field whole (see FilterEdit::textOffered).
    void textOffered(const QString &text);
    // A paste that brought no text (see FilterEdit::pasteRefused).
    void pasteRefused(PasteReader::Refusal why, const QString &start);

private:
    void KeyTyped(QChar &key);
    void ShowRate();
    void Uncover();

    struct Controls;
    std::unique_ptr<Controls> m_controls;
    QChar m_decimalSeparator = QLatin1Char('.');
    QChar m_point = QLatin1Char('.');
};
