#pragma once

#include "core/audio/Wave.h"

#include <QObject>

// Where cues are played: Qt Multimedia and the sound server's client. They
// live in a module of their own (corvelle_audio, CueOutput_qtmultimedia.cpp)
// that CuePlayer loads at the first cue, so a program with sound off never
// loads or connects any of the audio stack.
class CueOutput : public QObject
{
public:
    using QObject::QObject;

    // Starts the sound at once, in the background, cutting off the one still
    // playing. Without a sound device nothing is heard.
    virtual void Play(const corvelle::WaveSound &sound) = 0;
    // Cuts off the sound still playing, if any.
    virtual void Stop() = 0;
};

// The module's one entry point, found by this name.
using CreateCueOutputFunction = CueOutput *(*)(QObject *parent);
inline constexpr char CreateCueOutputName[] = "CorvelleCreateCueOutput";
