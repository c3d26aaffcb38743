# Sourced: start_xvfb starts a virtual X display and sets XVFB_DISPLAY and XVFB_PID; stop_xvfb
# ends it. The server picks a free display number itself (-displayfd), so parallel runs don't race.
start_xvfb() {
  local numberfile i
  numberfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$numberfile" >/dev/null 2>&1 &
  XVFB_PID=$!
  for i in $(seq 200); do
    if [ -s "$numberfile" ] && grep -q . "$numberfile"; then
      XVFB_DISPLAY=":$(tr -d '[:space:]' <"$numberfile")"
      rm -f "$numberfile"
      return 0
    fi
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.05
  done
  rm -f "$numberfile"
  echo "could not start Xvfb" >&2
  return 1
}

stop_xvfb() {
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=""
}
