#pragma once

#include <QObject>
#include <QString>

class CueOutput;

// Plays the program's sound cues from its resources. A cue starts at once and
// plays in the background; starting a cue cuts off the one still playing, so
// cues never mix or queue. Without a sound device nothing is heard and nothing
// is reported. The sound output is loaded at the first cue (CueOutput.h).
class CuePlayer : public QObject
{
    Q_OBJECT
public:
    explicit CuePlayer(QObject *parent = nullptr);
    ~CuePlayer() override;

    // "buttons", "cashtill" or "clean", in any case; other names do nothing.
    void PlayCue(const QString &name);

signals:
    // Emitted for every cue that PlayCue starts, heard or not (lower-case name).
    void cueStarted(const QString &name);

private:
    CueOutput *Output();

    CueOutput *m_output = nullptr;
    bool m_outputLoaded = false;
};
