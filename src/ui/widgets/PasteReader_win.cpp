#include "ui/widgets/PasteReader.h"

void ReadFromClipboard(PasteReader *reader, QClipboard::Mode mode);

// Windows hands the clipboard's data over from the system's own copy; only
// an owner that renders it late is asked, and the system bounds that itself.
struct PasteReader::Native
{
};

PasteReader::PasteReader(QObject *parent) : QObject(parent) {}

PasteReader::~PasteReader() = default;

void PasteReader::Read(QClipboard::Mode mode)
{
    ReadFromClipboard(this, mode);
}
