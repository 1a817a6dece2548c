#!/usr/bin/env bash
# The installed program passes its self-test as an installed program: from
# `cmake --install` and from the .deb that CPack makes (unpacked with dpkg -x),
# the report says "frozen": true, "assets": true and "summary": true, with no errors.
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export KAVLO_DATA_DIR="$work/data"
mkdir -p "$KAVLO_DATA_DIR"

check_report() {  # label report
  local label="$1" report="$2" ok=1
  for want in '"frozen": true' '"assets": true' '"summary": true' '"errors": \[\]'; do
    if ! grep -q "$want" "$report"; then
      echo "FAIL ($label): the report lacks $want"
      ok=0
    fi
  done
  [ "$ok" -eq 1 ] || { cat "$report"; exit 1; }
  echo "ok ($label)"
}

# 1. cmake --install into a scratch prefix.
cmake --install "$build" --prefix "$work/root" >/dev/null
program="$work/root/lib/vellumark/vellumark"
[ -x "$program" ] || { echo "FAIL: $program was not installed"; exit 1; }
[ -f "$work/root/lib/vellumark/assets/summary/calendar.png" ] || { echo "FAIL: the summary icons were not installed"; exit 1; }
[ -f "$work/root/lib/vellumark/icon.ico" ] || { echo "FAIL: the window icon was not installed beside the program"; exit 1; }
[ -f "$work/root/share/fontconfig/conf.avail/99-vellumark-urdu.conf" ] || { echo "FAIL: the fontconfig rule was not installed"; exit 1; }
"$work/root/bin/vellumark" --selftest "$work/installed.json" >/dev/null
check_report "cmake --install" "$work/installed.json"

# 2. The .deb, unpacked without installing it.
(cd "$build" && cpack -G DEB -B "$work/pkg" >/dev/null)
deb="$(ls "$work"/pkg/*.deb)"
[ "$(dpkg-deb --field "$deb" Package)" = "vellumark" ] || { echo "FAIL: $deb is not the vellumark package"; exit 1; }
dpkg -x "$deb" "$work/deb"
"$work/deb/usr/lib/vellumark/vellumark" --selftest "$work/deb.json" >/dev/null
check_report ".deb" "$work/deb.json"
