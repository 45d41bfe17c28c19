/*
 * Lays the calculator's number keys on a face widget and turns their clicks into three signals,
 * one of which carries the digit. The constructor builds the keys once from a table of boxes and
 * keeps pointers to them; the later calls look keys up through those pointers and hold no other
 * state. A digit key's path runs from its button through a shared button group, whose ids are the
 * digits, to digitPressed.
 */
#include "ui/panels/Keypad.h"

#include "ui/app/Fonts.h"
#include "ui/mainwindow/PartNames.h"
#include "ui/widgets/FlatButton.h"
#include "ui/widgets/WidgetHelpers.h"

#include <QButtonGroup>
#include <QList>

// Only borrows the buttons: destroying this struct deletes none of them.
struct Keypad::Keys
{
    // The digit keys by their digit.
    FlatButton *digits[10] = {};
    FlatButton *point = nullptr;
    FlatButton *remove = nullptr;
    // Every key in creation order, the point among the digits.
    QList<QAbstractButton *> inOrder;
};

Keypad::Keypad(QWidget *face, QObject *parent) : QObject(parent), m_keys(std::make_unique<Keys>())
{
    using corvelle::UiFont;
    namespace parts = corvelle::parts;
    // In creation order; digit -1 is the decimal point.
    struct Key
    {
        int digit;
        QRect box;
        const char *hint;
    };
    // The digits 0 to 9 must each stand here once, since the group loop below reads all ten
    // pointers. The order of the lines becomes the order of inOrder.
    static const Key keys[] = {
        {5, {50, 50, 35, 35}, QT_TR_NOOP("Five")},
        {7, {8, 8, 35, 35}, QT_TR_NOOP("Seven")},
        {8, {50, 7, 35, 35}, QT_TR_NOOP("Eight")},
        {9, {94, 7, 35, 35}, QT_TR_NOOP("Nine")},
        {1, {8, 95, 35, 35}, QT_TR_NOOP("One")},
        {-1, {94, 138, 35, 35}, QT_TR_NOOP("Decimal Point")},
        {2, {50, 95, 35, 35}, QT_TR_NOOP("Two")},
        {3, {94, 95, 35, 35}, QT_TR_NOOP("Three")},
        {4, {8, 50, 35, 35}, QT_TR_NOOP("Four")},
        {6, {94, 50, 35, 35}, QT_TR_NOOP("Six")},
        {0, {8, 138, 76, 35}, QT_TR_NOOP("Zero")},
    };
    // Indexed by digit, so this list must run from zero to nine, unlike the table above.
    static const QLatin1String names[10] = {
        parts::zeroKey, parts::oneKey, parts::twoKey,   parts::threeKey, parts::fourKey,
        parts::fiveKey, parts::sixKey, parts::sevenKey, parts::eightKey, parts::nineKey,
    };
    Keys &k = *m_keys;
    for (const Key &key : keys) {
        const QString hint = tr(key.hint);
        // The point has to leave the loop here, as -1 can index neither names nor digits.
        if (key.digit < 0) {
            k.point = FlatButton::Make(parts::pointKey, key.box, QStringLiteral("."), hint,
                                       UiFont(21, true), face);
            k.point->setAccessibleName(hint);
            k.inOrder << k.point;
            continue;
        }
        FlatButton *button = FlatButton::Make(names[key.digit], key.box, QString::number(key.digit),
                                              hint, UiFont(16, true), face);
        k.digits[key.digit] = button;
        k.inOrder << button;
    }
    k.remove = FlatButton::Make(parts::deleteKey, {8, 182, 121, 30}, tr("Delete"),
                                tr("Delete last digit"), UiFont(13, true), face);
    k.inOrder << k.remove;

    // The ten digit keys share one signal, told apart by their digit.
    auto *digitKeys = new QButtonGroup(this);
    digitKeys->setExclusive(false);
    // The id given is the digit itself, so a click on "7" arrives as digitPressed(7) with no slot
    // per key.
    for (int digit = 0; digit < 10; ++digit)
        digitKeys->addButton(k.digits[digit], digit);
    connect(digitKeys, &QButtonGroup::idClicked, this, &Keypad::digitPressed);
    connect(k.point, &QAbstractButton::clicked, this, &Keypad::pointPressed);
    connect(k.remove, &QAbstractButton::clicked, this, &Keypad::deletePressed);
}

Keypad::~Keypad() = default;

void Keypad::SetPoint(QChar point)
{
    m_keys->point->SetCaption(QString(point));
}

QAbstractButton *Keypad::AcceleratorTarget(QChar ch) const
{
    return corvelle::MarkedButton(m_keys->inOrder, ch);
}

QRect Keypad::ScreenArea() const
{
    // Starts as a null rectangle, which a union ignores, so the first key sets the area alone.
    // Positions are mapped on each call and so follow a moved window.
    QRect area;
    for (const QAbstractButton *key : std::as_const(m_keys->inOrder))
        area |= QRect(key->mapToGlobal(QPoint(0, 0)), key->size());
    return area;
}
