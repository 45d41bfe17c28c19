#include "ui/tray/SwayIpc.h"

// sway runs on Linux and the BSDs only: never named here.
SwayIpc::SwayIpc(QObject *parent) : QObject(parent) {}

SwayIpc::~SwayIpc() = default;

bool SwayIpc::Available()
{
    return false;
}

void SwayIpc::MoveToPointer() {}
