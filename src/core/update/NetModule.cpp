/*
 * Looks up the module's entry point once and keeps the answer, null included, so a failed load is
 * not tried again.
 */
#include "core/update/NetModule.h"

#include "core/Modules.h"

namespace corvelle::update {

const NetFunctions *NetModule()
{
    static const NetFunctions *const functions = [] {
        const auto entry = reinterpret_cast<NetFunctionsEntry>(
            ModuleEntry(QString::fromLatin1(NetModuleName), NetFunctionsEntryName));
        return entry ? entry() : nullptr;
    }();
    return functions;
}

} // namespace corvelle::update
