#!/usr/bin/env bash
# Starts the program the way the README says (./run.sh), on the offscreen
# display, and checks that the main window is still running a few seconds
# after the program itself has started.
# Arguments: the source folder, the build folder.
set -u
src="$1"
build="$2"
home="$(mktemp -d)"
log="$home/run.log"
cleanup() {
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT
VORN_HOME="$home" VORN_BUILD_DIR="$build" QT_QPA_PLATFORM=offscreen "$src/run.sh" >"$log" 2>&1 &
pid=$!
# run.sh builds what is missing, then becomes the program.
want="$(readlink -f "$build/src/vorn")"
for _ in $(seq 1 600); do
  [ "$(readlink -f "/proc/$pid/exe" 2>/dev/null)" = "$want" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.5
done
if [ "$(readlink -f "/proc/$pid/exe" 2>/dev/null)" != "$want" ]; then
  echo "run.sh did not start $want"; cat "$log"; exit 1
fi
sleep 4
if ! kill -0 "$pid" 2>/dev/null; then
  echo "the program ended within seconds of its start"; cat "$log"; exit 1
fi
# The start-up made the data folder and the work folder of the new project.
if [ ! -d "$home/Tmp" ]; then
  echo "the program runs but made no work folder in $home"; cat "$log"; exit 1
fi
echo "running: $want"
exit 0
