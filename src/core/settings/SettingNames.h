#pragma once

#include <QString>

// The program's section under the settings key and the five values kept in it.
namespace corvelle::setting {

inline const QString Section = QStringLiteral("Corvelle");

inline const QString TaxRate = QStringLiteral("TaxRate");
inline const QString Left = QStringLiteral("Left");
inline const QString Top = QStringLiteral("Top");
inline const QString Sound = QStringLiteral("Sound");
inline const QString MoneySym = QStringLiteral("MoneySym");

} // namespace corvelle::setting
