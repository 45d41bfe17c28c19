// The tax-rate field and the cover button that lies over it.
#include "app/CalcForm.h"

#include "app/EntryRules.h"
#include "app/FilterEdit.h"
#include "settings/SettingsStore.h"

#include <QPushButton>

void TCalcForm::VATCoverClick()
{
    VATCover->hide();
    // A field given the focus by the program selects its whole text, so the
    // first digit typed replaces the old rate.
    EditVATRate->setFocus(Qt::OtherFocusReason);
    EditVATRate->selectAll();
}

void TCalcForm::EnterKeyPress(QChar &key)
{
    const char16_t c = key.unicode();
    if (c == 8 || c == 9)
        return;
    if (c >= u'0' && c <= u'9')
        return;
    if (c == u'.') {
        if (EditVATRate->text().contains(QLatin1Char('.')))
            key = QChar();
        return;
    }
    if (c == 13) {
        key = QChar();
        MemoInput->setFocus();
        VATCover->show();
        return;
    }
    key = QChar();
}

void TCalcForm::EditVATRateChange()
{
    VATCover->setText(EditVATRate->text() + QStringLiteral(" &%"));
    // The "%" is the cover's accelerator; the window offers Alt+% itself.
    VATCover->setShortcut(QKeySequence());
    SettingsStore store;
    store.WriteSettingText(QStringLiteral("Corvelle"), QStringLiteral("TaxRate"),
                           corvelle::FilterRateText(EditVATRate->text()));
}
