#pragma once

#include <QClipboard>
#include <QObject>
#include <QString>

#include <memory>

// Reads the clipboard's or the selection's text for a paste without waiting
// on the program that holds it: under X the request goes out and the answer
// is taken when it comes, while the window goes on answering; an owner that
// does not answer within a second gets the paste refused. No more than a few
// KiB are ever read: a text longer than that is no number for a field, and
// is refused as too long however large it is.
class PasteReader : public QObject
{
    Q_OBJECT
public:
    explicit PasteReader(QObject *parent);
    ~PasteReader() override;

    // Asks for the text; textRead() or refused() follows, later or at once.
    // A request replaces one that is still unanswered.
    void Read(QClipboard::Mode mode);

    enum class Refusal { NoAnswer, TooLong };
    // What the window says for an owner that did not answer.
    static QString NoAnswerMessage();

    // The most bytes read of a text.
    static constexpr int MaxBytes = 4096;

signals:
    void textRead(const QString &text);
    // `start` is the beginning of a text refused as too long.
    void refused(PasteReader::Refusal why, const QString &start);

private:
    struct Native;
    std::unique_ptr<Native> d;
};
