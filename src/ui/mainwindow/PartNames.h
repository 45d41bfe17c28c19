/*
 * Expands one macro list of type and name pairs into string constants in corvelle::parts, so that
 * an identifier and its run-time text come from the same entry and cannot drift apart. The list
 * itself generates nothing: whoever expands it passes a two-argument macro, which is applied to
 * the entries in the order they stand. The expansion below uses the name alone, so the widget
 * types need no includes here; an expansion that uses Type must have those types declared first.
 * Adding a part takes one new entry, and the constant follows from it.
 */
#pragma once

#include <QLatin1String>

// The object names of the main window's controls, menu items and helpers:
// the one list of them. The window and its panels name their parts from it,
// and the tests and tools find the parts by these names, so a name is a
// contract with them (and a caption's translation never depends on it).
//
// CORVELLE_MAIN_WINDOW_PARTS(X) calls X(Type, name) for each part; the
// object name is the identifier itself.
#define CORVELLE_MAIN_WINDOW_PARTS(X)                                                              \
    /* The result rows and their captions. */                                                      \
    X(QFrame, totalFrame)                                                                          \
    X(QLabel, taxCaption)                                                                          \
    X(QLabel, totalCaption)                                                                        \
    X(QLabel, taxResult)                                                                           \
    X(QLabel, totalResult)                                                                         \
    X(QMenu, resultMenu)                                                                           \
    X(MenuItem, copyResultItem)                                                                    \
    X(MenuItem, copyNumberItem)                                                                    \
    X(QLabel, priceNetCaption)                                                                     \
    X(QLabel, priceNetResult)                                                                      \
    X(QLabel, priceTaxCaption)                                                                     \
    X(QLabel, priceTaxResult)                                                                      \
    X(QLabel, priceGrossCaption)                                                                   \
    X(QLabel, priceGrossResult)                                                                    \
    X(QLabel, profitCaption)                                                                       \
    X(QLabel, profitResult)                                                                        \
    X(QLabel, otherShareCaption)                                                                   \
    X(QLabel, otherShareResult)                                                                    \
    /* The calculation buttons. */                                                                 \
    X(FlatButton, addTaxButton)                                                                    \
    X(FlatButton, removeTaxButton)                                                                 \
    X(FlatButton, clearButton)                                                                     \
    X(FlatButton, findRateButton)                                                                  \
    X(FlatButton, priceButton)                                                                     \
    /* The amount fields. */                                                                       \
    X(QLabel, amountCaption)                                                                       \
    X(FilterEdit, amountField)                                                                     \
    X(FilterEdit, taxPaidField)                                                                    \
    X(QLabel, costCaption)                                                                         \
    X(FilterEdit, costField)                                                                       \
    X(FlatButton, shareSwitch)                                                                     \
    X(FilterEdit, shareField)                                                                      \
    X(QLabel, netPriceCaption)                                                                     \
    X(FilterEdit, netPriceField)                                                                   \
    X(QLabel, grossPriceCaption)                                                                   \
    X(FilterEdit, grossPriceField)                                                                 \
    /* The keypad. */                                                                              \
    X(FlatButton, zeroKey)                                                                         \
    X(FlatButton, oneKey)                                                                          \
    X(FlatButton, twoKey)                                                                          \
    X(FlatButton, threeKey)                                                                        \
    X(FlatButton, fourKey)                                                                         \
    X(FlatButton, fiveKey)                                                                         \
    X(FlatButton, sixKey)                                                                          \
    X(FlatButton, sevenKey)                                                                        \
    X(FlatButton, eightKey)                                                                        \
    X(FlatButton, nineKey)                                                                         \
    X(FlatButton, pointKey)                                                                        \
    X(FlatButton, deleteKey)                                                                       \
    /* The rate box. */                                                                            \
    X(QLabel, rateCaption)                                                                         \
    X(FilterEdit, rateField)                                                                       \
    X(QPushButton, rateCover)                                                                      \
    /* The window's own: status bar, menus, helpers. */                                            \
    X(QStatusBar, statusBar)                                                                       \
    X(QLabel, titlePanel)                                                                          \
    X(QLabel, hintPanel)                                                                           \
    X(Announcer, resultAnnouncer)                                                                  \
    X(QMenuBar, mainMenu)                                                                          \
    X(MenuItem, exitItem)                                                                          \
    X(MenuItem, minimizeItem)                                                                      \
    X(QMenu, modeMenu)                                                                             \
    X(MenuItem, standardModeItem)                                                                  \
    X(MenuItem, findRateModeItem)                                                                  \
    X(MenuItem, priceModeItem)                                                                     \
    X(MenuItem, historyItem)                                                                       \
    X(QMenu, defaultsMenu)                                                                         \
    X(MenuItem, poundItem)                                                                         \
    X(MenuItem, dollarItem)                                                                        \
    X(MenuItem, euroItem)                                                                          \
    X(MenuItem, francItem)                                                                         \
    X(MenuItem, yenItem)                                                                           \
    X(MenuItem, bolivarItem)                                                                       \
    X(MenuItem, soundItem)                                                                         \
    X(MenuItem, keepHistoryItem)                                                                   \
    X(QMenu, taxRatesMenu)                                                                         \
    X(MenuItem, saveRateItem)                                                                      \
    X(MenuItem, removeRateItem)                                                                    \
    X(MenuItem, nameRateItem)                                                                      \
    X(MenuItem, countryRatesItem)                                                                  \
    X(MenuItem, updateRatesItem)                                                                   \
    X(QMenu, cashRoundingMenu)                                                                     \
    X(MenuItem, cashOffItem)                                                                       \
    X(MenuItem, checkForUpdatesItem)                                                               \
    X(QMenu, helpMenu)                                                                             \
    X(MenuItem, helpItem)                                                                          \
    X(MenuItem, aboutItem)                                                                         \
    X(QMenu, trayMenu)                                                                             \
    X(MenuItem, restoreItem)                                                                       \
    X(MenuItem, trayAboutItem)                                                                     \
    X(MenuItem, trayExitItem)                                                                      \
    X(CuePlayer, cues)                                                                             \
    X(TrayController, tray)                                                                        \
    X(QSystemTrayIcon, trayIcon)                                                                   \
    X(WebUpdate, webUpdate)                                                                     \
    X(UpdateMessages, updateMessages)

namespace corvelle::parts {

// #name turns the identifier into a string literal: X(QLabel, taxCaption) becomes inline constexpr
// QLatin1String taxCaption{"taxCaption"};. Type is dropped, so two entries with the same name
// clash as a redefinition even when their types differ, and the build stops there. A renamed entry
// changes the constant and its text together: code that uses the old constant no longer compiles,
// but a lookup that spells the old name as a plain string still compiles and finds nothing. inline
// lets many source files include the header and share one object for each name; the view stays
// valid because a literal lives as long as the program.
#define CORVELLE_PART_NAME(Type, name) inline constexpr QLatin1String name{#name};
CORVELLE_MAIN_WINDOW_PARTS(CORVELLE_PART_NAME)
#undef CORVELLE_PART_NAME

} // namespace corvelle::parts
