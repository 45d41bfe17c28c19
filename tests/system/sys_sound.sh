# Plays the cues through a real sound server and listens to what comes out.
#
# Starts a private PulseAudio server with a null sink, records the sink's
# monitor while cue_probe plays cues the way the program does, and checks
# with sox that every cue is heard whole (as long as the cue itself, with as
# much sound in its last 20 ms) and that a new cue cuts off the one playing.
# Everything started here is stopped again, whatever happens.

set -u

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# until_true COMMAND...: polls COMMAND until it succeeds; false after a
# minute, which only a fault (or a machine many times too slow) takes.
until_true() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}
now_ms() { date +%s%3N; }
# recorded FILE BYTES: the recording holds at least BYTES.
recorded() { [ "$(stat -c %s "$1" 2>/dev/null || echo 0)" -ge "$2" ]; }
sink_running() { pactl list short sinks 2>/dev/null | grep -q 'nullsink.*RUNNING'; }

for tool in pulseaudio pactl pacat parec sox awk; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
probe="${CORVELLE_BINARY_DIR:?}/tests/cue_probe"
cues="${CORVELLE_SOURCE_DIR:?}/src/resources/cues"
[ -x "$probe" ] || fail "$probe is not built"

work=$(mktemp -d)
keepalive=""
recorder=""
cleanup() {
    [ -n "$recorder" ] && kill "$recorder" 2>/dev/null && wait "$recorder" 2>/dev/null
    [ -n "$keepalive" ] && kill "$keepalive" 2>/dev/null && wait "$keepalive" 2>/dev/null
    if [ -f "$XDG_RUNTIME_DIR/pulse/pid" ]; then
        kill "$(cat "$XDG_RUNTIME_DIR/pulse/pid")" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# A server of our own: its own runtime folder and home, so it neither meets
# nor disturbs any other sound server on the machine.
export XDG_RUNTIME_DIR="$work/run" HOME="$work/home"
mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"
unset PULSE_SERVER
pulseaudio -D -n --exit-idle-time=-1 --log-target=file:"$work/pulse.log" \
    --load="module-null-sink sink_name=nullsink" --load="module-native-protocol-unix" ||
    fail "the sound server did not start"
until_true pactl info >/dev/null 2>&1 || fail "the sound server does not answer"

# An idle null sink sleeps and wakes up late; a stream of silence keeps it awake.
pacat -p --latency-msec=20 --raw -d nullsink </dev/zero &
keepalive=$!
until_true sink_running || fail "the null sink never ran"
"$probe" buttons --hold 300 >/dev/null 2>&1 # the first stream of a new server

# record NAME PROBE-ARGS...: plays the cues while recording $work/NAME.wav,
# leaving the probe's report in $work/NAME.txt.
record() {
    local name=$1
    shift
    local started
    started=$(now_ms)
    parec --latency-msec=20 -d nullsink.monitor --raw >"$work/$name.raw" &
    recorder=$!
    # Recording once the first samples are in the file.
    until_true recorded "$work/$name.raw" 1 || fail "the recording of $name never started"
    "$probe" "$@" >"$work/$name.txt" 2>"$work/$name.err" || fail "cue_probe $*: $(cat "$work/$name.err")"
    # Everything played is in the file once it covers the time from the
    # recorder's start to 0.3 s after the probe ended (44.1 kHz, 16-bit
    # stereo: 176.4 bytes a millisecond); the recording began a little after
    # that start, so it reaches further still.
    local covered=$((($(now_ms) - started + 300) * 1764 / 10))
    until_true recorded "$work/$name.raw" "$covered" ||
        fail "the recording of $name fell behind: $(stat -c %s "$work/$name.raw") of $covered bytes"
    kill "$recorder"
    wait "$recorder" 2>/dev/null
    recorder=""
    sox -t raw -e signed -b 16 -c 2 -r 44100 "$work/$name.raw" "$work/$name.wav" ||
        fail "recording $name cannot be read"
}

# sound FILE FIGURE: a figure of sox's "stat" for FILE with its leading and
# trailing silence cut away; FIGURE "length" (seconds), "rms", or "tailrms"
# (of the last 20 ms); "content" is the length with every silence of 5 ms or
# more cut away too, inside as well: what is heard of a cue, without the
# pauses a busy machine puts in when the program is late with the sound.
sound() {
    local file=$1 what=$2 extra=() field
    case $what in
    length) field="Length" ;;
    content) field="Length" extra=(silence 0 -1 0.005 -50d) ;;
    rms) field="RMS     amplitude" extra=(silence 0 -1 0.005 -50d) ;;
    tailrms) field="RMS     amplitude" extra=(reverse trim 0 0.02) ;;
    esac
    sox "$file" -n silence 1 0.0005 -50d reverse silence 1 0.0005 -50d reverse "${extra[@]}" \
        stat 2>&1 | awk -F: -v f="$field" '$1 ~ f { gsub(/ /, "", $2); print $2; exit }'
}

