#pragma once

#include <QString>

// The program's section under the settings key and the values kept in it.
namespace corvelle::setting {

inline const QString Section = QStringLiteral("Corvelle");

inline const QString TaxRate = QStringLiteral("TaxRate");
inline const QString Left = QStringLiteral("Left");
inline const QString Top = QStringLiteral("Top");
inline const QString Sound = QStringLiteral("Sound");
inline const QString MoneySym = QStringLiteral("MoneySym");
// The saved rates, separated by ";".
inline const QString Rates = QStringLiteral("Rates");
// The names of saved rates: "20=Standard;5=Reduced".
inline const QString RateNames = QStringLiteral("RateNames");
// Where saved rates from the rate catalogue came from: "24=EE:standard".
inline const QString RateOrigins = QStringLiteral("RateOrigins");
// The day (YYYY-MM-DD) the status bar last said a saved rate is out of date.
inline const QString RateNoticeDay = QStringLiteral("RateNoticeDay");
// The step cash totals are rounded to ("0.05"); empty for none.
inline const QString CashStep = QStringLiteral("CashStep");
// The History window's period, order, place and export choice.
inline const QString TapeView = QStringLiteral("TapeView");
// 1 while the history of calculations is kept on disk, 0 when not.
inline const QString KeepHistory = QStringLiteral("KeepHistory");
// Which share of a price is entered from the cost: 0 the margin, 1 the mark-up.
inline const QString PriceShare = QStringLiteral("PriceShare");

} // namespace corvelle::setting
