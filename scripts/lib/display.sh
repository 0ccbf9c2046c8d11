# Private X display and Wine helpers shared by scripts/test and scripts/run.

WINE64=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

XVFB_PID=""
XVFB_DISPLAY=""
XVFB_FIFO=""

# Starts Xvfb on a free display number and sets XVFB_DISPLAY (":N").
start_private_display() {
    XVFB_FIFO=$(mktemp -u)
    mkfifo "$XVFB_FIFO"
    Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$XVFB_FIFO" >/dev/null 2>&1 &
    XVFB_PID=$!
    local number=""
    read -r -t 20 number <"$XVFB_FIFO" || true
    rm -f "$XVFB_FIFO"
    XVFB_FIFO=""
    if [ -z "$number" ]; then
        echo "could not start Xvfb" >&2
        return 1
    fi
    XVFB_DISPLAY=":$number"
}

stop_private_display() {
    [ -z "$XVFB_FIFO" ] || rm -f "$XVFB_FIFO"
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
    fi
    # Only a server started here is persistent: end any other one of this private prefix (the
    # set-up's own lingers a few seconds, an interrupted run may leave one) before starting it.
    "$WINESERVER" -k 2>/dev/null || true
    "$WINESERVER" -w
    "$WINESERVER" -p
    # A crashing test program ends with a backtrace instead of waiting for a click on a dialog.
    "$WINE64" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
        </dev/null >/dev/null 2>&1 || true
    # Xvfb runs no window manager: Wine places the windows itself, instead of waiting two seconds
    # at each hide for a manager's answer that never comes.
    "$WINE64" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f \
        </dev/null >/dev/null 2>&1 || true
    # Start the prefix's background services now, detached from any pipe: a service started
    # by a test would hold the test's output pipe open after the test ends.
    "$WINE64" wineboot </dev/null >/dev/null 2>&1 || true
}

stop_wine() {
    if [ -n "${WINEPREFIX:-}" ]; then
        "$WINESERVER" -k 2>/dev/null || true
    fi
}