# check CONDITION MESSAGE: CONDITION is an awk expression.
check() {
    awk "BEGIN { exit !($1) }" || fail "$2"
    echo "ok: $2"
}

# Each cue on its own: heard from start to end.
for cue in buttons cashtill clean; do
    record "$cue" "$cue" --played
    src_len=$(sound "$cues/$cue.wav" content)
    rec_len=$(sound "$work/$cue.wav" content)
    rec_span=$(sound "$work/$cue.wav" length)
    src_rms=$(sound "$cues/$cue.wav" rms)
    rec_rms=$(sound "$work/$cue.wav" rms)
    src_tail=$(sound "$cues/$cue.wav" tailrms)
    rec_tail=$(sound "$work/$cue.wav" tailrms)
    echo "$cue: source ${src_len}s rms $src_rms tail $src_tail;" \
        "heard ${rec_len:-0}s (over ${rec_span:-0}s) rms ${rec_rms:-0} tail ${rec_tail:-0}"
    # Each pause left in it counts about 20 ms: a few are allowed for.
    check "${rec_len:-0} >= $src_len - 0.008 && ${rec_len:-0} <= $src_len + 0.1" \
        "$cue is heard for its whole length"
    # The server resamples every cue to 44.1 kHz, which softens the key
    # click's partials near its own top frequency: hence the wide margin.
    check "${rec_rms:-0} >= 0.5 * $src_rms && ${rec_rms:-0} <= 1.4 * $src_rms" \
        "$cue is heard at its own level"
    check "${rec_tail:-0} >= 0.5 * $src_tail" "$cue is heard to its last 20 ms"
done

# Cues in quick succession are timed by the probe's calls, but each sounds
# only once its stream runs, and on a busy machine that delay varies from
# cue to cue: a run can come out of step. The faults these checks are about
# show in every run, so a check holds when one of three runs shows it.
key_len=$(sound "$cues/buttons.wav" length)
holds() { awk "BEGIN { exit !($1) }"; }

# A new cue cuts off the one playing: the cash till (0.79 s) is followed
# after 200 ms by the key click (0.07 s), and nothing of the till's tail may
# follow the click. The margins tell the faults apart: a lost click ends the
# sound a click's length (0.06 s) early, a till that plays on ends it at
# 0.79 s.
cut_heard=""
for run in 1 2 3; do
    record cut --connect-first cashtill buttons@200 --played
    t_till=$(awk '$1 == "cashtill" { print $4 }' "$work/cut.txt")
    t_key=$(awk '$1 == "buttons" { print $4 }' "$work/cut.txt")
    [ -n "$t_till" ] && [ -n "$t_key" ] || fail "cue_probe did not report its cues: $(cat "$work/cut.txt")"
    gap=$(awk -v a="$t_till" -v b="$t_key" 'BEGIN { print (b - a) / 1000 }')
    cut_len=$(sound "$work/cut.wav" length)
    echo "cut, run $run: key click ${gap}s after the till; heard ${cut_len:-0}s in all"
    if holds "${cut_len:-0} >= $gap + $key_len / 2 && ${cut_len:-0} <= $gap + $key_len + 0.2"; then
        cut_heard=1
        break
    fi
done
[ -n "$cut_heard" ] || fail "the key click is not heard after the till, or the till's tail follows it"
echo "ok: the key click is heard after the till, and cuts off the till's tail"

# A cue started again while it plays starts over, as the key click does
# when keys are pressed quickly: the cash till three times, 250 ms apart,
# is heard until the last one's end. A till that does not start over ends
# 0.5 s sooner. (The key click itself, 0.06 s, is shorter than the time a
# stream can take to start on a busy machine.)
till_len=$(sound "$cues/cashtill.wav" length)
restart_heard=""
for run in 1 2 3; do
    record restart --connect-first cashtill cashtill@250 cashtill@500 --played
    t_first=$(awk '$1 == "cashtill" { print $4; exit }' "$work/restart.txt")
    t_last=$(awk '$1 == "cashtill" { t = $4 } END { print t }' "$work/restart.txt")
    gap=$(awk -v a="$t_first" -v b="$t_last" 'BEGIN { print (b - a) / 1000 }')
    restart_len=$(sound "$work/restart.wav" length)
    echo "restart, run $run: last till ${gap}s after the first; heard ${restart_len:-0}s in all"
    if holds "${restart_len:-0} >= $gap / 2 + $till_len && ${restart_len:-0} <= $gap + $till_len + 0.2"; then
        restart_heard=1
        break
    fi
done
[ -n "$restart_heard" ] || fail "a cue started again while it plays does not start over"
echo "ok: a cue started again while it plays starts over"

# The program may end while a cue plays: record fails if the probe does not
# end cleanly (a crash, or a sanitizer's report).
record ending clean --hold 300
echo "ok: ending in the middle of a cue"

echo "all sound checks passed"
