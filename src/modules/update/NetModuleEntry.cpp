// The entry point of the corvelle_update module.
#include "core/update/NetModule.h"

// The module's C entry point, unmangled so that it can be looked up by name.
extern "C" Q_DECL_EXPORT const corvelle::update::NetFunctions *CorvelleUpdateNetFunctions()
{
    // Static, so the pointer stays valid after the return; the entries are matched by position.
    static const corvelle::update::NetFunctions functions{&corvelle::update::net::GetPage,
                                                          &corvelle::update::net::GetFile,
                                                          &corvelle::update::net::VerifySignature};
    return &functions;
}
