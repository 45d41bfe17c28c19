#include "ui/panels/RatePanel.h"

#include "core/calc/EntryRules.h"
#include "ui/app/Fonts.h"
#include "ui/mainwindow/PartNames.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/RunHandler.h"
#include "ui/widgets/WidgetHelpers.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

#include <array>

namespace {

// What the rate box shows in each mode: its caption, in which font, and
// whether the rate itself is shown.
struct ModeLook
{
    const char *caption;
    bool bold;
    int pixels;
    bool rateShown;
};
const std::array<ModeLook, CalcModeCount> Looks = {{
    {QT_TRANSLATE_NOOP("RatePanel", "Tax Percentage Rate @"), false, 16, true},
    {QT_TRANSLATE_NOOP("RatePanel", "Find the Vat Percentage Rate Mode"), true, 15, false},
    {QT_TRANSLATE_NOOP("RatePanel", "Tax Percentage Rate @"), false, 16, true},
}};

} // namespace

struct RatePanel::Controls
{
    QLabel *caption = nullptr;
    FilterEdit *field = nullptr;
    QPushButton *cover = nullptr;
};

RatePanel::RatePanel(QWidget *face, QObject *parent)
    : QObject(parent), m_controls(std::make_unique<Controls>())
{
    using corvelle::UiFont;
    namespace parts = corvelle::parts;
    Controls &c = *m_controls;
    c.caption = corvelle::MakePlainLabel(parts::rateCaption, tr("Tax Percentage Rate  @"),
                                         {150, 15, 174, 20}, UiFont(16), face);
    c.caption->adjustSize();

    c.field = new FilterEdit(parts::rateField, 6, face);
    c.field->setGeometry(336, 12, 96, 28);
    c.field->setFont(UiFont(16));
    c.field->setStatusTip(tr("Input Rate & press Enter"));
    c.field->setAccessibleDescription(c.field->statusTip());
    c.field->setFocusPolicy(Qt::ClickFocus);
    c.caption->setBuddy(c.field);

    c.cover = new QPushButton(face);
    c.cover->setObjectName(parts::rateCover);
    c.cover->setGeometry(336, 12, 97, 28);
    c.cover->setFont(UiFont(15, true));
    // Windows 10 and 11 draw a push button flat and white, like the edit field
    // it covers; the rate stays on a raised button face, as on other desktops.
    if (face->style()->name().startsWith(QLatin1String("windows"), Qt::CaseInsensitive)) {
        if (QStyle *raised = QStyleFactory::create(QStringLiteral("Fusion"))) {
            raised->setParent(c.cover);
            c.cover->setStyle(raised);
        }
    }
    c.cover->setStatusTip(tr("Change VAT rate"));
    c.cover->setAccessibleDescription(c.cover->statusTip());
    c.cover->setCursor(Qt::PointingHandCursor);
    c.cover->setFocusPolicy(Qt::ClickFocus);
    c.cover->setAutoDefault(false);

    connect(c.cover, &QAbstractButton::clicked, this,
            [this] { corvelle::RunHandler([this] { Uncover(); }); });
    // Directly: the filter changes the typed character in place.
    connect(
        c.field, &FilterEdit::keyTyped, this, [this](QChar &key) { KeyTyped(key); },
        Qt::DirectConnection);
    connect(c.field, &QLineEdit::textChanged, this, [this] {
        ShowRate();
        emit edited();
    });
    connect(c.field, &FilterEdit::textOffered, this, &RatePanel::textOffered);
    connect(c.field, &FilterEdit::pasteRefused, this, &RatePanel::pasteRefused);
}

RatePanel::~RatePanel() = default;

void RatePanel::SetPoints(QChar decimalSeparator, QChar fieldPoint)
{
    m_decimalSeparator = decimalSeparator;
    m_point = fieldPoint;
}

void RatePanel::ShowMode(CalcMode mode)
{
    Controls &c = *m_controls;
    const ModeLook &look = Looks[ModeIndex(mode)];
    QFont font = c.caption->font();
    font.setBold(look.bold);
    font.setPixelSize(look.pixels);
    c.caption->setFont(font);
    c.caption->setText(tr(look.caption));
    c.caption->adjustSize();
    c.cover->setVisible(look.rateShown);
    c.field->setVisible(look.rateShown);
    // The cover lies over the field whatever their showing order.
    if (look.rateShown)
        c.cover->raise();
}

QString RatePanel::Text() const
{
    return m_controls->field->text();
}

int RatePanel::Limit() const
{
    return m_controls->field->Limit();
}

bool RatePanel::Holds(const FilterEdit *field) const
{
    return field == m_controls->field;
}

bool RatePanel::SetText(const QString &text)
{
    if (m_controls->field->text() == text)
        return false;
    m_controls->field->SetProgramText(text);
    ShowRate();
    return true;
}

void RatePanel::CaretToEnd()
{
    FilterEdit *field = m_controls->field;
    field->deselect();
    field->setCursorPosition(int(field->text().size()));
}

QAbstractButton *RatePanel::AcceleratorTarget(QChar ch) const
{
    return corvelle::MarkedButton({m_controls->cover}, ch);
}

void RatePanel::Uncover()
{
    m_controls->cover->hide();
    // A field given the focus by the program selects its whole text, so the
    // first digit typed replaces the old rate.
    m_controls->field->setFocus(Qt::OtherFocusReason);
    m_controls->field->selectAll();
}

void RatePanel::KeyTyped(QChar &key)
{
    if (key == QChar(13)) {
        key = QChar();
        emit rateEntered();
        m_controls->cover->show();
        return;
    }
    // Otherwise the rate takes what an amount takes, the user's decimal
    // separator typing the point as there.
    key = corvelle::TypedDecimalPoint(key, m_decimalSeparator, m_point);
    if (!corvelle::AmountCharPasses(key, m_controls->field->text(), m_point))
        key = QChar();
}

void RatePanel::ShowRate()
{
    m_controls->cover->setText(tr("%1 &%").arg(m_controls->field->text()));
    // The "%" is the cover's accelerator; the window offers Alt+% itself.
    m_controls->cover->setShortcut(QKeySequence());
}
