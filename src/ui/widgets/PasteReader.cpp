#include "ui/widgets/PasteReader.h"

#include <QGuiApplication>

QString PasteReader::NoAnswerMessage()
{
    return tr("The clipboard did not answer.");
}

// The system's own reading, where no reading of the program's own is made:
// the text comes at once, cut to what a paste may take.
void ReadFromClipboard(PasteReader *reader, QClipboard::Mode mode)
{
    const QString text = QGuiApplication::clipboard()->text(mode);
    if (text.toUtf8().size() > PasteReader::MaxBytes)
        emit reader->refused(PasteReader::Refusal::TooLong, text.left(PasteReader::MaxBytes));
    else
        emit reader->textRead(text);
}
