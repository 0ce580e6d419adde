# Helpers the checks that start the program share (sourced, bash). The caller sets `check`
# (its name), `work` (its folder) and the array `pids` (processes it started, ended on exit).

fail() { echo "$check: $*" >&2; exit 1; }
# The machine, not the program, is at fault: said plainly, with its own status.
machine_fault() { echo "$check: the machine is at fault, not the program: $*" >&2; exit 2; }

# The program gets no session bus: with the address unset, libdbus starts one of its own through
# dbus-launch wherever dbus-x11 is installed, and that daemon outlives the program.
no_session_bus=(DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent/rubai-check-no-bus")

# make_work: a fresh folder for the check, in $work. Where root hands the program to nobody,
# nobody must be able to reach it; a TMPDIR of root's own (mktemp -d makes it 0700) is passed
# over for /tmp.
reader_can_reach() { setpriv --reuid=nobody --regid=nogroup --clear-groups test -x "$1"; }
make_work() {
    work=$(mktemp -d)
    [ "$(id -u)" -eq 0 ] || return 0
    chmod 711 "$work"
    reader_can_reach "$work" && return 0
    rmdir "$work"
    work=$(TMPDIR=/tmp mktemp -d)
    chmod 711 "$work"
    reader_can_reach "$work" || machine_fault "neither TMPDIR nor /tmp lets an ordinary user reach $work"
}

# start_xvfb SCREEN: an Xvfb on a display it finds free itself; sets display and xvfb_pid, and
# makes sure that the server answering on that display is this one.
start_xvfb() {
    local number="$work/xvfb-display"
    : >"$number"
    Xvfb -displayfd 9 -screen 0 "$1" -nolisten tcp 9>"$number" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    pids+=("$xvfb_pid")
    for _ in $(seq 100); do
        [ -s "$number" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -s "$number" ] || machine_fault "Xvfb did not start: $(tail -3 "$work/xvfb.log" | tr '\n' ' ')"
    display=":$(head -1 "$number")"
    # Xvfb picked a display no server held; where it also left a lock file, that names it.
    local lock="/tmp/.X${display#:}-lock" holder
    if [ -e "$lock" ]; then
        holder=$(tr -d ' \n' <"$lock" 2>/dev/null || true)
        [ "$holder" = "$xvfb_pid" ] || machine_fault "display $display is held by process ${holder:-unknown}, not by our Xvfb"
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || machine_fault "our Xvfb on $display ended: $(tail -3 "$work/xvfb.log" | tr '\n' ' ')"
    for _ in $(seq 50); do DISPLAY=$display xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
    machine_fault "our Xvfb on $display does not answer"
}

# own_program_pid PID: the program's own process under PID (PID itself, or the one a tracer
# started), once it is there.
own_program_pid() {
    local pid
    for _ in $(seq 100); do
        if [ "$(cat "/proc/$1/comm" 2>/dev/null)" = tarvil-rubai ]; then echo "$1"; return 0; fi
        pid=$(pgrep -x -P "$1" tarvil-rubai 2>/dev/null | head -1 || true)
        [ -n "$pid" ] && { echo "$pid"; return 0; }
        sleep 0.05
    done
    return 1
}

# wait_gone PID SECONDS: true once the process has ended.
wait_gone() {
    for _ in $(seq $(($2 * 10))); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
    ! kill -0 "$1" 2>/dev/null
}

# poll SECONDS COMMAND...: runs COMMAND every tenth of a second until it succeeds.
poll() {
    local tenths=$(($1 * 10))
    shift
    for _ in $(seq "$tenths"); do "$@" && return 0; sleep 0.1; done
    return 1
}
