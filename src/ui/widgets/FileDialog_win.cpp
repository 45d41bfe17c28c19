#include "ui/widgets/FileDialog.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

// Qt's file dialog reads and writes the user's key
// Software\QtProject\OrganizationDefaults\FileDialog. While the scope lasts,
// HKEY_CURRENT_USER stands for the program's key instead
// (RegOverridePredefKey), so the state goes under the user's
// Software\Mossgrove\Corvelle\FileDialog, which the uninstaller removes
// with the settings. The scope
// lasts only while Qt builds the dialog and while it writes the state as the
// dialog goes, not while the user works in it.

namespace corvelle {

namespace {

const wchar_t kStateKey[] = L"Software\\Mossgrove\\Corvelle\\FileDialog";

} // namespace

DialogStateScope::DialogStateScope()
{
    Begin();
}

DialogStateScope::~DialogStateScope()
{
    End();
}

void DialogStateScope::Begin()
{
    if (m_previous)
        return;
    // What HKEY_CURRENT_USER stands for now (the user's key, or one another
    // part of the program put in its place), to be given back at the end.
    // RegCreateKeyEx with no subkey gives a handle of that key itself, where
    // RegOpenKeyEx would only give HKEY_CURRENT_USER back.
    HKEY previous = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &previous,
                        nullptr) != ERROR_SUCCESS)
        return;
    HKEY state = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kStateKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &state, nullptr) != ERROR_SUCCESS) {
        RegCloseKey(previous);
        return;
    }
    const bool redirected = RegOverridePredefKey(HKEY_CURRENT_USER, state) == ERROR_SUCCESS;
    // The system holds a handle of its own to the key it stands for.
    RegCloseKey(state);
    if (!redirected) {
        RegCloseKey(previous);
        return;
    }
    m_previous = previous;
}

void DialogStateScope::End()
{
    if (!m_previous)
        return;
    HKEY previous = static_cast<HKEY>(m_previous);
    RegOverridePredefKey(HKEY_CURRENT_USER, previous);
    RegCloseKey(previous);
    m_previous = nullptr;
}

} // namespace corvelle
