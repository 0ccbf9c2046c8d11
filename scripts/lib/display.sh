# Private X display and Wine helpers shared by scripts/test and scripts/run.

WINE64=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

XVFB_PID=""
XVFB_DISPLAY=""

# Starts Xvfb on a free display number and sets XVFB_DISPLAY (":N").
start_private_display() {
    local fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    XVFB_PID=$!
    local number
    if ! read -r -t 20 number <"$fifo"; then
        rm -f "$fifo"
        echo "could not start Xvfb" >&2
        return 1
    fi
    rm -f "$fifo"
    XVFB_DISPLAY=":$number"
}

stop_private_display() {
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=""
    fi
}

# Creates the Wine prefix once (without Mono and Gecko) and keeps one wineserver running
# for it, so that each program start is fast. WINEPREFIX must be set.
start_wine() {
    mkdir -p "$WINEPREFIX"
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        "$WINE64" wineboot --init >/dev/null 2>&1 || true
        # The set-up's own server lingers a few seconds; a persistent one can start only after it.
        "$WINESERVER" -w
    fi
    "$WINESERVER" -p
    # Start the prefix's background services now, detached from any pipe: a service started
    # by a test would hold the test's output pipe open after the test ends.
    "$WINE64" wineboot </dev/null >/dev/null 2>&1 || true
}

stop_wine() {
    if [ -n "${WINEPREFIX:-}" ]; then
        "$WINESERVER" -k 2>/dev/null || true
    fi
}
